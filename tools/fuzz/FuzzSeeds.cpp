// Writes the seed inputs of the fuzz targets into a folder:
//   fuzz_seeds library FOLDER    scenery library files (library_fuzz, entries_fuzz)
//   fuzz_seeds language FOLDER   language file contents (language_fuzz)
//   fuzz_seeds record FOLDER     journals and records of an install (record_fuzz)
// The library seeds start the fuzzer at the format's bounds, which random
// mutation of small files would take very long to reach: a file of exactly
// 65,535 bytes, files just under and over it once the add-on's entry is
// put in, and lists of 32,767 items, the most a 16-bit count holds.
// The bytes are made here by hand, not by the writer under test, so that a
// fault in the writer cannot shape its own seeds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"

namespace {

using namespace std::string_literals;

constexpr size_t kMaxLength = 65535;
constexpr int kMaxCount = 32767;

std::string Word(int value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string Text(const std::string& text) { return text + '\0'; }

std::string Entry(const mirel::LibraryEntry& e) {
  return std::string{'\x01', static_cast<char>(e.Level), static_cast<char>(e.Active)} + Text(e.Path) +
         Text(e.Title);
}

mirel::LibraryEntry Area(int level, int active, const std::string& path, const std::string& title) {
  mirel::LibraryEntry entry;
  entry.Level = static_cast<int16_t>(level);
  entry.Active = static_cast<int16_t>(active);
  entry.Path = path;
  entry.Title = title;
  return entry;
}

// Sections 1..6 at [0]..[5], each with its end mark.
struct Sections {
  std::string part[6];
};

Sections Library(const std::string& first, const std::string& second, const std::vector<int>& words,
                 const std::vector<std::string>& texts, const std::vector<mirel::LibraryEntry>& entries,
                 const std::string& items = std::string()) {
  Sections s;
  s.part[0] = Text(first);
  s.part[1] = Text(second);
  for (int w : words) s.part[2] += Word(w);
  s.part[2] += Word(0);
  for (const mirel::LibraryEntry& e : entries) s.part[3] += Entry(e);
  s.part[3] += '\0';
  s.part[4] = items + '\0';
  for (const std::string& t : texts) s.part[5] += '\x01' + Text(t);
  s.part[5] += '\0';
  return s;
}

const char kFixedBlock[] = "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x76\0\0\0";

// Sections laid down in the given order (numbers 1..6) after the 36 bytes
// of header and fixed block, with gap bytes between them, then tail bytes.
std::string File(const Sections& s, const std::vector<int>& order, const std::string& gap = "",
                 const std::string& fixedBlock = std::string(kFixedBlock, 20),
                 const std::string& tail = "", int headerWord = 0) {
  std::string body;
  int offsets[6] = {};
  for (int section : order) {
    offsets[section - 1] = static_cast<int>(36 + body.size());
    body += s.part[section - 1] + gap;
  }
  body += tail;
  std::string file = Word(static_cast<int>(36 + body.size())) + Word(headerWord);
  for (int offset : offsets) file += Word(offset);
  return file + fixedBlock + body;
}

const std::vector<int> kWriterOrder = {1, 2, 3, 6, 4, 5};

std::string WriterLayout(const Sections& s, int headerWord = 0) {
  return File(s, kWriterOrder, "", std::string(kFixedBlock, 20), "", headerWord);
}

// A library in the writer's layout of exactly length bytes: its first text
// takes up what the areas leave.
std::string OfLength(size_t length, const std::vector<mirel::LibraryEntry>& entries) {
  size_t without = WriterLayout(Library("", "", {}, {}, entries)).size();
  if (without > length) std::abort();
  return WriterLayout(Library(std::string(length - without, 'x'), "", {}, {}, entries), 0x1234);
}

std::vector<mirel::LibraryEntry> ManyAreas(int count) {
  std::vector<mirel::LibraryEntry> entries;
  for (int i = 0; i < count; ++i) {
    entries.push_back(Area(i % 256, i % 2, "C:\\FS6\\AREA" + std::to_string(i) + "\\*.bgl",
                           "Area " + std::to_string(i)));
  }
  return entries;
}

void LibrarySeeds(std::vector<std::pair<std::string, std::string>>& seeds) {
  const mirel::LibraryEntry addOn = mirel::fuzz::AddOnEntry();
  const mirel::LibraryEntry oldAddOn = Area(7, 0, "D:\\OLD\\Mirel\\*.bgl", addOn.Title);
  const std::string items = "\x01\x01\x02\x00\x03\x04x\0y\0"
                            "\x01\xff\xff\xff\xff\xff\0\0"s;

  seeds.push_back({"empty", WriterLayout(Library("", "", {}, {}, {}))});
  seeds.push_back({"filled", WriterLayout(Library("A", "B", {5}, {"t"}, {Area(30, 1, "p", "n")}, items))});
  seeds.push_back({"addon-once", WriterLayout(Library("", "", {1, 2}, {"x"},
                                                      {Area(10, 1, "C:\\A\\*.bgl", "Alps"), oldAddOn,
                                                       Area(20, 0, "C:\\B\\*.bgl", "Bavaria")}))});
  seeds.push_back({"addon-twice", WriterLayout(Library("", "", {}, {}, {oldAddOn, Area(1, 1, "p", "q"), addOn}))});
  seeds.push_back({"addon-lookalikes",
                   WriterLayout(Library("", "", {}, {},
                                        {Area(1, 1, "a", "Scenery Mirel V1.0"), Area(1, 1, "b", "scenery mirel v1.00"),
                                         Area(1, 1, "c", "Scenery Mirel V1.00 "), Area(1, 1, "d", "Scenery Mirel")}))});
  seeds.push_back({"four-words", WriterLayout(Library("first", "second", {1, 32767, 32768, 65535}, {"a", "", "c"},
                                                      {Area(255, 255, "", "")}))});
  seeds.push_back({"five-words", WriterLayout(Library("", "", {1, 2, 3, 4, 5}, {}, {}))});

  // Another order, gaps, a foreign fixed block, bytes after the end, flags
  // other than 0 and 1, and a FileLength that is not the file's.
  Sections odd = Library("\xe4\xf6\xfc", "", {9}, {"t1", "t2"}, {Area(3, 1, "p", "Alps"), oldAddOn}, items);
  odd.part[3] = "\x02" + odd.part[3];
  odd.part[5] = "\xff\x07" + odd.part[5];
  std::string scrambled = File(odd, {5, 4, 6, 3, 2, 1}, "GAP", std::string(20, '\x55'), "TAIL", 0xBEEF);
  scrambled[0] = '\x10';
  seeds.push_back({"scrambled", scrambled});

  // The 65,535-byte bound: a file at it, and files that reach it, or pass
  // it by one byte, once the add-on's entry is put in at the top.
  const size_t addOnBytes = Entry(addOn).size();
  const std::vector<mirel::LibraryEntry> areas = ManyAreas(1500);
  seeds.push_back({"length-65535", OfLength(kMaxLength, areas)});
  seeds.push_back({"length-65535-with-addon", OfLength(kMaxLength - addOnBytes, areas)});
  seeds.push_back({"length-65536-with-addon", OfLength(kMaxLength - addOnBytes + 1, areas)});

  // The 16-bit counts: text lists of 32,767 and 32,768 empty texts (two
  // bytes each), and area lists of 32,767 and 32,766 entries of five bytes.
  // The long list is put last, where its offset still fits a word.
  for (int count : {kMaxCount, kMaxCount + 1}) {
    Sections s = Library("", "", {}, {}, {});
    s.part[5].clear();
    for (int i = 0; i < count; ++i) s.part[5] += "\x01\0"s;
    s.part[5] += '\0';
    seeds.push_back({"texts-" + std::to_string(count), File(s, {1, 2, 3, 4, 5, 6})});
  }
  for (int count : {kMaxCount, kMaxCount - 1}) {
    std::vector<mirel::LibraryEntry> bare(static_cast<size_t>(count), Area(0, 0, "", ""));
    seeds.push_back({"areas-" + std::to_string(count), File(Library("", "", {}, {}, bare), {1, 2, 3, 6, 5, 4})});
  }
  std::vector<mirel::LibraryEntry> fullWithAddOn(kMaxCount - 1, Area(0, 0, "", ""));
  fullWithAddOn.push_back(oldAddOn);
  seeds.push_back({"areas-32767-addon-last", File(Library("", "", {}, {}, fullWithAddOn), {1, 2, 3, 6, 5, 4})});
}

std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string content;
  for (const std::string& line : lines) content += line + end;
  return content;
}

void LanguageSeeds(std::vector<std::pair<std::string, std::string>>& seeds) {
  seeds.push_back({"forms", Lines({"; numbers in every form", "LanguageName = Italiano", "12   two words  ",
                                   " 12 leading blank", "1\t3 tab inside", "7.5 rounds up", "2.5 rounds down",
                                   "0.5 is no message", "100.5 is 100", "&H0C hex", "&h1f hex", "&O14 octal",
                                   "&12 nothing", "1.5E1 exponent", "10 Exit", "+14 plus", "5 \tword\t ", "6    ",
                                   "5 LanguageName = both", "0 zero", "", "Text", "1\n2 lone LF"})});
  std::vector<std::string> all;
  for (int n = 1; n <= 100; ++n) all.push_back(std::to_string(n) + " message " + std::to_string(n));
  all.push_back("languagename=Every");
  seeds.push_back({"every-number", Lines(all)});
  seeds.push_back({"line-ends", "1 cr\r2 crlf\r\n3 lf\n4 crcr\r\r5 lfcr\n\r6 last"});
  const char* failing[] = {"101 too large", "-3 negative", "1E400 beyond a double", "12", "12\ttab only",
                           "&HFFFFFFFF large", "12 3 joined", "10 E5 exponent"};
  int n = 0;
  for (const char* line : failing) {
    seeds.push_back({"fails-" + std::to_string(++n), Lines({"1 before", "LanguageName=Kept", line, "2 after"})});
  }
  seeds.push_back({"near-bounds", Lines({"2.50000000000000001 x", "0.5000000000000001 x", "100.49999999999999999 x",
                                         "1.7976931348623157E308 x", "1.7976931348623159E308 x",
                                         "&H" + std::string(255, 'F') + " x", "&H" + std::string(256, 'F') + " x",
                                         "&O" + std::string(341, '7') + " x", "&O" + std::string(342, '7') + " x",
                                         "1" + std::string(307, '0') + " x", "1" + std::string(309, '0') + " x",
                                         "0.0001E-400 x", "17976931348623157" + std::string(292, '0') + " x"})});
}


// A byte of record_fuzz's choice, then a document as the program writes it.
void RecordSeeds(std::vector<std::pair<std::string, std::string>>& seeds) {
  const std::string sum(64, 'A');
  const std::string key = "key\t" "534F4654574152455C4D6972656C" "\t1\t1\t\t" "5000610074006800" "\t1\t" "433A5C00";
  const std::string journal =
      "mrlaunch journal 2\n"
      "begin\tinstall\tC:\\FS6\tC:\\FS6\\Mirel\t2\n"
      "folder\tC:\\FS6\\Mirel\n"
      "temporary\tC:\\FS6\\Mirel\\a.bgl.mirel-new\n"
      "create\tC:\\FS6\\Mirel\\a.bgl\tC:\\FS6\\Mirel\\a.bgl.mirel-new\t150000\t" + sum + "\n"
      "replace\tC:\\FS6\\world.vis\tC:\\FS6\\world.vis.mirel-original\t77\t133000000000000000\t"
      "C:\\FS6\\world.vis.mirel-new\t80\t" + sum + "\tkept\n" +
      key + "\n"
      "area\tScenery Mirel V1.00\n"
      "restore\tC:\\FS6\\world.vis\tC:\\FS6\\world.vis.mirel-original\n"
      "done\n";
  seeds.push_back({"journal", "\x00"s + journal});
  seeds.push_back({"journal-torn", "\x00"s + journal.substr(0, journal.size() - 3)});
  seeds.push_back({"journal-header-part", "\x00"s + "mrlaunch jour"});
  seeds.push_back({"journal-body", "\x04"s + journal.substr(journal.find('\n') + 1)});
  const std::string installed =
      "mrlaunch installed 2\n"
      "installed\tC:\\FS6\tC:\\FS6\\Mirel\n"
      "folder\tC:\\FS6\\Mirel\n"
      "placed\tC:\\FS6\\Mirel\\a.bgl\t150000\t" + sum + "\n"
      "kept\tC:\\FS6\\world.vis\tC:\\FS6\\world.vis.mirel-original\t77\t133000000000000000\n" +
      key + "\n"
      "area\tScenery Mirel V1.00\n";
  seeds.push_back({"installed", "\x01"s + installed});
  seeds.push_back({"installed-body", "\x05"s + installed.substr(installed.find('\n') + 1)});
  seeds.push_back({"numbers", "\x04"s + "begin\tseason\tC:\\x\tC:\\y\t6\nreplace\tp\tq\t0\t18446744073709551615\tt\t"
                                        "01\t" + sum + "\tdiscarded\n"});
  seeds.push_back({"writing-journal", "\x02"s + std::string(400, '\x01')});
  seeds.push_back({"writing-installed", "\x03"s + std::string(400, '\x07')});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds library|language|record FOLDER\n");
    return 2;
  }
  std::string kind = argv[1];
  std::vector<std::pair<std::string, std::string>> seeds;
  if (kind == "library") {
    LibrarySeeds(seeds);
  } else if (kind == "language") {
    LanguageSeeds(seeds);
  } else if (kind == "record") {
    RecordSeeds(seeds);
  } else {
    std::fprintf(stderr, "fuzz_seeds: no seeds for %s\n", argv[1]);
    return 2;
  }
  for (const auto& [name, bytes] : seeds) {
    std::string path = std::string(argv[2]) + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
      std::perror(path.c_str());
      return 1;
    }
  }
  return 0;
}

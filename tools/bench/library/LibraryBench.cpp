// Times the program's library registration (read, add the add-on's entry,
// write back safely) against a plain read and write of the same bytes, on
// a library of about 65,000 bytes with about 1,900 entries. Not a test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/MessagePort.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "library/SceneryLibraryFile.h"
#include "platform/AtomicFile.h"
#include "platform/Handles.h"
#include "platform/WholeFile.h"

namespace {

// Nothing may fail while timing.
class AbortingPort : public mirel::MessagePort {
 public:
  int ShowMessage(const std::string& text, unsigned, const std::string& title) override {
    std::fprintf(stderr, "unexpected box %s: %s\n", title.c_str(), text.c_str());
    std::exit(2);
  }
  [[noreturn]] void EndProgram() override { std::exit(3); }
};

mirel::LibraryImage BigLibrary() {
  mirel::LibraryImage image;
  image.HeaderWord = 3;
  image.FirstText = "Scenery library";
  image.SecondText = "Default areas";
  image.Words = {1, 2, 3, 0};
  image.WordCount = 3;
  for (int i = 0; i < 1900; ++i) {
    char path[32], title[32];
    std::snprintf(path, sizeof path, "D:\\SCN\\A%04d\\*.bgl", i);
    std::snprintf(title, sizeof title, "Region %04d", i);
    image.Entries.push_back({static_cast<int16_t>(i % 100), 1, path, title});
  }
  image.EntryCount = 1900;
  for (int i = 0; i < 20; ++i) {
    image.Items.push_back({1, 1000 + i, 2, 3, "item", "text"});
    image.Texts.push_back("text");
  }
  image.ItemCount = 20;
  image.TextCount = 20;
  return image;
}

void PlainWrite(const std::string& path, const std::string& bytes) {
  mirel::UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD wrote = 0;
  if (!file || !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) ||
      wrote != bytes.size()) {
    std::fprintf(stderr, "plain write failed\n");
    std::exit(4);
  }
}

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

struct Series {
  const char* name;
  std::function<void()> prepare;  // not timed
  std::function<void()> run;
  std::vector<double> micros;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  std::string path = std::string(folder) + "mirel-bench-world.vis";

  mirel::LibraryImage big = BigLibrary();
  const std::string original = mirel::LayOutSceneryLibrary(big);
  const mirel::LibraryEntry addOn{30, 1, "C:\\FS6\\Mirel\\*.bgl", "Scenery Mirel V1.00"};
  AbortingPort port;
  mirel::LibraryImage library;

  std::vector<Series> series;
  series.push_back({"register: read, add entry, write safely (flush + replace)",
                    [&] { PlainWrite(path, original); },
                    [&] {
                      mirel::AddLibraryEntry(library, path, addOn, port);
                      mirel::WriteSceneryLibrary(library, path, port);
                    },
                    {}});
  series.push_back({"plain: read whole file, write it back",
                    [&] { PlainWrite(path, original); },
                    [&] { PlainWrite(path, mirel::ReadWholeFile(path)); },
                    {}});
  series.push_back({"plain read, safe write of the same bytes",
                    [&] { PlainWrite(path, original); },
                    [&] { mirel::WriteFileAtomically(path, mirel::ReadWholeFile(path)); },
                    {}});
  series.push_back({"in memory only: parse, add entry, lay out",
                    [] {},
                    [&] {
                      mirel::LibraryImage image = mirel::ParseSceneryLibrary(original);
                      mirel::PutLibraryEntry(image, addOn);
                      mirel::LayOutSceneryLibrary(image);
                    },
                    {}});

  // Rounds interleave the series so that a slower stretch of the disk hits
  // all of them alike.
  for (int round = 0; round < rounds; ++round) {
    for (Series& s : series) {
      s.prepare();
      double start = Now();
      s.run();
      s.micros.push_back(Now() - start);
    }
  }
  DeleteFileA(path.c_str());

  std::printf("library: %zu bytes, %d entries; %d rounds\n", original.size(), big.EntryCount, rounds);
  for (const Series& s : series) std::printf("%10.1f us  median  %s\n", Median(s.micros), s.name);
  double registered = Median(series[0].micros);
  std::printf("ratio register / plain read+write:       %.2f\n", registered / Median(series[1].micros));
  std::printf("ratio register / plain read + safe write: %.2f\n", registered / Median(series[2].micros));
  return 0;
}

/*
 * Stores transaction records as text, one line each, and reads them back. A line is the kind's
 * name followed by tab-separated fields, under a header line that names the format. LineOf writes
 * what RecordOf parses, so a change to the fields of one needs the same change in the other.
 * Reading is strict: an unknown kind, a wrong number of fields or bad hexadecimal throws, so that
 * no change is taken back from a misread record.
 */
#include "install/Journal.h"

#include <cstdlib>

#include "common/Failure.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"

namespace mirel {
namespace {

constexpr const char* kHeader = "mrlaunch journal 1";

struct KindName {
  JournalRecord::Kind kind;
  const char* name;
};
// Used in both directions, for writing and for reading. A journal left by an earlier run holds
// these names, so renaming one makes that journal unreadable.
constexpr KindName kKinds[] = {
    {JournalRecord::Kind::Folder, "folder"},   {JournalRecord::Kind::Temporary, "temporary"},
    {JournalRecord::Kind::Create, "create"},   {JournalRecord::Kind::Replace, "replace"},
    {JournalRecord::Kind::Saved, "saved"},     {JournalRecord::Kind::Key, "key"},
    {JournalRecord::Kind::Done, "done"},
};

// File paths hold no control characters, so they are written as they are,
// between tabs; registry names and bytes may hold anything, and go in
// hexadecimal.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // The bytes are taken as unsigned, so that the shift gives an index of 0 to 15: byte 0xA7
  // becomes "A7".
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

std::string Unhex(const std::string& text, const std::string& journal) {
  // Only what Hex writes is accepted: whole pairs of upper-case digits. An empty text passes and
  // gives empty bytes.
  if (text.size() % 2 != 0 || text.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
    throw Failure(ErrorCode::BadFileName, "reading the journal " + journal + ": \"" + text + "\"");
  }
  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    bytes += static_cast<char>(std::strtoul(text.substr(i, 2).c_str(), nullptr, 16));
  }
  return bytes;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type tab = line.find('\t', start);
    // Empty fields are kept, so an empty registry name still holds its place and the fields after
    // it do not shift. A line without tabs, such as "done", gives one field.
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::string LineOf(const JournalRecord& record) {
  std::string line;
  for (const KindName& k : kKinds) {
    if (k.kind == record.kind) line = k.name;
  }
  switch (record.kind) {
    case JournalRecord::Kind::Folder:
    case JournalRecord::Kind::Temporary:
      return line + "\t" + record.path + "\n";
    case JournalRecord::Kind::Create:
      return line + "\t" + record.path + "\t" + record.temporary + "\n";
    case JournalRecord::Kind::Replace:
      return line + "\t" + record.path + "\t" + record.aside + "\t" + record.temporary + "\n";
    case JournalRecord::Kind::Saved:
      return line + "\t" + record.path + "\t" + record.aside + "\n";
    case JournalRecord::Kind::Key: {
      const RegistryKeySnapshot& key = record.key;
      // Five fixed fields, the kind's name included, then three for each value: name, type and
      // bytes.
      line += "\t" + Hex(key.path) + "\t" + (key.readable ? "1" : "0") + "\t" + (key.existed ? "1" : "0") + "\t" +
              Hex(key.firstMissing);
      for (const RegistryValue& value : key.values) {
        line += "\t" + Hex(value.name) + "\t" + std::to_string(value.type) + "\t" + Hex(value.bytes);
      }
      return line + "\n";
    }
    case JournalRecord::Kind::Done:
      return line + "\n";
  }
  return line + "\n";
}

JournalRecord RecordOf(const std::string& line, const std::string& journal) {
  const std::vector<std::string> f = Fields(line);
  auto bad = [&]() { return Failure(ErrorCode::BadFileName, "reading the journal " + journal + ": \"" + line + "\""); };
  JournalRecord record;
  bool known = false;
  for (const KindName& k : kKinds) {
    if (f[0] == k.name) {
      record.kind = k.kind;
      known = true;
    }
  }
  if (!known) throw bad();
  // Field counts, the kind's name included, indexed by the number of the kind, so they must follow
  // the order of JournalRecord::Kind. The 0 for Key is not used, because that kind has a variable
  // length and returns before the comparison.
  const size_t fields[] = {2, 2, 3, 4, 3, 0, 1};
  size_t expected = fields[static_cast<int>(record.kind)];
  if (record.kind == JournalRecord::Kind::Key) {
    // A key with two values has 5 + 2 * 3 = 11 fields. A count that leaves an incomplete triple is
    // refused, which keeps f[i + 2] below within the line.
    if (f.size() < 5 || (f.size() - 5) % 3 != 0) throw bad();
    RegistryKeySnapshot& key = record.key;
    key.path = Unhex(f[1], journal);
    key.readable = f[2] == "1";
    key.existed = f[3] == "1";
    key.firstMissing = Unhex(f[4], journal);
    for (size_t i = 5; i < f.size(); i += 3) {
      key.values.push_back(
          {Unhex(f[i], journal), static_cast<uint32_t>(std::strtoul(f[i + 1].c_str(), nullptr, 10)), Unhex(f[i + 2], journal)});
    }
    return record;
  }
  if (f.size() != expected) throw bad();
  if (f.size() > 1) record.path = f[1];
  if (record.kind == JournalRecord::Kind::Create) record.temporary = f[2];
  if (record.kind == JournalRecord::Kind::Saved) record.aside = f[2];
  if (record.kind == JournalRecord::Kind::Replace) {
    record.aside = f[2];
    record.temporary = f[3];
  }
  return record;
}

}  // namespace

// The header goes in with the file's creation; ReadJournal refuses a first line that differs from
// it.
JournalFile::JournalFile(const std::string& path) : file_(path, std::string(kHeader) + "\n") {}

void JournalFile::Append(const JournalRecord& record) { file_.Append(LineOf(record)); }

std::vector<JournalRecord> ReadJournal(const std::string& path) {
  const std::string text = ReadWholeFile(path);
  std::vector<JournalRecord> records;
  std::string::size_type start = 0;
  bool header = true;
  // Only lines ended by a line feed are read, so a last record cut short by a killed run is
  // dropped. FileTransaction appends a record before making its change, so the change of a
  // half-written record had not begun. A text without one complete line gives no records and no
  // failure.
  for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (header) {
      if (line != kHeader) throw Failure(ErrorCode::BadFileName, path + " is no journal of this program");
      header = false;
      continue;
    }
    records.push_back(RecordOf(line, path));
  }
  return records;
}

}  // namespace mirel

#include "install/RecordFormat.h"

#include <cstddef>

#include "common/Failure.h"

namespace mirel {
namespace {

constexpr const char* kJournalHeader = "mrlaunch journal 2";
constexpr const char* kInstalledHeader = "mrlaunch installed 2";

// The longest path the system's file functions take, and so the longest
// that the program can have made or recorded.
constexpr size_t kLongestText = 259;

enum class FieldType {
  Word,    // one of the kind's words
  Path,    // a path or title: printable bytes, 1 to kLongestText of them
  Number,  // decimal, no leading zero, at most the field's bound
  Sum,     // IsChecksumText
  Key,     // the key's fields, to the end of the line
};

struct Field {
  FieldType type;
  std::string Record::*text;
  uint64_t Record::*number;
  const char* const* words;
  uint64_t most;
};

constexpr uint64_t kAny = UINT64_MAX;
constexpr const char* kRunWords[] = {"install", "season", "uninstall", nullptr};
constexpr const char* kReplacedWords[] = {"kept", "discarded", nullptr};
// The language files' seven languages, by index.
constexpr uint64_t kLastLanguage = 6;

constexpr Field WordField(std::string Record::*text, const char* const* words) {
  return {FieldType::Word, text, nullptr, words, 0};
}
constexpr Field PathField(std::string Record::*text) { return {FieldType::Path, text, nullptr, nullptr, 0}; }
constexpr Field NumberField(uint64_t Record::*number, uint64_t most = kAny) {
  return {FieldType::Number, nullptr, number, nullptr, most};
}
constexpr Field SumField() { return {FieldType::Sum, &Record::sum, nullptr, nullptr, 0}; }
constexpr Field KeyField() { return {FieldType::Key, nullptr, nullptr, nullptr, 0}; }

constexpr unsigned kInJournal = 1;
constexpr unsigned kInInstalled = 2;

struct KindLayout {
  RecordKind kind;
  const char* name;
  unsigned documents;
  int fieldCount;
  Field fields[8];
};

// The one table of the record's kinds: every line is its kind's name, then
// each field in this order, separated by tabs.
const KindLayout kKinds[] = {
    {RecordKind::Begin, "begin", kInJournal, 4,
     {WordField(&Record::word, kRunWords), PathField(&Record::path), PathField(&Record::aside),
      NumberField(&Record::size, kLastLanguage)}},
    {RecordKind::Folder, "folder", kInJournal | kInInstalled, 1, {PathField(&Record::path)}},
    {RecordKind::Temporary, "temporary", kInJournal, 1, {PathField(&Record::path)}},
    {RecordKind::Create, "create", kInJournal, 4,
     {PathField(&Record::path), PathField(&Record::temporary), NumberField(&Record::size), SumField()}},
    {RecordKind::Replace, "replace", kInJournal, 8,
     {PathField(&Record::path), PathField(&Record::aside), NumberField(&Record::asideSize),
      NumberField(&Record::asideTime), PathField(&Record::temporary), NumberField(&Record::size), SumField(),
      WordField(&Record::word, kReplacedWords)}},
    {RecordKind::Key, "key", kInJournal | kInInstalled, 1, {KeyField()}},
    {RecordKind::Restore, "restore", kInJournal, 2, {PathField(&Record::path), PathField(&Record::aside)}},
    {RecordKind::Done, "done", kInJournal, 0, {}},
    {RecordKind::Installed, "installed", kInInstalled, 2, {PathField(&Record::path), PathField(&Record::aside)}},
    {RecordKind::Placed, "placed", kInInstalled, 3,
     {PathField(&Record::path), NumberField(&Record::size), SumField()}},
    {RecordKind::Kept, "kept", kInInstalled, 4,
     {PathField(&Record::path), PathField(&Record::aside), NumberField(&Record::asideSize),
      NumberField(&Record::asideTime)}},
    {RecordKind::Area, "area", kInJournal | kInInstalled, 1, {PathField(&Record::path)}},
};

const KindLayout& LayoutOf(RecordKind kind) {
  for (const KindLayout& layout : kKinds) {
    if (layout.kind == kind) return layout;
  }
  throw Failure(ErrorCode::BadFileName, "an unknown kind of record");
}

unsigned DocumentBit(RecordDocument document) {
  return document == RecordDocument::Journal ? kInJournal : kInInstalled;
}

Failure Damage(const std::string& what) { return Failure(ErrorCode::BadFileName, "the record " + what); }

bool IsPrintable(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool IsPathText(const std::string& text) {
  return !text.empty() && text.size() <= kLongestText && IsPrintable(text);
}

bool IsHexText(const std::string& text) {
  if (text.size() % 2 != 0) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

std::string Unhex(const std::string& text) {
  if (!IsHexText(text)) throw Damage("holds \"" + text + "\" where hexadecimal digits belong");
  std::string bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    bytes += static_cast<char>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1]));
  }
  return bytes;
}

uint64_t NumberOf(const std::string& text, uint64_t most) {
  const bool canonical = !text.empty() && text.size() <= 20 && (text == "0" || text[0] != '0');
  uint64_t number = 0;
  for (char c : text) {
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (c < '0' || c > '9' || number > (UINT64_MAX - digit) / 10) throw Damage("holds the number \"" + text + "\"");
    number = number * 10 + digit;
  }
  if (!canonical || number > most) throw Damage("holds the number \"" + text + "\"");
  return number;
}

bool IsWord(const char* const* words, const std::string& text) {
  for (; *words != nullptr; ++words) {
    if (text == *words) return true;
  }
  return false;
}

bool IsFlag(const std::string& text) { return text == "0" || text == "1"; }

std::vector<std::string> SplitAtTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The key's fields: path, readable, existed, first missing parent, then
// name, type and data of each value; names and data in hexadecimal, since
// they may hold any byte.
void WriteKey(const RecordKey& key, std::string& line) {
  line += "\t" + Hex(key.path) + "\t" + (key.readable ? "1" : "0") + "\t" + (key.existed ? "1" : "0") + "\t" +
          Hex(key.firstMissing);
  for (const RecordValue& value : key.values) {
    line += "\t" + Hex(value.name) + "\t" + std::to_string(value.type) + "\t" + Hex(value.bytes);
  }
}

RecordKey ReadKey(const std::vector<std::string>& f, size_t first) {
  if (f.size() < first + 4 || (f.size() - first - 4) % 3 != 0) throw Damage("has a key of the wrong length");
  RecordKey key;
  key.path = Unhex(f[first]);
  if (!IsPathText(key.path) || !IsFlag(f[first + 1]) || !IsFlag(f[first + 2])) throw Damage("has a wrong key");
  key.readable = f[first + 1] == "1";
  key.existed = f[first + 2] == "1";
  key.firstMissing = Unhex(f[first + 3]);
  for (size_t i = first + 4; i < f.size(); i += 3) {
    key.values.push_back(
        {Unhex(f[i]), static_cast<uint32_t>(NumberOf(f[i + 1], UINT32_MAX)), Unhex(f[i + 2])});
  }
  return key;
}

bool FieldIsWritable(const Field& field, const Record& record) {
  switch (field.type) {
    case FieldType::Word:
      return IsWord(field.words, record.*field.text);
    case FieldType::Path:
      return IsPathText(record.*field.text);
    case FieldType::Number:
      return record.*field.number <= field.most;
    case FieldType::Sum:
      return IsChecksumText(record.sum);
    case FieldType::Key:
      return IsPathText(record.key.path);
  }
  return false;
}

Record ParseLine(RecordDocument document, const std::string& line) {
  const std::vector<std::string> f = SplitAtTabs(line);
  const KindLayout* layout = nullptr;
  for (const KindLayout& candidate : kKinds) {
    if (f[0] == candidate.name && (candidate.documents & DocumentBit(document))) layout = &candidate;
  }
  if (layout == nullptr) throw Damage("has the line \"" + line + "\"");
  Record record;
  record.kind = layout->kind;
  const size_t fieldCount = static_cast<size_t>(layout->fieldCount);
  const bool endsWithKey = fieldCount > 0 && layout->fields[fieldCount - 1].type == FieldType::Key;
  if (!endsWithKey && f.size() != fieldCount + 1) throw Damage("has the line \"" + line + "\"");
  for (size_t i = 0; i < fieldCount; ++i) {
    const Field& field = layout->fields[i];
    const std::string& text = f[i + 1];
    switch (field.type) {
      case FieldType::Word:
        if (!IsWord(field.words, text)) throw Damage("has the line \"" + line + "\"");
        record.*field.text = text;
        break;
      case FieldType::Path:
        if (!IsPathText(text)) throw Damage("has the line \"" + line + "\"");
        record.*field.text = text;
        break;
      case FieldType::Number:
        record.*field.number = NumberOf(text, field.most);
        break;
      case FieldType::Sum:
        if (!IsChecksumText(text)) throw Damage("has the line \"" + line + "\"");
        record.sum = text;
        break;
      case FieldType::Key:
        record.key = ReadKey(f, i + 1);
        break;
    }
  }
  return record;
}

// What a document's records must be as a whole: the first line of its
// kind once, a journal's "done" only at its end.
void CheckOrder(RecordDocument document, const std::vector<Record>& records) {
  const RecordKind first = document == RecordDocument::Journal ? RecordKind::Begin : RecordKind::Installed;
  if (records.empty() || records.front().kind != first) throw Damage("does not begin as it should");
  for (size_t i = 1; i < records.size(); ++i) {
    if (records[i].kind == first) throw Damage("begins twice");
    if (records[i - 1].kind == RecordKind::Done) throw Damage("goes on after its end");
  }
}

}  // namespace

bool Record::operator==(const Record& other) const {
  return kind == other.kind && word == other.word && path == other.path && aside == other.aside &&
         temporary == other.temporary && size == other.size && sum == other.sum && asideSize == other.asideSize &&
         asideTime == other.asideTime && key == other.key;
}

bool IsChecksumText(const std::string& text) { return text.size() == 64 && IsHexText(text); }

std::string RecordLine(const Record& record) {
  const KindLayout& layout = LayoutOf(record.kind);
  std::string line = layout.name;
  for (int i = 0; i < layout.fieldCount; ++i) {
    const Field& field = layout.fields[i];
    if (!FieldIsWritable(field, record)) throw Damage(std::string("cannot hold this ") + layout.name + " line");
    switch (field.type) {
      case FieldType::Word:
      case FieldType::Path:
        line += "\t" + record.*field.text;
        break;
      case FieldType::Number:
        line += "\t" + std::to_string(record.*field.number);
        break;
      case FieldType::Sum:
        line += "\t" + record.sum;
        break;
      case FieldType::Key:
        WriteKey(record.key, line);
        break;
    }
  }
  return line + "\n";
}

std::string RecordText(RecordDocument document, const std::vector<Record>& records) {
  CheckOrder(document, records);
  std::string text = document == RecordDocument::Journal ? kJournalHeader : kInstalledHeader;
  text += "\n";
  for (const Record& record : records) {
    if (!(LayoutOf(record.kind).documents & DocumentBit(document))) throw Damage("cannot hold this line");
    text += RecordLine(record);
  }
  return text;
}

std::vector<Record> ParseRecordText(RecordDocument document, const std::string& text) {
  const std::string header = std::string(document == RecordDocument::Journal ? kJournalHeader : kInstalledHeader) + "\n";
  const bool journal = document == RecordDocument::Journal;
  // A journal is made, then written: killed in between, it holds a part of
  // its first line or nothing, and no change was begun.
  if (journal && text.size() < header.size() && header.compare(0, text.size(), text) == 0) return {};
  if (text.compare(0, header.size(), header) != 0) throw Damage("is of no kind this program writes");
  std::vector<Record> records;
  size_t start = header.size();
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    records.push_back(ParseLine(document, text.substr(start, end - start)));
  }
  // A journal's last line is written by a run that may be killed half-way
  // through writing it; a record of an install is written whole or not at
  // all.
  if (start != text.size() && !journal) throw Damage("ends half-way through a line");
  if (journal && records.empty()) return records;
  CheckOrder(document, records);
  return records;
}

}  // namespace mirel

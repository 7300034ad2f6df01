// The record of what the program did, both ways round. Any text the reader
// takes is exactly what the writer writes for the records it read (up to a
// journal's torn last line, which is no record), so a damaged or hand-made
// record cannot mean to the program something it would not have written.
// And any records the writer takes come back from the reader as they were,
// whatever bytes their paths, names and data hold; what the writer cannot
// hold it refuses, never writes half of.
//
// The first byte chooses: bit 0 the journal or the record of an install,
// bit 1 reading or writing, bit 2 (reading) whether the document's first
// line is put in front of the rest, which mutation would seldom keep whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "common/Failure.h"
#include "install/RecordFormat.h"

namespace {

using mirel::Record;
using mirel::RecordDocument;
using mirel::RecordKind;
using mirel::fuzz::Require;

const char* HeaderOf(RecordDocument document) {
  return document == RecordDocument::Journal ? "mrlaunch journal 2\n" : "mrlaunch installed 2\n";
}

bool IsBadRecord(const mirel::Failure& failure) { return failure.Code() == mirel::ErrorCode::BadFileName; }

void CheckReading(RecordDocument document, const std::string& text) {
  std::vector<Record> records;
  try {
    records = mirel::ParseRecordText(document, text);
  } catch (const mirel::Failure& failure) {
    Require(IsBadRecord(failure), "the reader failed with a wrong code");
    return;
  }
  const std::string header = HeaderOf(document);
  const bool journal = document == RecordDocument::Journal;
  const size_t lastEnd = text.rfind('\n');
  if (records.empty()) {
    // Only a journal killed before its first whole change was announced.
    Require(journal, "a record of an install without its first line was taken");
    const bool headerPart = text.size() < header.size() && header.compare(0, text.size(), text) == 0;
    const bool tornFirst = text.compare(0, header.size(), header) == 0 && lastEnd == header.size() - 1;
    Require(headerPart || tornFirst, "a journal with lines in it was read as empty");
    return;
  }
  Require(!journal || records.front().kind == RecordKind::Begin, "a journal read without its beginning");
  Require(journal || records.front().kind == RecordKind::Installed, "a record read without its beginning");
  std::string written;
  try {
    written = mirel::RecordText(document, records);
  } catch (const mirel::Failure&) {
    Require(false, "the writer refused records the reader took");
  }
  const std::string taken = journal ? text.substr(0, lastEnd + 1) : text;
  Require(written == taken, "the reader took a text the writer would not write for its records");
}

// Texts that reach the writer's bounds: empty, the longest path, one over,
// control bytes and tabs, and any bytes at all.
std::string SomeText(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return std::string();
    case 1:
      return std::string(259, static_cast<char>(input.ConsumeIntegralInRange(0x20, 0xFF)));
    case 2:
      return std::string(260, 'p');
    case 3:
      return "C:\\FS6\\" + input.ConsumeRandomLengthString(20) + "\tx";
    default:
      return input.ConsumeRandomLengthString(300);
  }
}

std::string SomeSum(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(70);
  static const char kDigits[] = "0123456789ABCDEF";
  std::string sum;
  for (int i = 0; i < 64; ++i) sum += kDigits[input.ConsumeIntegralInRange(0, 15)];
  return sum;
}

std::string SomeWord(FuzzedDataProvider& input) {
  static const char* const kWords[] = {"install", "season", "uninstall", "kept", "discarded", "", "Install"};
  return input.ConsumeBool() ? input.ConsumeRandomLengthString(12)
                             : kWords[input.ConsumeIntegralInRange<size_t>(0, std::size(kWords) - 1)];
}

uint64_t SomeNumber(FuzzedDataProvider& input) {
  return input.ConsumeBool() ? input.ConsumeIntegralInRange<uint64_t>(0, 8) : input.ConsumeIntegral<uint64_t>();
}

Record SomeRecord(FuzzedDataProvider& input) {
  Record record;
  record.kind = static_cast<RecordKind>(
      input.ConsumeIntegralInRange(static_cast<int>(RecordKind::Begin), static_cast<int>(RecordKind::Area)));
  record.word = SomeWord(input);
  record.path = SomeText(input);
  record.aside = SomeText(input);
  record.temporary = SomeText(input);
  record.size = SomeNumber(input);
  record.sum = SomeSum(input);
  record.asideSize = SomeNumber(input);
  record.asideTime = SomeNumber(input);
  if (record.kind == RecordKind::Key) {
    record.key.path = SomeText(input);
    record.key.readable = input.ConsumeBool();
    record.key.existed = input.ConsumeBool();
    record.key.firstMissing = input.ConsumeRandomLengthString(40);
    const int values = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < values; ++i) {
      record.key.values.push_back(
          {input.ConsumeRandomLengthString(30), input.ConsumeIntegral<uint32_t>(), input.ConsumeRandomLengthString(60)});
    }
  }
  return record;
}

// The reader gives back only the fields of each kind; the others are left
// as a new record has them.
Record OnlyItsFields(const Record& record) {
  Record kept;
  kept.kind = record.kind;
  switch (record.kind) {
    case RecordKind::Begin:
      kept.word = record.word, kept.path = record.path, kept.aside = record.aside, kept.size = record.size;
      break;
    case RecordKind::Folder:
    case RecordKind::Temporary:
    case RecordKind::Area:
      kept.path = record.path;
      break;
    case RecordKind::Create:
      kept.path = record.path, kept.temporary = record.temporary, kept.size = record.size, kept.sum = record.sum;
      break;
    case RecordKind::Replace:
      kept = record, kept.key = {};
      break;
    case RecordKind::Key:
      kept.key = record.key;
      break;
    case RecordKind::Restore:
    case RecordKind::Installed:
      kept.path = record.path, kept.aside = record.aside;
      break;
    case RecordKind::Done:
      break;
    case RecordKind::Placed:
      kept.path = record.path, kept.size = record.size, kept.sum = record.sum;
      break;
    case RecordKind::Kept:
      kept.path = record.path, kept.aside = record.aside, kept.asideSize = record.asideSize,
      kept.asideTime = record.asideTime;
      break;
  }
  return kept;
}

void CheckWriting(RecordDocument document, FuzzedDataProvider& input) {
  std::vector<Record> records;
  const int count = input.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < count; ++i) {
    Record record = SomeRecord(input);
    // Most runs start as the document must, so that the lines are reached.
    if (i == 0 && input.ConsumeBool()) {
      record.kind = document == RecordDocument::Journal ? RecordKind::Begin : RecordKind::Installed;
    }
    records.push_back(OnlyItsFields(record));
  }
  std::string text;
  try {
    text = mirel::RecordText(document, records);
  } catch (const mirel::Failure& failure) {
    Require(IsBadRecord(failure), "the writer failed with a wrong code");
    return;
  }
  std::vector<Record> read;
  try {
    read = mirel::ParseRecordText(document, text);
  } catch (const mirel::Failure&) {
    Require(false, "the reader refused what the writer wrote");
  }
  Require(read == records, "the records read back are not those written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const RecordDocument document = (choice & 1) ? RecordDocument::Installed : RecordDocument::Journal;
  if (choice & 2) {
    FuzzedDataProvider input(data + 1, size - 1);
    CheckWriting(document, input);
    return 0;
  }
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (choice & 4) text = HeaderOf(document) + text;
  CheckReading(document, text);
  return 0;
}

// The record's text: what the writer writes, the reader gives back
// exactly, and it takes nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Failure.h"
#include "FailureCode.h"
#include "install/RecordFormat.h"

namespace mirel {
namespace {

const std::string kSum(64, 'A');
const std::string kOtherSum = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";

Record Begin(const std::string& run = "install") {
  Record r;
  r.kind = RecordKind::Begin;
  r.word = run;
  r.path = "C:\\FS6";
  r.aside = "C:\\FS6\\Mirel";
  r.size = 2;
  return r;
}

Record WithPath(RecordKind kind, const std::string& path) {
  Record r;
  r.kind = kind;
  r.path = path;
  return r;
}

Record Create() {
  Record r = WithPath(RecordKind::Create, "C:\\FS6\\Mirel\\SCENERY\\area.bgl");
  r.temporary = "C:\\FS6\\Mirel\\SCENERY\\mir00A1.tmp";
  r.size = 4096;
  r.sum = kSum;
  return r;
}

Record Replace(const std::string& word) {
  Record r = WithPath(RecordKind::Replace, "C:\\FS6\\PILOTS\\Mirel.Cfg");
  r.aside = "C:\\FS6\\PILOTS\\Mirel.Cfg.mirel-original";
  r.asideSize = 12;
  r.asideTime = 133000000000000000ull;
  r.temporary = "C:\\FS6\\PILOTS\\mir00A2.tmp";
  r.size = 0;
  r.sum = kOtherSum;
  r.word = word;
  return r;
}

Record Key() {
  Record r;
  r.kind = RecordKind::Key;
  r.key.path = "SOFTWARE\\Brem\\Scenery Mirel";
  r.key.existed = true;
  // "\xC4rger" and a name beyond any code page, as UTF-16LE, and a string
  // kept without its final zero.
  r.key.values = {{std::string("\xC4\0r\0g\0e\0r\0", 10), 1, std::string("x\0", 2)},
                  {std::string("\xE5\x65\x2C\x67", 4), 3, std::string("\0\xFF\x01", 3)},
                  {std::string(), 1, std::string()}};
  return r;
}

Record MissingKey() {
  Record r;
  r.kind = RecordKind::Key;
  r.key.path = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Scenery Mirel";
  r.key.existed = false;
  r.key.firstMissing = r.key.path;
  return r;
}

std::vector<Record> AJournalOfEveryKind() {
  Record done;
  done.kind = RecordKind::Done;
  Record restore = WithPath(RecordKind::Restore, "C:\\FS6\\ADV\\tour.adv");
  restore.aside = "C:\\FS6\\ADV\\tour.adv.mirel-original-2";
  return {Begin(),
          WithPath(RecordKind::Folder, "C:\\FS6\\Mirel"),
          WithPath(RecordKind::Temporary, "C:\\FS6\\Mirel\\SCENERY\\mir00A1.tmp"),
          Create(),
          Replace("kept"),
          Replace("discarded"),
          Key(),
          MissingKey(),
          restore,
          done};
}

std::vector<Record> AnInstalledRecordOfEveryKind() {
  Record installed = WithPath(RecordKind::Installed, "C:\\FS6");
  installed.aside = "E:\\Mirel";
  Record placed = WithPath(RecordKind::Placed, "E:\\Mirel\\TEXTURE\\w1.r8");
  placed.size = 18446744073709551615ull;
  placed.sum = kSum;
  Record kept = WithPath(RecordKind::Kept, "C:\\FS6\\PILOTS\\Mirel.Cfg");
  kept.aside = "C:\\FS6\\PILOTS\\Mirel.Cfg.mirel-original";
  kept.asideSize = 0;
  kept.asideTime = 1;
  return {installed, WithPath(RecordKind::Folder, "E:\\Mirel"), placed, kept,
          WithPath(RecordKind::Area, "Scenery Mirel V1.00"), Key()};
}

TEST(RecordFormat, EveryKindReadsBackExactlyAsWritten) {
  const struct {
    RecordDocument document;
    std::vector<Record> records;
  } cases[] = {{RecordDocument::Journal, AJournalOfEveryKind()},
               {RecordDocument::Installed, AnInstalledRecordOfEveryKind()}};
  for (const auto& c : cases) {
    const std::string text = RecordText(c.document, c.records);
    EXPECT_EQ(ParseRecordText(c.document, text), c.records) << text;
    EXPECT_EQ(RecordText(c.document, ParseRecordText(c.document, text)), text);
  }
}

TEST(RecordFormat, AJournalLineCutByAKillIsNoRecord) {
  const std::vector<Record> records = {Begin(), Create()};
  const std::string text = RecordText(RecordDocument::Journal, records);
  const std::string whole = RecordText(RecordDocument::Journal, {Begin()});
  for (size_t cut = whole.size(); cut < text.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(ParseRecordText(RecordDocument::Journal, text.substr(0, cut)), std::vector<Record>{Begin()});
  }
  // Made and killed before its first line was whole: nothing was begun.
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_TRUE(ParseRecordText(RecordDocument::Journal, whole.substr(0, cut)).empty());
  }
  // A record of an install is written whole or not at all: cut, it is
  // damaged.
  const std::string installed = RecordText(RecordDocument::Installed, AnInstalledRecordOfEveryKind());
  EXPECT_EQ(testing::FailureOf([&] {
              ParseRecordText(RecordDocument::Installed, installed.substr(0, installed.size() - 1));
            }).code,
            ErrorCode::BadFileName);
}

// Whatever the writer could not have written is damage, and none of it is
// taken for a record.
TEST(RecordFormat, AnythingTheWriterCouldNotHaveWrittenIsDamage) {
  const std::string head = "mrlaunch journal 2\nbegin\tinstall\tC:\\FS6\tC:\\FS6\\Mirel\t2\n";
  const std::string sum = kSum;
  const char* const lines[] = {
      "",                                            // an empty line
      "folder",                                      // a field missing
      "folder\tC:\\FS6\\Mirel\textra",               // a field too many
      "Folder\tC:\\FS6\\Mirel",                      // the kind's name in another case
      "folder\t",                                    // an empty path
      "folder\tC:\\FS6\\Mir\x01l",                   // a control character
      "placed\tC:\\FS6\\PILOTS\\a\t1\tAAAA",         // a kind of the other document
      "create\tC:\\a\tC:\\b\t01\tSUM",               // a leading zero
      "create\tC:\\a\tC:\\b\t-1\tSUM",               // a sign
      "create\tC:\\a\tC:\\b\t18446744073709551616\tSUM",  // past the largest number
      "create\tC:\\a\tC:\\b\t1\tabcdef",             // no checksum
      "replace\tC:\\a\tC:\\b\t1\t2\tC:\\c\t3\tSUM\tmoved",  // an unknown word
      "key\t41\t1\t1",                               // a key cut short
      "key\t41\t2\t1\t",                             // a flag that is none
      "key\t4\t1\t1\t",                              // odd hexadecimal
      "key\t41\t1\t1\t\t61\t1",                      // a value cut short
      "key\t41\t1\t1\t\tzz\t1\t",                    // no hexadecimal
      "begin\tinstall\tC:\\FS6\tC:\\FS6\\Mirel\t7",  // a language past the last
      "begin\tinstall\tC:\\FS6\tC:\\FS6\\Mirel\t2",  // begun twice
      "done\r",                                      // a carriage return (saved with CR LF)
      "done\nfolder\tC:\\FS6\\Mirel",                // something after the end
  };
  for (const char* line : lines) {
    std::string text = head + line + "\n";
    for (size_t at; (at = text.find("SUM")) != std::string::npos;) text.replace(at, 3, sum);
    SCOPED_TRACE(text);
    EXPECT_EQ(testing::FailureOf([&] { ParseRecordText(RecordDocument::Journal, text); }).code,
              ErrorCode::BadFileName);
  }
  const std::string documents[] = {
      "mrlaunch journal 1\ndone\n",                         // the earlier release's journal
      "mrlaunch journal 2\r\nbegin\tinstall\tC:\\A\tC:\\A\\Mirel\t0\r\n",  // CR LF throughout
      "mrlaunch journal 2\nfolder\tC:\\FS6\\Mirel\n",       // no beginning
      "junk",
  };
  for (const std::string& text : documents) {
    SCOPED_TRACE(text);
    EXPECT_EQ(testing::FailureOf([&] { ParseRecordText(RecordDocument::Journal, text); }).code,
              ErrorCode::BadFileName);
  }
}

TEST(RecordFormat, TheWriterRefusesWhatTheReaderWouldNotTake) {
  Record tabbed = WithPath(RecordKind::Folder, "C:\\FS6\tMirel");
  Record empty = WithPath(RecordKind::Folder, "");
  Record longPath = WithPath(RecordKind::Folder, "C:\\" + std::string(257, 'a'));
  Record noSum = Create();
  noSum.sum = "abc";
  Record badWord = Replace("moved");
  Record badLanguage = Begin();
  badLanguage.size = 7;
  for (const Record& record : {tabbed, empty, longPath, noSum, badWord, badLanguage}) {
    EXPECT_EQ(testing::FailureOf([&] { RecordLine(record); }).code, ErrorCode::BadFileName) << record.path;
  }
  EXPECT_NO_THROW(RecordLine(WithPath(RecordKind::Folder, "C:\\" + std::string(256, 'a'))));
  // A kind of the other document, or a document that does not begin as it
  // should, is refused whole.
  EXPECT_EQ(testing::FailureOf([&] { RecordText(RecordDocument::Installed, {Begin()}); }).code,
            ErrorCode::BadFileName);
  EXPECT_EQ(testing::FailureOf([&] { RecordText(RecordDocument::Journal, {Create()}); }).code,
            ErrorCode::BadFileName);
}

}  // namespace
}  // namespace mirel

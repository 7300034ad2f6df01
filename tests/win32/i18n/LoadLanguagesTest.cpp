/*
 * Checks how LoadLanguages fills a Languages object from mrlaunch.* files in the current
 * directory. Each test writes its files into a scratch folder, loads, and then reads back presence
 * flags, language names or message texts. The Languages object belongs to the fixture, so what it
 * holds after a failure or a second load can still be examined.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "i18n/LanguageFiles.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "platform/Handles.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

// Slots in LanguagePresent and LanguageNames, and the language argument of Messages.Text.
constexpr int kEnglish = 0, kItalian = 1, kFrench = 2, kGerman = 3, kSpanish = 5;

// The language files are found relative to the current directory, so each
// test works in its own folder and gives the old current directory back.
class LoadLanguagesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentDirectoryTo(disc.Path()); }
  // Runs before the members are destroyed, so disc is no longer the current directory by then;
  // Windows does not remove a folder that is a process's current directory.
  void TearDown() override { SetCurrentDirectoryTo(previous); }

  std::string previous = CurrentDirectory();
  TempFolder disc;
  Languages languages;
};

std::vector<int> Present(const Languages& languages) {
  std::vector<int> present;
  for (int i = 0; i < kLanguageCount; ++i) {
    if (languages.LanguagePresent[i]) present.push_back(i);
  }
  return present;
}

TEST_F(LoadLanguagesTest, FlagsAndReadsOnlyThePresentPlainFiles) {
  disc.WriteFile("mrlaunch.ita", "LanguageName = Italiano\r\n6 Scenery Mirel per FS\r\n");
  disc.WriteFile("mrlaunch.deu", "LanguageName = Deutsch\r\n6 Scenery Mirel f\xFCr FS\r\n");
  // Octal, because a hex escape would take the following "a" as one more digit; in "f\xFCr" the
  // "r" ends it.
  disc.WriteFile("mrlaunch.fre", "LanguageName = Fran\347ais\r\n6 Hidden\r\n");
  disc.SetAttributes("mrlaunch.fre", FILE_ATTRIBUTE_HIDDEN);
  disc.MakeFolder("mrlaunch.spa");
  // Begins like mrlaunch.eng, yet must not count as English.
  disc.WriteFile("mrlaunch.english", "6 Not a language file\r\n");

  LoadLanguages(languages);

  EXPECT_EQ(Present(languages), (std::vector<int>{kItalian, kGerman}));
  EXPECT_EQ(languages.LanguageNames[kItalian], "Italiano");
  EXPECT_EQ(languages.Messages.Text(6, kItalian), "Scenery Mirel per FS");
  EXPECT_EQ(languages.Messages.Text(6, kGerman), "Scenery Mirel f\xFCr FS");
  for (int absent : {kEnglish, kFrench, kSpanish}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(languages.LanguageNames[absent], "");
    EXPECT_EQ(languages.Messages.Text(6, absent), "");
  }
}

TEST_F(LoadLanguagesTest, AFailureEndsTheLoadAndKeepsWhatWasRead) {
  disc.WriteFile("mrlaunch.eng", "LanguageName = English\r\n1 one\r\n");
  // The third line is refused: message 1 before it is kept, message 3 after it stays empty, and
  // the German file is not reached.
  disc.WriteFile("mrlaunch.ita", "LanguageName = Italiano\r\n1 uno\r\n13 2 dischi\r\n3 tre\r\n");
  disc.WriteFile("mrlaunch.deu", "LanguageName = Deutsch\r\n1 eins\r\n");

  const testing::RaisedFailure failure = testing::FailureOf([&] { LoadLanguages(languages); });
  EXPECT_EQ(failure.code, ErrorCode::SubscriptOutOfRange);
  EXPECT_NE(failure.detail.find("mrlaunch.ita"), std::string::npos) << failure.detail;
  EXPECT_NE(failure.detail.find("line 3"), std::string::npos) << failure.detail;

  EXPECT_EQ(Present(languages), (std::vector<int>{kEnglish, kItalian}));
  EXPECT_EQ(languages.Messages.Text(1, kEnglish), "one");
  EXPECT_EQ(languages.LanguageNames[kItalian], "Italiano");
  EXPECT_EQ(languages.Messages.Text(1, kItalian), "uno");
  EXPECT_EQ(languages.Messages.Text(3, kItalian), "");
  EXPECT_EQ(languages.LanguageNames[kGerman], "");
}

TEST_F(LoadLanguagesTest, AFileThatCannotBeOpenedFails) {
  disc.WriteFile("mrlaunch.eng", "1 one\r\n");
  // Share mode 0 makes a further open for reading fail, even from this same process, while the
  // file can still be found by name.
  UniqueFile locked(CreateFileA((disc / "mrlaunch.eng").c_str(), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(locked);

  EXPECT_THROW(LoadLanguages(languages), Failure);
  // The flag is set before the file's text is read, so it stays true although the load failed.
  EXPECT_TRUE(languages.LanguagePresent[kEnglish]);
  EXPECT_EQ(languages.Messages.Text(1, kEnglish), "");
}

// The "/UNINSTALL" path loads a second time over the same table: what a
// file gives replaces the old text, the rest stays.
TEST_F(LoadLanguagesTest, ASecondLoadReplacesOnlyWhatItsFilesGive) {
  disc.WriteFile("first\\mrlaunch.eng", "1 one\r\n2 two\r\n");
  disc.WriteFile("first\\mrlaunch.ita", "1 uno\r\n");
  disc.WriteFile("second\\mrlaunch.eng", "2 zwei\r\n");

  SetCurrentDirectoryTo(disc / "first");
  LoadLanguages(languages);
  SetCurrentDirectoryTo(disc / "second");
  LoadLanguages(languages);

  // The second folder has no Italian file, but the flag from the first load is not cleared.
  EXPECT_EQ(Present(languages), (std::vector<int>{kEnglish, kItalian}));
  EXPECT_EQ(languages.Messages.Text(1, kEnglish), "one");
  EXPECT_EQ(languages.Messages.Text(2, kEnglish), "zwei");
  EXPECT_EQ(languages.Messages.Text(1, kItalian), "uno");
}

}  // namespace
}  // namespace mirel

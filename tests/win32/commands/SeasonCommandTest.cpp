/*
 * Runs the season switch against a scratch disc, an add-on folder and the real registry, with a
 * ScriptedView giving the user's answers and noting each call. A test queues its answers before
 * the switch starts, then checks the boxes, captions, textures and recorded season it left. SetUp
 * plants an old season "1" and an old count of 7 copied files, so a test can tell a switch that
 * did nothing from one that ran. Tests with several cases take a fresh view for each, since a view
 * gathers what it was shown, while disc, registry and state carry over from case to case.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "commands/SeasonCommand.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/SourceLists.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedRegistryKey.h"
#include "ScratchRun.h"
#include "ScriptedView.h"
#include "seasons/Seasons.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::FileExists;
using testing::ReadFileBytes;
using testing::KeyExists;
using testing::ScriptedView;
using testing::TempFolder;

// The starting text matches no season's number, so it can't pass for a recorded one.
std::string RecordedSeason() {
  std::string text = "(none)";
  RegReadString(LocalMachine(), registry::kProductKey, registry::kSeason, text);
  return text;
}

// A source disc with two summer textures, an empty spring folder and no
// fall folder; an installation folder with its SCENERY and TEXTURE
// folders; the product's registry key as the test makes it, removed
// afterwards.
class SeasonCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteKeyTree(LocalMachine(), registry::kProductKey);

    disc.WriteFile("src\\WINTER\\w1.bmp", "winter");
    disc.WriteFile("src\\SUMMER\\s1.bmp", "summer one");
    disc.WriteFile("src\\SUMMER\\s2.bmp", "summer two");
    disc.MakeFolder("src\\SPRING");
    disc.WriteFile("src\\SCENERY\\a.bgl", "a");
    disc.WriteFile("src\\SCENERY\\b.bgl", "b");
    disc.WriteFile("src\\SCENERY\\c.bgl", "c");
    disc.MakeFolder("Mirel\\TEXTURE");
    disc.MakeFolder("Mirel\\SCENERY");
    // The source folder ends in a backslash and the installation folder does not. Both this and
    // the disc's files must be in place before ListSourceFolders reads them.
    state.SourceDir = disc / "src\\";
    state.SimDir = disc.Path();
    state.InstallDir = disc / "Mirel";
    state.ProgramPlace = place.Path();
    ListSourceFolders(state.Files, state.SourceDir);  // FilesTotal: one winter file and three scenery files

    state.Lang.Messages.Set(24, 0, "Seasons");
    state.Lang.Messages.Set(25, 0, "Install the textures of");
    state.Lang.Messages.Set(26, 0, "The textures are installed.");
    state.Lang.Messages.Set(31, 0, "Copying");
    // The number picks the files and is what gets recorded; the text only fills the question. They
    // are set separately, so a test that changes the number alone still asks about Summer.
    state.SelectedSeason = 3;
    state.SeasonText = "Summer";
    state.Files.FilesCopied = 7;
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, "1"));
  }
  std::string Texture(const std::string& name) const { return disc / ("Mirel\\TEXTURE\\" + name); }
  // Every file and folder of the add-on with its bytes.
  std::vector<std::string> AddOn() const {
    // A folder's entry ends in a backslash and stands alone; a file's entry is followed by its
    // bytes. Comparing two such lists therefore shows a changed, missing or added file, and a
    // temporary one left behind.
    std::vector<std::string> tree;
    for (const std::string& entry : testing::TreeBelow(disc / "Mirel")) {
      tree.push_back(entry);
      if (entry.back() != '\\') tree.push_back(ReadFileBytes(disc / ("Mirel\\" + entry)));
    }
    return tree;
  }

  TempFolder disc;
  TempFolder place;
  SharedState state;
  ScriptedView view;

 private:
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
};

TEST_F(SeasonCommand, YesCopiesTheSeasonRecordsItAndReports) {
  ASSERT_EQ(state.Files.FilesTotal, 4);
  ASSERT_EQ(state.Files.SummerList.size(), 2u);
  // The names come from the list and not from literals, so the test holds whichever file the
  // listing gives first.
  const std::string first = state.Files.SummerList[0];
  const std::string second = state.Files.SummerList[1];
  view.messageAnswers = {Answer::Yes, Answer::Ok};

  InstallASeason(state, view);

  // The percentages count against FilesTotal, which is 4, and not against the season's two files:
  // 1 of 4 is 25%, 2 of 4 is 50%. The closing 100% is a caption of its own and still bears the
  // last file's name.
  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "ShowMessage Seasons: Install the textures of Summer ?",
                            "BeginProgress",
                            "SetCaption Copying " + first + " 25%",
                            "SetCaption Copying " + second + " 50%",
                            "SetCaption Copying " + second + " 100%",
                            "EndProgress",
                            "ShowMessage Seasons: The textures are installed.",
                        }));
  // Progress is in bytes: "summer one" and "summer two" have 10 each. The reports add up, so the
  // second file shows 20.
  EXPECT_EQ(view.progressTotal, 20u);
  // The panel's question names the season switch, titled as its boxes.
  ASSERT_EQ(view.progressTexts.size(), 1u);
  EXPECT_EQ(view.progressTexts[0].stopQuestion, BuiltInText(msg::StopSeasonQuestion));
  EXPECT_EQ(view.progressTexts[0].stopTitle, "Seasons");
  EXPECT_EQ(view.progress, (std::vector<std::string>{first + " 10", second + " 20"}));
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo);
  EXPECT_EQ(view.messages[1].style, BoxStyle::Ok);
  EXPECT_EQ(ReadFileBytes(Texture("s1.bmp")), "summer one");
  EXPECT_EQ(ReadFileBytes(Texture("s2.bmp")), "summer two");
  EXPECT_FALSE(FileExists(Texture("w1.bmp")));
  EXPECT_EQ(RecordedSeason(), "3");
  // The count starts again for each switch: 2, and not 7 + 2.
  EXPECT_EQ(state.Files.FilesCopied, 2);
}

TEST_F(SeasonCommand, NoChangesNothing) {
  view.messageAnswers = {Answer::No};
  InstallASeason(state, view);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_TRUE(view.captions.empty());
  // An empty listing also rules out files under names the test did not foresee.
  EXPECT_EQ(ListDirectory(Texture("*.*"), ListKind::PlainFiles), (std::vector<std::string>{}));
  EXPECT_EQ(RecordedSeason(), "1");
  EXPECT_EQ(state.Files.FilesCopied, 7);
}

TEST_F(SeasonCommand, SeasonWithoutFilesStillEndsAtOneHundredPercent) {
  // Season 2 has an empty folder on the disc and season 4 has none; both count as a season with no
  // files, not as a failure.
  const struct {
    const char* what;
    int16_t season;
  } cases[] = {{"empty folder", 2}, {"missing folder", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedView fresh;
    fresh.messageAnswers = {Answer::Yes, Answer::Ok};
    state.SelectedSeason = c.season;
    InstallASeason(state, fresh);
    // Two spaces, because the file name between them is empty.
    EXPECT_EQ(fresh.captions, (std::vector<std::string>{"Copying  100%"}));
    EXPECT_EQ(RecordedSeason(), std::to_string(c.season));
    EXPECT_EQ(fresh.messages.size(), 2u);
  }
}

TEST_F(SeasonCommand, AMissingAddOnFolderIsSaidAndNothingChanges) {
  const struct {
    const char* what;
    const char* folder;
  } cases[] = {{"the add-on's folder", "Mirel"}, {"its SCENERY folder", "Mirel\\SCENERY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first call succeeds only for SCENERY, which is empty, and then TEXTURE stays. Mirel
    // still holds two folders, so its removal fails and the second call takes TEXTURE away
    // instead; the block below removes the rest.
    ASSERT_TRUE(RemoveDirectoryA((disc / c.folder).c_str()) || RemoveDirectoryA((disc / "Mirel\\TEXTURE").c_str()));
    if (std::string(c.folder) == "Mirel") {
      RemoveDirectoryA((disc / "Mirel\\SCENERY").c_str());
      ASSERT_TRUE(RemoveDirectoryA((disc / "Mirel").c_str()));
    }
    ScriptedView fresh;
    // One answer is enough: the box about the missing folder comes in place of the question.
    fresh.messageAnswers = {Answer::Ok};
    InstallASeason(state, fresh);  // no end of the program: it would throw
    ASSERT_EQ(fresh.messages.size(), 1u);
    EXPECT_NE(fresh.messages[0].text.find(disc / c.folder), std::string::npos) << fresh.messages[0].text;
    EXPECT_NE(fresh.messages[0].text.find("install Scenery Mirel again"), std::string::npos);
    EXPECT_EQ(fresh.messages[0].title, "Seasons");
    EXPECT_EQ(fresh.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
    EXPECT_FALSE(fresh.ended);
    EXPECT_TRUE(fresh.captions.empty());
    EXPECT_EQ(RecordedSeason(), "1");
    EXPECT_FALSE(FileExists(Texture("s1.bmp")));
    // Puts back what this case removed, for the next case starts from the whole add-on.
    disc.MakeFolder("Mirel\\TEXTURE");
    disc.MakeFolder("Mirel\\SCENERY");
  }
}

// Unlike the add-on's folder and SCENERY, a missing TEXTURE does not stop the switch: the question
// is asked as usual and the copy finds its folder made.
TEST_F(SeasonCommand, AMissingTextureFolderIsMadeAgain) {
  ASSERT_TRUE(RemoveDirectoryA((disc / "Mirel\\TEXTURE").c_str()));
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  InstallASeason(state, view);
  EXPECT_EQ(ReadFileBytes(Texture("s1.bmp")), "summer one");
  EXPECT_EQ(ReadFileBytes(Texture("s2.bmp")), "summer two");
  EXPECT_EQ(RecordedSeason(), "3");
  EXPECT_EQ(view.messages.size(), 2u);
}

// The textures of the season in force, of the same names as the new
// season's: a switch that fails or is cancelled part-way must leave them
// all, byte for byte, and the recorded season with them.
TEST_F(SeasonCommand, AFailedOrCancelledSwitchLeavesTheOldSeasonWhole) {
  disc.WriteFile("Mirel\\TEXTURE\\s1.bmp", "spring's one");
  disc.WriteFile("Mirel\\TEXTURE\\s2.bmp", "spring's two");
  // Taken once, after the old textures are written; both cases must come back to this same state.
  const std::vector<std::string> before = AddOn();
  // The last in the list, so the switch has already dealt with the first file when it meets the
  // gap.
  const std::string last = state.Files.SummerList[1];
  const struct {
    const char* what;
    bool cancel;
  } cases[] = {{"the last file gone from the disc", false}, {"Cancel after the first file", true}};
  state.Lang.Messages.Set(msg::StandingCaption, 0, "Scenery Mirel for Flight Simulator 6.0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedView fresh;
    // After a cancel the second answer goes to the box that says the switch was stopped. In the
    // failing case it stays unused.
    fresh.messageAnswers = {Answer::Yes, Answer::Ok};
    if (c.cancel) {
      fresh.cancelAfterProgress = 1;
      InstallASeason(state, fresh);
    } else {
      const std::string gone = disc / ("src\\SUMMER\\" + last);
      // Kept so that the file can be written again: the cancel case needs both summer files on the
      // disc.
      const std::string bytes = ReadFileBytes(gone);
      SetFileAttributesA(gone.c_str(), FILE_ATTRIBUTE_NORMAL);
      ASSERT_TRUE(DeleteFileA(gone.c_str()));
      // SummerList was filled in SetUp and still names the deleted file, so the copy itself runs
      // into the loss. A failure leaves InstallASeason as an exception, whereas a cancel returns
      // normally.
      const testing::RaisedFailure failure = testing::FailureOf([&] { InstallASeason(state, fresh); });
      EXPECT_EQ(failure.code, ErrorCode::FileNotFound);
      EXPECT_NE(failure.text.find("took back every change"), std::string::npos) << failure.text;
      disc.WriteFile("src\\SUMMER\\" + last, bytes);
    }
    EXPECT_EQ(AddOn(), before);
    EXPECT_EQ(RecordedSeason(), "1");
    // The progress panel must be closed on both ways out, the exception included.
    EXPECT_FALSE(fresh.progressShown);
    EXPECT_FALSE(fresh.ended);
    if (c.cancel) {
      // After the take-back: the box that says so, under the screen's
      // standing caption, not the copy's.
      ASSERT_EQ(fresh.messages.size(), 2u) << "no report of success";
      EXPECT_EQ(fresh.messages[1].text, BuiltInText(msg::SeasonStopped));
      EXPECT_EQ(fresh.messages[1].style, BoxStyle::Ok);
      EXPECT_EQ(fresh.messages[1].title, "Seasons");
      EXPECT_EQ(fresh.LastCaption(), "Scenery Mirel for Flight Simulator 6.0");
      EXPECT_EQ(fresh.pointer, PointerShape::Default);
    } else {
      // The one box is the question; the failure is told by the exception's text.
      EXPECT_EQ(fresh.messages.size(), 1u) << "no report of success";
    }
  }
}

TEST_F(SeasonCommand, NumberThatNamesNoSeasonCopiesNothing) {
  for (int16_t s : {0, 5, 6}) {
    SCOPED_TRACE(s);
    ScriptedView fresh;
    {
      // Calls InstallSeasonFiles directly, with a transaction of its own, because the test is
      // about the number alone and needs no question or record. The inner block ends the
      // transaction before anything is checked.
      FileTransaction transaction(testing::RunIn(place.Path(), disc.Path(), "season"), InstalledRecord());
      fresh.RunWithProgress({}, [&](ProgressSink& sink) {
        CopyProgress progress(sink, 0);
        InstallSeasonFiles(state, transaction, progress, state.InstallDir, s, Placing::AtCommit);
      });
      // With Placing::AtCommit files reach their names only here, so without the commit the empty
      // TEXTURE folder checked at the end would prove nothing.
      transaction.Commit();
      InstalledRecord installed;
      transaction.Finish(installed);
    }
    // Even with a total of 0 and no file, the panel opens, shows 100% and closes.
    EXPECT_EQ(fresh.calls,
              (std::vector<std::string>{"BeginProgress", "SetCaption Copying  100%", "EndProgress"}));
  }
  // Looked at once after all three numbers, as a file placed by any of them would still be there.
  EXPECT_EQ(ListDirectory(Texture("*.*"), ListKind::PlainFiles), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace mirel

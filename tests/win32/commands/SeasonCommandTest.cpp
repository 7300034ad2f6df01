#include <windows.h>

#include <gtest/gtest.h>

#include "commands/SeasonCommand.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "install/SourceLists.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedRegistryKey.h"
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

std::string RecordedSeason() {
  std::string text = "(none)";
  RegReadString(LocalMachine(), registry::kProductKey, registry::kSeason, text);
  return text;
}

// A source disc with two summer textures, an empty spring folder and no
// fall folder; an installation folder with its TEXTURE folder; the
// product's registry key as the test makes it, removed afterwards.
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
    state.SourceDir = disc / "src\\";
    state.InstallDir = disc / "Mirel";
    ListSourceFolders(state.Files, state.SourceDir);  // FilesTotal: one winter file and three scenery files

    state.Lang.Messages.Set(24, 0, "Seasons");
    state.Lang.Messages.Set(25, 0, "Install the textures of");
    state.Lang.Messages.Set(26, 0, "The textures are installed.");
    state.Lang.Messages.Set(31, 0, "Copying");
    state.SelectedSeason = 3;
    state.SeasonText = "Summer";
    state.Files.FilesCopied = 7;
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, "1"));
  }
  std::string Texture(const std::string& name) const { return disc / ("Mirel\\TEXTURE\\" + name); }

  TempFolder disc;
  SharedState state;
  ScriptedView view;

 private:
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
};

TEST_F(SeasonCommand, YesCopiesTheSeasonRecordsItAndReports) {
  ASSERT_EQ(state.Files.FilesTotal, 4);
  ASSERT_EQ(state.Files.SummerList.size(), 2u);
  const std::string first = state.Files.SummerList[0];
  const std::string second = state.Files.SummerList[1];
  view.messageAnswers = {Answer::Yes, Answer::Ok};

  InstallASeason(state, view);

  EXPECT_EQ(view.calls, (std::vector<std::string>{
                            "ShowMessage Seasons: Install the textures of Summer ?",
                            "SetPointer Hourglass",
                            "SetCaption Copying " + first + " 25%",
                            "SetCaption Copying " + second + " 50%",
                            "SetPointer Default",
                            "SetCaption Copying " + second + " 100%",
                            "ShowMessage Seasons: The textures are installed.",
                        }));
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo);
  EXPECT_EQ(view.messages[1].style, BoxStyle::Ok);
  EXPECT_EQ(view.keepAlives, 2);
  EXPECT_EQ(ReadFileBytes(Texture("s1.bmp")), "summer one");
  EXPECT_EQ(ReadFileBytes(Texture("s2.bmp")), "summer two");
  EXPECT_FALSE(FileExists(Texture("w1.bmp")));
  EXPECT_EQ(RecordedSeason(), "3");
  EXPECT_EQ(state.Files.FilesCopied, 2);
}

TEST_F(SeasonCommand, NoChangesNothing) {
  view.messageAnswers = {Answer::No};
  InstallASeason(state, view);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_TRUE(view.captions.empty());
  EXPECT_EQ(ListDirectory(Texture("*.*"), ListKind::PlainFiles), (std::vector<std::string>{}));
  EXPECT_EQ(RecordedSeason(), "1");
  EXPECT_EQ(state.Files.FilesCopied, 7);
}

TEST_F(SeasonCommand, SeasonWithoutFilesStillEndsAtOneHundredPercent) {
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
    EXPECT_EQ(fresh.captions, (std::vector<std::string>{"Copying  100%"}));
    EXPECT_EQ(RecordedSeason(), std::to_string(c.season));
    EXPECT_EQ(fresh.messages.size(), 2u);
  }
}

TEST_F(SeasonCommand, FailedCopyLeavesTheRecordedSeasonAndShowsNoReport) {
  state.InstallDir = disc / "NotInstalled";
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  const testing::RaisedFailure failure = testing::FailureOf([&] { InstallASeason(state, view); });
  EXPECT_EQ(failure.code, ErrorCode::PathNotFound);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(RecordedSeason(), "1");
}

TEST_F(SeasonCommand, NumberThatNamesNoSeasonCopiesNothing) {
  for (int16_t s : {0, 5, 6}) {
    SCOPED_TRACE(s);
    ScriptedView fresh;
    InstallSeasonFiles(state, fresh, state.InstallDir, s);
    EXPECT_EQ(fresh.calls, (std::vector<std::string>{"SetPointer Hourglass", "SetPointer Default",
                                                     "SetCaption Copying  100%"}));
  }
  EXPECT_EQ(ListDirectory(Texture("*.*"), ListKind::PlainFiles), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace mirel

// The install and the season switch on a drive that fills up while they
// copy: run by full_drive_test.sh, which names a small drive of its own in
// MIREL_FULL_DRIVE. Whatever was on the drive, and in the registry, must
// be exactly as before. The same drive holds an add-on put at its root.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "commands/InstallCommand.h"
#include "commands/SeasonCommand.h"
#include "commands/UninstallCommand.h"
#include "common/ExitCodes.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "install/SourceLists.h"
#include "LibraryFixture.h"
#include "platform/Registry.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "WholeState.h"

namespace mirel {
namespace {

using testing::TempFolder;
using testing::WriteFileAt;

// Throws when the variable is missing or empty, because the tests would prove nothing on a drive
// with plenty of room.
std::string Drive() {
  const char* drive = std::getenv("MIREL_FULL_DRIVE");
  if (drive == nullptr || *drive == '\0') throw std::runtime_error("MIREL_FULL_DRIVE is not set: run this through full_drive_test.sh");
  return drive;
}

// CreateDirectoryA makes one level at a time, so a parent has to stand before its children in the
// list, as "ADV" does before "ADV\WAV". A folder that already exists is left as it is.
void MakeFolders(const std::string& root, std::initializer_list<const char*> folders) {
  CreateDirectoryA(root.c_str(), nullptr);
  for (const char* folder : folders) CreateDirectoryA((root + "\\" + folder).c_str(), nullptr);
}

// A disc whose files together hold more than the drive has room for; the
// simulator, with the add-on installed and the user's own files, on the
// small drive; both registry keys holding values of their own.
class FullDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    sim = Drive() + "\\" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    disc.WriteFile("SCENERY\\area.bgl", "area");
    disc.WriteFile("TEXTURE\\t1.r8", "texture");
    disc.WriteFile("MOD\\pilot.mdl", "pilot");
    disc.WriteFile("VID\\intro.vid", std::string(2 * 1024 * 1024, 'v'));
    disc.WriteFile("WINTER\\w1.r8", "winter");
    disc.WriteFile("SUMMER\\s1.r8", "summer");
    disc.WriteFile("SUMMER\\s2.r8", std::string(2 * 1024 * 1024, 's'));
    disc.WriteFile("mun_ptc.bin", "PATCH");

    MakeFolders(sim, {"scenery", "PILOTS", "VIDEOS", "ADV", "ADV\\WAV", "Mirel", "Mirel\\SCENERY", "Mirel\\TEXTURE"});
    WriteFileAt(sim + "\\scenery\\munich.bgl", "0123456789");
    WriteFileAt(sim + "\\scenery\\world.vis",
                testing::LibraryFileWithEntries({{20, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"}}));
    WriteFileAt(sim + "\\PILOTS\\pilot.mdl", "the user's own pilot");
    WriteFileAt(sim + "\\Mirel\\TEXTURE\\s1.r8", "the season in force, one");
    WriteFileAt(sim + "\\Mirel\\TEXTURE\\s2.r8", "the season in force, two");
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, "Other", "an earlier value"));

    state.SourceDir = disc.Path() + "\\";
    state.SimDir = sim;
    state.InstallDir = sim + "\\Mirel";
    state.ProgramPlace = place.Path();
    state.LanguageAsked = true;
    for (int n : {14, 15, 16, 17, 18, 22, 24, 25, 26, 31}) state.Lang.Messages.Set(n, 0, "m" + std::to_string(n));
    state.SeasonNames = {"", "m10", "m7", "m8", "m9"};
    ListSourceFolders(state.Files, state.SourceDir);
    PrepareLibraryEntry(state);
  }

  // One list of the simulator's files with their bytes and the values of both registry keys, so
  // that a single comparison shows anything added, lost or altered.
  std::vector<std::string> Everything() const {
    std::vector<std::string> all = testing::TreeWithBytes(sim);
    for (const char* key : {registry::kProductKey, registry::kUninstallKey}) {
      for (const std::string& value : testing::KeyValues(key)) all.push_back(value);
    }
    return all;
  }

  TempFolder disc;
  TempFolder place;
  std::string sim;
  SharedState state;
  testing::ScriptedView view;

 private:
  testing::SavedCurrentDirectory savedDirectory_;
  testing::SavedRegistryKey savedUninstall_{registry::kUninstallKey};
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
};

TEST_F(FullDrive, AnInstallThatRunsOutOfRoomLeavesEverythingAsItWas) {
  RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
  const std::vector<std::string> before = Everything();
  view.messageAnswers = {Answer::Yes};
  const testing::RaisedFailure failure =
      testing::FailureOf([&] { RunInstallCommand(state, view, {2027, 1, 15}, [] {}); });
  EXPECT_EQ(failure.code, ErrorCode::DiskFull) << failure.text;
  EXPECT_NE(failure.text.find(BuiltInText(msg::InstallTakenBack)), std::string::npos) << failure.text;
  EXPECT_EQ(Everything(), before);
  EXPECT_FALSE(state.IsInstalled);
}

TEST_F(FullDrive, ASeasonSwitchThatRunsOutOfRoomLeavesEverythingAsItWas) {
  // The recorded season is 1 and the switch asks for 3, so a record written too early would show
  // up in the comparison.
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, "1"));
  const std::vector<std::string> before = Everything();
  state.SelectedSeason = 3;
  state.SeasonText = "m8";
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  const testing::RaisedFailure failure = testing::FailureOf([&] { InstallASeason(state, view); });
  EXPECT_EQ(failure.code, ErrorCode::DiskFull) << failure.text;
  EXPECT_EQ(Everything(), before);
  // Two answers are queued but only the question is shown: the second would belong to a further
  // box, which must not appear after a failure.
  EXPECT_EQ(view.messages.size(), 1u);
}

// The low-space warning lets the user put the add-on on another drive,
// where its folder may be the drive's own "Mirel": installed there (on a
// winter day, whose few bytes the drive holds), it is held, checked and
// recorded from that drive's root, and the uninstall removes it whole.
TEST_F(FullDrive, AnAddOnAtTheRootOfAnotherDriveInstallsAndUninstalls) {
  TempFolder simulator;
  for (const char* folder : {"scenery", "PILOTS", "VIDEOS", "ADV", "ADV\\WAV"}) simulator.MakeFolder(folder);
  simulator.WriteFile("scenery\\munich.bgl", "0123456789");
  simulator.WriteFile("scenery\\world.vis",
                      testing::LibraryFileWithEntries({{20, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"}}));
  const std::vector<std::string> before = testing::TreeBelow(simulator.Path());
  RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
  state.SimDir = simulator.Path();
  state.InstallDir = Drive() + "\\Mirel";
  PrepareLibraryEntry(state);
  view.messageAnswers = {Answer::Yes, Answer::Ok};

  RunInstallCommand(state, view, {2027, 1, 15}, [] {});

  ASSERT_TRUE(state.IsInstalled);
  EXPECT_EQ(testing::TreeBelow(Drive() + "\\Mirel"),
            (std::vector<std::string>{"SCENERY\\", "SCENERY\\area.bgl", "TEXTURE\\", "TEXTURE\\t1.r8",
                                      "TEXTURE\\w1.r8"}));
  testing::ScriptedView uninstall;
  uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
  EXPECT_THROW(UninstallScenery(state, uninstall), testing::ProgramEnded);
  EXPECT_EQ(uninstall.exitCode, kExitDone);
  EXPECT_EQ(GetFileAttributesA((Drive() + "\\Mirel").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(testing::TreeBelow(simulator.Path()), before);
  EXPECT_FALSE(testing::FileExists(place.Path()));
}

}  // namespace
}  // namespace mirel

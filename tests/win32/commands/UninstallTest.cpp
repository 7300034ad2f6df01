#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "commands/UninstallCommand.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/SourceLists.h"
#include "InstalledLayout.h"
#include "LibraryFixture.h"
#include "platform/CurrentDirectory.h"
#include "platform/Handles.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScratchKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::MakeInstalledLayout;
using testing::OtherAreas;
using testing::ProgramEnded;
using testing::ReadFileBytes;
using testing::KeyExists;
using testing::ScriptedView;
using testing::TempFolder;
using testing::TreeAfterUninstall;
using testing::TreeBelow;
using testing::LibraryFileWithEntries;
using Paths = std::vector<std::string>;

constexpr const char* kBremKey = "SOFTWARE\\Brem";

// The report as it ends: what stays on purpose.
std::string WithWhatStays(const std::string& report) {
  return report + "\r\n" + BuiltInText(msg::StaysPatched) + "\r\n" + BuiltInText(msg::StaysOff);
}

Paths Sorted(Paths paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

// An installed add-on as MakeInstalledLayout leaves it, with the product
// key and the uninstall entry written; the keys are removed afterwards.
class UninstallBase : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeInstalledLayout(folder, state);
    state.ProgramPlace = place.Path();
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo,
                               state.InstallDir));
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, registry::kDisplayName,
                               registry::kDisplayNameText));
    state.Lang.Messages.Set(27, 0, "Remove Scenery Mirel");
    state.Lang.Messages.Set(32, 0, "Scenery Mirel is removed.");
    view.messageAnswers = {Answer::Yes, Answer::Ok};
  }

  // Runs a confirmed uninstall to the end of the program.
  void UninstallToTheEnd() {
    EXPECT_THROW(UninstallScenery(state, view), ProgramEnded);
    EXPECT_TRUE(view.ended);
    EXPECT_FALSE(KeyExists(registry::kProductKey));
    EXPECT_FALSE(KeyExists(registry::kUninstallKey));
    EXPECT_TRUE(KeyExists(kBremKey));
  }
  std::string WorldVis() const { return folder / "FS6\\scenery\\world.vis"; }

  TempFolder folder;
  TempFolder place;
  SharedState state;
  ScriptedView view;

 private:
  testing::SavedRegistryKey savedBrem_{kBremKey};
  testing::SavedRegistryKey savedUninstall_{registry::kUninstallKey};
};

using Uninstall = UninstallBase;

TEST_F(Uninstall, NoChangesNothing) {
  const Paths before = TreeBelow(folder.Path());
  const std::string library = ReadFileBytes(WorldVis());
  view.messageAnswers = {Answer::No};

  EXPECT_FALSE(UninstallScenery(state, view));

  EXPECT_EQ(view.calls, Paths{"ShowMessage Remove Scenery Mirel: Remove Scenery Mirel ?"});
  // No is the default: Enter, Enter must not uninstall.
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo | BoxStyle::SecondIsDefault);
  EXPECT_EQ(TreeBelow(folder.Path()), before);
  EXPECT_EQ(ReadFileBytes(WorldVis()), library);
  EXPECT_TRUE(KeyExists(registry::kProductKey));
  EXPECT_TRUE(KeyExists(registry::kUninstallKey));
}

TEST_F(Uninstall, YesRemovesExactlyTheAddOnReportsAndEnds) {
  UninstallToTheEnd();

  // The report says what stays on purpose, so that nobody takes it for
  // something left behind.
  EXPECT_EQ(view.calls, (Paths{"ShowMessage Remove Scenery Mirel: Remove Scenery Mirel ?",
                               "SetPointer Hourglass",
                               "ShowMessage Remove Scenery Mirel: Scenery Mirel is removed.\r\n" +
                                   std::string(BuiltInText(msg::StaysPatched)) + "\r\n" + BuiltInText(msg::StaysOff),
                               "SetPointer Default", "EndProgram"}));
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo | BoxStyle::SecondIsDefault);
  EXPECT_EQ(view.messages[1].style, BoxStyle::Ok);
  EXPECT_EQ(view.exitCode, kExitDone);
  // Nothing of the program's own is left.
  EXPECT_FALSE(testing::FileExists(place.Path()));
  EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
  EXPECT_EQ(ReadFileBytes(folder / "FS6\\scenery\\munich.bgl"), "patched");
  // The other areas keep their bytes, the switched-off ones their 0.
  EXPECT_EQ(ReadFileBytes(WorldVis()), LibraryFileWithEntries(OtherAreas()));
}

// An install of the release that kept no record is known by the disc's
// names and the bytes that stand there; a file the simulator holds open
// cannot be known, so nothing at all is removed until it is let go: the
// box names it, and the add-on stays listed. Once it is let go the
// uninstall finishes exactly.
TEST_F(Uninstall, FileHeldOpenIsNamedAndASecondRunFinishesExactly) {
  const std::string library = ReadFileBytes(WorldVis());
  const Paths before = TreeBelow(folder.Path());
  const std::string held = folder / "FS6\\VIDEOS\\mirel.avi";
  {
    UniqueFile open(CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(open.Valid());
    EXPECT_THROW(UninstallScenery(state, view), ProgramEnded);
  }
  EXPECT_EQ(view.exitCode, kExitFailed);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_NE(view.messages[1].text.find(held), std::string::npos) << view.messages[1].text;
  EXPECT_NE(view.messages[1].text.find(BuiltInText(msg::CloseAndUninstallAgain)), std::string::npos);
  EXPECT_EQ(TreeBelow(folder.Path()), before);
  EXPECT_EQ(ReadFileBytes(WorldVis()), library);
  EXPECT_TRUE(KeyExists(registry::kProductKey));
  EXPECT_TRUE(KeyExists(registry::kUninstallKey));

  view = ScriptedView();
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  UninstallToTheEnd();
  EXPECT_EQ(view.exitCode, kExitDone);
  EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
  EXPECT_EQ(ReadFileBytes(WorldVis()), LibraryFileWithEntries(OtherAreas()));
}

// The release that kept no record kept the user's own file of a disc
// name beside the add-on's, in the simulator's folders: the uninstall puts
// it back under its own name, letter case and all. In the add-on's own
// folders that release kept nothing: a file of such a name there is the
// user's, and stays.
TEST_F(Uninstall, AnEarlierReleasesKeptOriginalGoesBackUnderItsOwnName) {
  folder.WriteFile("FS6\\PILOTS\\Mirel1.MOD.mirel-original", "the user's own mod");
  folder.WriteFile("FS6\\Mirel\\m1.bgl.mirel-original", "the user's own notes");

  UninstallToTheEnd();

  Paths left = TreeAfterUninstall();
  left.insert(left.end(), {"FS6\\PILOTS\\Mirel1.MOD", "FS6\\Mirel\\", "FS6\\Mirel\\m1.bgl.mirel-original"});
  EXPECT_EQ(TreeBelow(folder.Path()), Sorted(left));
  EXPECT_EQ(ReadFileBytes(folder / "FS6\\PILOTS\\Mirel1.MOD"), "the user's own mod");
  EXPECT_EQ(ReadFileBytes(folder / "FS6\\Mirel\\m1.bgl.mirel-original"), "the user's own notes");
}

// Without the disc's lists no name is known as the add-on's, and the
// release that installed it kept no record: nothing is removed, not even
// the keys, which would leave its files for good.
TEST_F(Uninstall, AnEarlierInstallWithoutTheDiscIsRefused) {
  const Paths before = TreeBelow(folder.Path());
  const std::string library = ReadFileBytes(WorldVis());
  state.Files = FileLists();
  EXPECT_FALSE(UninstallScenery(state, view));
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[1].text, BuiltInText(msg::UninstallNeedsDisc));
  EXPECT_EQ(view.messages[1].style, BoxStyle::Critical | BoxStyle::Ok);
  EXPECT_EQ(TreeBelow(folder.Path()), before);
  EXPECT_EQ(ReadFileBytes(WorldVis()), library);
  EXPECT_TRUE(KeyExists(registry::kProductKey));
  EXPECT_TRUE(KeyExists(registry::kUninstallKey));
}

TEST_F(Uninstall, ARecordedFolderTheInstallCannotHaveWrittenIsRefusedAndNothingIsRemoved) {
  // The current directory is the drive's root, where the patterns of an
  // empty folder would land; its plain file and folders stand in for what
  // a user keeps there.
  testing::SavedCurrentDirectory savedDirectory;
  const std::string root = "C:\\";
  const std::string sentinels[] = {root + "mirel-sentinel.txt", root + "SCENERY\\mirel-sentinel.bgl",
                                   root + "TEXTURE\\mirel-sentinel.bmp", root + "Mirel\\mirel-sentinel.bgl"};
  for (const std::string& sentinel : sentinels) {
    CreateDirectoryA(sentinel.substr(0, sentinel.rfind('\\')).c_str(), nullptr);
    testing::WriteFileAt(sentinel, "the user's");
  }
  SetCurrentDirectoryTo(root);
  const Paths before = TreeBelow(folder.Path());
  const std::string library = ReadFileBytes(WorldVis());

  for (const std::string& recorded : {std::string(), std::string("C:\\"), std::string("C:"), folder / "FS6",
                                      std::string("Mirel"), std::string("FS6\\Mirel"), folder / "FS6\\"}) {
    SCOPED_TRACE("InstalledTo \"" + recorded + "\"");
    state.InstallDir = recorded;
    view = ScriptedView();
    view.messageAnswers = {Answer::Ok};

    EXPECT_FALSE(UninstallScenery(state, view));

    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].text.find("\"" + recorded + "\""), std::string::npos) << view.messages[0].text;
    EXPECT_EQ(view.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
    EXPECT_EQ(view.messages[0].title, "Remove Scenery Mirel");
    EXPECT_FALSE(view.ended);
    EXPECT_EQ(TreeBelow(folder.Path()), before);
    EXPECT_EQ(ReadFileBytes(WorldVis()), library);
    EXPECT_TRUE(KeyExists(registry::kProductKey));
    EXPECT_TRUE(KeyExists(registry::kUninstallKey));
    for (const std::string& sentinel : sentinels) EXPECT_TRUE(testing::FileExists(sentinel)) << sentinel;
  }
  for (const std::string& sentinel : sentinels) DeleteFileA(sentinel.c_str());
  for (const char* dir : {"SCENERY", "TEXTURE", "Mirel"}) RemoveDirectoryA((root + dir).c_str());
}

// The simulator reads its library and shares it for reading only.
UniqueFile HoldForReading(const std::string& path) {
  return UniqueFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Held before the uninstall begins, the library is named in the question
// users know from installers, and Cancel leaves everything as it was.
TEST_F(Uninstall, ALibraryHeldBeforeTheUninstallIsToldAndNothingChanges) {
  const Paths before = TreeBelow(folder.Path());
  const std::string library = ReadFileBytes(WorldVis());
  {
    UniqueFile held = HoldForReading(WorldVis());
    ASSERT_TRUE(held.Valid());
    view.messageAnswers = {Answer::Yes, Answer::Retry, Answer::Cancel};
    EXPECT_FALSE(UninstallScenery(state, view));
  }
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[2].text, FillIn(BuiltInText(msg::UninstallFileInUse), {WorldVis()}));
  EXPECT_EQ(view.messages[2].style, BoxStyle::RetryCancel | BoxStyle::Exclamation);
  EXPECT_EQ(TreeBelow(folder.Path()), before);
  EXPECT_EQ(ReadFileBytes(WorldVis()), library);
  EXPECT_TRUE(KeyExists(registry::kProductKey));
  EXPECT_TRUE(KeyExists(registry::kUninstallKey));
}

// Takes the library the moment the uninstall begins to remove, as a
// simulator started meanwhile would.
class LibraryTakingView : public ScriptedView {
 public:
  std::string library;
  UniqueFile held;
  void SetPointer(PointerShape shape) override {
    if (shape == PointerShape::Hourglass && !held) held = HoldForReading(library);
    ScriptedView::SetPointer(shape);
  }
};

// Held once the files are going, the library cannot be written: the add-on
// stays installed, listed and in the library, exactly as it was there, and
// a second run finishes.
TEST_F(Uninstall, ALibraryHeldDuringTheUninstallLeavesTheAddOnListedAndASecondRunFinishes) {
  const std::string library = ReadFileBytes(WorldVis());
  {
    LibraryTakingView taking;
    taking.library = WorldVis();
    // Yes, then the disk error dialog's OK for each try of the write.
    taking.messageAnswers = {Answer::Yes, Answer::Ok, Answer::Ok, Answer::Ok};
    EXPECT_NE(testing::FailureCodeOf([&] { UninstallScenery(state, taking); }), 0);
    EXPECT_FALSE(taking.ended);
    EXPECT_TRUE(taking.held.Valid());
  }
  EXPECT_EQ(ReadFileBytes(WorldVis()), library);
  EXPECT_TRUE(KeyExists(registry::kProductKey));
  EXPECT_TRUE(KeyExists(registry::kUninstallKey));
  EXPECT_FALSE(testing::FileExists(state.InstallDir));

  view = ScriptedView();
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  UninstallToTheEnd();
  EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
  EXPECT_EQ(ReadFileBytes(WorldVis()), LibraryFileWithEntries(OtherAreas()));
}

TEST_F(Uninstall, ASecondRunAfterEverythingButTheProductKeyFinishes) {
  UninstallToTheEnd();
  const std::string library = ReadFileBytes(WorldVis());
  // As if only the last step had failed: the product key is back.
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, state.InstallDir));
  view = ScriptedView();
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  UninstallToTheEnd();
  EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
  // Nothing was left to take out of the library, so it was not rewritten.
  EXPECT_EQ(ReadFileBytes(WorldVis()), library);
}

TEST_F(Uninstall, ListedNamesAreDeletedAsTheyStandAndNeverAsPatterns) {
  // A disc file whose name the code page cannot spell lists as "?.flt".
  TempFolder disc;
  disc.MakeFolder("MOD");
  const std::wstring unspellable = std::wstring(disc.Path().begin(), disc.Path().end()) + L"\\MOD\\\u0416.flt";
  UniqueFile made(CreateFileW(unspellable.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  ASSERT_TRUE(made.Valid());
  made.Reset();
  FileLists lists;
  BuildFileList(lists, disc / "MOD", 7);
  ASSERT_EQ(lists.ModList, (FileList{"?.flt"}));
  state.Files.ModList = lists.ModList;
  state.Files.ModList.push_back("*.mod");
  folder.WriteFile("FS6\\PILOTS\\a.flt", "the user's");
  folder.WriteFile("FS6\\PILOTS\\b.flt", "the user's");

  UninstallToTheEnd();

  Paths left = TreeAfterUninstall();
  left.insert(left.end(), {"FS6\\PILOTS\\a.flt", "FS6\\PILOTS\\b.flt", "FS6\\PILOTS\\mirel1.mod",
                           "FS6\\PILOTS\\mirel2.mod"});
  EXPECT_EQ(TreeBelow(folder.Path()), Sorted(left));
}

// What the user put beside the add-on's files is theirs: only the disc's
// names are deleted, and the report says which folders stay and why.
TEST_F(Uninstall, TheUsersFilesBesideTheAddOnsStayAndTheReportNamesTheirFolders) {
  const std::pair<const char*, const char*> own[] = {{"FS6\\Mirel\\notes.txt", "my notes"},
                                                     {"FS6\\Mirel\\SCENERY\\mine.bgl", "my scenery"},
                                                     {"FS6\\Mirel\\TEXTURE\\repaint.bmp", "my repaint"}};
  for (const auto& file : own) folder.WriteFile(file.first, file.second);

  UninstallToTheEnd();

  Paths left = TreeAfterUninstall();
  left.insert(left.end(), {"FS6\\Mirel\\", "FS6\\Mirel\\SCENERY\\", "FS6\\Mirel\\TEXTURE\\"});
  for (const auto& file : own) {
    left.push_back(file.first);
    EXPECT_EQ(ReadFileBytes(folder / file.first), file.second);
  }
  EXPECT_EQ(TreeBelow(folder.Path()), Sorted(left));
  ASSERT_EQ(view.messages.size(), 2u);
  const std::string kept = " is kept: it still holds what the install did not put there.";
  EXPECT_EQ(view.messages[1].text, WithWhatStays("Scenery Mirel is removed.\r\n" + state.InstallDir + "\\SCENERY" + kept + "\r\n" +
                                       state.InstallDir + "\\TEXTURE" + kept + "\r\n" + state.InstallDir + kept));
  EXPECT_EQ(ReadFileBytes(WorldVis()), LibraryFileWithEntries(OtherAreas()));
}

// The install of this release joined folder and name by hand: a simulator
// recorded as "C:\FS6\" or "C:/FS6" gave such records, which must still
// uninstall.
TEST_F(Uninstall, ARecordWithADoubledBackslashOrSlashesUninstalls) {
  const std::string sim = folder / "FS6";
  std::string slashed = sim + "/Mirel";
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  for (const std::string& recorded : {sim + "\\\\Mirel", slashed, sim + "/\\Mirel"}) {
    SCOPED_TRACE(recorded);
    MakeInstalledLayout(folder, state);
    state.InstallDir = recorded;
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, recorded));
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, registry::kDisplayName,
                               registry::kDisplayNameText));
    view = ScriptedView();
    view.messageAnswers = {Answer::Yes, Answer::Ok};

    UninstallToTheEnd();

    EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[1].text, WithWhatStays("Scenery Mirel is removed."));
  }
}

TEST_F(Uninstall, AKeyThatCannotBeRemovedIsAFailureAndTheProductKeyStaysUntilTheEnd) {
  // A locked subkey that has a subkey of its own keeps its key from going
  // (Wine deletes a locked key without subkeys all the same).
  const struct {
    const char* key;
    bool uninstallEntryLeft;
  } cases[] = {{registry::kUninstallKey, true}, {registry::kProductKey, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, state.InstallDir));
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, registry::kDisplayName,
                               registry::kDisplayNameText));
    const std::string held = std::string(c.key) + "\\Held";
    testing::CreateKey(held + "\\Deeper");
    view = ScriptedView();
    view.messageAnswers = {Answer::Yes, Answer::Ok};
    testing::RaisedFailure failure;
    {
      testing::KeyLock lock(held);
      try {
        failure = testing::FailureOf([&] { UninstallScenery(state, view); });
      } catch (const ProgramEnded&) {
      }
    }
    EXPECT_EQ(failure.code, ErrorCode::PermissionDenied);
    EXPECT_NE(failure.detail.find(c.key), std::string::npos) << failure.detail;
    // The question only: no report of a finished uninstall.
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_FALSE(view.ended);
    EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
    // The next start still finds the add-on installed: the season screen
    // and its trash image, from which the uninstall can be finished.
    std::string installedTo;
    EXPECT_TRUE(RegReadString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, installedTo));
    EXPECT_EQ(installedTo, state.InstallDir);
    EXPECT_EQ(KeyExists(registry::kUninstallKey), c.uninstallEntryLeft);

    view = ScriptedView();
    view.messageAnswers = {Answer::Yes, Answer::Ok};
    UninstallToTheEnd();
  }
}

// An install of the release that kept no record, made in each season: its
// textures are those of the season's list, whichever it is, and all of
// them go. The other seasons' names are on the disc but were never
// copied.
class UninstallOfAnEarlierInstall : public UninstallBase, public ::testing::WithParamInterface<int16_t> {};

TEST_P(UninstallOfAnEarlierInstall, MadeInAnySeasonTakesThatSeasonsTextures) {
  const int16_t season = GetParam();
  for (int16_t s = 1; s <= 4; ++s) state.Files.ByIndex(s) = {"never" + std::to_string(s) + ".bmp"};
  state.Files.ByIndex(season) = {"t2.bmp"};

  UninstallToTheEnd();

  EXPECT_EQ(view.exitCode, kExitDone);
  EXPECT_EQ(TreeBelow(folder.Path()), TreeAfterUninstall());
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[1].text, WithWhatStays("Scenery Mirel is removed."));
}

std::string SeasonName(const ::testing::TestParamInfo<int16_t>& info) {
  static const char* const kNames[] = {"", "Winter", "Spring", "Summer", "Fall"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Seasons, UninstallOfAnEarlierInstall, ::testing::Values(1, 2, 3, 4), SeasonName);

// The states in which an uninstall may find an installation, and what is
// left of it beyond what a complete uninstall leaves.
struct Situation {
  const char* name;
  void (*prepare)(const TempFolder& folder, SharedState& state);
  Paths alsoLeft;
  Paths alsoGone;
};

void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

const Situation kSituations[] = {
    {"ListedFileAlreadyGone",
     [](const TempFolder& f, SharedState&) {
       ASSERT_TRUE(DeleteFileA((f / "FS6\\PILOTS\\mirel1.mod").c_str()));
     },
     {},
     {}},
    {"InstallDirAlreadyGone",
     [](const TempFolder& f, SharedState&) {
       for (const char* file : {"SCENERY\\a.bgl", "SCENERY\\b.bgl", "TEXTURE\\t1.bmp",
                                "TEXTURE\\t2.bmp", "m1.bgl", "m2.bgl"}) {
         ASSERT_TRUE(DeleteFileA((f / "FS6\\Mirel\\" + file).c_str()));
       }
       for (const char* dir : {"FS6\\Mirel\\SCENERY", "FS6\\Mirel\\TEXTURE", "FS6\\Mirel"}) {
         ASSERT_TRUE(RemoveDirectoryA((f / dir).c_str()));
       }
     },
     {},
     {}},
    // Made read-only since (the user, or a tool that marks what it backs
    // up): still the add-on's by its bytes, and removed as such.
    {"ReadOnlyAddOnFilesAreRemoved",
     [](const TempFolder& f, SharedState&) {
       f.SetAttributes("FS6\\PILOTS\\mirel1.mod", FILE_ATTRIBUTE_READONLY);
       f.SetAttributes("FS6\\Mirel\\SCENERY\\a.bgl", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
     },
     {},
     {}},
    {"UsersFileInInstallDirIsKept",
     [](const TempFolder& f, SharedState&) { f.WriteFile("FS6\\Mirel\\readme.txt", "notes"); },
     {"FS6\\Mirel\\", "FS6\\Mirel\\readme.txt"},
     {}},
    {"DiscNamesInAnotherFolderAreNotDeleted",
     [](const TempFolder& f, SharedState&) {
       // SCENERY's names in TEXTURE and in the add-on's folder, TEXTURE's in
       // SCENERY: each folder loses only the names of its own list.
       f.WriteFile("FS6\\Mirel\\TEXTURE\\a.bgl", "the user's");
       f.WriteFile("FS6\\Mirel\\b.bgl", "the user's");
       f.WriteFile("FS6\\Mirel\\SCENERY\\t1.bmp", "the user's");
     },
     {"FS6\\Mirel\\", "FS6\\Mirel\\b.bgl", "FS6\\Mirel\\SCENERY\\", "FS6\\Mirel\\SCENERY\\t1.bmp",
      "FS6\\Mirel\\TEXTURE\\", "FS6\\Mirel\\TEXTURE\\a.bgl"},
     {}},
    {"UsersSubfolderKeepsInstallDir",
     [](const TempFolder& f, SharedState&) { f.WriteFile("FS6\\Mirel\\Photos\\p.jpg", "photo"); },
     {"FS6\\Mirel\\", "FS6\\Mirel\\Photos\\", "FS6\\Mirel\\Photos\\p.jpg"},
     {}},
    {"HiddenFileKeepsItsFolder",
     [](const TempFolder& f, SharedState&) {
       f.WriteFile("FS6\\Mirel\\TEXTURE\\Thumbs.db", "cache");
       f.SetAttributes("FS6\\Mirel\\TEXTURE\\Thumbs.db",
                       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
     },
     {"FS6\\Mirel\\", "FS6\\Mirel\\TEXTURE\\", "FS6\\Mirel\\TEXTURE\\Thumbs.db"},
     {}},
    {"MissingLibraryIsNotCreated",
     [](const TempFolder& f, SharedState& s) {
       ASSERT_TRUE(DeleteFileA((f / "FS6\\scenery\\world.vis").c_str()));
       // What an earlier read left in memory must not reach the disk.
       s.SceneryLibrary.Entries = OtherAreas();
       s.SceneryLibrary.EntryCount = static_cast<int16_t>(s.SceneryLibrary.Entries.size());
     },
     {},
     {"FS6\\scenery\\world.vis"}},
};

class UninstallIn : public UninstallBase, public ::testing::WithParamInterface<Situation> {};

TEST_P(UninstallIn, SituationLeavesOnlyWhatItMust) {
  GetParam().prepare(folder, state);
  if (HasFatalFailure()) return;

  UninstallToTheEnd();

  Paths left = TreeAfterUninstall();
  left.insert(left.end(), GetParam().alsoLeft.begin(), GetParam().alsoLeft.end());
  for (const std::string& gone : GetParam().alsoGone) {
    auto place = std::find(left.begin(), left.end(), gone);
    ASSERT_NE(place, left.end()) << gone;
    left.erase(place);
  }
  EXPECT_EQ(TreeBelow(folder.Path()), Sorted(left));
  EXPECT_EQ(view.messages.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Situations, UninstallIn, ::testing::ValuesIn(kSituations),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace mirel

/*
 * Runs RefreshMainWindow against the real registry and real scratch folders, with ScriptedView in
 * place of the window. Each test arranges registry values, files and a command line, refreshes,
 * and then reads the outcome from SharedState, from the view's record and, where it matters, from
 * the registry and the disk. The fixture starts every test with a registered simulator and no
 * installation; Install adds the registry values that turn the next refresh into the season
 * screen. State is often carried from one refresh to the next within a test, while the view is
 * replaced to start an empty record. Where the program is expected to end, the view's EndProgram
 * throws ProgramEnded, and the checks after it look at what was left behind.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/RefreshMainWindow.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "library/LibraryEntries.h"
#include "LibraryFixture.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ScriptedView;
using testing::TempFolder;

// A source disc with a background and a few files, a simulator with its
// library file, and the messages of two languages.
class Refresh : public ::testing::Test {
 protected:
  void SetUp() override {
    disc.WriteFile("inst_off.bmp", "not read by the stand-in");
    disc.WriteFile("seas_off.bmp", "not read by the stand-in");
    disc.WriteFile("WINTER\\w1.r8", "w");
    disc.WriteFile("SCENERY\\a.bgl", "a");
    disc.WriteFile("SPRING\\s1.r8", "s");
    simulator.WriteFile("scenery\\world.vis", "library");
    // The pictures are expected under bare names such as "inst_off.bmp", so the disc has to be the
    // working directory as well as SourceDir.
    SetCurrentDirectoryTo(disc.Path());
    state.SourceDir = disc.Path() + "\\";
    state.InstallDirSwitch = 1;
    state.ProgramPlace = place.Path();
    // Each text carries its language and its number, so that an expectation such as "de7" shows at
    // once which message was used and in which language. A test that needs other numbers sets them
    // itself.
    for (int language : {0, 3}) {
      const char* tag = language == 0 ? "en" : "de";
      for (int n : {4, 5, 6, 7, 8, 9, 10, 22}) {
        state.Lang.Messages.Set(n, language, std::string(tag) + std::to_string(n));
      }
      state.Lang.LanguagePresent[static_cast<size_t>(language)] = true;
    }
    // Without this, an installation already on the machine would send the tests of the install
    // screen to the season screen. The simulator's key is filled so that no test is asked for a
    // folder unless it deletes that key.
    RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
    RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo, simulator.Path());
  }
  // Writes only the registry values of an installation; the add-on's folder and files are not
  // made, so a test that needs them writes them. Season and language are taken as text, which lets
  // a test record malformed ones. A later call overwrites the values of an earlier one.
  void Install(const std::string& season, const std::string& language) {
    const std::pair<const char*, std::string> values[] = {
        {registry::kInstalledTo, simulator / "Mirel"}, {registry::kFs6InstalledTo, simulator.Path()},
        {registry::kSeason, season},                   {registry::kInstalledFrom, disc.Path() + "\\"},
        {registry::kLanguage, language}};
    for (const auto& value : values) {
      RegWriteString(LocalMachine(), registry::kProductKey, value.first, value.second);
    }
  }

  // Compares the whole recorded text, arguments included, as in "LoadBackground seas_off.bmp". A
  // check that something was not called must therefore use the exact recorded form, or it passes
  // for the wrong reason.
  bool Called(const std::string& call) const {
    return std::find(view.calls.begin(), view.calls.end(), call) != view.calls.end();
  }

  SharedState state;
  ScriptedView view;
  TempFolder disc;
  TempFolder simulator;
  TempFolder place;

 private:
  // Members are destroyed in reverse order, so these go before the folders above: the working
  // directory has to leave the disc first, because Windows does not remove a folder that is a
  // process's current directory. They are also built before SetUp runs, ahead of its first change
  // to the registry.
  testing::SavedCurrentDirectory savedDirectory_;
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
  testing::SavedRegistryKey savedSimulator_{registry::kSimulatorKey};
};

TEST_F(Refresh, BuildsTheInstallScreenWhenNothingIsInstalled) {
  view.languageAnswers = {3};
  // Everything starts visible, so that the loop below proves the refresh hides each control and
  // does not merely find it hidden.
  view.visible.fill(true);
  RefreshMainWindow(state, view);

  EXPECT_FALSE(state.IsInstalled);
  EXPECT_EQ(state.Lang.CurrentLanguage, 3);
  EXPECT_EQ(state.SimDir, simulator.Path());
  EXPECT_EQ(state.InstallDir, simulator / "Mirel");
  // The index does not follow the message numbers: season 1 is named by message 10 and season 2 by
  // message 7.
  EXPECT_EQ(state.SeasonNames[1], "de10");
  EXPECT_EQ(state.SeasonNames[2], "de7");
  EXPECT_EQ(view.background, "inst_off.bmp");
  EXPECT_TRUE(Called("FitFormToPicture"));
  EXPECT_TRUE(view.directoryCaptions.empty());  // the simulator is registered
  // Captioned at start-up before any language was chosen, the window takes
  // its standing caption in the language chosen.
  EXPECT_EQ(view.LastCaption(), "de6");
  // The loop takes in imgNoSpace too, so the drive with the scratch folders needs at least 65
  // million bytes free for this test to pass.
  for (int i = 0; i < kMainControlCount; ++i) {
    SCOPED_TRACE(testing::ControlName(static_cast<MainControl>(i)));
    EXPECT_FALSE(view.visible[static_cast<size_t>(i)]);
  }
  // The lists and the count of this pass only.
  EXPECT_EQ(state.Files.WinterList, std::vector<std::string>{"w1.r8"});
  // The disc holds five files, of which two count here. The same 2 after the second refresh, and
  // not 4, shows that the total starts again from zero.
  EXPECT_EQ(state.Files.FilesTotal, 2);
  EXPECT_EQ(state.WorldVisPath, simulator / "scenery\\world.vis");
  EXPECT_EQ(state.NewLibraryEntry.Path, simulator / "Mirel\\*.bgl");

  // A second refresh asks no language again and counts the files afresh.
  RefreshMainWindow(state, view);
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "ChooseLanguage"), 1);
  EXPECT_EQ(state.Files.FilesTotal, 2);
}

TEST_F(Refresh, TheAddOnsFolderAndTheLibraryAreJoinedToTheSimulatorWithOneBackslash) {
  std::string forward = simulator.Path();
  for (char& c : forward) {
    if (c == '\\') c = '/';
  }
  // A trailing backslash must not be doubled, forward slashes come out as backslashes, and a
  // drive's root keeps its single one: "E:\" gives "E:\Mirel".
  const struct {
    std::string recorded;
    std::string installDir;
  } cases[] = {
      {simulator.Path(), simulator / "Mirel"},
      {simulator.Path() + "\\", simulator / "Mirel"},
      {forward, simulator / "Mirel"},
      {"E:\\", "E:\\Mirel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recorded);
    RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo, c.recorded);
    // The fresh view has no language answer in its script, so a question would fail the test.
    state.LanguageAsked = true;
    view = ScriptedView();
    RefreshMainWindow(state, view);
    EXPECT_EQ(state.InstallDir, c.installDir);
    EXPECT_EQ(state.NewLibraryEntry.Path, c.installDir + "\\*.bgl");
    // Cutting the five letters of "Mirel" leaves the simulator's folder with its backslash:
    // "E:\Mirel" becomes "E:\", and the library is expected at "E:\scenery\world.vis".
    EXPECT_EQ(state.WorldVisPath, c.installDir.substr(0, c.installDir.size() - 5) + "scenery\\world.vis");
  }
  // On the season screen the recorded simulator's library is found.
  Install("1", "0");
  RegWriteString(LocalMachine(), registry::kProductKey, registry::kFs6InstalledTo, simulator.Path() + "\\");
  // With the simulator's own key gone, only the folder recorded by the installation can lead to
  // the library; no folder question means that it was found there.
  RegDeleteKeyTree(LocalMachine(), registry::kSimulatorKey);
  view = ScriptedView();
  RefreshMainWindow(state, view);
  EXPECT_TRUE(state.IsInstalled);
  EXPECT_TRUE(view.directoryCaptions.empty());
  EXPECT_EQ(state.WorldVisPath, simulator / "scenery\\world.vis");
}

TEST_F(Refresh, BuildsTheSeasonScreenFromTheRegistry) {
  Install("2", "3");
  RefreshMainWindow(state, view);

  EXPECT_TRUE(state.IsInstalled);
  EXPECT_FALSE(Called("ChooseLanguage"));
  EXPECT_EQ(state.Lang.CurrentLanguage, 3);
  EXPECT_EQ(state.InstallDir, simulator / "Mirel");
  EXPECT_EQ(state.SelectedSeason, 2);
  EXPECT_EQ(state.SeasonText, "de7");
  EXPECT_TRUE(view.IsVisible(MainControl::imgSpringOn));
  EXPECT_FALSE(view.IsVisible(MainControl::imgWinterOn));
  EXPECT_TRUE(view.IsVisible(MainControl::lblSeason));
  EXPECT_EQ(view.seasonLabel, "de7");
  // The caption is message 22, a space and the season's name.
  EXPECT_EQ(view.LastCaption(), "de22 de7");
  EXPECT_EQ(view.background, "seas_off.bmp");
  EXPECT_FALSE(view.IsVisible(MainControl::imgNoSpace));  // never on the season screen
}

// A view whose background picture cannot be read, as from a disc that
// fails after the last read.
class UnreadablePictureView : public ScriptedView {
 public:
  // Notes the attempt before failing and leaves the base version uncalled, so background keeps its
  // earlier value.
  void LoadBackground(const std::string& path) override {
    calls.push_back("LoadBackground " + path);
    throw Failure(ErrorCode::InvalidPicture, path);
  }
};

// After an install of this run, a season picture that is gone or cannot be
// read is the disc gone: a plain box, then the end, never a failure. At
// start-up the picture's failure is the start-up's, and a missing one is
// passed over.
TEST_F(Refresh, AfterAnInstallADiscThatCannotGiveThePictureIsSaidPlainly) {
  const struct {
    const char* what;
    bool unreadable;
  } cases[] = {{"picture gone", false}, {"picture unreadable", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Install("3", "0");
    if (!c.unreadable) DeleteAnyFile(disc / "seas_off.bmp");
    UnreadablePictureView unreadable;
    ScriptedView plain;
    ScriptedView& shown = c.unreadable ? static_cast<ScriptedView&>(unreadable) : plain;
    shown.messageAnswers = {Answer::Ok};
    // IsInstalled already true before the refresh is what marks an install of this run; the
    // start-up part below sets it to false over the same registry values.
    state.IsInstalled = true;
    EXPECT_THROW(RefreshMainWindow(state, shown), testing::ProgramEnded);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_NE(shown.messages[0].text.find(disc.Path() + "\\"), std::string::npos) << shown.messages[0].text;
    EXPECT_EQ(shown.messages[0].text.find("Error"), std::string::npos) << shown.messages[0].text;
    EXPECT_EQ(shown.messages[0].style, BoxStyle::Ok);
    std::string kept;
    EXPECT_TRUE(RegReadString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, kept));
    // Puts back what the first case deleted. The second case and the first start-up check need the
    // picture present, so that the failure comes from reading it and not from its absence.
    disc.WriteFile("seas_off.bmp", "not read by the stand-in");
  }
  {
    SCOPED_TRACE("at start-up");
    state.IsInstalled = false;
    UnreadablePictureView unreadable;
    EXPECT_EQ(testing::FailureCodeOf([&] { RefreshMainWindow(state, unreadable); }), ErrorCode::InvalidPicture);
    EXPECT_TRUE(unreadable.messages.empty());
    DeleteAnyFile(disc / "seas_off.bmp");
    // A refresh that finds the installation sets this to true, so it is cleared again; otherwise
    // the missing picture would count as one lost after an install and end the program.
    state.IsInstalled = false;
    ScriptedView plain;
    RefreshMainWindow(state, plain);
    EXPECT_TRUE(plain.messages.empty());
    EXPECT_TRUE(state.IsInstalled);
  }
}

TEST_F(Refresh, OnlyTheExactTextsOneToFourSelectASeason) {
  // Several of these would pass for a season if read as numbers, such as " 2" and "02", so the
  // comparison has to be on the text itself.
  for (const char* season : {"5", " 2", "2 ", "", "02"}) {
    SCOPED_TRACE(std::string("Season \"") + season + "\"");
    Install(season, "0");
    // The state is carried over between the cases, so the selection is cleared before each one.
    state.SelectedSeason = 0;
    view = ScriptedView();
    RefreshMainWindow(state, view);
    EXPECT_EQ(state.SelectedSeason, 0);
    EXPECT_FALSE(view.IsVisible(MainControl::lblSeason));
    EXPECT_TRUE(view.captions.empty());
    EXPECT_EQ(state.SeasonText, season);
  }
}

// The recorded text is read as a number and rounded, halves to the even neighbour: "2.6" gives 3,
// which is present, while "2.5" gives 2 and "3.5" gives 4, which are not and fall back to English.
// Text that is no number, or is too large for one, falls back as well. Without English the first
// present language is 3, so even "7" gives German.
TEST_F(Refresh, ARecordedLanguageWithoutItsFileFallsBackToTheFirstPresent) {
  // English (0) and German (3) are present.
  const struct {
    const char* recorded;
    bool englishPresent;
    int16_t language;
  } cases[] = {
      {"3", true, 3},    {"3.4", true, 3},  {"", true, 0},      {"7", true, 0},  {"-1", true, 0},
      {"&H10", true, 0}, {"1E400", true, 0}, {"9", true, 0},    {"5", true, 0},  {"2.5", true, 0},
      {"7", false, 3},   {"", false, 3},    {"3", false, 3},    {"2.6", true, 3}, {"3.5", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("Language \"") + c.recorded + "\"" + (c.englishPresent ? "" : " without English"));
    Install("2", c.recorded);
    state.Lang.LanguagePresent[0] = c.englishPresent;
    view = ScriptedView();
    RefreshMainWindow(state, view);
    EXPECT_TRUE(state.IsInstalled);
    EXPECT_EQ(state.Lang.CurrentLanguage, c.language);
    EXPECT_EQ(view.seasonLabel, std::string(c.language == 3 ? "de" : "en") + "7");
  }
}

TEST_F(Refresh, ReinstallBuildsTheInstallScreenOverAnInstallation) {
  Install("1", "0");
  // The recorded folder differs from the simulator's, so the final check shows that a
  // reinstallation takes its folder from the simulator and not from the old record. The switch is
  // in small letters here and in capitals elsewhere; both must work.
  RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, "X:\\elsewhere");
  state.CommandLine = "/reinstall";
  view.languageAnswers = {0};
  RefreshMainWindow(state, view);
  EXPECT_FALSE(state.IsInstalled);
  EXPECT_TRUE(Called("ChooseLanguage"));
  EXPECT_EQ(state.InstallDir, simulator / "Mirel");
}

TEST_F(Refresh, UninstallOnTheSeasonScreenAsksAndEndsWhateverTheAnswer) {
  Install("1", "0");
  simulator.WriteFile("Mirel\\mirelcty.bgl", "scenery");
  state.CommandLine = "/UNINSTALL /INSTALLDIR" + disc.Path();
  // Refusing must still end the program, with kExitRefused, and leave both the file and the
  // registry values in place.
  view.messageAnswers = {Answer::No};
  EXPECT_THROW(RefreshMainWindow(state, view), testing::ProgramEnded);
  ASSERT_EQ(view.messages.size(), 1u);
  // No is the default of a question whose Yes cannot be undone.
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo | BoxStyle::SecondIsDefault);
  EXPECT_EQ(view.exitCode, kExitRefused);
  EXPECT_FALSE(Called("LoadBackground seas_off.bmp"));  // the window is never shown
  EXPECT_TRUE(testing::FileExists(simulator / "Mirel\\mirelcty.bgl"));
  std::string kept;
  EXPECT_TRUE(RegReadString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, kept));
}

TEST_F(Refresh, UninstallWorksWithARecordedLanguageWithoutItsFile) {
  Install("1", "7");
  // The uninstall deletes the names of the disc's files, as the refresh
  // lists them.
  disc.WriteFile("SC_BGL\\mirelcty.bgl", "scenery");
  simulator.WriteFile("Mirel\\mirelcty.bgl", "scenery");
  // The library holds just the add-on's entry, so after the uninstall it must equal, byte for
  // byte, a library with no entries.
  simulator.WriteFile("scenery\\world.vis",
                      testing::LibraryFileWithEntries({AddOnLibraryEntry(simulator / "Mirel")}));
  // These two are set in English only, so finding them in the boxes proves that the missing
  // language 7 fell back to 0.
  state.Lang.Messages.Set(27, 0, "en27");
  state.Lang.Messages.Set(32, 0, "en32");
  state.CommandLine = "/UNINSTALL /INSTALLDIR" + disc.Path();
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  EXPECT_THROW(RefreshMainWindow(state, view), testing::ProgramEnded);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].text, "en27 ?");
  EXPECT_EQ(view.messages[1].text, "en32\r\n" + std::string(BuiltInText(msg::StaysPatched)) + "\r\n" +
                                       BuiltInText(msg::StaysOff));
  EXPECT_EQ(view.exitCode, kExitDone);
  EXPECT_FALSE(testing::FileExists(simulator / "Mirel"));
  EXPECT_FALSE(testing::KeyExists(registry::kProductKey));
  EXPECT_EQ(testing::ReadFileBytes(simulator / "scenery\\world.vis"), testing::LibraryFileWithEntries({}));
}

TEST_F(Refresh, UninstallIsIgnoredOnTheInstallScreen) {
  // The order matters: Install's values stay in the registry, so the case without an installation
  // has to come first.
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "installed, with /REINSTALL" : "not installed");
    if (installed) Install("1", "0");
    // A new state drops what SetUp put in, so the fields this test relies on are filled in again.
    state = SharedState();
    state.SourceDir = disc.Path() + "\\";
    state.InstallDirSwitch = 1;
    state.Lang.LanguagePresent[0] = true;
    state.CommandLine = installed ? "/UNINSTALL /REINSTALL" : "/UNINSTALL";
    view = ScriptedView();
    view.languageAnswers = {0};
    RefreshMainWindow(state, view);
    EXPECT_FALSE(state.IsInstalled);
    EXPECT_TRUE(view.messages.empty());
  }
}

TEST_F(Refresh, ASimulatorWithoutItsLibraryIsLookedForAgain) {
  // Both ways to the simulator are closed: the recorded folder has lost its library file and the
  // simulator's own key is deleted. Only the folder question remains, and its answer is taken
  // although the test makes no such folder.
  Install("1", "0");
  DeleteOneFile(simulator / "scenery\\world.vis");
  RegDeleteKeyTree(LocalMachine(), registry::kSimulatorKey);
  view.directoryAnswers = {"C:\\Other\\FS6"};
  RefreshMainWindow(state, view);
  EXPECT_EQ(view.directoryCaptions, std::vector<std::string>{"Choose Flight Simulator directory"});
  EXPECT_EQ(state.SimDir, "C:\\Other\\FS6");
}

// With no simulator folder, the library's path must stay empty as well, and the lack of a drive to
// measure must not be shown as a lack of space.
TEST_F(Refresh, ACancelledChooserLeavesNoSimulatorAndNoWarning) {
  RegDeleteKeyTree(LocalMachine(), registry::kSimulatorKey);
  view.languageAnswers = {0};
  view.directoryAnswers = {""};
  view.messageAnswers = {Answer::Ok};
  RefreshMainWindow(state, view);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "en4");
  EXPECT_EQ(view.messages[0].text, "en5 ");
  EXPECT_EQ(state.SimDir, "");
  EXPECT_EQ(state.WorldVisPath, "");
  EXPECT_FALSE(view.IsVisible(MainControl::imgNoSpace));
}

TEST_F(Refresh, ADriveWithoutRoomShowsTheWarning) {
  // A drive letter that names nothing has no free space at all.
  RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo, "Q:\\FS6");
  view.languageAnswers = {0};
  RefreshMainWindow(state, view);
  EXPECT_EQ(state.InstallDir, "Q:\\FS6\\Mirel");
  EXPECT_TRUE(view.IsVisible(MainControl::imgNoSpace));
}

TEST_F(Refresh, NoLanguageFileEndsWithAMessageNamingTheFolder) {
  // Undoes the languages SetUp marked as present. No language answer is scripted, so asking for
  // one would fail the test instead of reaching the message.
  state.Lang.LanguagePresent.fill(false);
  view.messageAnswers = {Answer::Ok};
  EXPECT_THROW(RefreshMainWindow(state, view), testing::ProgramEnded);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].text.find(disc.Path()), std::string::npos);
  EXPECT_EQ(view.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
}

TEST(LoadPictureIfPresent, LoadsOnlyAPlainFile) {
  testing::TempFolder folder;
  folder.WriteFile("plain.bmp", "p");
  folder.WriteFile("hidden.bmp", "h");
  folder.SetAttributes("hidden.bmp", FILE_ATTRIBUTE_HIDDEN);
  folder.MakeFolder("folder.bmp");
  testing::ScriptedView view;
  // One view serves all the names because the refused ones come first: background must still be
  // empty after each, and only the plain file at the end may fill it.
  for (const char* name : {"hidden.bmp", "folder.bmp", "missing.bmp"}) {
    LoadPictureIfPresent(view, folder / name);
    EXPECT_EQ(view.background, "") << name;
  }
  LoadPictureIfPresent(view, folder / "plain.bmp");
  EXPECT_EQ(view.background, folder / "plain.bmp");
}

}  // namespace
}  // namespace mirel

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/RefreshMainWindow.h"
#include "commands/InstallCommand.h"
#include "commands/SeasonCommand.h"
#include "commands/UninstallCommand.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/FileTransaction.h"
#include "install/SourceLists.h"
#include "library/LibraryEntries.h"
#include "LibraryFixture.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "platform/Handles.h"
#include "platform/Listing.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScratchKey.h"
#include "ScratchRun.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"
#include "WholeState.h"

namespace mirel {
namespace {

// The install command ends with the main window's refresh; these tests run
// the real one, so that they see the screen it builds.
std::function<void()> RefreshOf(SharedState& state, MainView& view) {
  return [&state, &view] { RefreshMainWindow(state, view); };
}

using testing::LibraryFileWithEntries;
using testing::FileExists;
using testing::ReadFileBytes;
using testing::KeyExists;
using testing::ScriptedView;
using testing::TempFolder;

constexpr const char* kBremKey = "SOFTWARE\\Brem";
constexpr const char* kOwnTitle = "Scenery Mirel V1.00";
constexpr int kLanguage = 2;
// A day of spring, for the tests that do not look at the season.
constexpr CalendarDate kSpringDay{2027, 4, 15};

std::string ReadValue(const char* key, const char* name) {
  std::string text = "(none)";
  RegReadString(LocalMachine(), key, name, text);
  return text;
}

// A date in the user's short date format, asked of the system directly.
std::string DateText(const CalendarDate& date) {
  SYSTEMTIME when{};
  when.wYear = static_cast<WORD>(date.Year);
  when.wMonth = static_cast<WORD>(date.Month);
  when.wDay = static_cast<WORD>(date.Day);
  char text[80] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &when, nullptr, text, sizeof text);
  return text;
}

// A source disc as it comes off the press (every file read-only), with two
// textures for each season; a simulator with its library, the file to be
// patched and the four folders the install copies into; the state of an
// install screen in language 2; and the simulator registered.
class InstallCommand : public ::testing::Test {
 protected:
  // After the user changed the add-on's pilot.mdl over a kept Pilot.MDL:
  // the uninstall leaves both where they are, the changed file at its name
  // and the kept one beside it, and its report says where the kept one
  // stays.
  void UninstallLeavesTheChangedPilotAndTheKeptOneBesideIt() {
    ScriptedView uninstall;
    uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
    EXPECT_THROW(UninstallScenery(state, uninstall), testing::ProgramEnded);
    EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"),
              (std::vector<std::string>{"Pilot.MDL.mirel-original", "pilot.mdl"}));
    EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\pilot.mdl"), "the add-on's pilot, changed");
    EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Pilot.MDL.mirel-original"), "the user's own pilot");
    ASSERT_EQ(uninstall.messages.size(), 2u);
    EXPECT_NE(uninstall.messages[1].text.find(
                  FillIn(BuiltInText(msg::LeftKeptAside), {sim / "PILOTS\\Pilot.MDL.mirel-original"})),
              std::string::npos)
        << uninstall.messages[1].text;
  }

  void SetUp() override {
    RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
    RegDeleteKeyTree(LocalMachine(), registry::kUninstallKey);
    RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo, sim.Path());

    const char* discFiles[][2] = {
        {"WINTER\\w1.r8", "winter 1"}, {"WINTER\\w2.r8", "winter 2"},   {"SPRING\\s1.r8", "spring 1"},
        {"SPRING\\s2.r8", "spring 2"}, {"SUMMER\\u1.r8", "summer 1"},   {"SUMMER\\u2.r8", "summer 2"},
        {"FALL\\f1.r8", "fall 1"},     {"FALL\\f2.r8", "fall 2"},       {"SCENERY\\area.bgl", "area"},
        {"TEXTURE\\t1.r8", "texture"}, {"MOD\\pilot.mdl", "pilot"},     {"VID\\intro.vid", "video"},
        {"ADV\\tour.adv", "adventure"}, {"WAV_WPP\\voice.wav", "sound"}, {"SC_BGL\\mirel1.bgl", "bgl"},
    };
    for (const auto& f : discFiles) {
      disc.WriteFile(f[0], f[1]);
      disc.SetAttributes(f[0], FILE_ATTRIBUTE_READONLY);
    }
    disc.WriteFile("mun_ptc.bin", "PATCH");
    disc.WriteFile("inst_off.bmp", "not read by the stand-in");
    disc.WriteFile("seas_off.bmp", "not read by the stand-in");

    sim.WriteFile("scenery\\munich.bgl", "0123456789");
    for (const char* folder : {"PILOTS", "VIDEOS", "ADV\\WAV"}) sim.MakeFolder(folder);

    SetCurrentDirectoryTo(disc.Path());
    state.SourceDir = disc.Path() + "\\";
    state.SimDir = sim.Path();
    state.InstallDir = sim / "Mirel";
    state.ProgramPlace = place.Path();
    state.LanguageAsked = true;
    state.Lang.CurrentLanguage = kLanguage;
    state.Lang.LanguagePresent[kLanguage] = true;
    for (int n : {5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 27, 31, 32}) {
      state.Lang.Messages.Set(n, kLanguage, "m" + std::to_string(n));
    }
    state.SeasonNames = {"", "m10", "m7", "m8", "m9"};
    ListSourceFolders(state.Files, state.SourceDir);
    PrepareLibraryEntry(state);
  }

  void WriteLibrary(const std::vector<LibraryEntry>& entries) {
    sim.WriteFile("scenery\\world.vis", LibraryFileWithEntries(entries));
  }
  std::string Library() const { return ReadFileBytes(sim / "scenery\\world.vis"); }
  LibraryEntry OwnEntry() const { return {30, 1, state.InstallDir + "\\*.bgl", kOwnTitle}; }

  // What a refused or unconfirmed command must have left alone.
  void ExpectNothingInstalled(const SharedState& after, const std::string& library) {
    EXPECT_FALSE(FileExists(after.InstallDir)) << "the add-on's folder was made";
    EXPECT_EQ(ListDirectory(sim / "PILOTS\\*.*", ListKind::PlainFiles), std::vector<std::string>{});
    EXPECT_EQ(ReadFileBytes(sim / "scenery\\munich.bgl"), "0123456789");
    EXPECT_EQ(Library(), library);
    EXPECT_FALSE(KeyExists(registry::kProductKey));
    EXPECT_FALSE(KeyExists(registry::kUninstallKey));
    EXPECT_FALSE(after.IsInstalled);
  }

  TempFolder disc;
  TempFolder sim;
  TempFolder place;
  SharedState state;
  ScriptedView view;

  const LibraryEntry chicago{20, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"};
  const LibraryEntry meigs{25, 0, "C:\\FS6\\MEIGS\\*.bgl", "Meigs Field"};
  const LibraryEntry oldRelease{30, 1, "D:\\Old\\*.bgl", "  Scenery MIREL V0.9 "};
  const LibraryEntry lake{40, 1, "E:\\Lake\\*.bgl", "Lago di Mirel"};

 private:
  testing::SavedCurrentDirectory savedDirectory_;
  testing::SavedRegistryKey savedUninstall_{registry::kUninstallKey};
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
  testing::SavedRegistryKey savedSimulator_{registry::kSimulatorKey};
};

TEST_F(InstallCommand, RefusalsChangeNothingAndDoNotRefresh) {
  WriteLibrary({chicago});
  const std::string library = Library();
  const struct {
    const char* what;
    void (*arrange)(SharedState&, ScriptedView&);
    bool ends;
    std::string text;
    bool readOnlyLibrary = false;
  } cases[] = {
      // The missing library and the warning too: the simulator comes first.
      {"no simulator",
       [](SharedState& s, ScriptedView& v) {
         s.SimDir.clear();
         s.WorldVisPath += ".missing";
         v.visible[static_cast<size_t>(MainControl::imgNoSpace)] = true;
       },
       true, "m19"},
      {"no library", [](SharedState& s, ScriptedView&) { s.WorldVisPath += ".missing"; }, false,
       "m5 " + sim.Path()},
      {"no room",
       [](SharedState&, ScriptedView& v) { v.visible[static_cast<size_t>(MainControl::imgNoSpace)] = true; },
       false, "m12 " + (sim / "Mirel") + "\r\nm13"},
      // Known before the copy: the library's write, after it, would fail.
      {"read-only library",
       [](SharedState& s, ScriptedView&) { SetFileAttributesA(s.WorldVisPath.c_str(), FILE_ATTRIBUTE_READONLY); },
       false,
       "The scenery library " + (sim / "scenery\\world.vis") +
           " is read-only, so the add-on's area cannot be added to it. Clear its read-only attribute and "
           "install again.",
       true},
  };
  const std::vector<std::string> simulatorTree = testing::TreeBelow(sim.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedState caseState = state;
    ScriptedView caseView;
    caseView.messageAnswers = {Answer::Ok};
    c.arrange(caseState, caseView);
    if (c.ends) {
      EXPECT_THROW(RunInstallCommand(caseState, caseView, kSpringDay, RefreshOf(caseState, caseView)), testing::ProgramEnded);
    } else {
      RunInstallCommand(caseState, caseView, kSpringDay, RefreshOf(caseState, caseView));
    }
    std::vector<std::string> calls = {"ShowMessage m14: " + c.text};
    if (c.ends) calls.push_back("EndProgram");
    EXPECT_EQ(caseView.calls, calls);
    ASSERT_EQ(caseView.messages.size(), 1u);
    EXPECT_EQ(caseView.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
    EXPECT_EQ(caseState.InstallDir, state.InstallDir);
    ExpectNothingInstalled(caseState, library);
    EXPECT_EQ(testing::TreeBelow(sim.Path()), simulatorTree);
    const DWORD attributes = GetFileAttributesA(state.WorldVisPath.c_str());
    EXPECT_EQ((attributes & FILE_ATTRIBUTE_READONLY) != 0, c.readOnlyLibrary);
    SetFileAttributesA(state.WorldVisPath.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(InstallCommand, AnswerNoInstallsNothingAndRefreshes) {
  WriteLibrary({chicago});
  const std::string library = Library();
  state.InstallDir = sim / "Chosen\\Mirel";
  view.messageAnswers = {Answer::No};

  RunInstallCommand(state, view, kSpringDay, RefreshOf(state, view));

  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, "m14  m15\r\n" + (sim / "Chosen\\Mirel") + "\r\n( 65m16 )?");
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo);
  EXPECT_EQ(view.messages[0].title, "m14");
  EXPECT_TRUE(view.captions.empty());
  EXPECT_EQ(view.background, "inst_off.bmp");
  // The refresh builds the install screen again, with the default folder.
  EXPECT_EQ(state.InstallDir, sim / "Mirel");
  EXPECT_FALSE(FileExists(sim / "Chosen"));
  ExpectNothingInstalled(state, library);
}

// The day the install is clicked decides the season of its textures, its
// record and its report, whatever the clock says while it runs.
struct InstallDay {
  const char* name;
  CalendarDate date;
  int16_t season;
  const char* folder;  // the season's textures on the disc
  const char* prefix;  // their names begin so: w1.r8, w2.r8 ...
  const char* seasonName;  // the season's name, a message of the table
};

void PrintTo(const InstallDay& day, std::ostream* out) { *out << day.name; }

// Each day on which one season turns into the next, on both sides.
const InstallDay kInstallDays[] = {
    {"FirstDayOfWinter", {2026, 12, 21}, 1, "WINTER", "w", "m10"},
    {"LastDayOfWinter", {2027, 3, 20}, 1, "WINTER", "w", "m10"},
    {"FirstDayOfSpring", {2027, 3, 21}, 2, "SPRING", "s", "m7"},
    {"LastDayOfSpring", {2027, 6, 20}, 2, "SPRING", "s", "m7"},
    {"FirstDayOfSummer", {2027, 6, 21}, 3, "SUMMER", "u", "m8"},
    {"LastDayOfSummer", {2027, 9, 20}, 3, "SUMMER", "u", "m8"},
    {"FirstDayOfFall", {2027, 9, 21}, 4, "FALL", "f", "m9"},
    {"LastDayOfFall", {2027, 12, 20}, 4, "FALL", "f", "m9"},
};

class InstallOn : public InstallCommand, public ::testing::WithParamInterface<InstallDay> {};

TEST_P(InstallOn, YesInstallsRegistersRecordsAndShowsTheSeasonScreen) {
  const InstallDay& day = GetParam();
  WriteLibrary({oldRelease, chicago, meigs, lake});
  FileLists lists = state.Files;  // the names in the order the disc gave them
  const FileList seasonFiles = ListDirectory(disc / (std::string(day.folder) + "\\*.*"), ListKind::PlainFiles);
  ASSERT_EQ(seasonFiles.size(), 2u);
  view.messageAnswers = {Answer::Yes, Answer::Ok};

  RunInstallCommand(state, view, day.date, RefreshOf(state, view));

  const std::string mirel = sim / "Mirel";

  // Every list where it belongs, writable although the disc's were not.
  const struct {
    const char* source;
    std::string target;
  } copied[] = {
      {"SCENERY\\area.bgl", mirel + "\\SCENERY\\area.bgl"}, {"TEXTURE\\t1.r8", mirel + "\\TEXTURE\\t1.r8"},
      {"MOD\\pilot.mdl", sim / "PILOTS\\pilot.mdl"},        {"VID\\intro.vid", sim / "VIDEOS\\intro.vid"},
      {"ADV\\tour.adv", sim / "ADV\\tour.adv"},
      {"WAV_WPP\\voice.wav", sim / "ADV\\WAV\\voice.wav"},
      {"SC_BGL\\mirel1.bgl", mirel + "\\mirel1.bgl"},
  };
  for (const auto& c : copied) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(ReadFileBytes(c.target), ReadFileBytes(disc / c.source));
    EXPECT_EQ(GetFileAttributesA(c.target.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  }
  // The day's textures, and no other season's.
  for (const char* prefix : {"w", "s", "u", "f"}) {
    for (const char* n : {"1.r8", "2.r8"}) {
      std::string name = std::string(prefix) + n;
      SCOPED_TRACE(name);
      EXPECT_EQ(FileExists(mirel + "\\TEXTURE\\" + name), std::string(prefix) == day.prefix);
    }
  }

  // Nine counted files (two winter textures stand for a season); the
  // percentage runs on from list to list into the season's files.
  const FileList* order[] = {&lists.SceneryList, &lists.TextureList, &lists.ModList, &lists.VidList,
                             &lists.AdvList,     &lists.WavList,     &lists.BglList,
                             &seasonFiles};
  const char* percentages[] = {" 11%", " 22%", " 33%", " 44%", " 56%", " 67%", " 78%", " 89%", " 100%"};
  std::vector<std::string> captions;
  for (const FileList* list : order) {
    for (const std::string& name : *list) captions.push_back("m31 " + name + percentages[captions.size()]);
  }
  captions.push_back("m31 " + seasonFiles.back() + " 100%");
  captions.push_back(std::string("m22 ") + day.seasonName);  // the refresh's
  EXPECT_EQ(view.captions, captions);

  EXPECT_EQ(ReadFileBytes(sim / "scenery\\munich.bgl"), "PATCH56789");

  // The add-on on top, the others moved down; every other area of the name
  // switched off, in any letter case; the rest as they were.
  LibraryEntry oldOff = oldRelease, lakeOff = lake;
  oldOff.Active = 0;
  lakeOff.Active = 0;
  EXPECT_EQ(Library(), LibraryFileWithEntries({OwnEntry(), oldOff, chicago, meigs, lakeOff}));

  const struct {
    const char* key;
    const char* name;
    std::string text;
  } values[] = {
      {registry::kProductKey, "InstalledTo", mirel},
      {registry::kProductKey, "Fs6InstalledTo", sim.Path()},
      {registry::kProductKey, "Season", std::to_string(day.season)},
      {registry::kProductKey, "Date", DateText(day.date)},
      {registry::kProductKey, "Version", "V1.00"},
      {registry::kProductKey, "InstalledFrom", disc.Path() + "\\"},
      {registry::kProductKey, "Language", "2"},
      {registry::kUninstallKey, "DisplayName", "Scenery Mirel"},
      // The launcher kept on the machine uninstalls, without the disc.
      {registry::kUninstallKey, "UninstallString",
       "\"" + place.Path() + "\\mrlaunch.exe\" /UNINSTALL /INSTALLDIR" + place.Path() + "\\"},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(v.name);
    EXPECT_EQ(ReadValue(v.key, v.name), v.text);
  }
  // What the list of installed programs shows: the installed files' size
  // in KiB, rounded up, and nothing to modify or repair.
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "DisplayVersion"), "1.00");
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "Publisher"), "Brem");
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "InstallLocation"), mirel);
  size_t installedBytes = 0;
  for (const auto& c : copied) installedBytes += ReadFileBytes(c.target).size();
  for (const std::string& name : seasonFiles) installedBytes += ReadFileBytes(mirel + "\\TEXTURE\\" + name).size();
  EXPECT_EQ(testing::NumberValue(registry::kUninstallKey, "EstimatedSize"),
            static_cast<long long>((installedBytes + 1023) / 1024));
  EXPECT_EQ(testing::NumberValue(registry::kUninstallKey, "NoModify"), 1);
  EXPECT_EQ(testing::NumberValue(registry::kUninstallKey, "NoRepair"), 1);
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "DisplayIcon"), place.Path() + "\\mrlaunch.exe");
  EXPECT_EQ(ReadFileBytes(place / "mrlaunch.exe"), ReadFileBytes(ThisProgramPath()));
  // Nothing of the install's own is left beside what it installed.
  EXPECT_FALSE(FileExists(testing::JournalIn(place.Path())));
  for (const std::string& entry : testing::TreeBelow(sim.Path())) {
    EXPECT_EQ(entry.find(".tmp"), std::string::npos) << entry;
  }

  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[1].text, "m17 " + mirel + "\r\nm18 : " + day.seasonName);
  EXPECT_EQ(view.messages[1].style, BoxStyle::Ok);
  EXPECT_EQ(view.messages[1].title, "m14");

  EXPECT_TRUE(state.IsInstalled);
  EXPECT_EQ(view.pointer, PointerShape::Default);
  EXPECT_EQ(CurrentDirectory(), disc.Path());
  // The refresh found the installation and built the season screen.
  EXPECT_EQ(view.background, "seas_off.bmp");
  EXPECT_EQ(state.SelectedSeason, day.season);
  EXPECT_EQ(state.Lang.CurrentLanguage, kLanguage);
}

// Installed on that day, switched to each of the other seasons in turn,
// then uninstalled: every texture of every season the add-on had goes, and
// the simulator is as it was but for what stays on purpose.
TEST_P(InstallOn, TheUninstallTakesTheTexturesOfEverySeasonItHad) {
  const InstallDay& day = GetParam();
  WriteLibrary({oldRelease, chicago});
  const std::vector<std::string> before = testing::TreeBelow(sim.Path());
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, day.date, [] {});
  ASSERT_TRUE(state.IsInstalled);
  for (int16_t s = 1; s <= 4; ++s) {
    if (s == day.season) continue;
    SCOPED_TRACE(s);
    ScriptedView switching;
    switching.messageAnswers = {Answer::Yes, Answer::Ok};
    state.SelectedSeason = s;
    state.SeasonText = state.SeasonNames[static_cast<size_t>(s)];
    InstallASeason(state, switching);
    EXPECT_EQ(ReadValue(registry::kProductKey, "Season"), std::to_string(s));
  }
  for (const char* prefix : {"w", "s", "u", "f"}) {
    EXPECT_TRUE(FileExists(sim / (std::string("Mirel\\TEXTURE\\") + prefix + "2.r8"))) << prefix;
  }
  ScriptedView uninstall;
  uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
  EXPECT_THROW(UninstallScenery(state, uninstall), testing::ProgramEnded);
  EXPECT_EQ(uninstall.exitCode, kExitDone);
  EXPECT_EQ(testing::TreeBelow(sim.Path()), before);
  EXPECT_EQ(ReadFileBytes(sim / "scenery\\munich.bgl"), "PATCH56789");
  LibraryEntry oldOff = oldRelease;
  oldOff.Active = 0;
  EXPECT_EQ(Library(), LibraryFileWithEntries({oldOff, chicago}));
  EXPECT_FALSE(KeyExists(registry::kProductKey));
  EXPECT_FALSE(KeyExists(registry::kUninstallKey));
  EXPECT_FALSE(FileExists(place.Path()));
}

INSTANTIATE_TEST_SUITE_P(Days, InstallOn, ::testing::ValuesIn(kInstallDays),
                         [](const ::testing::TestParamInfo<InstallDay>& info) { return info.param.name; });

TEST_F(InstallCommand, ReinstallOverwritesTheAddOnsEntryWhereItStands) {
  // An earlier install, into another folder, since switched off, with
  // areas added above it; and its registry values. Position 1 is never
  // looked at, whatever its title.
  LibraryEntry earlier{30, 0, "X:\\Old\\Mirel\\*.bgl", kOwnTitle};
  WriteLibrary({lake, chicago, earlier, oldRelease, meigs});
  disc.WriteFile("SCENERY\\area.bgl", "area, second edition");
  sim.WriteFile("Mirel\\SCENERY\\area.bgl", "area, first edition, longer");
  sim.MakeFolder("Mirel\\TEXTURE");
  for (const char* name : {"InstalledTo", "Fs6InstalledTo", "Season", "Date", "Version", "InstalledFrom",
                           "Language"}) {
    RegWriteString(LocalMachine(), registry::kProductKey, name, "old");
  }
  RegWriteString(LocalMachine(), registry::kUninstallKey, "UninstallString", "old");
  view.messageAnswers = {Answer::Yes, Answer::Ok};

  RunInstallCommand(state, view, kSpringDay, RefreshOf(state, view));

  LibraryEntry oldOff = oldRelease;
  oldOff.Active = 0;
  EXPECT_EQ(Library(), LibraryFileWithEntries({lake, chicago, OwnEntry(), oldOff, meigs}));
  EXPECT_EQ(ReadFileBytes(sim / "Mirel\\SCENERY\\area.bgl"), "area, second edition");
  EXPECT_EQ(ReadValue(registry::kProductKey, "Version"), "V1.00");
  EXPECT_EQ(ReadValue(registry::kProductKey, "Language"), "2");
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "UninstallString"),
            "\"" + place.Path() + "\\mrlaunch.exe\" /UNINSTALL /INSTALLDIR" + place.Path() + "\\");
  EXPECT_TRUE(state.IsInstalled);
}

TEST_F(InstallCommand, ARecordThatCannotBeWrittenIsAFailureNotASuccess) {
  WriteLibrary({chicago});
  // The product key exists and lets nobody open it, as a key locked down by
  // an administrator does.
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, "Locked", "yes"));
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  // Refused at the last step, after every file went in and the library was
  // written: all of it is taken back.
  const std::vector<std::string> before = testing::TreeWithBytes(sim.Path());
  bool refreshed = false;
  view.messageAnswers = {Answer::Yes};
  testing::RaisedFailure failure;
  {
    testing::KeyLock lock(registry::kProductKey);
    failure = testing::FailureOf([&] { RunInstallCommand(state, view, kSpringDay, [&] { refreshed = true; }); });
  }
  EXPECT_EQ(failure.code, ErrorCode::PermissionDenied);
  EXPECT_NE(failure.detail.find(std::string(registry::kProductKey) + "\\InstalledTo"), std::string::npos)
      << failure.detail;
  // The question, and no report of success after it.
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_FALSE(state.IsInstalled);
  EXPECT_FALSE(refreshed);
  EXPECT_EQ(ReadValue(registry::kProductKey, "InstalledTo"), "(none)");
  EXPECT_EQ(testing::TreeWithBytes(sim.Path()), before);
  EXPECT_EQ(testing::KeyValues(registry::kUninstallKey), std::vector<std::string>{"(no key)"});
  EXPECT_EQ(ReadValue(registry::kProductKey, "Locked"), "yes");
}

// The numbers of the uninstall entry are written after its texts; a number
// the registry refuses is named in the failure like any text.
TEST_F(InstallCommand, ARefusedNumberIsAFailureAndEverythingIsTakenBack) {
  WriteLibrary({chicago});
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, "Locked", "yes"));
  // The product key holds values of an earlier install and one of its own:
  // the install overwrites some and adds others, then is refused.
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, "InstalledTo", "X:\\Earlier\\Mirel"));
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, "Own", "kept"));
  ASSERT_TRUE(RegWriteNumber(LocalMachine(), registry::kProductKey, "Number", 7));
  const std::vector<std::string> product = testing::KeyValues(registry::kProductKey);
  const std::vector<std::string> before = testing::TreeWithBytes(sim.Path());
  view.messageAnswers = {Answer::Yes};
  testing::RaisedFailure failure;
  {
    testing::KeyLock lock(registry::kUninstallKey);
    failure = testing::FailureOf([&] { RunInstallCommand(state, view, kSpringDay, [] {}); });
  }
  EXPECT_EQ(failure.code, ErrorCode::PermissionDenied);
  for (const char* number : {"\\EstimatedSize", "\\NoModify", "\\NoRepair"}) {
    EXPECT_NE(failure.detail.find(std::string(registry::kUninstallKey) + number), std::string::npos)
        << number << " in " << failure.detail;
  }
  EXPECT_EQ(testing::TreeWithBytes(sim.Path()), before);
  EXPECT_EQ(testing::KeyValues(registry::kProductKey), product);
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "Locked"), "yes");
  EXPECT_FALSE(state.IsInstalled);
}

// Holds the patch target as the simulator would once the copy has begun,
// after the install found nothing in its way.
class HoldingView : public ScriptedView {
 public:
  std::string held;
  DWORD sharing = 0;
  UniqueFile holder;
  void RunWithProgress(const ProgressTexts& texts, const std::function<void(ProgressSink&)>& work) override {
    holder = UniqueFile(CreateFileA(held.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    ScriptedView::RunWithProgress(texts, work);
  }
};

// The simulator holds munich.bgl open while the install runs: without
// sharing, it cannot be read to be patched; held for reading and writing
// by others but not for deleting, it is patched but cannot be replaced,
// after the files before it went in. Either way the simulator, its library
// and the registry are left exactly as they were.
TEST_F(InstallCommand, APatchTargetHeldDuringTheInstallTakesEverythingBack) {
  WriteLibrary({chicago, lake});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  sim.WriteFile("VIDEOS\\intro.vid", "the user's own video");
  ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, "Other", "an earlier value"));
  const std::vector<std::string> tree = testing::TreeWithBytes(sim.Path());
  const std::vector<std::string> uninstall = testing::KeyValues(registry::kUninstallKey);
  const struct {
    const char* what;
    DWORD sharing;
  } cases[] = {{"no sharing", 0}, {"no sharing for deletion", FILE_SHARE_READ | FILE_SHARE_WRITE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedState caseState = state;
    HoldingView caseView;
    caseView.held = sim / "scenery\\munich.bgl";
    caseView.sharing = c.sharing;
    caseView.messageAnswers = {Answer::Yes};
    const testing::RaisedFailure failure =
        testing::FailureOf([&] { RunInstallCommand(caseState, caseView, kSpringDay, [] {}); });
    ASSERT_TRUE(caseView.holder.Valid());
    caseView.holder.Reset();
    EXPECT_EQ(failure.code, ErrorCode::PermissionDenied) << failure.text;
    EXPECT_NE(failure.text.find("munich.bgl"), std::string::npos) << failure.text;
    EXPECT_NE(failure.text.find(BuiltInText(msg::InstallTakenBack)), std::string::npos) << failure.text;
    EXPECT_EQ(testing::TreeWithBytes(sim.Path()), tree);
    EXPECT_EQ(testing::KeyValues(registry::kUninstallKey), uninstall);
    EXPECT_FALSE(KeyExists(registry::kProductKey));
    EXPECT_FALSE(caseState.IsInstalled);
    EXPECT_FALSE(FileExists(testing::JournalIn(place.Path())));
  }
}

// Held before the install begins (the simulator runs), the file is named
// in the question users know from installers: nothing has changed, Cancel
// leaves it so, and Retry once it is let go installs.
TEST_F(InstallCommand, AFileInUseIsToldBeforeAnythingChanges) {
  WriteLibrary({chicago});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  const std::vector<std::string> tree = testing::TreeWithBytes(sim.Path());
  const struct {
    const char* what;
    std::string held;
    DWORD sharing;
  } cases[] = {{"the library, held for reading", sim / "scenery\\world.vis", FILE_SHARE_READ},
               {"the patched file, held whole", sim / "scenery\\munich.bgl", 0},
               {"a user's file the copy replaces", sim / "PILOTS\\Pilot.MDL", FILE_SHARE_READ | FILE_SHARE_WRITE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      SharedState caseState = state;
      ScriptedView caseView;
      caseView.messageAnswers = {Answer::Yes, Answer::Retry, Answer::Cancel};
      UniqueFile holder(CreateFileA(c.held.c_str(), GENERIC_READ, c.sharing, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
      ASSERT_TRUE(holder.Valid());
      bool refreshed = false;
      RunInstallCommand(caseState, caseView, kSpringDay, [&] { refreshed = true; });
      ASSERT_EQ(caseView.messages.size(), 3u);
      for (size_t i : {1u, 2u}) {
        EXPECT_EQ(caseView.messages[i].text, FillIn(BuiltInText(msg::FileInUse), {c.held}));
        EXPECT_EQ(caseView.messages[i].style, BoxStyle::RetryCancel | BoxStyle::Exclamation);
      }
      EXPECT_TRUE(refreshed);
      holder.Reset();
      EXPECT_EQ(testing::TreeWithBytes(sim.Path()), tree);
      EXPECT_FALSE(KeyExists(registry::kProductKey));
      EXPECT_TRUE(testing::TreeBelow(place.Path()).empty());
    }
    SharedState caseState = state;
    struct ReleasingView : ScriptedView {
      UniqueFile* holder = nullptr;
      int ShowMessage(const std::string& text, unsigned style, const std::string& title) override {
        if ((style & 0x0F) == BoxStyle::RetryCancel) holder->Reset();
        return ScriptedView::ShowMessage(text, style, title);
      }
    } caseView;
    UniqueFile holder(CreateFileA(c.held.c_str(), GENERIC_READ, c.sharing, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    caseView.holder = &holder;
    caseView.messageAnswers = {Answer::Yes, Answer::Retry, Answer::Ok};
    RunInstallCommand(caseState, caseView, kSpringDay, [] {});
    EXPECT_TRUE(caseState.IsInstalled);
    EXPECT_EQ(ReadFileBytes(sim / "scenery\\munich.bgl"), "PATCH56789");
    EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Pilot.MDL.mirel-original"), "the user's own pilot");
    // As the next case finds it: uninstalled, and the patch undone by hand.
    ScriptedView uninstall;
    uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
    EXPECT_THROW(UninstallScenery(caseState, uninstall), testing::ProgramEnded);
    testing::WriteFileAt(sim / "scenery\\munich.bgl", "0123456789");
    ASSERT_EQ(testing::TreeWithBytes(sim.Path()), tree) << "the uninstall between the cases";
  }
}

// A reinstall replaces the season's textures too: one the simulator holds
// is named before anything changes, like any other file.
TEST_F(InstallCommand, ASeasonsTextureInUseIsToldBeforeAReinstallChangesAnything) {
  WriteLibrary({chicago});
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  ASSERT_TRUE(state.IsInstalled);
  const std::vector<std::string> installed = testing::TreeWithBytes(sim.Path());
  const std::string texture = sim / ("Mirel\\TEXTURE\\" + state.Files.SpringList.back());
  UniqueFile holder(CreateFileA(texture.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(holder.Valid());
  ScriptedView again;
  again.messageAnswers = {Answer::Yes, Answer::Cancel};
  RunInstallCommand(state, again, kSpringDay, [] {});
  ASSERT_EQ(again.messages.size(), 2u);
  EXPECT_EQ(again.messages[1].text, FillIn(BuiltInText(msg::FileInUse), {texture}));
  EXPECT_EQ(testing::TreeWithBytes(sim.Path()), installed);
}

// However the simulator's folder was recorded, the paths the install names
// have single backslashes.
TEST_F(InstallCommand, ARecordedSimulatorFolderOfAnyFormGivesSingleBackslashes) {
  WriteLibrary({chicago});
  RemoveDirectoryAt(sim / "PILOTS");
  std::string slashed = sim.Path();
  for (char& c : slashed) c = c == '\\' ? '/' : c;
  const struct {
    const char* what;
    std::string simDir;
  } cases[] = {{"a trailing backslash", sim.Path() + "\\"}, {"forward slashes", slashed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedState caseState = state;
    caseState.SimDir = c.simDir;
    ScriptedView caseView;
    caseView.messageAnswers = {Answer::Yes};
    const testing::RaisedFailure failure =
        testing::FailureOf([&] { RunInstallCommand(caseState, caseView, kSpringDay, [] {}); });
    EXPECT_EQ(failure.code, ErrorCode::PathNotFound) << failure.text;
    EXPECT_NE(failure.text.find(sim / "PILOTS."), std::string::npos) << failure.text;
    EXPECT_FALSE(FileExists(sim / "Mirel"));
  }
}

// Cancel while the copy runs, and a Yes to stopping that comes as the
// copy reaches its end, when it no longer asks: both take everything back
// and say so in the user's language under the screen's standing caption.
TEST_F(InstallCommand, CancelTakesEverythingBackSaysSoAndShowsTheInstallScreenAgain) {
  WriteLibrary({chicago, lake});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  const std::vector<std::string> tree = testing::TreeWithBytes(sim.Path());
  state.Lang.Messages.Set(msg::StandingCaption, kLanguage, "m6");
  state.Lang.Messages.Set(msg::InstallStopped, kLanguage, "m51");
  state.Lang.Messages.Set(msg::StopInstallQuestion, kLanguage, "m49");
  const struct {
    const char* what;
    int cancelAfterProgress;
    bool cancelAtEnd;
    size_t blocks;
  } cases[] = {{"while the simulator's folders are copied", 4, false, 4}, {"as the copy ends", 0, true, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedView caseView;
    caseView.messageAnswers = {Answer::Yes, Answer::Ok};
    caseView.cancelAfterProgress = c.cancelAfterProgress;
    caseView.cancelAtEnd = c.cancelAtEnd;

    RunInstallCommand(state, caseView, kSpringDay, RefreshOf(state, caseView));

    EXPECT_EQ(caseView.progress.size(), c.blocks);
    ASSERT_EQ(caseView.progressTexts.size(), 1u);
    EXPECT_EQ(caseView.progressTexts[0].stopQuestion, "m49");
    EXPECT_EQ(caseView.progressTexts[0].stopTitle, "m14");
    ASSERT_EQ(caseView.messages.size(), 2u) << "no failure box, no report";
    EXPECT_EQ(caseView.messages[1].text, "m51");
    EXPECT_EQ(caseView.messages[1].title, "m14");
    EXPECT_EQ(caseView.messages[1].style, BoxStyle::Ok);
    EXPECT_EQ(caseView.LastCaption(), "m6");
    EXPECT_FALSE(caseView.progressShown);
    EXPECT_EQ(std::count(caseView.calls.begin(), caseView.calls.end(), "EndProgress"), 1);
    EXPECT_EQ(testing::TreeWithBytes(sim.Path()), tree);
    EXPECT_FALSE(KeyExists(registry::kProductKey));
    EXPECT_FALSE(KeyExists(registry::kUninstallKey));
    EXPECT_FALSE(state.IsInstalled);
    EXPECT_EQ(caseView.background, "inst_off.bmp");
    EXPECT_EQ(caseView.pointer, PointerShape::Default);
  }
}

// The bar counts the bytes of every file the install copies, and runs up
// to them block by block.
TEST_F(InstallCommand, TheBarCountsTheBytesOfEveryCopiedFile) {
  WriteLibrary({chicago});
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  // Seven one-file lists and two spring textures.
  const uint64_t total = 4 + 7 + 5 + 5 + 9 + 5 + 3 + 8 + 8;
  EXPECT_EQ(view.progressTotal, total);
  ASSERT_EQ(view.progress.size(), 9u);
  EXPECT_EQ(view.progress.front(), "area.bgl 4");
  EXPECT_EQ(view.progress.back(), state.Files.SpringList.back() + " " + std::to_string(total));
  EXPECT_FALSE(view.progressShown);
}

// The user's own file of a name the disc brings, in another letter case:
// kept beside it by the install, kept (not the add-on's copy) through a
// reinstall, and put back under its own name by the uninstall.
TEST_F(InstallCommand, TheUsersOwnFileIsKeptThroughAReinstallAndPutBackByTheUninstall) {
  WriteLibrary({chicago});
  disc.WriteFile("MOD\\mirel.cfg", "the add-on's settings");
  sim.WriteFile("PILOTS\\Mirel.Cfg", "the user's own settings");
  ListSourceFolders(state.Files, state.SourceDir);
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});

  const std::vector<std::string> installed = {"Mirel.Cfg.mirel-original", "mirel.cfg", "pilot.mdl"};
  EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"), installed);
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\mirel.cfg"), "the add-on's settings");
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Mirel.Cfg.mirel-original"), "the user's own settings");

  // A reinstall from a later disc: the add-on's own files are replaced,
  // and nothing more is kept.
  disc.WriteFile("MOD\\mirel.cfg", "the add-on's second settings");
  ScriptedView again;
  again.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, again, kSpringDay, [] {});
  EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"), installed);
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\mirel.cfg"), "the add-on's second settings");
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Mirel.Cfg.mirel-original"), "the user's own settings");

  ScriptedView uninstall;
  uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
  EXPECT_THROW(UninstallScenery(state, uninstall), testing::ProgramEnded);
  EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"), std::vector<std::string>{"Mirel.Cfg"});
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Mirel.Cfg"), "the user's own settings");
  // The patch stays, and no copy of the old munich.bgl was kept.
  EXPECT_EQ(testing::TreeBelow(sim / "scenery"), (std::vector<std::string>{"munich.bgl", "world.vis"}));
  EXPECT_EQ(ReadFileBytes(sim / "scenery\\munich.bgl"), "PATCH56789");
}

// Over an install of the release that kept no record (its product key
// there, no record of files), the files of disc names in the add-on's own
// folders are taken for that release's and replaced; in the simulator's
// folders they may as well be the user's, and are kept, for the uninstall
// to put back. Without that key nothing there is the add-on's: a first
// install keeps all of them.
TEST_F(InstallCommand, OverAnEarlierReleasesInstallOnlyTheAddOnsFoldersAreItsOwn) {
  WriteLibrary({chicago});
  for (bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "the earlier release's key" : "no key");
    RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
    if (earlier) {
      ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, sim / "Mirel"));
    }
    sim.WriteFile("Mirel\\SCENERY\\area.bgl", "an area of a disc name");
    sim.WriteFile("PILOTS\\pilot.mdl", "the user's own pilot");
    SharedState caseState = state;
    ScriptedView install;
    install.messageAnswers = {Answer::Yes, Answer::Ok};

    RunInstallCommand(caseState, install, kSpringDay, [] {});

    ASSERT_TRUE(caseState.IsInstalled);
    EXPECT_EQ(ReadFileBytes(sim / "Mirel\\SCENERY\\area.bgl"), "area");
    EXPECT_EQ(FileExists(sim / "Mirel\\SCENERY\\area.bgl.mirel-original"), !earlier);
    EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"), (std::vector<std::string>{"pilot.mdl", "pilot.mdl.mirel-original"}));
    EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\pilot.mdl.mirel-original"), "the user's own pilot");
    ScriptedView uninstall;
    uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
    EXPECT_THROW(UninstallScenery(caseState, uninstall), testing::ProgramEnded);
    EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"), std::vector<std::string>{"pilot.mdl"});
    EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\pilot.mdl"), "the user's own pilot");
    EXPECT_EQ(FileExists(sim / "Mirel\\SCENERY\\area.bgl"), !earlier);
    DeleteFileA((sim / "PILOTS\\pilot.mdl").c_str());
    DeleteFileA((sim / "Mirel\\SCENERY\\area.bgl").c_str());
  }
}

// A season switch over a recorded install goes by the record too: a
// texture of the user's at a name the new season brings is kept beside
// it, and back under its name after the uninstall.
TEST_F(InstallCommand, ASeasonSwitchKeepsTheUsersTextureAtAnAddOnsName) {
  WriteLibrary({chicago});
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  ASSERT_TRUE(state.IsInstalled);
  const std::string texture = sim / "Mirel\\TEXTURE\\u1.r8";
  testing::WriteFileAt(texture, "the user's repaint");
  ScriptedView switching;
  switching.messageAnswers = {Answer::Yes, Answer::Ok};
  state.SelectedSeason = 3;
  state.SeasonText = state.SeasonNames[3];
  InstallASeason(state, switching);
  EXPECT_EQ(ReadFileBytes(texture), "summer 1");
  EXPECT_EQ(ReadFileBytes(texture + ".mirel-original"), "the user's repaint");
  ScriptedView uninstall;
  uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
  EXPECT_THROW(UninstallScenery(state, uninstall), testing::ProgramEnded);
  EXPECT_EQ(testing::TreeBelow(sim / "Mirel"), (std::vector<std::string>{"TEXTURE\\", "TEXTURE\\u1.r8"}));
  EXPECT_EQ(ReadFileBytes(texture), "the user's repaint");
}

// The record of an install belongs to the folder it was made in: an
// install into another folder (chosen after the low-space warning, say)
// is refused until that one is uninstalled, and changes nothing.
TEST_F(InstallCommand, AnInstallIntoAnotherFolderThanTheRecordedOneIsRefused) {
  WriteLibrary({chicago});
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  ASSERT_TRUE(state.IsInstalled);
  const std::vector<std::string> installed = testing::TreeWithBytes(sim.Path());
  const std::string library = Library();
  const std::vector<std::string> product = testing::KeyValues(registry::kProductKey);
  SharedState elsewhere = state;
  elsewhere.InstallDir = sim / "Other\\Mirel";
  ScriptedView refused;
  refused.messageAnswers = {Answer::Ok};

  RunInstallCommand(elsewhere, refused, kSpringDay, [] {});

  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text,
            FillIn(BuiltInText(msg::InstalledElsewhere), {sim / "Mirel", sim / "Other\\Mirel"}));
  EXPECT_EQ(refused.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
  EXPECT_EQ(testing::TreeWithBytes(sim.Path()), installed);
  EXPECT_EQ(Library(), library);
  EXPECT_EQ(testing::KeyValues(registry::kProductKey), product);
}

// Two originals kept for one name, by two installs: the user's file, and
// the add-on's that the user changed before the reinstall. The latest, the
// file last at that name, goes back; the earlier stays where it was kept,
// and the report says where.
TEST_F(InstallCommand, OfTwoOriginalsKeptForOneNameTheLatestGoesBack) {
  WriteLibrary({chicago});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  testing::WriteFileAt(sim / "PILOTS\\pilot.mdl", "the add-on's pilot, changed");
  ScriptedView again;
  again.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, again, kSpringDay, [] {});
  EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"),
            (std::vector<std::string>{"Pilot.MDL.mirel-original", "pilot.mdl", "pilot.mdl.mirel-original-2"}));

  UninstallLeavesTheChangedPilotAndTheKeptOneBesideIt();
}

// The user's own file kept by the install, and the add-on's file at its
// name changed by the user since: both are the user's. The uninstall
// leaves the changed file where it is and the kept one beside it, never
// the one over the other, and says where the kept one stays.
TEST_F(InstallCommand, AKeptOriginalNeverGoesBackOverAFileTheUserChangedAtItsName) {
  WriteLibrary({chicago});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  testing::WriteFileAt(sim / "PILOTS\\pilot.mdl", "the add-on's pilot, changed");

  UninstallLeavesTheChangedPilotAndTheKeptOneBesideIt();
}

// A file the install placed and the user changed since, its size kept
// (a setting edited in place) or not, is the user's now: the uninstall
// leaves it and says so; a reinstall keeps it beside the add-on's, and the
// uninstall puts it back.
TEST_F(InstallCommand, AFileTheUserChangedSinceTheInstallIsTheUsers) {
  WriteLibrary({chicago});
  const std::string pilot = sim / "PILOTS\\pilot.mdl";
  const std::string area = sim / "Mirel\\SCENERY\\area.bgl";
  for (bool reinstall : {false, true}) {
    SCOPED_TRACE(reinstall ? "reinstalled, then uninstalled" : "uninstalled");
    ScriptedView install;
    install.messageAnswers = {Answer::Yes, Answer::Ok};
    RunInstallCommand(state, install, kSpringDay, [] {});
    ASSERT_EQ(ReadFileBytes(pilot), "pilot");
    testing::WriteFileAt(pilot, "PILOT");
    testing::WriteFileAt(area, "the user's area");
    if (reinstall) {
      ScriptedView again;
      again.messageAnswers = {Answer::Yes, Answer::Ok};
      RunInstallCommand(state, again, kSpringDay, [] {});
      EXPECT_EQ(ReadFileBytes(pilot), "pilot");
      EXPECT_EQ(ReadFileBytes(pilot + ".mirel-original"), "PILOT");
      EXPECT_EQ(ReadFileBytes(area + ".mirel-original"), "the user's area");
    }
    ScriptedView uninstall;
    uninstall.messageAnswers = {Answer::Yes, Answer::Ok};
    EXPECT_THROW(UninstallScenery(state, uninstall), testing::ProgramEnded);
    EXPECT_EQ(uninstall.exitCode, kExitDone);
    EXPECT_EQ(testing::TreeBelow(sim / "PILOTS"), std::vector<std::string>{"pilot.mdl"});
    EXPECT_EQ(ReadFileBytes(pilot), "PILOT");
    EXPECT_EQ(testing::TreeBelow(sim / "Mirel"), (std::vector<std::string>{"SCENERY\\", "SCENERY\\area.bgl"}));
    EXPECT_EQ(ReadFileBytes(area), "the user's area");
    ASSERT_EQ(uninstall.messages.size(), 2u);
    for (const std::string& changed : {pilot, area}) {
      EXPECT_EQ(uninstall.messages[1].text.find(FillIn(BuiltInText(msg::UninstallKeptChanged), {changed})) !=
                    std::string::npos,
                !reinstall)
          << uninstall.messages[1].text;
    }
    for (const std::string& left : {pilot, area}) DeleteOneFile(left);
  }
}

// Holds a file the moment the uninstall begins to remove, after its look
// for files in use, as a simulator started meanwhile would.
class TakingView : public ScriptedView {
 public:
  std::string taken;
  UniqueFile held;
  void SetPointer(PointerShape shape) override {
    if (shape == PointerShape::Hourglass && !held) {
      held = UniqueFile(CreateFileA(taken.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
    }
    ScriptedView::SetPointer(shape);
  }
};

// An uninstall stopped by a file held part-way has put the user's original
// back already; the second run, once the file is let go, removes the rest
// and leaves that original as the user's: not deleted, not named as a file
// of the add-on's that was changed.
TEST_F(InstallCommand, AnUninstallStoppedPartWayFinishesAndLeavesTheOriginalItPutBack) {
  WriteLibrary({chicago});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  const std::vector<std::string> before = testing::TreeBelow(sim.Path());
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  ASSERT_TRUE(state.IsInstalled);
  {
    TakingView taking;
    taking.taken = sim / "VIDEOS\\intro.vid";
    taking.messageAnswers = {Answer::Yes, Answer::Ok};
    EXPECT_THROW(UninstallScenery(state, taking), testing::ProgramEnded);
    ASSERT_TRUE(taking.held.Valid());
    EXPECT_EQ(taking.exitCode, kExitFailed);
    ASSERT_EQ(taking.messages.size(), 2u);
    EXPECT_NE(taking.messages[1].text.find(taking.taken), std::string::npos) << taking.messages[1].text;
  }
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Pilot.MDL"), "the user's own pilot");
  EXPECT_TRUE(KeyExists(registry::kUninstallKey));

  ScriptedView again;
  again.messageAnswers = {Answer::Yes, Answer::Ok};
  EXPECT_THROW(UninstallScenery(state, again), testing::ProgramEnded);
  EXPECT_EQ(again.exitCode, kExitDone);
  EXPECT_EQ(testing::TreeBelow(sim.Path()), before);
  EXPECT_EQ(ReadFileBytes(sim / "PILOTS\\Pilot.MDL"), "the user's own pilot");
  ASSERT_EQ(again.messages.size(), 2u);
  EXPECT_EQ(again.messages[1].text, "m32\r\n" + std::string(BuiltInText(msg::StaysPatched)) + "\r\n" +
                                        BuiltInText(msg::StaysOff));
  EXPECT_FALSE(KeyExists(registry::kProductKey));
}

// Answers the install question Yes, and meanwhile takes the simulator's
// library away: it vanishes between the install's check and its write.
class VanishingLibraryView : public ScriptedView {
 public:
  std::string library;
  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override {
    if (messages.empty()) DeleteFileA(library.c_str());
    return ScriptedView::ShowMessage(text, style, title);
  }
};

TEST_F(InstallCommand, ALibraryThatVanishedIsNotWrittenFromMemory) {
  WriteLibrary({chicago, lake});
  VanishingLibraryView vanishing;
  vanishing.library = sim / "scenery\\world.vis";
  vanishing.messageAnswers = {Answer::Yes, Answer::Ok};
  // What an earlier read left in memory must not reach the disk.
  state.SceneryLibrary.Entries = {meigs};
  state.SceneryLibrary.EntryCount = 1;

  RunInstallCommand(state, vanishing, kSpringDay, [] {});

  EXPECT_FALSE(FileExists(sim / "scenery\\world.vis"));
  EXPECT_TRUE(FileExists(sim / "Mirel\\SCENERY\\area.bgl"));
}

TEST_F(InstallCommand, MissingPilotsFolderTakesEverythingBack) {
  RemoveDirectoryAt(sim / "PILOTS");
  WriteLibrary({chicago, lake});
  const std::vector<std::string> before = testing::TreeWithBytes(sim.Path());
  view.messageAnswers = {Answer::Yes};

  const testing::RaisedFailure failure = testing::FailureOf([&] { RunInstallCommand(state, view, kSpringDay, RefreshOf(state, view)); });
  EXPECT_EQ(failure.code, ErrorCode::PathNotFound) << failure.text;
  EXPECT_NE(failure.text.find("copying the add-on's files: "), std::string::npos) << failure.text;
  EXPECT_NE(failure.text.find("PILOTS"), std::string::npos) << failure.text;
  EXPECT_NE(failure.text.find("took back every change"), std::string::npos) << failure.text;

  // The lists before the failing one are taken back with their folders.
  EXPECT_EQ(testing::TreeWithBytes(sim.Path()), before);
  EXPECT_FALSE(KeyExists(registry::kProductKey));
  EXPECT_FALSE(KeyExists(registry::kUninstallKey));
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_FALSE(state.IsInstalled);
  EXPECT_EQ(view.background, "");
}

}  // namespace
}  // namespace mirel

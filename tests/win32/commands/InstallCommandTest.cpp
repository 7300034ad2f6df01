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
#include "i18n/MessageNumbers.h"
#include "install/FileTransaction.h"
#include "install/Journal.h"
#include "install/SourceLists.h"
#include "library/LibraryEntries.h"
#include "LibraryFixture.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "platform/Handles.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScratchKey.h"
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
  state.InstallDir = sim / "Chosen";
  view.messageAnswers = {Answer::No};

  RunInstallCommand(state, view, kSpringDay, RefreshOf(state, view));

  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, "m14  m15\r\n" + (sim / "Chosen") + "\r\n( 65m16 )?");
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

const InstallDay kInstallDays[] = {
    {"FirstDayOfWinter", {2026, 12, 21}, 1, "WINTER", "w", "m10"},
    {"FirstDayOfSpring", {2027, 3, 21}, 2, "SPRING", "s", "m7"},
    {"LastDayOfSpring", {2027, 6, 20}, 2, "SPRING", "s", "m7"},
    {"FirstDayOfSummer", {2027, 6, 21}, 3, "SUMMER", "u", "m8"},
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
      {registry::kUninstallKey, "UninstallString",
       "\"" + disc.Path() + "\\mrlaunch\" /UNINSTALL /INSTALLDIR" + disc.Path() + "\\"},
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
  EXPECT_EQ(ReadValue(registry::kUninstallKey, "DisplayIcon"), disc.Path() + "\\mrlaunch.exe");
  // Nothing of the install's own is left beside what it installed.
  EXPECT_FALSE(FileExists(sim / "mrlaunch.jnl"));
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
            "\"" + disc.Path() + "\\mrlaunch\" /UNINSTALL /INSTALLDIR" + disc.Path() + "\\");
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

// munich.bgl held by another program once every file is copied: held
// without sharing, it cannot be read to be patched; held for reading and
// writing by others but not for deleting, it is patched but cannot be
// replaced, after the files before it went in. Either way the simulator,
// its library and the registry are left exactly as they were.
TEST_F(InstallCommand, AHeldPatchTargetTakesEverythingBack) {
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
    ScriptedView caseView;
    caseView.messageAnswers = {Answer::Yes};
    testing::RaisedFailure failure;
    {
      UniqueFile holder(CreateFileA((sim / "scenery\\munich.bgl").c_str(), GENERIC_READ, c.sharing, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      ASSERT_TRUE(holder.Valid());
      failure = testing::FailureOf([&] { RunInstallCommand(caseState, caseView, kSpringDay, [] {}); });
    }
    EXPECT_EQ(failure.code, ErrorCode::PermissionDenied) << failure.text;
    EXPECT_NE(failure.text.find("munich.bgl"), std::string::npos) << failure.text;
    EXPECT_NE(failure.text.find("took back every change"), std::string::npos) << failure.text;
    EXPECT_EQ(testing::TreeWithBytes(sim.Path()), tree);
    EXPECT_EQ(testing::KeyValues(registry::kUninstallKey), uninstall);
    EXPECT_FALSE(KeyExists(registry::kProductKey));
    EXPECT_FALSE(caseState.IsInstalled);
  }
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
    EXPECT_NE(failure.text.find(sim / "PILOTS\\pilot.mdl"), std::string::npos) << failure.text;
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

// What an install killed half-way through putting its files in place
// leaves, as its journal records it: a user's file moved aside with the
// add-on's not yet in its place, one file put in where none was, a folder
// made, a staged file. The next install takes all of it back first, then
// installs as on a simulator that never saw the first.
TEST_F(InstallCommand, TheNextInstallClearsWhatAKilledOneLeft) {
  WriteLibrary({chicago});
  sim.WriteFile("PILOTS\\Pilot.MDL", "the user's own pilot");
  const std::vector<std::string> untouched = testing::TreeWithBytes(sim.Path());
  auto leaveWhatAKilledInstallLeft = [&] {
    using Kind = JournalRecord::Kind;
    JournalFile journal(sim / "mrlaunch.jnl");
    auto add = [&](Kind kind, const std::string& path, const std::string& aside, const std::string& temporary) {
      JournalRecord record;
      record.kind = kind;
      record.path = path;
      record.aside = aside;
      record.temporary = temporary;
      journal.Append(record);
    };
    add(Kind::Folder, sim / "Mirel", "", "");
    sim.MakeFolder("Mirel");
    add(Kind::Temporary, sim / "Mirel\\mir0001.tmp", "", "");
    sim.WriteFile("Mirel\\mir0001.tmp", "half a b");
    add(Kind::Temporary, sim / "PILOTS\\mir0002.tmp", "", "");
    sim.WriteFile("PILOTS\\mir0002.tmp", "pilot");
    add(Kind::Temporary, sim / "VIDEOS\\mir0003.tmp", "", "");
    add(Kind::Create, sim / "VIDEOS\\intro.vid", "", sim / "VIDEOS\\mir0003.tmp");
    sim.WriteFile("VIDEOS\\intro.vid", "video");
    add(Kind::Replace, sim / "PILOTS\\Pilot.MDL", sim / "PILOTS\\Pilot.MDL.mirel-original",
        sim / "PILOTS\\mir0002.tmp");
    ASSERT_TRUE(MoveFileA((sim / "PILOTS\\Pilot.MDL").c_str(), (sim / "PILOTS\\Pilot.MDL.mirel-original").c_str()));
  };

  // What the next run reads first: the killed run taken back, nothing else.
  leaveWhatAKilledInstallLeft();
  { FileTransaction next(sim / "mrlaunch.jnl"); }
  EXPECT_EQ(testing::TreeWithBytes(sim.Path()), untouched);

  // The next install, on the same leftovers, then installs as on a
  // simulator that never saw the first: the user's file is kept once.
  leaveWhatAKilledInstallLeft();
  view.messageAnswers = {Answer::Yes, Answer::Ok};
  RunInstallCommand(state, view, kSpringDay, [] {});
  EXPECT_TRUE(state.IsInstalled);
  EXPECT_EQ(testing::TreeWithBytes(sim / "PILOTS"),
            (std::vector<std::string>{"Pilot.MDL.mirel-original", "the user's own pilot", "pilot.mdl", "pilot"}));
  EXPECT_EQ(ReadFileBytes(sim / "VIDEOS\\intro.vid"), "video");
  EXPECT_FALSE(FileExists(sim / "mrlaunch.jnl"));
  for (const std::string& entry : testing::TreeBelow(sim.Path())) {
    EXPECT_EQ(entry.find(".tmp"), std::string::npos) << entry;
  }
}

// An install killed after its last change but before it had tidied up:
// the next run only deletes what was put aside.
TEST_F(InstallCommand, AFinishedJournalIsOnlyTidied) {
  sim.WriteFile("PILOTS\\pilot.mdl", "the add-on's pilot");
  sim.WriteFile("PILOTS\\mia0001.tmp", "the add-on's earlier pilot");
  {
    JournalFile journal(sim / "mrlaunch.jnl");
    JournalRecord aside;
    aside.kind = JournalRecord::Kind::Temporary;
    aside.path = sim / "PILOTS\\mia0001.tmp";
    journal.Append(aside);
    JournalRecord replace;
    replace.kind = JournalRecord::Kind::Replace;
    replace.path = sim / "PILOTS\\pilot.mdl";
    replace.aside = aside.path;
    replace.temporary = sim / "PILOTS\\mir0002.tmp";
    journal.Append(replace);
    JournalRecord done;
    done.kind = JournalRecord::Kind::Done;
    journal.Append(done);
  }
  { FileTransaction next(sim / "mrlaunch.jnl"); }
  EXPECT_EQ(testing::TreeWithBytes(sim / "PILOTS"), (std::vector<std::string>{"pilot.mdl", "the add-on's pilot"}));
  EXPECT_FALSE(FileExists(sim / "mrlaunch.jnl"));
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

#include "commands/InstallCommand.h"

#include <cstdint>
#include <vector>

#include "commands/CopyFileList.h"
#include "commands/LibraryRegistration.h"
#include "commands/RunRecovery.h"
#include "commands/SeasonCommand.h"
#include "commands/TakenBack.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/PatchFile.h"
#include "install/PreCheck.h"
#include "install/RecordPaths.h"
#include "library/LibraryCodec.h"
#include "library/LibraryGuard.h"
#include "library/SceneryLibraryFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "seasons/Seasons.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

constexpr const char* kPatchFile = "mun_ptc.bin";
constexpr const char* kLauncher = "mrlaunch.exe";

// The size the question names, in millions of bytes: the add-on's size as
// the disc was made, whatever the files on it take now.
constexpr const char* kStatedMegabytes = "65";

constexpr unsigned kRefusal = BoxStyle::Critical | BoxStyle::Ok;

// One list of the install's copy: its files, the folder they come from and
// the one they go to.
struct CopyRow {
  const FileList& list;
  std::string source;
  std::string target;
};

// The seven lists every install copies, in their order; the season's
// textures follow them into d's TEXTURE folder. What a copy finds in its
// target's place is the add-on's own only when the record of the install
// says so and its bytes are the ones placed; anything else is the user's,
// and is kept.
std::vector<CopyRow> InstallLists(const SharedState& state, const std::string& d) {
  const FileLists& lists = state.Files;
  const std::string& source = state.SourceDir;
  const std::string& sim = state.SimDir;
  return {
      {lists.SceneryList, JoinPath(source, "SCENERY"), JoinPath(d, "SCENERY")},
      {lists.TextureList, JoinPath(source, "TEXTURE"), JoinPath(d, "TEXTURE")},
      {lists.ModList, JoinPath(source, "MOD"), JoinPath(sim, simulator::kPilots)},
      {lists.VidList, JoinPath(source, "VID"), JoinPath(sim, simulator::kVideos)},
      {lists.AdvList, JoinPath(source, "ADV"), JoinPath(sim, simulator::kAdventures)},
      {lists.WavList, JoinPath(source, "WAV_WPP"), JoinPath(sim, simulator::kAdventureSounds)},
      {lists.BglList, JoinPath(source, "SC_BGL"), d},
  };
}

bool InstallationRecorded() {
  std::string installedTo;
  return RegReadString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, installedTo);
}

// The launcher's language files on the disc, by their names.
std::vector<std::string> LanguageFileNames(const SharedState& state) {
  std::vector<std::string> names;
  for (const char* code : kLanguageCodes) {
    const std::string name = std::string("mrlaunch.") + code;
    if (IsPlainFile(JoinPath(state.SourceDir, name))) names.push_back(name);
  }
  return names;
}

// Every file the install will write, in the order it writes them.
std::vector<PlannedFile> PlannedFiles(const SharedState& state, int16_t season) {
  std::vector<PlannedFile> files;
  for (const CopyRow& row : InstallLists(state, state.InstallDir)) {
    for (const std::string& name : row.list) files.push_back({JoinPath(row.target, name), true});
  }
  for (const std::string& name : state.Files.ByIndex(season)) {
    files.push_back({JoinPath(JoinPath(state.InstallDir, "TEXTURE"), name), true});
  }
  files.push_back({JoinPath(state.SimDir, simulator::kPatchTarget), false});
  files.push_back({state.WorldVisPath, false});
  files.push_back({JoinPath(state.ProgramPlace, kLauncher), false});
  for (const std::string& name : LanguageFileNames(state)) files.push_back({JoinPath(state.ProgramPlace, name), false});
  return files;
}

// What the installed files take, in KiB as the list of installed programs
// shows it: every file of the install's lists and of the season, where it
// was copied to.
uint32_t InstalledKibibytes(const SharedState& state, int16_t season) {
  std::vector<CopyRow> rows = InstallLists(state, state.InstallDir);
  rows.push_back({state.Files.ByIndex(season), std::string(), JoinPath(state.InstallDir, "TEXTURE")});
  uint64_t bytes = 0;
  for (const CopyRow& row : rows) {
    for (const std::string& name : row.list) bytes += FileSizeOf(JoinPath(row.target, name));
  }
  return static_cast<uint32_t>((bytes + 1023) / 1024);
}

// The uninstall entry starts the launcher that the install keeps in the
// program's own place, so that the add-on can be removed without the disc;
// it reads its language files from there. Its path is quoted: unquoted, a
// folder with blanks ("C:\Program Files\...") would make the system try
// "C:\Program.exe" first, with the uninstaller's rights.
std::string UninstallCommandLine(const std::string& place) {
  return "\"" + JoinPath(place, kLauncher) + "\" /UNINSTALL /INSTALLDIR" + WithTrailingBackslash(place);
}

// Writes every value, then reports the ones that did not take: without
// "InstalledTo" the next start would offer the install again over the
// files already in place, so a refused write must not pass for success.
void RecordInstallation(const SharedState& state, int16_t season, const CalendarDate& today) {
  const struct {
    const char* key;
    const char* name;
    std::string text;
  } values[] = {
      {registry::kProductKey, registry::kInstalledTo, state.InstallDir},
      {registry::kProductKey, registry::kFs6InstalledTo, state.SimDir},
      {registry::kProductKey, registry::kSeason, std::to_string(season)},
      {registry::kProductKey, registry::kDate, ShortDateText(today)},
      {registry::kProductKey, registry::kVersion, registry::kVersionText},
      {registry::kProductKey, registry::kInstalledFrom, state.SourceDir},
      {registry::kProductKey, registry::kLanguage, std::to_string(state.Lang.CurrentLanguage)},
      {registry::kUninstallKey, registry::kDisplayName, registry::kDisplayNameText},
      {registry::kUninstallKey, registry::kUninstallString, UninstallCommandLine(state.ProgramPlace)},
      // What the list of installed programs shows of a finished product.
      {registry::kUninstallKey, registry::kDisplayVersion, registry::kDisplayVersionText},
      {registry::kUninstallKey, registry::kPublisher, registry::kPublisherText},
      {registry::kUninstallKey, registry::kInstallLocation, state.InstallDir},
      {registry::kUninstallKey, registry::kDisplayIcon, JoinPath(state.ProgramPlace, kLauncher)},
  };
  const struct {
    const char* name;
    uint32_t number;
  } numbers[] = {
      {registry::kEstimatedSize, InstalledKibibytes(state, season)},
      // There is nothing to modify or repair: a reinstall from the disc
      // does both.
      {registry::kNoModify, 1},
      {registry::kNoRepair, 1},
  };
  std::string refused;
  auto refuse = [&refused](const char* key, const char* name) {
    refused += std::string(refused.empty() ? "" : ", ") + "HKEY_LOCAL_MACHINE\\" + key + "\\" + name;
  };
  for (const auto& value : values) {
    if (!RegWriteString(LocalMachine(), value.key, value.name, value.text)) refuse(value.key, value.name);
    RunStepDone("registry value", value.name);
  }
  for (const auto& number : numbers) {
    if (!RegWriteNumber(LocalMachine(), registry::kUninstallKey, number.name, number.number)) {
      refuse(registry::kUninstallKey, number.name);
    }
  }
  if (!refused.empty()) {
    throw Failure(ErrorCode::PermissionDenied, "recording the installation in the registry: " + refused);
  }
}

// The launcher and its language files, kept in the program's place for
// the uninstall.
void KeepLauncher(SharedState& state, FileTransaction& transaction) {
  auto none = [](uint64_t) {};
  transaction.CopyInPlace(ThisProgramPath(), JoinPath(state.ProgramPlace, kLauncher), none,
                          Replaced::Discarded);
  for (const std::string& name : LanguageFileNames(state)) {
    transaction.CopyInPlace(JoinPath(state.SourceDir, name), JoinPath(state.ProgramPlace, name), none,
                            Replaced::Discarded);
  }
}

// The library is changed in memory and goes in as one more file of the
// run: its old bytes stay aside until the run is done. Each step that can
// fail is under the disk error dialog; an answer that gives up leaves as
// the failure, which the run takes back.
void RegisterInLibrary(SharedState& state, MainView& view, FileTransaction& transaction) {
  if (!AddAddOnArea(state, view)) return;
  const std::string bytes = LayOutSceneryLibrary(state.SceneryLibrary);
  transaction.NoteArea(state.NewLibraryEntry.Title);
  RunGuardedStep(view, [&] { transaction.StageBytes(state.WorldVisPath, bytes); });
  RunGuardedStep(view, [&] { transaction.Commit(); });
}

// The season is taken once, from the date the install began: the textures
// copied, the recorded season and the report must name the same one even
// when the install runs past midnight into another season. Every change
// goes through one transaction: a failure takes all of it back and leaves
// as a failure naming the step; Cancel takes it back and returns false.
bool Install(SharedState& state, MainView& view, const std::string& title, const CalendarDate& today) {
  const Languages& lang = state.Lang;
  const int16_t season = SeasonOf(today);
  const InstalledRecord installed = ReadInstalledRecord(state.ProgramPlace);
  const RunStart start{state.ProgramPlace, "install", {state.SimDir, state.InstallDir, std::string()},
                       state.Lang.CurrentLanguage, installed.Empty() && InstallationRecorded()};
  FileTransaction transaction(start, installed);
  try {
    InstallFiles(state, view, transaction, state.InstallDir, season);
    AtStep("keeping the launcher for the uninstall in " + state.ProgramPlace,
           [&] { KeepLauncher(state, transaction); });
    AtStep("registering the add-on's area in the scenery library " + state.WorldVisPath,
           [&] { RegisterInLibrary(state, view, transaction); });
    transaction.SaveRegistryKey(registry::kProductKey);
    transaction.SaveRegistryKey(registry::kUninstallKey);
    RecordInstallation(state, season, today);
    InstalledRecord after;
    transaction.Finish(after);
  } catch (const CopyCancelled&) {
    TakeBackAfterCancel(state, view, transaction, Run::Install);
    return false;
  } catch (const Failure& failure) {
    TakeBackAndThrow(state, transaction, failure, Run::Install);
  }
  const std::string& seasonName = state.SeasonNames[static_cast<size_t>(season)];
  view.ShowMessage(lang.Message(msg::Installed) + " " + state.InstallDir + "\r\n" +
                       lang.Message(msg::InstalledSeason) + " : " + seasonName,
                   BoxStyle::Ok, title);
  state.IsInstalled = true;
  return true;
}

// Told before anything changes; each text says that nothing has changed
// yet. A file held by another program can be let go: the user is asked to
// close it and try again.
bool NothingInTheWay(SharedState& state, MainView& view, const std::string& title, int16_t season) {
  const Languages& lang = state.Lang;
  for (;;) {
    HeldFolders folders({state.SimDir, state.InstallDir, state.ProgramPlace});
    const Trouble trouble = FindTrouble(folders, PlannedFiles(state, season));
    switch (trouble.kind) {
      case Trouble::Kind::None:
        return true;
      case Trouble::Kind::InUse:
      case Trouble::Kind::Denied: {
        const int text = trouble.kind == Trouble::Kind::InUse ? msg::FileInUse : msg::FileLocked;
        const int answer = view.ShowMessage(FillIn(lang.Message(text), {trouble.path}),
                                            BoxStyle::RetryCancel | BoxStyle::Exclamation, title);
        if (answer == Answer::Retry) continue;
        return false;
      }
      case Trouble::Kind::Link:
        view.ShowMessage(FillIn(lang.Message(msg::NoLinks), {trouble.path}), kRefusal, title);
        return false;
      case Trouble::Kind::NameTooLong:
        view.ShowMessage(FillIn(lang.Message(msg::KeptNameTooLong), {trouble.path}), kRefusal, title);
        return false;
    }
  }
}

// The folders the install writes into must be full paths on a drive that
// the record can hold, and the add-on can be installed only where the
// record of an earlier install says it is. Both are taken in the one form
// the record holds ("C:/FS6/" and "C:\FS6\\" are "C:\FS6"), which every
// later path and record is made of.
bool PlaceIsFit(SharedState& state, MainView& view, const std::string& title) {
  const Languages& lang = state.Lang;
  const RecordRoots roots{CanonicalDrivePath(state.SimDir), CanonicalDrivePath(state.InstallDir), std::string()};
  if (!AreRecordRoots(roots)) {
    const std::string& odd = CanonicalDrivePath(state.SimDir).empty() ? state.SimDir : state.InstallDir;
    view.ShowMessage(FillIn(lang.Message(msg::NotOnADrive), {odd}), kRefusal, title);
    return false;
  }
  state.SimDir = roots.simulator;
  state.InstallDir = roots.addOn;
  PrepareLibraryEntry(state);
  const InstalledRecord installed = ReadInstalledRecord(state.ProgramPlace);
  if (!installed.Empty() && (!SamePath(installed.roots.addOn, state.InstallDir) ||
                             !SamePath(installed.roots.simulator, state.SimDir))) {
    view.ShowMessage(FillIn(lang.Message(msg::InstalledElsewhere), {installed.roots.addOn, state.InstallDir}),
                     kRefusal, title);
    return false;
  }
  return true;
}

}  // namespace

void InstallFiles(SharedState& state, MainView& view, FileTransaction& transaction, const std::string& d,
                  int16_t season) {
  // Looked for before anything is copied: a patch on the disc now must be
  // read at the end, even when the disc has gone by then.
  const bool patchOnDisc = PatchFileThere(state.SourceDir + kPatchFile);
  view.SetPointer(PointerShape::Hourglass);
  AtStep("making the add-on's folders", [&] {
    transaction.MakeFolder(d);
    transaction.MakeFolder(JoinPath(d, "SCENERY"));
    transaction.MakeFolder(JoinPath(d, "TEXTURE"));
  });
  state.Files.FilesCopied = 0;
  view.SetPointer(PointerShape::Hourglass);

  const std::vector<CopyRow> rows = InstallLists(state, d);
  view.RunWithProgress(ProgressTextsFor(state.Lang, Run::Install), [&](ProgressSink& sink) {
    uint64_t total = BytesToCopy(state.Files.ByIndex(season), JoinPath(state.SourceDir, SeasonSourceFolder(season)));
    for (const CopyRow& row : rows) total += BytesToCopy(row.list, row.source);
    CopyProgress progress(sink, total);
    // Each file goes in right after its copy: the install's result is
    // whole or nothing all the same, through the one transaction, and a
    // folder that held every staged file beside its targets would make
    // each look-up of a name in it (under Wine a read of the whole folder)
    // twice as long.
    AtStep("copying the add-on's files", [&] {
      for (const CopyRow& row : rows) {
        CopyFileList(state, row.list, row.source, row.target, transaction, progress, Replaced::ByRecord,
                     Placing::AtOnce);
      }
    });
    AtStep("copying the season's textures",
           [&] { InstallSeasonFiles(state, transaction, progress, d, season, Placing::AtOnce); });
  });
  view.SetPointer(PointerShape::Default);

  // The patched file is staged whole and goes in after the copies; no copy
  // of the old one is kept once the install is done.
  const std::string target = JoinPath(state.SimDir, simulator::kPatchTarget);
  AtStep("patching " + target, [&] {
    std::string patched;
    if (PatchedTarget(state.SourceDir + kPatchFile, target, 0, patchOnDisc, patched)) {
      transaction.StageBytes(target, patched);
    }
  });
  AtStep("putting the patched file in place", [&] { transaction.Commit(); });
}

void RunInstallCommand(SharedState& state, MainView& view, const CalendarDate& today,
                       const std::function<void()>& refresh) {
  const Languages& lang = state.Lang;
  const std::string title = lang.Message(msg::InstallTitle);
  if (state.SimDir.empty()) {
    view.ShowMessage(lang.Message(msg::NoSimulatorToInstallInto), kRefusal, title);
    view.EndProgram(kExitRefused);
  }
  if (!ListingFinds(state.WorldVisPath, ListKind::PlainFiles)) {
    view.ShowMessage(lang.Message(msg::NoSimulator) + " " + state.SimDir, kRefusal, title);
    return;
  }
  // Found out before the copy rather than at the library's write, after it.
  if (IsLibraryReadOnly(state.WorldVisPath)) {
    view.ShowMessage(FillIn(lang.Message(msg::ReadOnlyLibrary), {state.WorldVisPath}), kRefusal, title);
    return;
  }
  if (view.IsVisible(MainControl::imgNoSpace)) {
    view.ShowMessage(lang.Message(msg::NoRoom) + " " + state.InstallDir + "\r\n" + lang.Message(msg::NoRoomAdvice),
                     kRefusal, title);
    return;
  }
  if (!PlaceIsFit(state, view, title)) return;
  const std::string question = title + "  " + lang.Message(msg::InstallQuestion) + "\r\n" + state.InstallDir +
                               "\r\n" + "( " + kStatedMegabytes + lang.Message(msg::InstallQuestionSize) + " )?";
  if (view.ShowMessage(question, BoxStyle::YesNo, title) == Answer::Yes && RecoverBeforeRun(state, view, RunKind::Install) &&
      NothingInTheWay(state, view, title, SeasonOf(today))) {
    Install(state, view, title, today);
  }
  refresh();
}

}  // namespace mirel

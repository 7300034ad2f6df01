#include "commands/InstallCommand.h"

#include <cstdint>
#include <vector>

#include "commands/CopyFileList.h"
#include "commands/LibraryRegistration.h"
#include "commands/SeasonCommand.h"
#include "commands/TakenBack.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "install/MakeFolder.h"
#include "install/PatchFile.h"
#include "library/SceneryLibraryFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "seasons/Seasons.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

namespace message {
constexpr int NoLibrary = 5;
constexpr int NoRoom = 12;
constexpr int NoRoomAdvice = 13;
constexpr int Title = 14;
constexpr int Question = 15;
constexpr int QuestionSize = 16;
constexpr int Installed = 17;
constexpr int InstalledSeason = 18;
constexpr int NoSimulator = 19;
}  // namespace message

constexpr const char* kPatchFile = "mun_ptc.bin";

// The size the question names, in millions of bytes: the add-on's size as
// the disc was made, whatever the files on it take now.
constexpr const char* kStatedMegabytes = "65";

constexpr unsigned kRefusal = BoxStyle::Critical | BoxStyle::Ok;

// One list of the install's copy: its files, the folder they come from and
// the one they go to, and what becomes of the files they replace.
struct CopyRow {
  const FileList& list;
  std::string source;
  std::string target;
  Replaced replaced;
};

// The seven lists every install copies, in their order; the season's
// textures follow them into d's TEXTURE folder. A file in the simulator's
// own folders that the copy replaces is the user's and is kept, unless an
// installation is recorded: then every file of the disc's names there was
// put there by the add-on (and a user's original, if there was one, is
// kept already).
std::vector<CopyRow> InstallLists(const SharedState& state, const std::string& d, bool installationRecorded) {
  const FileLists& lists = state.Files;
  const std::string& source = state.SourceDir;
  const std::string& sim = state.SimDir;
  const Replaced users = installationRecorded ? Replaced::Discarded : Replaced::Kept;
  return {
      {lists.SceneryList, JoinPath(source, "SCENERY"), JoinPath(d, "SCENERY"), Replaced::Discarded},
      {lists.TextureList, JoinPath(source, "TEXTURE"), JoinPath(d, "TEXTURE"), Replaced::Discarded},
      {lists.ModList, JoinPath(source, "MOD"), JoinPath(sim, simulator::kPilots), users},
      {lists.VidList, JoinPath(source, "VID"), JoinPath(sim, simulator::kVideos), users},
      {lists.AdvList, JoinPath(source, "ADV"), JoinPath(sim, simulator::kAdventures), users},
      {lists.WavList, JoinPath(source, "WAV_WPP"), JoinPath(sim, simulator::kAdventureSounds), users},
      {lists.BglList, JoinPath(source, "SC_BGL"), d, Replaced::Discarded},
  };
}

bool InstallationRecorded() {
  std::string installedTo;
  return RegReadString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, installedTo);
}

// What the installed files take, in KiB as the list of installed programs
// shows it: every file of the install's lists and of the season, where it
// was copied to.
uint32_t InstalledKibibytes(const SharedState& state, int16_t season) {
  std::vector<CopyRow> rows = InstallLists(state, state.InstallDir, false);
  rows.push_back({state.Files.ByIndex(season), std::string(), JoinPath(state.InstallDir, "TEXTURE"),
                  Replaced::Discarded});
  uint64_t bytes = 0;
  for (const CopyRow& row : rows) {
    for (const std::string& name : row.list) bytes += FileSizeOf(JoinPath(row.target, name));
  }
  return static_cast<uint32_t>((bytes + 1023) / 1024);
}

// The uninstall entry starts the program from the disc. Its path is
// quoted: unquoted, a disc folder with blanks ("C:\Mirel CD\") would make
// the system try "C:\Mirel.exe" first, with the uninstaller's rights.
std::string UninstallCommandLine(const std::string& sourceDir) {
  return "\"" + sourceDir + "mrlaunch\" /UNINSTALL /INSTALLDIR" + sourceDir;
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
      {registry::kUninstallKey, registry::kUninstallString, UninstallCommandLine(state.SourceDir)},
      // What the list of installed programs shows of a finished product.
      {registry::kUninstallKey, registry::kDisplayVersion, registry::kDisplayVersionText},
      {registry::kUninstallKey, registry::kPublisher, registry::kPublisherText},
      {registry::kUninstallKey, registry::kInstallLocation, state.InstallDir},
      // The list of installed programs shows the disc's program's icon.
      {registry::kUninstallKey, registry::kDisplayIcon, state.SourceDir + "mrlaunch.exe"},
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

// The season is taken once, from the date the install began: the textures
// copied, the recorded season and the report must name the same one even
// when the install runs past midnight into another season. Every change
// goes through one transaction: a failure takes all of it back and leaves
// as a failure naming the step; Cancel takes it back and returns false.
bool Install(SharedState& state, MainView& view, const std::string& title, const CalendarDate& today) {
  const Languages& lang = state.Lang;
  const int16_t season = SeasonOf(today);
  FileTransaction transaction(JournalPath(state));
  try {
    InstallFiles(state, view, transaction, state.InstallDir, season);
    AtStep("registering the add-on's area in the scenery library " + state.WorldVisPath, [&] {
      transaction.SaveFile(state.WorldVisPath);
      RegisterAddOnArea(state, view);
    });
    transaction.SaveRegistryKey(registry::kProductKey);
    transaction.SaveRegistryKey(registry::kUninstallKey);
    RecordInstallation(state, season, today);
    transaction.Finish();
  } catch (const CopyCancelled&) {
    transaction.RollBack();
    view.SetPointer(PointerShape::Default);
    ReportStopped(lang, view, StoppableWork::Install);
    return false;
  } catch (const Failure& failure) {
    TakeBackAndThrow(transaction, failure, "install");
  }
  const std::string& seasonName = state.SeasonNames[static_cast<size_t>(season)];
  view.ShowMessage(lang.Message(message::Installed) + " " + state.InstallDir + "\r\n" +
                       lang.Message(message::InstalledSeason) + " : " + seasonName,
                   BoxStyle::Ok, title);
  state.IsInstalled = true;
  return true;
}

}  // namespace

void InstallFiles(SharedState& state, MainView& view, FileTransaction& transaction, const std::string& d,
                  int16_t season) {
  view.SetPointer(PointerShape::Hourglass);
  AtStep("making the add-on's folders", [&] {
    transaction.MakeFolder(d);
    transaction.MakeFolder(JoinPath(d, "SCENERY"));
    transaction.MakeFolder(JoinPath(d, "TEXTURE"));
  });
  state.Files.FilesCopied = 0;
  view.SetPointer(PointerShape::Hourglass);

  const std::vector<CopyRow> rows = InstallLists(state, d, InstallationRecorded());
  view.RunWithProgress(ProgressTextsFor(state.Lang, StoppableWork::Install), [&](ProgressSink& sink) {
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
        CopyFileList(state, row.list, row.source, row.target, transaction, progress, row.replaced,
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
    if (PatchedTarget(state.SourceDir + kPatchFile, target, 0, patched)) {
      transaction.StageBytes(target, patched, Replaced::Discarded);
    }
  });
  AtStep("putting the patched file in place", [&] { transaction.Commit(); });
}

void RunInstallCommand(SharedState& state, MainView& view, const CalendarDate& today,
                       const std::function<void()>& refresh) {
  const Languages& lang = state.Lang;
  const std::string title = lang.Message(message::Title);
  if (state.SimDir.empty()) {
    view.ShowMessage(lang.Message(message::NoSimulator), kRefusal, title);
    view.EndProgram();
  }
  if (!ListingFinds(state.WorldVisPath, ListKind::PlainFiles)) {
    view.ShowMessage(lang.Message(message::NoLibrary) + " " + state.SimDir, kRefusal, title);
    return;
  }
  // Found out before the copy rather than at the library's write, after it.
  if (IsLibraryReadOnly(state.WorldVisPath)) {
    view.ShowMessage("The scenery library " + state.WorldVisPath +
                         " is read-only, so the add-on's area cannot be added to it. Clear its read-only "
                         "attribute and install again.",
                     kRefusal, title);
    return;
  }
  if (view.IsVisible(MainControl::imgNoSpace)) {
    view.ShowMessage(lang.Message(message::NoRoom) + " " + state.InstallDir + "\r\n" +
                         lang.Message(message::NoRoomAdvice),
                     kRefusal, title);
    return;
  }
  const std::string question = title + "  " + lang.Message(message::Question) + "\r\n" + state.InstallDir +
                               "\r\n" + "( " + kStatedMegabytes + lang.Message(message::QuestionSize) + " )?";
  if (view.ShowMessage(question, BoxStyle::YesNo, title) == Answer::Yes) Install(state, view, title, today);
  refresh();
}

}  // namespace mirel

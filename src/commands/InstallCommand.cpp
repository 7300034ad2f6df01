#include "commands/InstallCommand.h"

#include <cstdint>
#include <vector>

#include "commands/CopyFileList.h"
#include "commands/LibraryRegistration.h"
#include "commands/SeasonCommand.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "install/MakeFolder.h"
#include "install/PatchFile.h"
#include "library/SceneryLibraryFile.h"
#include "platform/Clock.h"
#include "platform/CurrentDirectory.h"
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
// the one they go to (both with a trailing backslash).
struct CopyRow {
  const FileList& list;
  std::string source;
  std::string target;
};

// The seven lists every install copies, in their order; the season's
// textures follow them into d's TEXTURE folder.
std::vector<CopyRow> InstallLists(const SharedState& state, const std::string& d) {
  const FileLists& lists = state.Files;
  const std::string& source = state.SourceDir;
  const std::string sim = state.SimDir + "\\";
  return {
      {lists.SceneryList, source + "SCENERY\\", d + "\\SCENERY\\"},
      {lists.TextureList, source + "TEXTURE\\", d + "\\TEXTURE\\"},
      {lists.ModList, source + "MOD\\", sim + simulator::kPilots + "\\"},
      {lists.VidList, source + "VID\\", sim + simulator::kVideos + "\\"},
      {lists.AdvList, source + "ADV\\", sim + simulator::kAdventures + "\\"},
      {lists.WavList, source + "WAV_WPP\\", sim + simulator::kAdventureSounds + "\\"},
      {lists.BglList, source + "SC_BGL\\", d + "\\"},
  };
}

// What the installed files take, in KiB as the list of installed programs
// shows it: every file of the install's lists and of the season, where it
// was copied to.
uint32_t InstalledKibibytes(const SharedState& state, int16_t season) {
  std::vector<CopyRow> rows = InstallLists(state, state.InstallDir);
  rows.push_back({state.Files.ByIndex(season), std::string(), state.InstallDir + "\\TEXTURE\\"});
  uint64_t bytes = 0;
  for (const CopyRow& row : rows) {
    for (const std::string& name : row.list) bytes += FileSizeOf(row.target + name);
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
// when the install runs past midnight into another season.
void Install(SharedState& state, MainView& view, const std::string& title, const CalendarDate& today) {
  const Languages& lang = state.Lang;
  const int16_t season = SeasonOf(today);
  InstallFiles(state, view, state.InstallDir, season);
  RegisterAddOnArea(state, view);
  RecordInstallation(state, season, today);
  const std::string& seasonName = state.SeasonNames[static_cast<size_t>(season)];
  view.ShowMessage(lang.Message(message::Installed) + " " + state.InstallDir + "\r" +
                       lang.Message(message::InstalledSeason) + " : " + seasonName,
                   BoxStyle::Ok, title);
  state.IsInstalled = true;
}

}  // namespace

void InstallFiles(SharedState& state, MainView& view, const std::string& d, int16_t season) {
  view.SetPointer(PointerShape::Hourglass);
  MakeFolder(d);
  MakeFolder(d + "\\SCENERY");
  MakeFolder(d + "\\TEXTURE");
  state.Files.FilesCopied = 0;
  view.SetPointer(PointerShape::Hourglass);

  for (const CopyRow& row : InstallLists(state, d)) CopyFileList(state, view, row.list, row.source, row.target);
  InstallSeasonFiles(state, view, d, season);
  view.SetPointer(PointerShape::Default);

  // The patch target is named relative to the simulator's folder.
  ChangeToDirectory(state.SimDir);
  ApplyPatchFile(state.SourceDir + kPatchFile, simulator::kPatchTarget, 0);
  ChangeToDirectory(state.SourceDir);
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
    view.ShowMessage(lang.Message(message::NoRoom) + " " + state.InstallDir + "\r" +
                         lang.Message(message::NoRoomAdvice),
                     kRefusal, title);
    return;
  }
  const std::string question = title + "  " + lang.Message(message::Question) + "\r" + state.InstallDir +
                               "\r" + "( " + kStatedMegabytes + lang.Message(message::QuestionSize) + " )?";
  if (view.ShowMessage(question, BoxStyle::YesNo, title) == Answer::Yes) Install(state, view, title, today);
  refresh();
}

}  // namespace mirel

#include "commands/UninstallCommand.h"

#include <algorithm>
#include <vector>

#include "commands/LibraryRegistration.h"
#include "commands/RunRecovery.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/AddOnFolder.h"
#include "install/EarlierInstall.h"
#include "install/FileTransaction.h"
#include "install/PreCheck.h"
#include "install/RemoveByRecord.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

constexpr size_t kMostLines = 8;

// A key that is already gone (a second run) is no failure; one that stays
// is, so that the report of a finished uninstall is never shown over a
// half-done one.
void RemoveKey(const char* keyPath) {
  if (RegDeleteKeyTree(LocalMachine(), keyPath) || !RegKeyExists(LocalMachine(), keyPath)) return;
  throw Failure(ErrorCode::PermissionDenied, std::string("removing the registry key HKEY_LOCAL_MACHINE\\") + keyPath);
}

// A line for each thing left in place, a path named once, and a long tale
// cut so that the box still fits on the screen.
class Lines {
 public:
  explicit Lines(const Languages& lang) : lang_(lang) {}
  void Add(int message, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      if (std::find(told_.begin(), told_.end(), path) != told_.end()) continue;
      told_.push_back(path);
      if (told_.size() <= kMostLines) text_ += "\r\n" + FillIn(lang_.Message(message), {path});
    }
  }
  void AddLine(const std::string& line) { text_ += "\r\n" + line; }
  std::string Text() const {
    if (told_.size() <= kMostLines) return text_;
    return text_ + "\r\n" + FillIn(lang_.Message(msg::MoreLeft), {std::to_string(told_.size() - kMostLines)});
  }

 private:
  const Languages& lang_;
  std::vector<std::string> told_;
  std::string text_;
};

std::string HeldReport(const Languages& lang, const RemovalReport& removal) {
  std::string text = lang.Message(msg::UninstallHeld);
  for (const std::string& path : removal.inUse) text += "\r\n" + path;
  return text + "\r\n" + lang.Message(msg::CloseAndUninstallAgain);
}

std::string FinalReport(const Languages& lang, const RemovalReport& removal, bool areaLeft,
                        const std::string& worldVis) {
  Lines lines(lang);
  lines.Add(msg::UninstallKeptChanged, removal.changed);
  lines.Add(msg::UninstallKeptLink, removal.links);
  lines.Add(msg::LeftKeptAside, removal.keptAside);
  lines.Add(msg::UninstallKeptFolderLink, removal.folderLinks);
  lines.Add(msg::UninstallKeptHolds, removal.holdsOthers);
  lines.Add(msg::RecordRefused, removal.refused);
  if (areaLeft) lines.Add(msg::UninstallAreaLeft, {worldVis});
  // What stays on purpose, so that nobody takes it for something left.
  lines.AddLine(lang.Message(msg::StaysPatched));
  lines.AddLine(lang.Message(msg::StaysOff));
  return lang.Message(msg::Uninstalled) + lines.Text();
}

// The record of the install; one made from the disc's names for an
// install of the release that kept none (written first, so that a second
// run after a stop goes by the same record). False, having said why, when
// there is nothing to go by or a file of such an install is held.
struct LinksFound {
  std::vector<std::string> files;
  std::vector<std::string> folders;
};

bool RecordOfInstall(SharedState& state, MainView& view, InstalledRecord& installed, LinksFound& links) {
  const Languages& lang = state.Lang;
  const std::string title = lang.Message(msg::Uninstall);
  installed = ReadInstalledRecord(state.ProgramPlace);
  if (!installed.Empty()) return true;
  if (!ListsNameAnything(state.Files)) {
    view.ShowMessage(lang.Message(msg::UninstallNeedsDisc), BoxStyle::Critical | BoxStyle::Ok, title);
    return false;
  }
  EarlierInstall earlier = RecordOfEarlierInstall(
      {state.SimDir, NormaliseFolderPath(state.InstallDir), state.ProgramPlace}, state.Files,
      state.NewLibraryEntry.Title);
  if (!earlier.held.empty()) {
    RemovalReport held;
    held.inUse = earlier.held;
    view.ShowMessage(HeldReport(lang, held), BoxStyle::Exclamation | BoxStyle::Ok, title);
    view.EndProgram(kExitFailed);
  }
  installed = earlier.record;
  links = {earlier.fileLinks, earlier.folderLinks};
  WriteRecordFile(state.ProgramPlace, kInstalledFileName, RecordDocument::Installed, installed.ToRecords());
  return true;
}

// The files the uninstall will change or delete, and the library, looked
// at before anything is removed: one that another program holds is named,
// with Retry and Cancel, while nothing has changed yet.
bool NothingInTheWay(SharedState& state, MainView& view, const InstalledRecord& installed) {
  const Languages& lang = state.Lang;
  std::vector<PlannedFile> files;
  for (const PlacedFile& placed : installed.Placed()) files.push_back({placed.path, false});
  for (const KeptOriginal& kept : installed.Kept()) files.push_back({kept.aside, false});
  files.push_back({JoinPath(installed.roots.simulator, simulator::kSceneryLibrary), false});
  for (;;) {
    HeldFolders folders({installed.roots.simulator, installed.roots.addOn, state.ProgramPlace});
    Trouble trouble;
    try {
      trouble = FindTrouble(folders, files, TroubleLook::HeldOnly);
    } catch (const Failure&) {
      // What cannot be looked at is left to the removal, which names it.
      return true;
    }
    if (trouble.kind != Trouble::Kind::InUse && trouble.kind != Trouble::Kind::Denied) return true;
    const int text = trouble.kind == Trouble::Kind::InUse ? msg::UninstallFileInUse : msg::FileLocked;
    if (view.ShowMessage(FillIn(lang.Message(text), {trouble.path}), BoxStyle::RetryCancel | BoxStyle::Exclamation,
                         lang.Message(msg::Uninstall)) != Answer::Retry) {
      return false;
    }
  }
}

Record BeginOf(const SharedState& state, const InstalledRecord& installed) {
  Record begin;
  begin.kind = RecordKind::Begin;
  begin.word = "uninstall";
  begin.path = installed.roots.simulator;
  begin.aside = installed.roots.addOn;
  begin.size = static_cast<uint64_t>(state.Lang.CurrentLanguage);
  return begin;
}

}  // namespace

bool UninstallScenery(SharedState& state, MainView& view) {
  const Languages& lang = state.Lang;
  const std::string title = lang.Message(msg::Uninstall);
  constexpr unsigned kRefusal = BoxStyle::Critical | BoxStyle::Ok;
  if (!IsAddOnFolder(state.InstallDir)) {
    view.ShowMessage(FillIn(lang.Message(msg::UninstallRefused), {state.InstallDir}), kRefusal, title);
    return false;
  }
  if (view.ShowMessage(title + " ?", BoxStyle::YesNo | BoxStyle::SecondIsDefault, title) != Answer::Yes) return false;
  if (!RecoverBeforeRun(state, view, RunKind::Uninstall)) return false;
  InstalledRecord installed;
  LinksFound links;
  if (!RecordOfInstall(state, view, installed, links)) return false;
  if (!NothingInTheWay(state, view, installed)) return false;

  view.SetPointer(PointerShape::Hourglass);
  JournalWriter journal(state.ProgramPlace, BeginOf(state, installed));
  RemovalReport removal = RemoveInstalledFiles(installed, state.ProgramPlace, journal);
  removal.links.insert(removal.links.end(), links.files.begin(), links.files.end());
  removal.folderLinks.insert(removal.folderLinks.end(), links.folders.begin(), links.folders.end());
  if (!removal.Finished()) {
    // The library, the keys and the list's entry stay: the add-on still
    // counts as installed, and a second uninstall finds what is left in
    // the record.
    WriteRecordFile(state.ProgramPlace, kInstalledFileName, RecordDocument::Installed, installed.ToRecords());
    journal.Remove();
    view.SetPointer(PointerShape::Default);
    view.ShowMessage(HeldReport(lang, removal), BoxStyle::Exclamation | BoxStyle::Ok, title);
    view.EndProgram(kExitFailed);
  }
  PrepareLibraryEntry(state);
  const bool areaLeft = !RemoveAddOnArea(state, view);
  RemoveKey(registry::kUninstallKey);
  RunStepDone("uninstall entry removed", registry::kUninstallKey);
  RemoveKey(registry::kProductKey);
  RunStepDone("product key removed", registry::kProductKey);
  journal.Close();
  RemoveProgramPlace(state.ProgramPlace, state.KeptLauncherRuns);

  view.ShowMessage(FinalReport(lang, removal, areaLeft, state.WorldVisPath), BoxStyle::Ok, title);
  view.SetPointer(PointerShape::Default);
  view.EndProgram(kExitDone);
  return true;  // not reached: GCC does not see through a virtual [[noreturn]]
}

}  // namespace mirel

#include "commands/UninstallCommand.h"

#include <algorithm>
#include <vector>

#include "commands/LibraryRegistration.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "install/AddOnFolder.h"
#include "install/KeptFiles.h"
#include "install/RemoveFiles.h"
#include "platform/Links.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

// Only the files that bear the names of the disc's files for each folder
// are deleted: whatever else lies there the user put there, and it stays,
// with the folder that holds it.
void RemoveInstallFolder(const std::string& installDir, const FileLists& files, KeptEntries& kept) {
  const std::string scenery = JoinPath(installDir, "SCENERY");
  const std::string texture = JoinPath(installDir, "TEXTURE");
  DeleteListedFiles(scenery, files.SceneryList, kept);
  for (const FileList* list :
       {&files.TextureList, &files.WinterList, &files.SpringList, &files.SummerList, &files.FallList}) {
    DeleteListedFiles(texture, *list, kept);
  }
  DeleteListedFiles(installDir, files.BglList, kept);
  // An add-on's folder that is a link leads to a folder of the user's,
  // which held their own things before the install put the add-on's files
  // in it: the files are taken out again, but the folder, its SCENERY and
  // TEXTURE and the link stay, since nothing tells whether the install made
  // them, and under Wine their removal would go through the link.
  if (IsLink(installDir)) {
    kept.push_back({installDir, KeptBecause::FolderLink});
    return;
  }
  RemoveFolderIfEmpty(scenery, kept);
  RemoveFolderIfEmpty(texture, kept);
  RemoveFolderIfEmpty(installDir, kept);
}

// The add-on's files go by the disc's names; where the install kept the
// user's own file of a name, that file takes its place again, under its
// own name and letter case.
void RemoveSimulatorFiles(const std::string& simDir, const FileLists& files) {
  const struct {
    const char* folder;
    const FileList& list;
  } placed[] = {
      {simulator::kPilots, files.ModList},
      {simulator::kVideos, files.VidList},
      {simulator::kAdventures, files.AdvList},
      // The install copies the sounds into ADV\WAV; left there, they would
      // be the only trace of the add-on in the simulator.
      {simulator::kAdventureSounds, files.WavList},
  };
  for (const auto& p : placed) {
    const std::string folder = WithTrailingBackslash(JoinPath(simDir, p.folder));
    DeleteListedFiles(folder, p.list);
    PutBackKeptFiles(folder, p.list);
  }
}

// A key that is already gone (a second run) is no failure; one that stays
// is, so that the report of a finished uninstall is never shown over a
// half-done one.
void RemoveKey(const char* keyPath) {
  if (RegDeleteKeyTree(LocalMachine(), keyPath) || !RegKeyExists(LocalMachine(), keyPath)) return;
  throw Failure(ErrorCode::PermissionDenied,
                std::string("removing the registry key HKEY_LOCAL_MACHINE\\") + keyPath);
}

std::string KeptLine(const KeptEntry& entry) {
  switch (entry.why) {
    case KeptBecause::FileLink:
      return entry.path + " is a link: neither it nor the file it leads to was deleted.";
    case KeptBecause::FolderLink:
      return entry.path +
             " is a link to a folder: the add-on's files in it were deleted, the folder and the link are kept.";
    case KeptBecause::HoldsOthers:
      break;
  }
  return entry.path + " is kept: it still holds what the install did not put there.";
}

// Message 32 as it stands, then a line for each thing left in place; a
// name noted twice (in two lists) is told once, and a long tale is cut so
// that the box still fits on the screen.
std::string FinalReport(const std::string& removed, const KeptEntries& kept) {
  constexpr size_t kMostLines = 8;
  std::string report = removed;
  std::vector<std::string> told;
  for (const KeptEntry& entry : kept) {
    if (std::find(told.begin(), told.end(), entry.path) != told.end()) continue;
    told.push_back(entry.path);
    if (told.size() <= kMostLines) report += "\r\n" + KeptLine(entry);
  }
  if (told.size() > kMostLines) {
    report += "\r\n... and " + std::to_string(told.size() - kMostLines) + " more left in place.";
  }
  return report;
}

std::string RefusalText(const std::string& installDir) {
  return "Scenery Mirel cannot be uninstalled: the registry records its folder as \"" + installDir +
         "\", which is not a folder the install makes (a full path ending in \\" + simulator::kAddOnFolder +
         "). Nothing has been removed.";
}

}  // namespace

bool UninstallScenery(SharedState& state, MainView& view) {
  const std::string title = state.Lang.Message(27);
  // Every pattern below lies inside InstallDir: from an empty or foreign
  // value they would empty a drive's root or the simulator's own folders.
  if (!IsAddOnFolder(state.InstallDir)) {
    view.ShowMessage(RefusalText(state.InstallDir), BoxStyle::Critical | BoxStyle::Ok, title);
    return false;
  }
  if (view.ShowMessage(title + " ?", BoxStyle::YesNo, title) != Answer::Yes) return false;

  view.SetPointer(PointerShape::Hourglass);
  KeptEntries kept;
  RemoveInstallFolder(NormaliseFolderPath(state.InstallDir), state.Files, kept);
  RemoveSimulatorFiles(state.SimDir, state.Files);
  RemoveAddOnArea(state, view);
  RemoveKey(registry::kUninstallKey);
  RemoveKey(registry::kProductKey);

  view.ShowMessage(FinalReport(state.Lang.Message(32), kept), BoxStyle::Ok, title);
  view.SetPointer(PointerShape::Default);
  view.EndProgram();
  return true;  // not reached: GCC does not see through a virtual [[noreturn]]
}

}  // namespace mirel

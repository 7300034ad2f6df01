#include "commands/UninstallCommand.h"

#include "commands/LibraryRegistration.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "install/AddOnFolder.h"
#include "install/KeptFiles.h"
#include "install/RemoveFiles.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

void RemoveInstallFolder(const std::string& installDir) {
  DeleteFileIfPresent(installDir + "\\SCENERY\\*.*");
  DeleteFileIfPresent(installDir + "\\TEXTURE\\*.*");
  DeleteFileIfPresent(installDir + "\\*.*");
  RemoveFolderIfEmpty(installDir + "\\SCENERY");
  RemoveFolderIfEmpty(installDir + "\\TEXTURE");
  RemoveFolderIfEmpty(installDir);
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
  RemoveInstallFolder(state.InstallDir);
  RemoveSimulatorFiles(state.SimDir, state.Files);
  RemoveAddOnArea(state, view);
  RemoveKey(registry::kUninstallKey);
  RemoveKey(registry::kProductKey);

  view.ShowMessage(state.Lang.Message(32), BoxStyle::Ok, title);
  view.SetPointer(PointerShape::Default);
  view.EndProgram();
  return true;  // not reached: GCC does not see through a virtual [[noreturn]]
}

}  // namespace mirel

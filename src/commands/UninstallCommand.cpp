#include "commands/UninstallCommand.h"

#include "commands/LibraryRegistration.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "install/AddOnFolder.h"
#include "install/RemoveFiles.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

void RemoveInstallFolder(const std::string& installDir) {
  DeleteFileIfPresent(JoinPath(installDir, "SCENERY\\*.*"));
  DeleteFileIfPresent(JoinPath(installDir, "TEXTURE\\*.*"));
  DeleteFileIfPresent(JoinPath(installDir, "*.*"));
  RemoveFolderIfEmpty(JoinPath(installDir, "SCENERY"));
  RemoveFolderIfEmpty(JoinPath(installDir, "TEXTURE"));
  RemoveFolderIfEmpty(installDir);
}

void RemoveSimulatorFiles(const std::string& simDir, const FileLists& files) {
  DeleteListedFiles(simDir + "\\" + simulator::kPilots + "\\", files.ModList);
  DeleteListedFiles(simDir + "\\" + simulator::kVideos + "\\", files.VidList);
  DeleteListedFiles(simDir + "\\" + simulator::kAdventures + "\\", files.AdvList);
  // The install copies the sounds into ADV\WAV; left there, they would be
  // the only trace of the add-on in the simulator.
  DeleteListedFiles(simDir + "\\" + simulator::kAdventureSounds + "\\", files.WavList);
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
  RemoveInstallFolder(NormaliseFolderPath(state.InstallDir));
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

#include "commands/UninstallCommand.h"

#include "commands/LibraryRegistration.h"
#include "common/MessageStyle.h"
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

void RemoveSimulatorFiles(const std::string& simDir, const FileLists& files) {
  DeleteListedFiles(simDir + "\\" + simulator::kPilots + "\\", files.ModList);
  DeleteListedFiles(simDir + "\\" + simulator::kVideos + "\\", files.VidList);
  DeleteListedFiles(simDir + "\\" + simulator::kAdventures + "\\", files.AdvList);
  // The install copies the sounds into ADV\WAV; left there, they would be
  // the only trace of the add-on in the simulator.
  DeleteListedFiles(simDir + "\\" + simulator::kAdventureSounds + "\\", files.WavList);
}

}  // namespace

bool UninstallScenery(SharedState& state, MainView& view) {
  const std::string title = state.Lang.Message(27);
  if (view.ShowMessage(title + " ?", BoxStyle::YesNo, title) != Answer::Yes) return false;

  view.SetPointer(PointerShape::Hourglass);
  RemoveInstallFolder(state.InstallDir);
  RemoveSimulatorFiles(state.SimDir, state.Files);
  // As everywhere, the results of the registry operations are not looked at.
  RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
  RegDeleteKeyTree(LocalMachine(), registry::kUninstallKey);
  RemoveAddOnArea(state, view);

  view.ShowMessage(state.Lang.Message(32), BoxStyle::Ok, title);
  view.SetPointer(PointerShape::Default);
  view.EndProgram();
  return true;  // not reached: GCC does not see through a virtual [[noreturn]]
}

}  // namespace mirel

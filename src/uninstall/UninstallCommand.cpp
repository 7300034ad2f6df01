#include "uninstall/UninstallCommand.h"

#include "common/MessageStyle.h"
#include "library/SceneryLibraryFile.h"
#include "platform/Listing.h"
#include "settings/RegistryLayout.h"
#include "settings/RegistryStore.h"
#include "settings/SimulatorLayout.h"
#include "uninstall/RemoveFiles.h"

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

void RemoveLibraryEntryFromFile(SharedState& state, MainView& view) {
  // Without a library file the writer would make one from whatever is in
  // memory, in a simulator that has none.
  if (!ListingFinds(state.WorldVisPath, ListKind::PlainFiles)) return;
  RemoveLibraryEntry(state.SceneryLibrary, state.WorldVisPath, state.NewLibraryEntry, view);
  WriteSceneryLibrary(state.SceneryLibrary, state.WorldVisPath, view);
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
  RemoveLibraryEntryFromFile(state, view);

  view.ShowMessage(state.Lang.Message(32), BoxStyle::Ok, title);
  view.SetPointer(PointerShape::Default);
  view.EndProgram();
  return true;  // not reached: GCC does not see through a virtual [[noreturn]]
}

}  // namespace mirel

#pragma once
// What an installation leaves on disk, made by the test in a scratch folder,
// and the means to see what is left of it.
#include <string>
#include <vector>

#include "commands/SharedState.h"
#include "library/LibraryImage.h"
#include "TempFolder.h"

namespace mirel::testing {

// The library entries of other areas; two of them switched off.
std::vector<LibraryEntry> OtherAreas();

// Below folder: the simulator "FS6" with the add-on installed into
// "FS6\Mirel", the user's own files beside the add-on's in PILOTS, VIDEOS,
// ADV and ADV\WAV, and a library holding the add-on's entry second among
// OtherAreas. Sets SimDir, InstallDir, the lists of the files it holds,
// WorldVisPath and NewLibraryEntry in state.
void MakeInstalledLayout(const TempFolder& folder, SharedState& state);

// TreeBelow(folder) after a complete uninstall of that layout.
std::vector<std::string> TreeAfterUninstall();

}  // namespace mirel::testing

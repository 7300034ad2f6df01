#pragma once
#include <cstdint>
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Copies season s's files from its folder of SourceDir into d (the add-on's
// folder, without a trailing backslash) followed by "\TEXTURE\", under the
// hourglass, then leaves the caption at message 31, the last name of the
// list and " 100%". A number that names no season copies nothing and names
// no file.
void InstallSeasonFiles(SharedState& state, MainView& view, const std::string& d, int16_t s);

// The season command: asks, then installs SelectedSeason into InstallDir,
// records it in the registry value "Season" and reports. Nothing changes
// unless the answer is Yes; a failed copy leaves the recorded season as it
// was.
void InstallASeason(SharedState& state, MainView& view);

}  // namespace mirel

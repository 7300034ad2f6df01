#pragma once
#include <cstdint>
#include <string>

#include "commands/CopyFileList.h"
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// Copies season s's files from its folder of SourceDir for d (the add-on's
// folder, without a trailing backslash) followed by "\TEXTURE\" in the
// transaction, placed as placing says, then leaves the caption at message
// 31, the last name of the list and " 100%". A number that names no season
// copies nothing and names no file. It touches no window: it runs inside
// RunWithProgress, under whose hourglass.
void InstallSeasonFiles(SharedState& state, FileTransaction& transaction, CopyProgress& progress,
                        const std::string& d, int16_t s, Placing placing = Placing::AtCommit);

// The season command. Without the add-on's folder or its SCENERY folder it
// says so (the add-on is to be installed again) and changes nothing; else
// it asks, then installs SelectedSeason into InstallDir (making its TEXTURE
// folder again if it is gone), records it in the registry value "Season"
// and reports. Nothing changes unless the answer is Yes, and nothing at all
// after Cancel or a failure: a failure leaves as a Failure naming the step.
void InstallASeason(SharedState& state, MainView& view);

}  // namespace mirel

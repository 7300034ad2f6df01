/*
 * Recomputes two fields derived from SimDir and InstallDir; changing either folder leaves them
 * stale until the next call.
 */
#include "commands/SharedState.h"

#include "common/Paths.h"
#include "library/LibraryEntries.h"
#include "settings/SimulatorLayout.h"

namespace mirel {

void PrepareLibraryEntry(SharedState& state) {
  state.WorldVisPath = JoinPath(state.SimDir, simulator::kSceneryLibrary);
  state.NewLibraryEntry = AddOnLibraryEntry(state.InstallDir);
}

}  // namespace mirel

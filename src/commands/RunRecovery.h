#pragma once
// A run that did not end (the program was killed, the machine stopped) is
// taken back before anything else: at start-up, before the screen is
// chosen, and at the beginning of every run. The user is told in one box
// what was done, in the language of the run.
#include "commands/SharedState.h"
#include "common/MessagePort.h"

namespace mirel {

enum class RunKind { Install, Season, Uninstall };

// At start-up, after the language files are read; run is what this start
// is to do.
void RecoverAtStartUp(SharedState& state, MessagePort& port, RunKind run);

// At the beginning of a run; false when something of an earlier run is
// left that must go first (the box has said what). An uninstall that finds
// one that was stopped goes on with it, and says nothing of it.
bool RecoverBeforeRun(SharedState& state, MessagePort& port, RunKind run);

}  // namespace mirel

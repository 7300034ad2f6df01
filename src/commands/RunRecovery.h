#pragma once
// A run that did not end (the program was killed, the machine stopped) is
// taken back before anything else: at start-up, before the screen is
// chosen, and at the beginning of every run. The user is told in one box
// what was done, in the language of the run.
#include "commands/SharedState.h"
#include "common/MessagePort.h"

namespace mirel {

// At start-up, after the language files are read.
void RecoverAtStartUp(SharedState& state, MessagePort& port);

// At the beginning of a run; false when something of an earlier run is
// left that must go first (the box has said what).
bool RecoverBeforeRun(SharedState& state, MessagePort& port);

}  // namespace mirel

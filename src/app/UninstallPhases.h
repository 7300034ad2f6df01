#pragma once
// The uninstall started from the list of installed programs runs the
// launcher kept in the program's place, which cannot remove its own file
// while it runs. It hands the uninstall over to a copy of itself in a new
// folder of the program's own (the first part), and that copy (the second
// part) uninstalls, reports to the first, and once the first has ended
// removes the kept launcher and has itself deleted when the system next
// starts.
#include <string>

#include "commands/SharedState.h"

namespace mirel {

// When this start is the kept launcher's, with /UNINSTALL: copies it and
// its language files, runs the copy, and gives the exit code the copy
// reported. Returns false otherwise, and does nothing.
bool RunFirstPartOfUninstall(const SharedState& state, int& exitCode);

// When this start is the copy started by the first part: true, and what
// the end of the program does is set (reporting, then the removal of the
// kept launcher when the uninstall is done).
bool TakeSecondPartOfUninstall(SharedState& state);

}  // namespace mirel

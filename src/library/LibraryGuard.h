#pragma once
// The error handling of the library file work: each step that can fail is
// run under the disk error dialog, which decides whether it is repeated,
// passed over or the program ends.
#include <functional>

#include "common/MessagePort.h"

namespace mirel {

// A failure that the dialog explains with an OK button alone answers
// "repeat", so a failure that lasts would repeat for ever. A step is
// therefore tried this many times in a row; when the last try fails too and
// the answer is still "repeat", the failure goes on to the caller, whose
// failure box reports it in full before the program ends.
constexpr int kLibraryStepTries = 3;

// Runs step; a mirel::Failure from it shows ShowDiskError with its code.
// Answer 0 repeats the step, 1 passes over it; any other gives up, and the
// failure leaves for the caller, which takes back what its run had changed
// before the program ends: the dialog never ends the program half-way
// through a run. Returns true when the step succeeded, false when it was
// passed over. Other exceptions are not the dialog's business and leave
// unchanged.
bool RunGuardedStep(MessagePort& port, const std::function<void()>& step);

}  // namespace mirel

#pragma once
#include <exception>
#include <functional>

#include "common/MessagePort.h"

namespace mirel {

// A failure that no handler took: its text in a box, then the end of the
// program.
[[noreturn]] void ReportFailureAndEnd(MessagePort& port, const std::exception& failure);

// Runs a command from a window event. The event must not let a failure
// escape into the system's window procedure, so the failure is reported
// here and the program ends, as for any failure a command does not handle.
void RunCommand(MessagePort& port, const std::function<void()>& command);

}  // namespace mirel

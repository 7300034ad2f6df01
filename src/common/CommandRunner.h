#pragma once
#include <exception>
#include <functional>

#include "common/Failure.h"
#include "common/MessagePort.h"

namespace mirel {

// The one box for a failure that no handler took, wherever it arose: its
// code and text, titled with the product's name, then the end of the
// program.
[[noreturn]] void ReportFailureAndEnd(MessagePort& port, const FailureReport& failure);
[[noreturn]] void ReportFailureAndEnd(MessagePort& port, const std::exception& failure);

// Runs a command from a window event. The event must not let a failure
// escape into the system's window procedure, so every exception (the
// program and its library throw only standard ones) is reported here and the program ends, as for any failure a command does
// not handle. An event that comes while a command runs (a long copy lets
// the window answer) runs nothing: no command starts inside another.
void RunCommand(MessagePort& port, const std::function<void()>& command);

// Runs what a window event does that starts no command (the hover, the
// keyboard's order of the areas, a leave): reported as RunCommand reports
// a failure, and run even while a command runs, since a command's own
// steps ask for it too.
void RunHandler(MessagePort& port, const std::function<void()>& handler);

}  // namespace mirel

#include "common/CommandRunner.h"

#include <exception>
#include <string>

#include "common/BoxText.h"
#include "common/MessageStyle.h"

namespace mirel {

void ReportFailureAndEnd(MessagePort& port, const FailureReport& failure) {
  port.ShowMessage("Error " + std::to_string(failure.code) + ": " + FailureBoxText(failure.text, failure.code),
                   BoxStyle::Critical | BoxStyle::Ok, "Scenery Mirel");
  port.EndProgram(kExitFailed);
  // Not reached: the compiler does not carry the end's promise through a
  // virtual call.
  std::terminate();
}

void ReportFailureAndEnd(MessagePort& port, const std::exception& failure) {
  ReportFailureAndEnd(port, ReportOf(failure));
}

namespace {

// Whether a command runs now. A long copy lets the window answer between
// its blocks, so clicks, keys and pointer moves are handled in the middle
// of it: none of them may start a command inside the running one.
bool commandRunning = false;

class RunningCommand {
 public:
  RunningCommand() { commandRunning = true; }
  ~RunningCommand() { commandRunning = false; }
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;
};

}  // namespace

void RunCommand(MessagePort& port, const std::function<void()>& command) {
  if (commandRunning) return;
  // Given back however the command ends: an end of the program that a
  // test's window turns into an exception included.
  RunningCommand running;
  RunHandler(port, command);
}

void RunHandler(MessagePort& port, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailureAndEnd(port, failure);
  }
}

}  // namespace mirel

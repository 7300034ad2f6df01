#include "common/CommandRunner.h"

#include <exception>
#include <string>

#include "common/BoxText.h"
#include "common/MessageStyle.h"

namespace mirel {

void ReportFailureAndEnd(MessagePort& port, const FailureReport& failure) {
  port.ShowMessage("Error " + std::to_string(failure.code) + ": " + FailureBoxText(failure.text, failure.code),
                   BoxStyle::Critical | BoxStyle::Ok, "Scenery Mirel");
  port.EndProgram();
  // Not reached: the compiler does not carry the end's promise through a
  // virtual call.
  std::terminate();
}

void ReportFailureAndEnd(MessagePort& port, const std::exception& failure) {
  ReportFailureAndEnd(port, ReportOf(failure));
}

void RunCommand(MessagePort& port, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& failure) {
    ReportFailureAndEnd(port, failure);
  }
}

}  // namespace mirel

#include "common/CommandRunner.h"

#include <exception>
#include <string>

#include "common/Failure.h"
#include "common/MessageStyle.h"

namespace mirel {

void ReportFailureAndEnd(MessagePort& port, const std::exception& failure) {
  std::string text = failure.what();
  if (const auto* known = dynamic_cast<const Failure*>(&failure)) {
    text = "Error " + std::to_string(known->Code()) + ": " + text;
  }
  port.ShowMessage(text, BoxStyle::Critical | BoxStyle::Ok, "Scenery Mirel");
  port.EndProgram();
  // Not reached: the compiler does not carry the end's promise through a
  // virtual call.
  std::terminate();
}

void RunCommand(MessagePort& port, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& failure) {
    ReportFailureAndEnd(port, failure);
  }
}

}  // namespace mirel

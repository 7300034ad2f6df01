#pragma once
#include <string>

#include "common/ExitCodes.h"

namespace mirel {

// What every command needs of the screen, however small: a modal message
// box and the end of the program. Tests answer the boxes from a script and
// turn the end of the program into an exception.
class MessagePort {
 public:
  virtual ~MessagePort() = default;

  // style is a sum of BoxStyle numbers; the result is an Answer number.
  virtual int ShowMessage(const std::string& text, unsigned style, const std::string& title) = 0;

  // Ends the program at once: no further events, no unload handlers. The
  // exit code tells a script what became of the work (ExitCodes.h).
  [[noreturn]] virtual void EndProgram(int exitCode = kExitDone) = 0;
};

}  // namespace mirel

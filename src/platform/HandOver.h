#pragma once
// The uninstall that runs from the launcher kept on the machine cannot
// remove that launcher's file while it runs: the system refuses to delete
// a running program. So it runs in two: the kept launcher (the first) copies
// itself into a new folder of its own, starts the copy (the second) and
// waits for it to report how the uninstall ended, which it passes on as its
// exit code; the second, once the first has ended, removes the kept
// launcher. The second is told where to report through two handles it
// inherits: no other program can give it such handles.
#include <string>

#include "platform/Handles.h"

namespace mirel {

// The switch that names the handles, before "/INSTALLDIR", which must stay
// last.
constexpr const char* kSecondPhaseSwitch = "/SECONDPHASE";

// Starts program with the switch and the handles inserted before
// argumentsAfter, and waits until it reports; the code it reported, or
// failed when it ended without a report.
int RunSecondPhase(const std::string& program, const std::string& argumentsBefore,
                   const std::string& argumentsAfter, int failed);

// The second's side: the handles its first gave it.
class FirstPhase {
 public:
  // True when arguments hold the switch with two handles this process
  // inherited (a pipe and a process).
  bool Take(const std::string& arguments);
  // Reports code to the first and waits until it has ended.
  void Report(int code);

 private:
  UniqueKernelHandle report_;
  UniqueKernelHandle process_;
};

// Has the system delete the file or empty folder when it next starts: the
// running program's own copy cannot go sooner.
void DeleteAtNextStart(const std::string& path);

}  // namespace mirel

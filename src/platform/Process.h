#pragma once
#include <string>

namespace mirel {

// Starts a program by path in a normal, focused window, with no arguments
// and the launcher's current directory, without waiting for it. A path
// without an extension finds the ".exe" of that name.
void StartProgram(const std::string& path);

// The folder of the running program's own file, with a trailing
// backslash.
std::string ProgramFolder();

// Ends the program at once: no further window messages, no destructors of
// objects that live for the whole run.
[[noreturn]] void EndProcess(unsigned exitCode);

}  // namespace mirel

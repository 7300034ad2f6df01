#pragma once
#include <functional>
#include <string>

namespace mirel {

// Starts a program by path in a normal, focused window, with no arguments
// and the launcher's current directory, without waiting for it. A path
// without an extension finds the ".exe" of that name.
void StartProgram(const std::string& path);

// The full path of the running program's own file.
std::string ThisProgramPath();

// The folder of the running program's own file, with a trailing
// backslash.
std::string ProgramFolder();

// Ends the program at once: no further window messages, no destructors of
// objects that live for the whole run. What was set with AtProcessEnd runs
// first.
[[noreturn]] void EndProcess(unsigned exitCode);

// The last thing done before the program ends through EndProcess, given
// the exit code, which it may change: the second part of an uninstall
// reports to the first and removes what the first left.
void AtProcessEnd(std::function<unsigned(unsigned exitCode)> last);

}  // namespace mirel

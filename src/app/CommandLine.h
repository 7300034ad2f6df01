#pragma once
#include <cstdint>
#include <string>

namespace mirel {

// The arguments of a full command line: everything after the program's
// own name and the blanks that separate it from them.
std::string ArgumentsOf(const std::string& commandLine);

// The 1-based position of a switch in the upper-cased arguments, 0 when
// absent.
int16_t SwitchPosition(const std::string& arguments, const std::string& upperSwitch);

// The source directory that "/INSTALLDIR" names: the arguments as typed
// from the first character after the 11-character switch to their end.
std::string InstallDirArgument(const std::string& arguments, int16_t switchPosition);

}  // namespace mirel

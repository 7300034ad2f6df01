/*
 * Cuts a raw command line down to its arguments, then finds a switch in them whatever its case and
 * takes the text behind it.
 */
#include "app/CommandLine.h"

#include "common/Paths.h"

namespace mirel {

std::string ArgumentsOf(const std::string& commandLine) {
  std::string::size_type end = 0;
  if (!commandLine.empty() && commandLine[0] == '"') {
    end = commandLine.find('"', 1);
    // A missing closing quote makes the whole line the program's name, leaving no arguments.
    end = end == std::string::npos ? commandLine.size() : end + 1;
  } else {
    end = commandLine.find_first_of(" \t");
    if (end == std::string::npos) end = commandLine.size();
  }
  std::string::size_type start = commandLine.find_first_not_of(" \t", end);
  return start == std::string::npos ? std::string() : commandLine.substr(start);
}

int16_t SwitchPosition(const std::string& arguments, const std::string& upperSwitch) {
  std::string::size_type found = UpperAscii(arguments).find(upperSwitch);
  if (found == std::string::npos || found >= 32767) return 0;
  return static_cast<int16_t>(found + 1);
}

std::string InstallDirArgument(const std::string& arguments, int16_t switchPosition) {
  // Needs a found switch: position 1 gives index 11, while 0 would wrap round to index 10.
  std::string::size_type start = static_cast<std::string::size_type>(switchPosition) - 1 + 11;
  return start >= arguments.size() ? std::string() : arguments.substr(start);
}

}  // namespace mirel

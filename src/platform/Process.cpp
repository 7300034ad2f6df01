#include "platform/Process.h"

#include <windows.h>

#include <vector>

#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {

void StartProgram(const std::string& path) {
  // Quoted, so that a folder with blanks in its name is not taken for a
  // program followed by arguments; the system still appends ".exe".
  std::string commandLine = "\"" + path + "\"";
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    ThrowLastError("starting " + path);
  }
  UniqueKernelHandle thread(process.hThread);
  UniqueKernelHandle child(process.hProcess);
}

std::string ThisProgramPath() {
  // The system cuts a path too long for the buffer and says so only by
  // filling it: a larger one is tried until the path fits.
  std::vector<char> path(MAX_PATH + 1);
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) ThrowLastError("finding the program's own file");
    if (length < path.size() - 1) return std::string(path.data(), length);
    path.resize(path.size() * 2);
  }
}

std::string ProgramFolder() {
  const std::string file = ThisProgramPath();
  return file.substr(0, file.find_last_of('\\') + 1);
}

namespace {

std::function<unsigned(unsigned)>& LastThing() {
  static std::function<unsigned(unsigned)> last;
  return last;
}

}  // namespace

void AtProcessEnd(std::function<unsigned(unsigned exitCode)> last) { LastThing() = std::move(last); }

void EndProcess(unsigned exitCode) {
  if (LastThing()) {
    // Taken out first: whatever it does cannot come back here for ever.
    const std::function<unsigned(unsigned)> last = std::move(LastThing());
    LastThing() = nullptr;
    exitCode = last(exitCode);
  }
  ExitProcess(exitCode);
}

}  // namespace mirel

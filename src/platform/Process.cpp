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
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0 || length >= sizeof path) ThrowLastError("finding the program's own file");
  return std::string(path, length);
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

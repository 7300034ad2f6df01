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

void EndProcess(unsigned exitCode) { ExitProcess(exitCode); }

}  // namespace mirel

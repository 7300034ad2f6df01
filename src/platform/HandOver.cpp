#include "platform/HandOver.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "platform/Win32Error.h"

namespace mirel {
namespace {

// How long the second waits for the first to end once it has reported:
// the first ends at once then, but a first that hangs must not keep the
// second for ever.
constexpr DWORD kFirstEndsWithin = 60000;

std::string HandleText(HANDLE handle) {
  return std::to_string(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle)));
}

}  // namespace

int RunSecondPhase(const std::string& program, const std::string& argumentsBefore,
                   const std::string& argumentsAfter, int failed) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) ThrowLastError("starting the uninstall's second part");
  UniqueKernelHandle reading(readEnd);
  UniqueKernelHandle writing(writeEnd);
  if (!SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0)) ThrowLastError("starting the uninstall's second part");
  HANDLE self = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self,
                       SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, TRUE, 0)) {
    ThrowLastError("starting the uninstall's second part");
  }
  UniqueKernelHandle selfHandle(self);

  std::string commandLine = "\"" + program + "\" " + argumentsBefore + " " + kSecondPhaseSwitch +
                            HandleText(writeEnd) + ":" + HandleText(self) + " " + argumentsAfter;
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    ThrowLastError("starting " + program);
  }
  UniqueKernelHandle thread(process.hThread);
  UniqueKernelHandle child(process.hProcess);
  // Only the second holds the pipe's writing end now: when it ends without
  // a report, the read below ends too.
  writing.Reset();
  int code = failed;
  DWORD got = 0;
  if (!ReadFile(reading.Get(), &code, sizeof code, &got, nullptr) || got != sizeof code) code = failed;
  return code;
}

bool FirstPhase::Take(const std::string& arguments) {
  const std::string::size_type at = arguments.find(kSecondPhaseSwitch);
  if (at == std::string::npos) return false;
  const char* text = arguments.c_str() + at + std::string(kSecondPhaseSwitch).size();
  char* end = nullptr;
  const unsigned long long report = std::strtoull(text, &end, 10);
  if (end == text || *end != ':') return false;
  const char* second = end + 1;
  const unsigned long long process = std::strtoull(second, &end, 10);
  if (end == second) return false;
  HANDLE reportHandle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(report));
  HANDLE processHandle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(process));
  // Handles this process did not inherit are none of its first's.
  if (GetFileType(reportHandle) != FILE_TYPE_PIPE || GetProcessId(processHandle) == 0) return false;
  report_.Reset(reportHandle);
  process_.Reset(processHandle);
  return true;
}

void FirstPhase::Report(int code) {
  if (!report_) return;
  DWORD wrote = 0;
  WriteFile(report_.Get(), &code, sizeof code, &wrote, nullptr);
  report_.Reset();
  WaitForSingleObject(process_.Get(), kFirstEndsWithin);
  process_.Reset();
}

void DeleteAtNextStart(const std::string& path) {
  if (!MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) {
    ThrowLastError("having " + path + " deleted at the next start of the system");
  }
}

}  // namespace mirel

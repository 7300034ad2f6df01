#include "platform/ProtectedFolder.h"

#include <windows.h>
#include <sddl.h>
#include <shlobj.h>

#include <cstdio>

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

// LocalFree's owner for the descriptor the system makes from the text.
class LocalDescriptor {
 public:
  explicit LocalDescriptor(const char* sddl) {
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor_, nullptr)) {
      ThrowLastError("making the security descriptor of the program's folder");
    }
  }
  ~LocalDescriptor() { LocalFree(descriptor_); }
  LocalDescriptor(const LocalDescriptor&) = delete;
  LocalDescriptor& operator=(const LocalDescriptor&) = delete;
  PSECURITY_DESCRIPTOR Get() const { return descriptor_; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
};

}  // namespace

BOOL(WINAPI* CreateProtectedDirectory)(LPCSTR path, LPSECURITY_ATTRIBUTES attributes) = CreateDirectoryA;

const char* ProtectedFolderSddl() { return "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FRFX;;;BU)"; }

std::string ProgramFilesFolder() {
  char folder[MAX_PATH];
  HRESULT result = SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, folder);
  if (FAILED(result)) ThrowWin32Error(ERROR_PATH_NOT_FOUND, "finding the system's folder for programs");
  return folder;
}

std::string ProgramPlace() { return JoinPath(ProgramFilesFolder(), "Scenery Mirel"); }

std::string MakeProtectedTemporaryFolder() {
  char windows[MAX_PATH];
  const UINT length = GetWindowsDirectoryA(windows, sizeof windows);
  if (length == 0 || length >= sizeof windows) ThrowLastError("finding the Windows folder");
  const std::string temporary = JoinPath(windows, "Temp");
  LocalDescriptor descriptor(ProtectedFolderSddl());
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.Get(), FALSE};
  const unsigned start = GetTickCount();
  for (unsigned i = 0; i < 0x10000; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "Scenery Mirel uninstall %04X", (start + i) & 0xFFFF);
    const std::string path = JoinPath(temporary, name);
    // Only a folder made here is the program's: one of that name already
    // there may be anyone's.
    if (CreateProtectedDirectory(path.c_str(), &attributes)) return path;
    if (GetLastError() != ERROR_ALREADY_EXISTS) ThrowLastError("making a folder in " + temporary);
  }
  ThrowWin32Error(ERROR_ALREADY_EXISTS, "making a folder in " + temporary);
}

void MakeProtectedFolder(const std::string& path) {
  LocalDescriptor descriptor(ProtectedFolderSddl());
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.Get(), FALSE};
  if (CreateProtectedDirectory(path.c_str(), &attributes)) return;
  const DWORD error = GetLastError();
  const DWORD found = GetFileAttributesA(path.c_str());
  if (error == ERROR_ALREADY_EXISTS && found != INVALID_FILE_ATTRIBUTES && (found & FILE_ATTRIBUTE_DIRECTORY) &&
      !(found & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return;
  }
  ThrowWin32Error(error, "making the folder " + path);
}

}  // namespace mirel

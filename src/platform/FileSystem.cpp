#include "platform/FileSystem.h"

#include <windows.h>

#include <vector>

#include "common/Failure.h"
#include "platform/Win32Error.h"

namespace mirel {

std::string CurrentDirectory() {
  DWORD size = GetCurrentDirectoryA(0, nullptr);
  if (size == 0) ThrowLastError("reading the current directory");
  std::vector<char> buffer(size + 1);
  DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length == 0 || length >= buffer.size()) ThrowLastError("reading the current directory");
  return std::string(buffer.data(), length);
}

void SetCurrentDirectoryTo(const std::string& path) {
  if (!SetCurrentDirectoryA(path.c_str())) ThrowLastError("changing to " + path);
}

void SetCurrentDrive(const std::string& drive) {
  // "D:" alone means the current folder of drive D, which is the process's
  // current directory when that is already on D.
  if (!SetCurrentDirectoryA(drive.c_str())) ThrowLastError("changing to drive " + drive);
}

void EnsureDriveReady(const std::string& root) {
  if (GetFileAttributesA(root.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  DWORD error = GetLastError();
  // A drive root always exists while the drive has a medium: "not found"
  // here means the same as "not ready".
  if (error == ERROR_NOT_READY || error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) {
    throw Failure(ErrorCode::DiskNotReady, "drive " + root.substr(0, 2));
  }
  ThrowWin32Error(error, "reading drive " + root.substr(0, 2));
}

bool IsPlainFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = GetLastError();
    // The errors that the listing takes for "nothing there": a name that
    // no file can have cannot name one either.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
        error == ERROR_BAD_PATHNAME || error == ERROR_DIRECTORY) {
      return false;
    }
    ThrowWin32Error(error, "looking for " + path);
  }
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

void CopyFileReplacing(const std::string& source, const std::string& target) {
  if (!CopyFileA(source.c_str(), target.c_str(), FALSE)) {
    ThrowLastError("copying " + source + " to " + target);
  }
}

void SetNormalAttributes(const std::string& path) {
  if (!SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL)) {
    ThrowLastError("setting the attributes of " + path);
  }
}

void DeleteOneFile(const std::string& path) {
  if (!DeleteFileA(path.c_str())) ThrowLastError("deleting " + path);
}

void MakeDirectory(const std::string& path) {
  if (!CreateDirectoryA(path.c_str(), nullptr)) ThrowLastError("making the folder " + path);
}

void RemoveDirectoryAt(const std::string& path) {
  if (!RemoveDirectoryA(path.c_str())) ThrowLastError("removing the folder " + path);
}

}  // namespace mirel

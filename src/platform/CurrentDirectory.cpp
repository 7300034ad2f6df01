#include "platform/CurrentDirectory.h"

#include <windows.h>

#include <vector>

#include "common/Paths.h"
#include "platform/Listing.h"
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

void ChangeToDirectory(const std::string& path) {
  if (!ListingFinds(path, ListKind::WithFolders)) return;
  SetCurrentDirectoryTo(path);
  // Only a path that begins with a drive names one; a relative path or a
  // network path keeps the current drive.
  if (BeginsWithDrive(path)) SetCurrentDrive(path.substr(0, 2));
}

}  // namespace mirel

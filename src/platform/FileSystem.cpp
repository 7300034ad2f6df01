#include "platform/FileSystem.h"

#include <windows.h>

#include "platform/Win32Error.h"

namespace mirel {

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

bool IsPlainFile(const std::string& path) {
  if (path.find_first_of("*?") != std::string::npos) return false;
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

uint64_t FileSizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

}  // namespace mirel

#include "platform/FileWriting.h"

#include "platform/Win32Error.h"

namespace mirel {

BOOL(WINAPI* CloseAfterWriting)(HANDLE file) = CloseHandle;

void CloseWritten(UniqueFile& file, const std::string& path) {
  if (!CloseAfterWriting(file.Release())) ThrowLastError("closing " + path);
}

void WriteAll(HANDLE file, const char* bytes, size_t count, const std::string& path) {
  while (count > 0) {
    DWORD wrote = 0;
    if (!WriteFile(file, bytes, static_cast<DWORD>(count), &wrote, nullptr)) ThrowLastError("writing " + path);
    if (wrote == 0) ThrowWin32Error(ERROR_DISK_FULL, "writing " + path);
    bytes += wrote;
    count -= wrote;
  }
}

}  // namespace mirel

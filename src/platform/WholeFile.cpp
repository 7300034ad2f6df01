#include "platform/WholeFile.h"

#include <windows.h>

#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {

std::string ReadWholeFile(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) ThrowLastError("opening " + path);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size)) ThrowLastError("reading the size of " + path);
  // Every file the program reads whole is far below this; a larger one is
  // not one of them.
  if (size.QuadPart > 256 * 1024 * 1024) ThrowWin32Error(ERROR_FILE_TOO_LARGE, "reading " + path);
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), &bytes[done], static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
      ThrowLastError("reading " + path);
    }
    if (got == 0) break;  // the file became shorter while it was read
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace mirel

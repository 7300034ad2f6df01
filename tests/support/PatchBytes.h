#pragma once
// Bytes for the tests of copies and patches, and a look at whether a file is
// held.
#include <windows.h>

#include <string>

namespace mirel::testing {

// Bytes that differ from position to position and between seeds, so that a
// block written at the wrong place or twice shows.
inline std::string PatternBytes(size_t count, unsigned seed) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 7 + i / 1024 + seed * 31) & 0xFF);
  return bytes;
}

// True when nothing holds the file open: an open that shares nothing
// succeeds only then.
inline bool OpenedByNobody(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace mirel::testing

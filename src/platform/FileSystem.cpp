#include "platform/FileSystem.h"

#include <windows.h>

#include "platform/FileWriting.h"
#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {

// CopyFileA would do the same work with more calls: under Wine it opens the
// target once more to see whether it is the source, reads 64 KiB at a time,
// and the attributes would then take an open, a change and a close of their
// own by path. Here each file takes two opens, its reads and writes, one
// change of its basic information through the open handle, and two closes.
void CopyFileReplacing(const std::string& source, const std::string& target, CopyBuffer& buffer) {
  const std::string what = "copying " + source + " to " + target;
  UniqueFile from(CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!from) ThrowLastError(what);
  FILETIME written;
  if (!GetFileTime(from.Get(), nullptr, nullptr, &written)) ThrowLastError(what);

  // The target is deleted again when the copy fails after it was made.
  PendingFile begun;
  // Normal attributes from the start; an existing read-only, hidden or
  // system target is refused here, as CopyFileA refuses it.
  UniqueFile to(CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
  if (!to) ThrowLastError(what);
  begun.Made(target);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from.Get(), buffer.Data(), static_cast<DWORD>(CopyBuffer::kBytes), &got, nullptr)) {
      ThrowLastError("reading " + source);
    }
    if (got == 0) break;
    WriteAll(to.Get(), buffer.Data(), got, target);
  }
  // Windows marks every file it makes for archiving; the mark is cleared
  // after the last write, which would set it again. The times left at zero
  // stay as they are.
  FILE_BASIC_INFO basic{};
  basic.LastWriteTime.LowPart = written.dwLowDateTime;
  basic.LastWriteTime.HighPart = static_cast<LONG>(written.dwHighDateTime);
  basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  if (!SetFileInformationByHandle(to.Get(), FileBasicInfo, &basic, sizeof basic)) {
    ThrowLastError("setting the attributes of " + target);
  }
  // Closing can still report a failed write.
  if (!CloseHandle(to.Release())) ThrowLastError("closing " + target);
  begun.Keep();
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

uint64_t FileSizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

}  // namespace mirel

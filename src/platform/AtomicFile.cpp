#include "platform/AtomicFile.h"

#include <windows.h>

#include <cstdio>
#include <utility>

#include "common/Failure.h"
#include "platform/FileWriting.h"
#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

// Where a name in the target's folder begins: the temporary file must lie
// on the same volume as the target for the replacement to be a rename.
std::string FolderPrefixOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of("\\/");
  if (slash == std::string::npos) {
    // "C:world.vis" lies in the current folder of drive C, and so does
    // "C:vis1A2B.tmp".
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : std::string();
  }
  return path.substr(0, slash + 1);
}

}  // namespace

// Makes a file of a name that nothing in the target's folder has, open for
// writing. GetTempFileNameA would make the file, close it and leave it to be
// opened again: under Wine that open and close cost as much as the rest of
// the write bar the flush. The names are like those it makes, "visXXXX.tmp",
// the number starting from the clock and counting on while the name is taken.
// The next file starts after the last one made: a run that stages hundreds
// of files in one folder within a millisecond would otherwise try every
// name taken before it, each a refused open.
UniqueFile MakeTemporaryBeside(const std::string& path, const char* stem, PendingFile& temporary) {
  static unsigned next = GetTickCount();
  const std::string prefix = FolderPrefixOf(path);
  const unsigned start = next;
  for (unsigned i = 0; i < 0x10000; ++i) {
    char name[kTemporaryNameLength + 1];
    std::snprintf(name, sizeof name, "%.3s%04X.tmp", stem, (start + i) & 0xFFFF);
    std::string candidate = prefix + name;
    UniqueFile file(CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
      next = start + i + 1;
      temporary.Made(std::move(candidate));
      return file;
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
      ThrowWin32Error(error, "making a temporary file beside " + path);
    }
  }
  ThrowWin32Error(ERROR_FILE_EXISTS, "making a temporary file beside " + path);
}

void CheckRoomForTemporaryFile(const std::string& path) {
  std::string folder = FolderPrefixOf(path);
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  if (folder.size() <= kTemporaryFolderLimit) return;
  throw Failure(ErrorCode::BadFileName,
                "the folder " + folder + " is " + std::to_string(folder.size()) +
                    " characters long; a file is replaced safely only in a folder of at most " +
                    std::to_string(kTemporaryFolderLimit) + " characters");
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  CheckRoomForTemporaryFile(path);
  // Deleted on the way out unless it became the target.
  PendingFile temporary;
  UniqueFile file = MakeTemporaryBeside(path, "vis", temporary);
  WriteAll(file.Get(), bytes.data(), bytes.size(), temporary.Path());
  if (!FlushFileBuffers(file.Get())) ThrowLastError("flushing " + temporary.Path());
  // Closing can still report a failed write, so it is checked here rather
  // than left to the owner.
  if (!CloseHandle(file.Release())) ThrowLastError("closing " + temporary.Path());
  if (!MoveFileExA(temporary.Path().c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError("replacing " + path);
  }
  temporary.Keep();
}

}  // namespace mirel

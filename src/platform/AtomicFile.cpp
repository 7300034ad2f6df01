#include "platform/AtomicFile.h"

#include <windows.h>

#include <cstdio>
#include <utility>

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/FileWriting.h"
#include "platform/Handles.h"
#include "platform/Links.h"
#include "platform/Win32Error.h"

namespace mirel {

BOOL(WINAPI* FlushBeforeReplacing)(HANDLE file) = FlushFileBuffers;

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

bool HasReadOnlyAttribute(const std::string& file) {
  const DWORD attributes = GetFileAttributesA(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Makes a file of a name that nothing in the target's folder has, open for
// writing. GetTempFileNameA would make the file, close it and leave it to be
// opened again: under Wine that open and close cost as much as the rest of
// the write bar the flush. The names are like those it makes, "visXXXX.tmp",
// the number starting from the clock and counting on while the name is taken.
// The next file starts after the last one made: a run that stages hundreds
// of files in one folder within a millisecond would otherwise try every
// name taken before it, each a refused open.
UniqueFile MakeTemporaryBeside(const std::string& path, const char* stem, PendingFile& temporary) {
  // Counting on from the last name made, not from the clock again: an
  // install makes thousands of them in a few folders, and each name tried
  // that is taken costs a look through the folder.
  static unsigned next = GetTickCount();
  return MakeTemporaryNumbered(path, stem, next, temporary);
}

UniqueFile MakeTemporaryNumbered(const std::string& path, const char* stem, unsigned& start,
                                 PendingFile& temporary) {
  const std::string prefix = FolderPrefixOf(path);
  for (unsigned i = 0; i < 0x10000; ++i) {
    char name[kTemporaryNameLength + 1];
    std::snprintf(name, sizeof name, "%.3s%04X.tmp", stem, (start + i) & 0xFFFF);
    std::string candidate = prefix + name;
    // DELETE access lets a copy be renamed into place through its handle.
    UniqueFile file(CreateFileA(candidate.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
      start = start + i + 1;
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

// A file is taken for a link when its own final path is not its folder's
// final path and its name: the folder may be a link itself, or be named
// through another drive, and the file is then still the one named. That
// keeps path as the caller wrote it for every file that is no link.
std::string ReplacementTargetOf(const std::string& path) {
  const std::string file = FinalPathOf(path);
  if (file.empty()) return path;
  // Most often the file's final path is its full path, and the folder need
  // not be opened.
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (length > 0 && length < sizeof full && UpperAscii(full) == UpperAscii(file)) return path;
  const std::string prefix = FolderPrefixOf(path);
  const std::string folder = FinalPathOf(prefix + ".");
  if (!folder.empty() && UpperAscii(file) == UpperAscii(JoinPath(folder, path.substr(prefix.size())))) {
    return path;
  }
  return file;
}

bool IsReadOnlyTarget(const std::string& path) { return HasReadOnlyAttribute(ReplacementTargetOf(path)); }

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  ReplaceFileAtomically(ReplacementTargetOf(path), bytes);
}

void ReplaceFileAtomically(const std::string& target, const std::string& bytes) {
  CheckRoomForTemporaryFile(target);
  if (HasReadOnlyAttribute(target)) {
    ThrowWin32Error(ERROR_ACCESS_DENIED, "replacing " + target + ": the file is read-only");
  }
  // Deleted on the way out unless it became the target.
  PendingFile temporary;
  UniqueFile file = MakeTemporaryBeside(target, "vis", temporary);
  WriteAll(file.Get(), bytes.data(), bytes.size(), temporary.Path());
  if (!FlushBeforeReplacing(file.Get())) ThrowLastError("flushing " + temporary.Path());
  CloseWritten(file, temporary.Path());
  if (!MoveFileExA(temporary.Path().c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError("replacing " + target);
  }
  temporary.Keep();
}

}  // namespace mirel

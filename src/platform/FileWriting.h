#pragma once
// What every write of the program's files shares: a write that goes on
// until all is written, and a file being made that is deleted again unless
// it is kept.
#include <windows.h>

#include <cstddef>
#include <string>
#include <utility>

#include "platform/Handles.h"

namespace mirel {

// Writes count bytes, however many calls it takes. A full disk can show as
// a write that succeeds with fewer bytes (Wine does so) and then as one
// that writes none: that is "Disk full", never a short file passed for a
// whole one.
void WriteAll(HANDLE file, const char* bytes, size_t count, const std::string& path);

// Closes a file that was written, reporting a failure: closing can still
// report a failed write, so it is not left to the file's owner.
void CloseWritten(UniqueFile& file, const std::string& path);

// The close of CloseWritten: CloseHandle. A test puts a stand-in here to
// see that a close that fails is a failure, and that the file written
// goes again.
extern BOOL(WINAPI* CloseAfterWriting)(HANDLE file);

// A file being made, deleted again on the way out unless kept. Declared
// before the file's handle, so that the handle is closed first and the
// file can go.
class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile() {
    // Already failing: a file that cannot be removed here cannot be
    // reported either.
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::string& Path() const { return path_; }
  void Made(std::string path) { path_ = std::move(path); }
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace mirel

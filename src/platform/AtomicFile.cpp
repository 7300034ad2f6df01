#include "platform/AtomicFile.h"

#include <windows.h>

#include <utility>

#include "common/Failure.h"
#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

// The folder part of a path: the temporary file must lie on the same volume
// as the target for the replacement to be a rename.
std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of("\\/");
  if (slash == std::string::npos) {
    // "C:world.vis" lies in the current folder of drive C.
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
  }
  // "C:\world.vis" lies in the root, whose name keeps its backslash.
  if (slash == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, slash);
}

// Deletes the temporary file on the way out unless it became the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    // Already failing: a file that cannot be removed here cannot be
    // reported either, and the old file is untouched all the same.
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

void WriteAll(HANDLE file, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote,
                   nullptr)) {
      ThrowLastError("writing " + path);
    }
    // A full disk can show as a write that succeeds with fewer bytes (Wine
    // does so), and then as one that writes none.
    if (wrote == 0) ThrowWin32Error(ERROR_DISK_FULL, "writing " + path);
    done += wrote;
  }
}

void WriteAndFlush(const std::string& path, const std::string& bytes) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) ThrowLastError("creating " + path);
  WriteAll(file.Get(), bytes, path);
  if (!FlushFileBuffers(file.Get())) ThrowLastError("flushing " + path);
  // Closing can still report a failed write, so it is checked here rather
  // than left to the owner.
  if (!CloseHandle(file.Release())) ThrowLastError("closing " + path);
}

}  // namespace

void CheckRoomForTemporaryFile(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder.size() <= kTemporaryFolderLimit) return;
  throw Failure(ErrorCode::BadFileName,
                "the folder " + folder + " is " + std::to_string(folder.size()) +
                    " characters long; a file is replaced safely only in a folder of at most " +
                    std::to_string(kTemporaryFolderLimit) + " characters");
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  CheckRoomForTemporaryFile(path);
  static_assert(kTemporaryFolderLimit + 14 == MAX_PATH, "the temporary name's buffer");
  char name[MAX_PATH] = "";
  if (!GetTempFileNameA(FolderOf(path).c_str(), "vis", 0, name)) {
    ThrowLastError("making a temporary file beside " + path);
  }
  TemporaryFile temporary(name);
  WriteAndFlush(temporary.Path(), bytes);
  if (!MoveFileExA(temporary.Path().c_str(), path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError("replacing " + path);
  }
  temporary.Keep();
}

}  // namespace mirel

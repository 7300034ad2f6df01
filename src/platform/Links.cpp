#include "platform/Links.h"

#include <windows.h>

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/FileSystem.h"
#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

bool IsNothingThere(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_NO_MORE_FILES;
}

// Opens the entry, file or folder, only to ask about it: no access that
// another program's open without sharing could refuse. The system follows
// every link on the way, the last one included.
UniqueFile OpenToAsk(const std::string& path) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  return UniqueFile(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

bool SameName(const std::string& a, const std::string& b) {
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace

std::string FinalPathOf(const std::string& path) {
  UniqueFile entry = OpenToAsk(path);
  if (!entry) return std::string();
  return FinalPathOfHandle(entry.Get());
}

std::string FinalPathOfHandle(void* handle) {
  char buffer[MAX_PATH + 16];
  DWORD length = GetFinalPathNameByHandleA(static_cast<HANDLE>(handle), buffer, sizeof buffer,
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length == 0 || length >= sizeof buffer) return std::string();
  return FromFinalPathForm(std::string(buffer, length));
}

bool IsLink(const std::string& path) {
  if (path.find_first_of("*?") != std::string::npos) {
    throw Failure(ErrorCode::BadFileName, "looking at " + path);
  }
  // Zeroed: Windows writes the kind of a reparse point into dwReserved0,
  // Wine 8 writes nothing there.
  WIN32_FIND_DATAA found{};
  UniqueFind find(FindFirstFileA(path.c_str(), &found));
  if (!find) {
    DWORD error = GetLastError();
    if (IsNothingThere(error)) return false;
    ThrowWin32Error(error, "looking at " + path);
  }
  if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    // Windows names the kind of reparse point: only those that stand for
    // another name are links (not a file kept in the cloud or deduplicated).
    // Wine 8 marks a Unix symbolic link to a folder with the attribute and
    // leaves the kind as it found it: 0 here.
    return found.dwReserved0 == 0 || IsReparseTagNameSurrogate(found.dwReserved0);
  }
  // Wine 8 shows a Unix symbolic link to a file as the file itself, with the
  // target's attributes, and opens, deletes and overwrites the target
  // through it. Only the path it is reached at tells: the folder's own
  // final path and this name, or somewhere else.
  std::string::size_type slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return false;
  std::string parent = path.substr(0, slash);
  if (parent.empty() || parent.back() == ':') parent += '\\';
  std::string folder = FinalPathOf(parent);
  std::string reached = FinalPathOf(path);
  if (folder.empty() || reached.empty()) return false;
  return !SameName(JoinPath(folder, path.substr(slash + 1)), reached);
}

bool IsDeadLink(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  UniqueFile target = OpenToAsk(path);
  return !target && IsNothingThere(GetLastError());
}

void MakeFolderReplacingDeadLink(const std::string& path) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return;
  DWORD error = GetLastError();
  if (error != ERROR_ALREADY_EXISTS) ThrowWin32Error(error, "making the folder " + path);

  const std::string what = "making the folder " + path;
  if (IsDeadLink(path)) {
    // Windows removes a link's own name, never its target.
    DWORD attributes = GetFileAttributesA(path.c_str());
    bool removed = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryA(path.c_str())
                                                           : DeleteFileA(path.c_str());
    if (!removed) ThrowLastError(what);
  } else if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    // Something that no query shows: under Wine, a Unix symbolic link whose
    // target is gone. It cannot be opened, deleted or removed, but a rename
    // over it replaces the link itself (rename(2) never follows the name it
    // replaces): a file of our own is put in its place, then deleted.
    const std::string stand = path + ".mirel-new";
    UniqueFile made(
        CreateFileA(stand.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!made) ThrowLastError(what);
    made.Reset();
    if (!MoveFileExA(stand.c_str(), path.c_str(), 0)) {
      DWORD moveError = GetLastError();
      // Our own file goes again; the move's refusal is what tells the user.
      DeleteFileA(stand.c_str());
      ThrowWin32Error(moveError, what);
    }
    DeleteOneFile(path);
  } else {
    ThrowWin32Error(error, what);
  }
  MakeDirectory(path);
}

}  // namespace mirel

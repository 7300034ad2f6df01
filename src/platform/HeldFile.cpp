#include "platform/HeldFile.h"

#include <windows.h>

#include <cstdio>

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/Checksum.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/Links.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

Hold HoldOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    // A name no file can have ("?.flt", a disc name the code page cannot
    // spell) names nothing.
    case ERROR_INVALID_NAME:
      return Hold::Absent;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return Hold::InUse;
    case ERROR_ACCESS_DENIED:
      return Hold::Denied;
    default:
      return Hold::Held;
  }
}

// Attributes and times by the one question that asks only for them: Wine
// answers GetFileInformationByHandle with the file's whole name too, which
// it works out through the drives' folders (some 0.7 ms a file, five times
// the open).
FILE_BASIC_INFO BasicInfoOf(HANDLE handle, const std::string& path) {
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) ThrowLastError("looking at " + path);
  return basic;
}

// Whether a file can be made in the folder of path. Under Wine the folder's
// Unix mode alone decides whether its files may be moved or deleted, and
// no open tells it: making a file there is the one way to ask. The file
// goes when its handle closes, a killed program's too.
bool FolderTakesFiles(const std::string& path) {
  const std::string folder = ParentFolder(path);
  const unsigned start = GetTickCount();
  for (unsigned i = 0; i < 0x10000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "mrl%04X.tmp", (start + i) & 0xFFFF);
    UniqueFile probe(CreateFileA(JoinPath(folder, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (probe) return true;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

// The handle HeldFile::Open holds the file by, without a look at what it
// holds.
Hold OpenToHold(const std::string& path, UniqueFile& handle) {
  constexpr DWORD kFlags = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN;
  handle = UniqueFile(
      CreateFileA(path.c_str(), GENERIC_READ | DELETE | FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, kFlags, nullptr));
  if (!handle && GetLastError() == ERROR_ACCESS_DENIED) {
    // Wine grants FILE_WRITE_ATTRIBUTES only where the Unix file may be
    // written, which a read-only file may not (Windows grants it), and
    // changes attributes through any handle: a read-only file is held
    // without it, so that it can still be moved, or made writable and
    // deleted.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      handle = UniqueFile(CreateFileA(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING, kFlags, nullptr));
      // Wine grants that open whatever the folder's mode: a file in a
      // folder that takes no file (another user's) will not let go.
      if (handle && !FolderTakesFiles(path)) return Hold::Denied;
    }
  }
  if (!handle) {
    const DWORD error = GetLastError();
    const Hold hold = HoldOf(error);
    if (hold == Hold::Held) ThrowWin32Error(error, "opening " + path);
    return hold;
  }
  return Hold::Held;
}

}  // namespace

Hold HeldFile::Probe(const std::string& path) {
  UniqueFile handle;
  return OpenToHold(path, handle);
}

Hold HeldFile::Open(const std::string& path, HeldFile& file) {
  file = HeldFile();
  UniqueFile handle;
  const Hold hold = OpenToHold(path, handle);
  if (hold != Hold::Held) return hold;
  const FILE_BASIC_INFO basic = BasicInfoOf(handle.Get(), path);
  if (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    ThrowWin32Error(ERROR_DIRECTORY, "opening " + path + ", a folder where a file was expected");
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle.Get(), &size)) ThrowLastError("looking at " + path);
  file.file_ = std::move(handle);
  file.path_ = path;
  file.size_ = static_cast<uint64_t>(size.QuadPart);
  file.written_ = static_cast<uint64_t>(basic.LastWriteTime.QuadPart);
  file.readOnly_ = (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  file.reparsePoint_ = (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  return Hold::Held;
}

bool HeldFile::IsReachedWithin(const std::string& folderFinal) const {
  if (reparsePoint_ || folderFinal.empty()) return false;
  const std::string final = FinalPathOfHandle(file_.Get());
  const std::string::size_type slash = path_.find_last_of("\\/");
  return !final.empty() && UpperAscii(final) == UpperAscii(JoinPath(folderFinal, path_.substr(slash + 1)));
}

std::string HeldFile::Sum(CopyBuffer& buffer) const {
  Checksum& checksum = buffer.Sum();
  checksum.Restart();
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file_.Get(), start, nullptr, FILE_BEGIN)) ThrowLastError("reading " + path_);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file_.Get(), buffer.Data(), static_cast<DWORD>(CopyBuffer::kBytes), &got, nullptr)) {
      ThrowLastError("reading " + path_);
    }
    if (got == 0) return checksum.Text();
    checksum.Add(buffer.Data(), got);
  }
}

std::string HeldFile::ReadAll() const {
  if (size_ > (uint64_t{1} << 30)) ThrowWin32Error(ERROR_NOT_ENOUGH_MEMORY, "reading " + path_);
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file_.Get(), start, nullptr, FILE_BEGIN)) ThrowLastError("reading " + path_);
  std::string bytes(static_cast<size_t>(size_), '\0');
  DWORD got = 0;
  if (!bytes.empty() && !ReadFile(file_.Get(), &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr)) {
    ThrowLastError("reading " + path_);
  }
  bytes.resize(got);
  return bytes;
}

void HeldFile::RenameTo(const std::string& to) {
  RenameOpenFile(file_.Get(), path_, to);
  path_ = to;
}

void HeldFile::Delete() {
  if (readOnly_) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(file_.Get(), FileBasicInfo, &basic, sizeof basic)) {
      ThrowLastError("making " + path_ + " writable");
    }
  }
  FILE_DISPOSITION_INFO disposition{TRUE};
  if (!SetFileInformationByHandle(file_.Get(), FileDispositionInfo, &disposition, sizeof disposition)) {
    ThrowLastError("deleting " + path_);
  }
  Close();
}

void HeldFile::Close() {
  if (file_) CloseWritten(file_, path_);
}

Hold HeldFolder::Open(const std::string& path, HeldFolder& folder) {
  folder = HeldFolder();
  UniqueFile handle(CreateFileA(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!handle) {
    const DWORD error = GetLastError();
    const Hold hold = HoldOf(error);
    if (hold == Hold::Held) ThrowWin32Error(error, "opening the folder " + path);
    return hold;
  }
  const FILE_BASIC_INFO basic = BasicInfoOf(handle.Get(), path);
  if (!(basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ThrowWin32Error(ERROR_DIRECTORY, "opening " + path + ", a file where a folder was expected");
  }
  folder.final_ = FinalPathOfHandle(handle.Get());
  if (folder.final_.empty()) ThrowLastError("finding where the folder " + path + " lies");
  folder.reparsePoint_ = (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  folder.folder_ = std::move(handle);
  folder.path_ = path;
  return Hold::Held;
}

Hold HeldFolder::OpenBelow(const HeldFolder& parent, const std::string& name, HeldFolder& folder, bool& reached) {
  const Hold hold = Open(JoinPath(parent.Path(), name), folder);
  reached = hold == Hold::Held && !folder.reparsePoint_ &&
            UpperAscii(folder.final_) == UpperAscii(JoinPath(parent.Final(), name));
  if (hold == Hold::Held && !reached) folder = HeldFolder();
  return hold;
}

}  // namespace mirel

#include "platform/FileSystem.h"

#include <windows.h>

#include <cstring>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/AtomicFile.h"
#include "platform/FileWriting.h"
#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

// The NT form of a full path (NtFormOfFullPath), which a rename through a
// handle takes, in the wide characters it takes.
std::wstring NtPathOf(const std::string& path) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) ThrowLastError("finding the full path of " + path);
  const std::string nt = NtFormOfFullPath(std::string(full, length));
  int wide = MultiByteToWideChar(CP_ACP, 0, nt.data(), static_cast<int>(nt.size()), nullptr, 0);
  if (wide <= 0) ThrowLastError("finding the full path of " + path);
  std::wstring name(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, nt.data(), static_cast<int>(nt.size()), &name[0], wide);
  return name;
}

}  // namespace

void RenameOpenFile(HANDLE file, const std::string& from, const std::string& to, bool replacing) {
  const std::wstring name = NtPathOf(to);
  std::vector<char> bytes(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(WCHAR), 0);
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(bytes.data());
  info->ReplaceIfExists = replacing ? TRUE : FALSE;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(WCHAR));
  std::memcpy(info->FileName, name.data(), info->FileNameLength);
  if (!SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(bytes.size()))) {
    ThrowLastError("renaming " + from + " to " + to);
  }
}

uint64_t CopyBuffer::HandOver(size_t count, std::string* sum) {
  const uint64_t ticket = Background().Add(Data(), count, sum);
  next_ = !next_;
  return ticket;
}

BackgroundChecksum& CopyBuffer::Background() {
  if (!background_) {
    try {
      background_ = std::make_unique<BackgroundChecksum>();
    } catch (const std::system_error&) {
      throw Failure(ErrorCode::OutOfMemory, "starting the checksum of the copy");
    }
  }
  return *background_;
}

// CopyFileA would do the same work with more calls: under Wine it opens the
// target once more to see whether it is the source, reads 64 KiB at a time,
// and the attributes would then take an open, a change and a close of their
// own by path. Here each file takes two opens, its reads and writes, one
// change of its basic information through the open handle, and two closes.
TemporaryCopy::TemporaryCopy(const std::string& source, const std::string& target, CopyBuffer& buffer,
                             const TemporaryMade& made, const BlockCopied& afterBlock)
    : buffer_(buffer), sum_(std::make_unique<std::string>()) {
  const std::string what = "copying " + source + " to " + target;
  CheckRoomForTemporaryFile(target);
  UniqueFile from(CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!from) ThrowLastError(what);
  FILETIME written;
  if (!GetFileTime(from.Get(), nullptr, nullptr, &written)) ThrowLastError(what);

  to_ = MakeTemporaryBeside(target, kCopyStem, temporary_);
  made(temporary_.Path());
  try {
    for (bool end = false; !end;) {
      // A block is filled before it is written and summed, so that the end
      // of the file is known with it: its sum then follows it to the
      // checksum's thread, and nothing waits for the sum here.
      char* block = buffer.Data();
      size_t filled = 0;
      while (filled < CopyBuffer::kBytes) {
        DWORD got = 0;
        if (!ReadFile(from.Get(), block + filled, static_cast<DWORD>(CopyBuffer::kBytes - filled), &got, nullptr)) {
          ThrowLastError("reading " + source);
        }
        if (got == 0) {
          end = true;
          break;
        }
        filled += got;
      }
      if (filled > 0) WriteAll(to_.Get(), block, filled, temporary_.Path());
      size_ += filled;
      // Summed from the bytes just written, while they are in the cache:
      // no second read of the file.
      ticket_ = buffer.HandOver(filled, end ? sum_.get() : nullptr);
      if (filled > 0) afterBlock(size_);
    }
  } catch (...) {
    // The sum begun is this copy's alone: the one before was ended by its
    // last block.
    buffer.Background().Restart();
    throw;
  }
  // Windows marks every file it makes for archiving; the mark is cleared
  // after the last write, which would set it again. The times left at zero
  // stay as they are.
  FILE_BASIC_INFO basic{};
  basic.LastWriteTime.LowPart = written.dwLowDateTime;
  basic.LastWriteTime.HighPart = static_cast<LONG>(written.dwHighDateTime);
  basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  if (!SetFileInformationByHandle(to_.Get(), FileBasicInfo, &basic, sizeof basic)) {
    buffer.Background().WaitQuietlyFor(ticket_);
    ThrowLastError("setting the attributes of " + temporary_.Path());
  }
}

TemporaryCopy::~TemporaryCopy() {
  // A copy given up before Finish: the sum's thread may still be reading
  // its last block and writing its sum here.
  if (ticket_ != 0) buffer_.Background().WaitQuietlyFor(ticket_);
  to_.Reset();
}

CopiedFile TemporaryCopy::Finish(const BeforeClosing& beforeClosing) {
  const uint64_t ticket = std::exchange(ticket_, 0);
  buffer_.Background().WaitFor(ticket);
  const CopiedFile copiedFile{temporary_.Path(), size_, *sum_};
  const std::string& path = copiedFile.temporary;
  if (beforeClosing) {
    try {
      beforeClosing(copiedFile, [&](const std::string& name) { RenameOpenFile(to_.Get(), path, name); });
    } catch (...) {
      // The copy is whole, and whoever was told of it may have recorded
      // its rename already: whether the file is still under its temporary
      // name is what tells a taking back whether the rename happened, so it
      // stays there (or where the rename took it) for the taking back.
      to_.Reset();
      temporary_.Keep();
      throw;
    }
  }
  CloseWritten(to_, path);
  temporary_.Keep();
  return copiedFile;
}

CopiedFile CopyToTemporaryBeside(const std::string& source, const std::string& target, CopyBuffer& buffer,
                                 const TemporaryMade& made, const BlockCopied& afterBlock,
                                 const BeforeClosing& beforeClosing) {
  TemporaryCopy copy(source, target, buffer, made, afterBlock);
  return copy.Finish(beforeClosing);
}

CopiedFile WriteTemporaryBeside(const std::string& target, const std::string& bytes, const TemporaryMade& made,
                                Checksum& sum) {
  CheckRoomForTemporaryFile(target);
  PendingFile temporary;
  UniqueFile to = MakeTemporaryBeside(target, kCopyStem, temporary);
  made(temporary.Path());
  WriteAll(to.Get(), bytes.data(), bytes.size(), temporary.Path());
  // Flushed, as every replacement of one of the simulator's own files is:
  // the old one is gone once this is in its place.
  if (!FlushBeforeReplacing(to.Get())) ThrowLastError("flushing " + temporary.Path());
  CloseWritten(to, temporary.Path());
  sum.Restart();
  sum.Add(bytes.data(), bytes.size());
  CopiedFile written{temporary.Path(), bytes.size(), sum.Text()};
  temporary.Keep();
  return written;
}

void RenameReplacing(const std::string& from, const std::string& to) {
  if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    ThrowLastError("renaming " + from + " to " + to);
  }
}

void RenameFile(const std::string& from, const std::string& to) {
  if (!MoveFileExA(from.c_str(), to.c_str(), 0)) ThrowLastError("renaming " + from + " to " + to);
}

bool FileIsThere(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderIsThere(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string StoredPath(const std::string& path) {
  // A name with wildcards would be taken as a pattern by the search.
  if (path.find_first_of("*?") != std::string::npos) return path;
  WIN32_FIND_DATAA found;
  UniqueFind find(FindFirstFileA(path.c_str(), &found));
  if (!find) return path;
  std::string::size_type slash = path.find_last_of("\\/:");
  return path.substr(0, slash == std::string::npos ? 0 : slash + 1) + found.cFileName;
}

AppendOnlyFile::AppendOnlyFile(const std::string& path, const std::string& firstBytes) : path_(path) {
  PendingFile made;
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) ThrowLastError("making " + path);
  made.Made(path);
  WriteAll(file.Get(), firstBytes.data(), firstBytes.size(), path);
  made.Keep();
  file_ = std::move(file);
}

void AppendOnlyFile::Append(const std::string& bytes) { WriteAll(file_.Get(), bytes.data(), bytes.size(), path_); }

void AppendOnlyFile::Close() {
  if (file_) CloseWritten(file_, path_);
}

void AppendOnlyFile::Delete() {
  if (file_) CloseWritten(file_, path_);
  DeleteOneFile(path_);
}

void DeleteAnyFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    if (!SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL)) ThrowLastError("making " + path + " writable");
  }
  DeleteOneFile(path);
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

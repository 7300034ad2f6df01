/*
 * Reads and writes an existing file through one Win32 handle, turning failed calls into exceptions
 * that name the path. Seek and Read share the handle's file position, so each Read goes on where
 * the last one stopped. ReadWholeFile opens, measures, reads and closes in one call.
 */
#include "platform/BinaryFile.h"

#include "common/Failure.h"
#include "platform/FileWriting.h"
#include "platform/Win32Error.h"

namespace mirel {

BinaryFile::BinaryFile(const std::string& path, FileAccess access) : path_(path) {
  DWORD rights = access == FileAccess::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  // Since only reading is shared, the open also fails while another handle has the file open for
  // writing.
  file_.Reset(CreateFileA(path.c_str(), rights, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file_) ThrowLastError("opening " + path);
}

int64_t BinaryFile::Length() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file_.Get(), &size)) ThrowLastError("reading the size of " + path_);
  return size.QuadPart;
}

void BinaryFile::Seek(int64_t position) {
  if (position < 0) {
    throw Failure(ErrorCode::InvalidCall, "moving to position " + std::to_string(position) + " in " + path_);
  }
  LARGE_INTEGER to;
  to.QuadPart = position;
  if (!SetFilePointerEx(file_.Get(), to, nullptr, FILE_BEGIN)) ThrowLastError("moving in " + path_);
}

void BinaryFile::Read(char* buffer, uint32_t count) {
  DWORD got = 0;
  if (!ReadFile(file_.Get(), buffer, count, &got, nullptr)) ThrowLastError("reading " + path_);
  // ReadFile reports success at the end of the file and just returns fewer bytes, so the count has
  // to be compared.
  if (got != count) {
    throw Failure(ErrorCode::InputPastEndOfFile,
                  "reading " + std::to_string(count) + " bytes of " + path_ + ": only " +
                      std::to_string(got) + " were left");
  }
}

std::string BinaryFile::ReadAll() {
  int64_t length = Length();
  // Every file the program reads whole is far below this; a larger one is
  // not one of them.
  if (length > 256 * 1024 * 1024) ThrowWin32Error(ERROR_FILE_TOO_LARGE, "reading " + path_);
  // At most 268,435,456 bytes get this far, so the length fits both the size_t here and the
  // uint32_t that Read takes.
  std::string bytes(static_cast<size_t>(length), '\0');
  Seek(0);
  if (!bytes.empty()) Read(&bytes[0], static_cast<uint32_t>(bytes.size()));
  return bytes;
}

void BinaryFile::Write(const char* buffer, uint32_t count) { WriteAll(file_.Get(), buffer, count, path_); }

void BinaryFile::Close() {
  if (!file_) return;
  // The handle is given up before closing, so the destructor does not close it again when
  // CloseHandle fails.
  HANDLE handle = file_.Release();
  if (!CloseHandle(handle)) ThrowLastError("closing " + path_);
}

std::string ReadWholeFile(const std::string& path) {
  BinaryFile file(path, FileAccess::Read);
  std::string bytes = file.ReadAll();
  file.Close();
  return bytes;
}

}  // namespace mirel

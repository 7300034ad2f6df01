#include "platform/Win32Error.h"

#include <windows.h>

#include "common/Failure.h"

namespace mirel {
namespace {

struct Mapping {
  DWORD win32;
  int code;
};

// Each Win32 error that a file, folder or drive operation can give, with the
// failure that tells the user what happened.
constexpr Mapping kMappings[] = {
    {ERROR_FILE_NOT_FOUND, ErrorCode::FileNotFound},
    {ERROR_PATH_NOT_FOUND, ErrorCode::PathNotFound},
    {ERROR_BAD_PATHNAME, ErrorCode::PathNotFound},
    {ERROR_DIRECTORY, ErrorCode::PathNotFound},  // a file where a folder was needed
    {ERROR_TOO_MANY_OPEN_FILES, ErrorCode::TooManyFiles},
    // Denied access (a read-only file or folder, a locked-down folder) is
    // the "Path/File access error" that the disk error dialog explains.
    {ERROR_ACCESS_DENIED, ErrorCode::PathFileAccessError},
    {ERROR_WRITE_PROTECT, ErrorCode::PermissionDenied},
    {ERROR_INVALID_HANDLE, ErrorCode::BadFileNameOrNumber},
    {ERROR_INVALID_NAME, ErrorCode::BadFileName},
    {ERROR_FILENAME_EXCED_RANGE, ErrorCode::BadFileName},
    // A file that another program holds open.
    {ERROR_SHARING_VIOLATION, ErrorCode::PermissionDenied},
    {ERROR_LOCK_VIOLATION, ErrorCode::PermissionDenied},
    {ERROR_FILE_EXISTS, ErrorCode::FileAlreadyExists},
    {ERROR_ALREADY_EXISTS, ErrorCode::FileAlreadyExists},
    {ERROR_DISK_FULL, ErrorCode::DiskFull},
    {ERROR_HANDLE_DISK_FULL, ErrorCode::DiskFull},
    {ERROR_HANDLE_EOF, ErrorCode::InputPastEndOfFile},
    // A drive without a disc in it.
    {ERROR_NOT_READY, ErrorCode::DiskNotReady},
    // A drive letter that names no device, or a network drive that is gone.
    {ERROR_INVALID_DRIVE, ErrorCode::DeviceUnavailable},
    {ERROR_BAD_UNIT, ErrorCode::DeviceUnavailable},
    {ERROR_BAD_NETPATH, ErrorCode::DeviceUnavailable},
    {ERROR_DEV_NOT_EXIST, ErrorCode::DeviceUnavailable},
    // The medium itself failed to read or write.
    {ERROR_CRC, ErrorCode::DeviceIoError},
    {ERROR_SECTOR_NOT_FOUND, ErrorCode::DeviceIoError},
    {ERROR_READ_FAULT, ErrorCode::DeviceIoError},
    {ERROR_WRITE_FAULT, ErrorCode::DeviceIoError},
    {ERROR_GEN_FAILURE, ErrorCode::DeviceIoError},
    {ERROR_IO_DEVICE, ErrorCode::DeviceIoError},
    {ERROR_DIR_NOT_EMPTY, ErrorCode::PathFileAccessError},
    {ERROR_CURRENT_DIRECTORY, ErrorCode::PathFileAccessError},
};

}  // namespace

int FailureCodeFromWin32(unsigned long win32Error) {
  for (const Mapping& m : kMappings) {
    if (m.win32 == win32Error) return m.code;
  }
  // Anything else (a network error, a program that is no program) is told
  // in the system's own words under a number of its own: calling it a
  // device error would send the user looking for a disc to insert.
  return ErrorCode::SystemErrorBase + static_cast<int>(win32Error);
}

std::string SystemErrorText(unsigned long win32Error) {
  char* text = nullptr;
  DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                    FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, win32Error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string description = length ? std::string(text, length) : std::string();
  if (text) LocalFree(text);
  // The system ends its texts with a full stop and a line break; the
  // failure's detail follows after a colon.
  while (!description.empty() && (description.back() == '\r' || description.back() == '\n' ||
                                  description.back() == ' ' || description.back() == '.')) {
    description.pop_back();
  }
  if (description.empty()) description = "System error";
  return description + " (system error " + std::to_string(win32Error) + ")";
}

void ThrowWin32Error(unsigned long win32Error, const std::string& detail) {
  int code = FailureCodeFromWin32(win32Error);
  if (code >= ErrorCode::SystemErrorBase) throw Failure(code, SystemErrorText(win32Error), detail);
  throw Failure(code, detail);
}

void ThrowLastError(const std::string& detail) { ThrowWin32Error(GetLastError(), detail); }

}  // namespace mirel

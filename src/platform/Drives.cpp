/*
 * Answers questions about drives by letter or root through Win32 calls, keeping no state between
 * them. A refused query for a label or a current folder falls back to an empty label or the root;
 * only the readiness check turns a refusal into a Failure.
 */
#include "platform/Drives.h"

#include <windows.h>

#include "common/Failure.h"
#include "platform/Win32Error.h"

namespace mirel {

std::vector<DriveInfo> LogicalDrives() {
  std::vector<DriveInfo> drives;
  DWORD mask = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    // Bit 0 is A and bit 25 is Z: a mask of 12 lists 'c' and 'd'.
    if (!(mask & (1u << i))) continue;
    DriveInfo drive{static_cast<char>('a' + i), std::string()};
    char root[4] = {static_cast<char>('A' + i), ':', '\\', '\0'};
    UINT type = GetDriveTypeA(root);
    if (type == DRIVE_FIXED || type == DRIVE_RAMDISK) {
      // The size given bounds what the system writes.
      char label[MAX_PATH + 1] = "";
      if (GetVolumeInformationA(root, label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)) {
        drive.label = label;
      }
    }
    drives.push_back(drive);
  }
  return drives;
}

std::string CurrentFolderOfDrive(char letter) {
  char drive[3] = {letter, ':', '\0'};
  // Asked without a buffer, the call counts the ending null: 9 for "D:\GAMES", where the second
  // call returns 8.
  DWORD size = GetFullPathNameA(drive, 0, nullptr, nullptr);
  if (size == 0) return std::string(drive) + "\\";
  std::string full(size, '\0');
  DWORD length = GetFullPathNameA(drive, size, &full[0], nullptr);
  if (length == 0 || length >= size) return std::string(drive) + "\\";
  full.resize(length);
  return full;
}

void EnsureDriveReady(const std::string& root) {
  if (GetFileAttributesA(root.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  DWORD error = GetLastError();
  // A drive root always exists while the drive has a medium: "not found"
  // here means the same as "not ready".
  if (error == ERROR_NOT_READY || error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) {
    throw Failure(ErrorCode::DiskNotReady, "drive " + root.substr(0, 2));
  }
  ThrowWin32Error(error, "reading drive " + root.substr(0, 2));
}


}  // namespace mirel

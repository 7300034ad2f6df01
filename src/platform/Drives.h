#pragma once
// The drives the system knows, for the directory chooser.
#include <string>
#include <vector>

namespace mirel {

struct DriveInfo {
  char letter;        // 'a' .. 'z', as the drive list shows it
  std::string label;  // the volume label of a fixed drive; empty otherwise
};

// Every drive letter in use, in order. Only fixed drives and RAM disks are
// asked for their label: asking an empty disc drive would wait for it.
std::vector<DriveInfo> LogicalDrives();

// The folder a drive letter alone names: that drive's current folder, or
// its root when the system keeps none.
std::string CurrentFolderOfDrive(char letter);

// Throws Failure(DiskNotReady) when the drive of a root such as "D:\"
// cannot be read: no disc in it, or nothing behind its letter.
void EnsureDriveReady(const std::string& root);

}  // namespace mirel

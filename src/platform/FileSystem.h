#pragma once
#include <string>

namespace mirel {

// Thin checked wrappers: each throws a Failure when the system refuses.
std::string CurrentDirectory();
void SetCurrentDirectoryTo(const std::string& path);
// Makes the drive of a path such as "D:" current, keeping that drive's
// current folder.
void SetCurrentDrive(const std::string& drive);

// Throws Failure(DiskNotReady) when the drive of a root such as "D:\"
// cannot be read: no disc in it, or nothing behind its letter.
void EnsureDriveReady(const std::string& root);

// True when path names a file that is neither a folder nor hidden nor
// system: what the plain-file listing finds for a path without wildcards,
// in one attribute query instead of a directory search, which under Wine
// costs some twenty times as much. A path that names nothing is false; a
// drive that cannot be read raises a Failure.
bool IsPlainFile(const std::string& path);

void CopyFileReplacing(const std::string& source, const std::string& target);
void SetNormalAttributes(const std::string& path);
void DeleteOneFile(const std::string& path);
void MakeDirectory(const std::string& path);
void RemoveDirectoryAt(const std::string& path);

}  // namespace mirel

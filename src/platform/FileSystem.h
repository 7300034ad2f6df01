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

void CopyFileReplacing(const std::string& source, const std::string& target);
void SetNormalAttributes(const std::string& path);
void DeleteOneFile(const std::string& path);
void MakeDirectory(const std::string& path);
void RemoveDirectoryAt(const std::string& path);

}  // namespace mirel

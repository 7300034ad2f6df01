#pragma once
#include <string>

namespace mirel {

// Thin checked wrappers: each throws a Failure when the system refuses.
std::string CurrentDirectory();
void SetCurrentDirectoryTo(const std::string& path);
// Makes the drive of a path such as "D:" current, keeping that drive's
// current folder.
void SetCurrentDrive(const std::string& drive);

// Makes a folder the current directory and its drive the current drive.
// A path that a listing with folders does not find is passed over
// silently; one that is found but cannot be made current raises a Failure.
void ChangeToDirectory(const std::string& path);

}  // namespace mirel

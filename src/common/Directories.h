#pragma once
#include <string>

namespace mirel {

// Makes a folder the current directory and its drive the current drive.
// A path that a listing with folders does not find is passed over
// silently; one that is found but cannot be made current raises a Failure.
void ChangeToDirectory(const std::string& path);

}  // namespace mirel

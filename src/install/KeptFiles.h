#pragma once
// The user's own files that the install replaces in the simulator's
// folders are kept beside them, under their own name with this ending, and
// put back by the uninstall. The name itself keeps its letter case; the
// ending also keeps the simulator from taking the kept file for one of its
// own (a kept "tour.adv" is no adventure).
#include <string>

#include "install/FileLists.h"

namespace mirel {

constexpr const char* kKeptEnding = ".mirel-original";

// Where a file (path as the file system stores its name) is kept.
std::string KeptCopyPath(const std::string& storedPath);

// For each name of the list, in folder (with or without a trailing
// backslash): when a kept copy is there, puts it back under the name it
// had, in its own letter case, taking the place of the add-on's file of
// that name. Names compare without regard to letter case, as the file
// system's do. Names without a kept copy are passed over, and so are names
// where a link stands: its kept copy stays.
void PutBackKeptFiles(const std::string& folder, const FileList& list);

}  // namespace mirel

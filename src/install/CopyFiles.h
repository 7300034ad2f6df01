#pragma once
#include <functional>
#include <string>

#include "install/FileLists.h"

namespace mirel {

// Called before each file is copied with the file's name and the progress
// text that already counts it, so that the caller can show both while that
// file is being copied.
using BeforeEachCopy = std::function<void(const std::string& name, const std::string& progress)>;

// Copies every file of a list from source to target (both with a trailing
// backslash), replacing a file of that name and leaving it with normal
// attributes; each file is counted into the lists' FilesCopied first. A
// failure stops the run at that file and passes on: the files before it
// stay copied.
void CopyListedFiles(FileLists& counters, const FileList& list, const std::string& source,
                     const std::string& target, const BeforeEachCopy& beforeEach);

}  // namespace mirel

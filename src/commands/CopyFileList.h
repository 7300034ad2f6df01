#pragma once
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "install/FileLists.h"

namespace mirel {

// Copies every file of a list from source to target (both with a trailing
// backslash), replacing a file of that name and leaving it with normal
// attributes. Before each copy the caption names the file with the progress
// that already counts it. A failure stops the run at that file and passes
// on: the files before it stay copied.
void CopyFileList(SharedState& state, MainView& view, const FileList& list, const std::string& source,
                  const std::string& target);

}  // namespace mirel

#pragma once
// What the install can have recorded as the add-on's own folder.
#include <string>

namespace mirel {

// True for a full path that the install could have written as InstallDir:
// a drive root ("C:\") or a network share ("\\server\share\") followed by
// folder names, none empty, "." or "..", none holding a character no
// folder name can hold, the last of them the add-on's own folder "Mirel"
// (in any letter case, as the file system compares names). Everything the
// uninstall deletes by pattern lies in such a folder, so that a recorded
// value like "", "C:" or the simulator's own folder can never make it
// delete anything else.
bool IsAddOnFolder(const std::string& path);

}  // namespace mirel

#pragma once
#include <string>

namespace mirel {

// Whether the folder is still to be made: nothing of its name is there, or
// only a link that leads nowhere (an earlier uninstall removed its folder
// through it), which would refuse every install with "File already
// exists". A link to a folder counts as the folder.
bool FolderToMake(const std::string& path);

// Creates the folder unless a listing with folders finds something of that
// name; a link to a folder counts as the folder. A link there that leads
// nowhere is replaced by the folder. Only the last level is made: its
// parent must exist, or the system's refusal leaves as a Failure.
void MakeFolder(const std::string& path);

}  // namespace mirel

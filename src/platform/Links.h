#pragma once
// Links in the file system: junctions and symbolic links on Windows, Unix
// symbolic links under Wine. Whatever is done through a link is done to
// what it leads to, and under Wine even a folder's removal and a file's
// deletion go through to the target; so what the program removes, it first
// asks about here.
#include <string>

namespace mirel {

// The full path of what is at path, every link on the way followed, in the
// form the A functions take ("\\?\C:\x" as "C:\x", "\\?\UNC\s\x" as
// "\\s\x"); empty when nothing is there or the system cannot name it.
// Wine 8 reports no link to a file as a reparse point, but names a handle
// opened through a Unix symbolic link by the link's target, as Windows does.
std::string FinalPathOf(const std::string& path);

// The same for an open handle: the file or folder it was opened on, as the
// system names it now.
std::string FinalPathOfHandle(void* handle);

// Whether the entry at path (one exact name, no * or ?) is a link rather
// than a file or folder of its own. An entry that is not there is none; a
// drive that cannot be read raises a Failure.
bool IsLink(const std::string& path);

// Whether a link that leads nowhere stands at path, one that the system
// shows with its own attributes (on Windows). Under Wine such a link is
// seen by no query at all; MakeFolderReplacingDeadLink finds it by the
// name that cannot be made.
bool IsDeadLink(const std::string& path);

// Makes the folder at path (its parent must exist). A link that leads
// nowhere standing there holds nothing of anyone's, and is replaced by the
// folder; anything else there leaves the system's refusal as a Failure.
void MakeFolderReplacingDeadLink(const std::string& path);

}  // namespace mirel

#pragma once
// What the install can have recorded as the add-on's own folder.
#include <string>

namespace mirel {

// The recorded path with "/" read as "\" and each run of separators as
// one, the leading pair of a network path kept. Releases that joined
// folder and name by hand recorded "C:\FS6\\Mirel" for a simulator
// registered as "C:\FS6\", and "E:\\Mirel" at a drive's root: such a
// record names the same folder, and the uninstall works on this form.
std::string NormaliseFolderPath(const std::string& path);

// True for a full path that the install could have written as InstallDir,
// once normalised as above:
// a drive root ("C:\") or a network share ("\\server\share\") followed by
// folder names, none empty, "." or "..", none holding a character no
// folder name can hold, the last of them the add-on's own folder "Mirel"
// (in any letter case, as the file system compares names). Everything the
// uninstall deletes by pattern lies in such a folder, so that a recorded
// value like "", "C:" or the simulator's own folder can never make it
// delete anything else.
bool IsAddOnFolder(const std::string& recorded);

}  // namespace mirel

#include "install/KeptFiles.h"

#include <cstring>

#include "common/Paths.h"
#include "platform/FileSystem.h"
#include "platform/Links.h"

namespace mirel {

std::string KeptCopyPath(const std::string& storedPath) { return storedPath + kKeptEnding; }

void PutBackKeptFiles(const std::string& folder, const FileList& list) {
  for (const std::string& name : list) {
    const std::string kept = StoredPath(KeptCopyPath(JoinPath(folder, name)));
    if (!FileIsThere(kept)) continue;
    // The kept copy's stored name, less its ending, is the user's own
    // spelling of the name ("Mirel.Cfg" for the disc's "mirel.cfg").
    const std::string original = kept.substr(0, kept.size() - std::strlen(kKeptEnding));
    // A link bearing the name is no file of the add-on's (the install put its
    // own in place of any link); deleted, under Wine, its target would go.
    if (IsLink(original)) continue;
    if (FileIsThere(original)) DeleteAnyFile(original);
    RenameFile(kept, original);
  }
}

}  // namespace mirel

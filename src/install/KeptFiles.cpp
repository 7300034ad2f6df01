#include "install/KeptFiles.h"

#include <cstring>

#include "common/Paths.h"
#include "platform/FileSystem.h"

namespace mirel {

std::string KeptCopyPath(const std::string& storedPath) { return storedPath + kKeptEnding; }

void PutBackKeptFiles(const std::string& folder, const FileList& list) {
  for (const std::string& name : list) {
    const std::string kept = StoredPath(KeptCopyPath(JoinPath(folder, name)));
    if (!FileIsThere(kept)) continue;
    // The kept copy's stored name, less its ending, is the user's own
    // spelling of the name ("Mirel.Cfg" for the disc's "mirel.cfg").
    const std::string original = kept.substr(0, kept.size() - std::strlen(kKeptEnding));
    if (FileIsThere(original)) DeleteAnyFile(original);
    RenameFile(kept, original);
  }
}

}  // namespace mirel

#include "common/Directories.h"

#include "platform/FileSystem.h"
#include "platform/Listing.h"

namespace mirel {

void ChangeToDirectory(const std::string& path) {
  if (!ListingFinds(path, ListKind::WithFolders)) return;
  SetCurrentDirectoryTo(path);
  // Only a path that begins with a drive names one; a relative path or a
  // network path keeps the current drive.
  bool namesDrive = path.size() >= 2 && path[1] == ':' &&
                    ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (namesDrive) SetCurrentDrive(path.substr(0, 2));
}

}  // namespace mirel

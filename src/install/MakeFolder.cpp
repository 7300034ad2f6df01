#include "install/MakeFolder.h"

#include "platform/FileSystem.h"
#include "platform/Listing.h"

namespace mirel {

void MakeFolder(const std::string& path) {
  if (ListingFinds(path, ListKind::WithFolders)) return;
  MakeDirectory(path);
}

}  // namespace mirel

#include "install/MakeFolder.h"

#include "platform/Links.h"
#include "platform/Listing.h"

namespace mirel {

void MakeFolder(const std::string& path) {
  if (ListingFinds(path, ListKind::WithFolders) && !IsDeadLink(path)) return;
  // A link left where the folder was, leading nowhere (an earlier
  // uninstall removed its folder through it), would refuse every install
  // with "File already exists".
  MakeFolderReplacingDeadLink(path);
}

}  // namespace mirel

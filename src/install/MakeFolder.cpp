/*
 * Decides whether a folder is missing from one listing test plus one dead-link test, which both
 * functions share.
 */
#include "install/MakeFolder.h"

#include "platform/Links.h"
#include "platform/Listing.h"

namespace mirel {

bool FolderToMake(const std::string& path) {
  return !ListingFinds(path, ListKind::WithFolders) || IsDeadLink(path);
}

void MakeFolder(const std::string& path) {
  if (FolderToMake(path)) MakeFolderReplacingDeadLink(path);
}

}  // namespace mirel

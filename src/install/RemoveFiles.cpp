#include "install/RemoveFiles.h"

#include "common/Paths.h"
#include "platform/FileSystem.h"
#include "platform/Links.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

void DeleteUnlessLink(const std::string& path, KeptEntries& kept) {
  if (IsLink(path)) {
    kept.push_back({path, KeptBecause::FileLink});
    return;
  }
  DeleteOneFile(path);
}

}  // namespace

void DeleteListedFiles(const std::string& folder, const FileList& list, KeptEntries& kept) {
  // Each name as it stands, never as a pattern: a disc name that the code
  // page cannot spell lists as "?.flt", which as a pattern would match the
  // user's own a.flt and b.flt.
  for (const std::string& name : list) {
    const std::string path = JoinPath(folder, name);
    if (IsPlainFile(path)) DeleteUnlessLink(path, kept);
  }
}

void DeleteListedFiles(const std::string& folder, const FileList& list) {
  KeptEntries kept;
  DeleteListedFiles(folder, list, kept);
}

void RemoveFolderIfEmpty(const std::string& path, KeptEntries& kept) {
  if (!ListingFinds(path, ListKind::WithFolders)) return;
  // Under Wine the removal of a link to a folder removes that folder.
  if (IsLink(path)) {
    kept.push_back({path, KeptBecause::FolderLink});
    return;
  }
  // A subfolder or a hidden file that the user left there keeps the folder:
  // the removal would only fail and stop the uninstall half-way, with the
  // registry and the library still to be done.
  if (FolderHoldsAnything(path)) {
    kept.push_back({path, KeptBecause::HoldsOthers});
    return;
  }
  RemoveDirectoryAt(path);
}

void RemoveFolderIfEmpty(const std::string& path) {
  KeptEntries kept;
  RemoveFolderIfEmpty(path, kept);
}

}  // namespace mirel

#include "install/RemoveFiles.h"

#include "platform/FileSystem.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

// The listing gives bare names; they lie in the folder the pattern names.
std::string FolderOfPattern(const std::string& pattern) {
  size_t end = pattern.find_last_of("\\/:");
  return end == std::string::npos ? std::string() : pattern.substr(0, end + 1);
}

}  // namespace

void DeleteListedFiles(const std::string& folder, const FileList& list) {
  // Each name as it stands, never as a pattern: a disc name that the code
  // page cannot spell lists as "?.flt", which as a pattern would match the
  // user's own a.flt and b.flt.
  for (const std::string& name : list) {
    if (IsPlainFile(folder + name)) DeleteOneFile(folder + name);
  }
}

void DeleteFileIfPresent(const std::string& path) {
  const std::string folder = FolderOfPattern(path);
  for (const std::string& name : ListDirectory(path, ListKind::PlainFiles)) {
    DeleteOneFile(folder + name);
  }
}

void RemoveFolderIfEmpty(const std::string& path) {
  if (!ListingFinds(path, ListKind::WithFolders)) return;
  // A subfolder or a hidden file that the user left there keeps the folder:
  // the removal would only fail and stop the uninstall half-way, with the
  // registry and the library still to be done.
  if (FolderHoldsAnything(path)) return;
  RemoveDirectoryAt(path);
}

}  // namespace mirel

#pragma once
// Removal of what the install put on disk. Whatever is already gone is
// passed over without a word; whatever cannot be removed raises a Failure
// that stops the caller at that step. Nothing is deleted or removed through
// a link (see platform/Links.h): under Wine that would delete the file or
// remove the folder it leads to, which are not the add-on's.
#include <string>
#include <vector>

#include "install/FileLists.h"

namespace mirel {

// What a removal left in place, and why, for the report at the end.
enum class KeptBecause {
  FileLink,     // a link bearing a name of the add-on's: neither it nor its target is touched
  FolderLink,   // a link to a folder: the add-on's files in it are deleted, the folder and the link stay
  HoldsOthers,  // a folder that still holds what the install did not put there
};
struct KeptEntry {
  std::string path;
  KeptBecause why;
};
using KeptEntries = std::vector<KeptEntry>;

// Each name of the list that names a plain file in the folder (with or
// without a trailing backslash), exactly (no wildcards), is deleted, unless
// it is a link, which is kept and noted in kept.
void DeleteListedFiles(const std::string& folder, const FileList& list, KeptEntries& kept);
void DeleteListedFiles(const std::string& folder, const FileList& list);

// Removes the folder (no trailing backslash) when it is there, is no link
// and holds nothing at all; a folder left in place is noted in kept.
void RemoveFolderIfEmpty(const std::string& path, KeptEntries& kept);
void RemoveFolderIfEmpty(const std::string& path);

}  // namespace mirel

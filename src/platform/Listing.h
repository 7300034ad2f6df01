#pragma once
#include <string>
#include <vector>

namespace mirel {

enum class ListKind {
  PlainFiles,   // files only
  WithFolders,  // files and folders
  FoldersOnly,  // folders only, without "." and ".."
  // Every entry, hidden and system ones too, without "." and "..": what
  // decides whether a folder is empty enough to remove.
  Everything,
};

// Lists a path or pattern the way every file test of the program looks:
// hidden and system entries never match (the disc's and the system's own
// bookkeeping files are no part of the add-on), read-only and archive files do;
// a path ending in a backslash lists that folder's contents; the names come
// bare (no folder) in the order the system gives them. A path that names
// nothing, on a drive that is there, gives an empty list; a drive that
// cannot be read raises a Failure.
std::vector<std::string> ListDirectory(const std::string& pattern, ListKind kind);

// True when ListDirectory would find at least one entry. A path that names
// one entry by its exact name is answered by an attribute query rather than
// a directory search: the same answer for a twentieth of the cost under
// Wine, where the program's start asks for a dozen such names.
bool ListingFinds(const std::string& pattern, ListKind kind);

// Whether a plain file (no folder, not hidden, not system) stands at
// exactly this path. "*" and "?" are no wildcards here: a name that holds
// them can be no file's, and gives false. A drive that cannot be read
// raises a Failure.
bool IsPlainFile(const std::string& path);

// True when the folder holds any entry at all besides "." and "..", hidden
// and system ones included: what decides whether the folder can be removed.
// A folder that is not there holds nothing.
bool FolderHoldsAnything(const std::string& folder);

}  // namespace mirel

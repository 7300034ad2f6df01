#pragma once
// Removal of what the install put on disk. Whatever is already gone is
// passed over without a word; whatever cannot be removed raises a Failure
// that stops the caller at that step.
#include <string>

#include "install/FileLists.h"

namespace mirel {

// folder ends in a backslash; each name of the list that names a plain file
// there, exactly (no wildcards), is deleted.
void DeleteListedFiles(const std::string& folder, const FileList& list);

// Deletes every plain file that path (which may hold * and ?) matches.
// Hidden and system files and folders are never matched.
void DeleteFileIfPresent(const std::string& path);

// Removes the folder (no trailing backslash) when it is there and holds
// nothing at all.
void RemoveFolderIfEmpty(const std::string& path);

}  // namespace mirel

#pragma once
// The listing of the source disc's eleven folders into the file lists.
#include <string>

#include "install/FileLists.h"

namespace mirel {

// Appends the names of the plain files directly in a folder (path without a
// trailing backslash) to the list of an index 1..11, in listing order, and
// counts them into FilesTotal unless the list is spring, summer or fall.
// A missing folder adds nothing; a drive that cannot be read raises a
// Failure.
void BuildFileList(FileLists& lists, const std::string& folder, int index);

// The listing pass of the main window refresh: empties the eleven lists and
// lists each folder of sourceDir (with its trailing backslash) into its
// own. FilesTotal starts again from 0, so that a second refresh in the same
// run does not count every file twice.
void ListSourceFolders(FileLists& lists, const std::string& sourceDir);

}  // namespace mirel

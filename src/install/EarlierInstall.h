#pragma once
// An install made by the release that kept no record of its files. What it
// placed is known only by the disc's names, as that release's own
// uninstall knew it: the record it would have kept is made from what
// stands at those names now, so that its uninstall goes by a record too,
// and an uninstall run again after a stop never takes an original that is
// back for one of the add-on's.
#include <string>
#include <vector>

#include "install/FileLists.h"
#include "install/InstalledRecord.h"

namespace mirel {

// Whether the disc's lists name any file at all: without the disc there is
// nothing to go by.
bool ListsNameAnything(const FileLists& lists);

// The record of what stands at the disc's names below the roots: each
// plain file of its own name (no link) with its size and checksum, the
// originals that release kept beside them ("name.mirel-original"), the
// add-on's folders that are there, the library's area and the keys.
struct EarlierInstall {
  InstalledRecord record;
  // A file that another program holds cannot be known by its bytes: while
  // any is held, the record is not to be used.
  std::vector<std::string> held;
  // Links at the disc's names, and the add-on's folders that are links:
  // nothing of them is the add-on's.
  std::vector<std::string> fileLinks;
  std::vector<std::string> folderLinks;
};
EarlierInstall RecordOfEarlierInstall(const RecordRoots& roots, const FileLists& lists, const std::string& areaTitle);

}  // namespace mirel

#pragma once
// What the directory list shows for a path: the path's folders from the
// drive's root down (open), then the subfolders of the last one (closed).
#include <string>
#include <vector>

namespace mirel {

struct DirectoryItem {
  std::string name;  // "C:\" for the root, a folder name otherwise
  std::string path;  // the full path the item stands for, root with "\"
  int depth;
  bool open;
};

// path is absolute, "C:\" or "C:\FS6\Scenery" (a trailing backslash is
// ignored); subfolders are the names of the last folder's subfolders.
std::vector<DirectoryItem> DirectoryItems(const std::string& path,
                                          const std::vector<std::string>& subfolders);

// The index of the open item that stands for the path itself.
int CurrentItemIndex(const std::vector<DirectoryItem>& items);

}  // namespace mirel

/*
 * Builds the rows of a folder tree for one path, from its root through each folder on the way to
 * the last one's subfolders, and finds the deepest open row.
 */
#include "settings/DirectoryTree.h"

namespace mirel {

std::vector<DirectoryItem> DirectoryItems(const std::string& path,
                                          const std::vector<std::string>& subfolders) {
  std::vector<DirectoryItem> items;
  std::string root = path.substr(0, 2) + "\\";
  items.push_back({root, root, 0, true});
  std::string current = root;
  // Skips the drive letter, colon and backslash. C:\A\B gives C:\, A and B at depths 0, 1 and 2,
  // and its subfolders get depth 3.
  std::string::size_type start = 3;
  while (start < path.size()) {
    std::string::size_type end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    // A doubled backslash gives an empty piece, which makes no row.
    if (end > start) {
      std::string name = path.substr(start, end - start);
      current = (current.back() == '\\' ? current : current + "\\") + name;
      items.push_back({name, current, static_cast<int>(items.size()), true});
    }
    start = end + 1;
  }
  int depth = static_cast<int>(items.size());
  for (const std::string& name : subfolders) {
    std::string child = (current.back() == '\\' ? current : current + "\\") + name;
    items.push_back({name, child, depth, false});
  }
  return items;
}

int CurrentItemIndex(const std::vector<DirectoryItem>& items) {
  int index = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].open) index = static_cast<int>(i);
  }
  return index;
}

}  // namespace mirel

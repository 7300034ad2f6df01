#include "install/SourceLists.h"

#include "install/Progress.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

bool IsCounted(int index) { return index < 2 || index > 4; }

struct SourceFolder {
  const char* name;
  int index;
};

// In the refresh's order: a disc that cannot be read fails at the first
// folder of this order, and each list keeps the names as its folder gave
// them.
constexpr SourceFolder kSourceFolders[] = {
    {"WINTER", 1}, {"SPRING", 2}, {"SUMMER", 3},  {"FALL", 4},     {"TEXTURE", 6}, {"SCENERY", 5},
    {"MOD", 7},    {"VID", 8},    {"ADV", 9},     {"WAV_WPP", 10}, {"SC_BGL", 11},
};

}  // namespace

void BuildFileList(FileLists& lists, const std::string& folder, int index) {
  FileList& list = lists.ByIndex(index);
  for (std::string& name : ListDirectory(folder + "\\*.*", ListKind::PlainFiles)) {
    list.push_back(std::move(name));
    if (IsCounted(index)) CountOne(lists.FilesTotal);
  }
}

void ListSourceFolders(FileLists& lists, const std::string& sourceDir) {
  for (int index = 1; index <= 11; ++index) lists.ByIndex(index).clear();
  lists.FilesTotal = 0;
  for (const SourceFolder& folder : kSourceFolders) {
    BuildFileList(lists, sourceDir + folder.name, folder.index);
  }
}

}  // namespace mirel

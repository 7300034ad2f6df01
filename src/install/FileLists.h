#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

// Bare file names (no folder) in the order the directory listing gave them.
using FileList = std::vector<std::string>;

struct FileLists {
  FileList WinterList, SpringList, SummerList, FallList, SceneryList, TextureList,
      ModList, VidList, AdvList, WavList, BglList;
  int16_t FilesTotal = 0;
  int16_t FilesCopied = 0;

  // The list of a list index 1..11 (1 winter .. 4 fall, 5 scenery, 6 texture,
  // 7 mod, 8 vid, 9 adv, 10 wav, 11 bgl). Throws Failure(SubscriptOutOfRange)
  // for any other index.
  FileList& ByIndex(int index);
  const FileList& ByIndex(int index) const;
};

}  // namespace mirel

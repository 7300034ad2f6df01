/*
 * Maps list indexes to the named members, so that callers can loop over the lists by number.
 */
#include "install/FileLists.h"

#include "common/Failure.h"

namespace mirel {

FileList& FileLists::ByIndex(int index) {
  switch (index) {
    case 1: return WinterList;
    case 2: return SpringList;
    case 3: return SummerList;
    case 4: return FallList;
    case 5: return SceneryList;
    case 6: return TextureList;
    case 7: return ModList;
    case 8: return VidList;
    case 9: return AdvList;
    case 10: return WavList;
    case 11: return BglList;
    default: throw Failure(ErrorCode::SubscriptOutOfRange, "file list " + std::to_string(index));
  }
}

// Reuses the switch above, which changes nothing; the result is const again for the caller.
const FileList& FileLists::ByIndex(int index) const { return const_cast<FileLists*>(this)->ByIndex(index); }

}  // namespace mirel

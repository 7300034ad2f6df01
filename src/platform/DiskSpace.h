#pragma once
// Free space of a drive in millions of bytes (not multiples of 1,048,576),
// the unit in which the launcher warns of a drive too small for the add-on.
#include <cstdint>
#include <limits>
#include <string>

namespace mirel {

// The whole millions of bytes in freeClusters clusters of sectorsPerCluster
// sectors of bytesPerSector bytes. The product is taken in 64 bits so that
// drives beyond 2,147,483,647 free bytes give their true size. A size too
// large for the result gives the largest result rather than a negative
// number, which a caller would take for a full drive.
constexpr int32_t MillionsOfFreeBytes(uint32_t freeClusters, uint32_t sectorsPerCluster,
                                      uint32_t bytesPerSector) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  const uint64_t bytesPerCluster = uint64_t{sectorsPerCluster} * bytesPerSector;
  if (freeClusters != 0 && bytesPerCluster > std::numeric_limits<uint64_t>::max() / freeClusters) {
    return kLargest;
  }
  const uint64_t millions = bytesPerCluster * freeClusters / 1000000u;
  return millions > uint64_t{kLargest} ? kLargest : static_cast<int32_t>(millions);
}

// Free space of the drive with the given root path, such as "C:\", in
// millions of bytes. Never fails: a drive that does not exist or is not
// ready gives 0.
int32_t FreeSpaceMB(const std::string& rootPath);

}  // namespace mirel

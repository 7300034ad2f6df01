#include "platform/DiskSpace.h"

#include <windows.h>

namespace mirel {

int32_t FreeSpaceMB(const std::string& rootPath) {
  DWORD sectorsPerCluster = 0;
  DWORD bytesPerSector = 0;
  DWORD freeClusters = 0;
  DWORD totalClusters = 0;
  // A drive without a disc must not stop the caller: a failed query keeps
  // the counts at 0, and so gives 0.
  if (!GetDiskFreeSpaceA(rootPath.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                         &totalClusters)) {
    return 0;
  }
  return MillionsOfFreeBytes(freeClusters, sectorsPerCluster, bytesPerSector);
}

}  // namespace mirel

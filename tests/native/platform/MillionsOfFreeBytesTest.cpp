/*
 * Checks that MillionsOfFreeBytes multiplies its three counts and gives the whole millions of
 * bytes, rounded down and held at the largest int32_t. The first table covers the rounding and
 * products beyond 32 bits, the second the upper limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/DiskSpace.h"

namespace mirel {
namespace {

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
constexpr uint32_t kMaxCount = std::numeric_limits<uint32_t>::max();

TEST(MillionsOfFreeBytes, KeepsTheWholeMillionsOfBytes) {
  // A million is 1,000,000 here: 64 * 2048 * 512 is 67,108,864 bytes and gives 67, where dividing
  // by 1,048,576 would give 64.
  const struct {
    const char* what;
    uint32_t clusters, sectorsPerCluster, bytesPerSector;
    int32_t expected;
  } cases[] = {
      {"failed query, all counts 0", 0, 0, 0, 0},
      {"no free cluster", 0, 8, 512, 0},
      {"999,999 bytes", 999999, 1, 1, 0},
      {"64,999,999 bytes", 64999999, 1, 1, 64},
      {"65,000,000 bytes", 65000000, 1, 1, 65},
      {"65,000,000 bytes in 520-byte clusters", 125000, 1, 520, 65},
      {"64,999,424 bytes in 4 KB clusters", 15869, 8, 512, 64},
      {"65,003,520 bytes in 4 KB clusters", 15870, 8, 512, 65},
      {"millions, not multiples of 1,048,576", 64, 2048, 512, 67},
      {"2,147,483,647 bytes", 2147483647u, 1, 1, 2147},
      {"5,000,000,000 bytes: beyond 32 bits", 9765625, 1, 512, 5000},
      {"clusters times sectors beyond 32 bits", kMaxCount, 8, 512, 17592186},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MillionsOfFreeBytes(c.clusters, c.sectorsPerCluster, c.bytesPerSector), c.expected);
  }
}

TEST(MillionsOfFreeBytes, SizeBeyondTheResultGivesTheLargestResultNotANegativeOne) {
  // The last case, wrapped at 64 bits, would leave 562,949,953,290,239 bytes and so a believable
  // 562,949,953. The overflow must therefore be noticed in the multiplication; limiting the
  // finished result is not enough.
  const struct {
    const char* what;
    uint32_t clusters, sectorsPerCluster, bytesPerSector;
    int32_t expected;
  } cases[] = {
      {"exactly the largest result", 2147483647u, 1, 1000000, kLargest},
      {"one million bytes more", 2147483648u, 1, 1000000, kLargest},
      {"product beyond 64 bits", kMaxCount, kMaxCount, kMaxCount, kLargest},
      {"product just beyond 64 bits", kMaxCount, 65537, 65537, kLargest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MillionsOfFreeBytes(c.clusters, c.sectorsPerCluster, c.bytesPerSector), c.expected);
  }
}

}  // namespace
}  // namespace mirel

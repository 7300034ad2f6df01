#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace mirel {
namespace {

bool Aligned(const void* block) {
  return reinterpret_cast<uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0;
}

// Every block of every size the small classes and malloc serve, filled with
// a pattern of its own: a block that overlapped another, or that the free
// lists handed out twice, would show as a broken pattern.
TEST(SmallBlocks, BlocksOfEverySizeAreAlignedAndApart) {
  std::vector<std::pair<unsigned char*, size_t>> blocks;
  for (int round = 0; round < 3; ++round) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{31}, size_t{100},
                        size_t{255}, size_t{256}, size_t{257}, size_t{4096}, size_t{70000}}) {
      auto* block = static_cast<unsigned char*>(::operator new(size));
      ASSERT_TRUE(Aligned(block)) << size;
      std::memset(block, static_cast<int>(blocks.size() & 0xFF), size);
      blocks.emplace_back(block, size);
    }
    // Free every other block, so that the next round takes blocks from the
    // free lists as well as new ones.
    for (size_t i = blocks.size() - 12; i < blocks.size(); i += 2) {
      ::operator delete(blocks[i].first);
      blocks[i].first = nullptr;
    }
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].first == nullptr) continue;
    for (size_t b = 0; b < blocks[i].second; ++b) {
      ASSERT_EQ(blocks[i].first[b], static_cast<unsigned char>(i & 0xFF)) << "block " << i << " byte " << b;
    }
    ::operator delete(blocks[i].first);
  }
}

TEST(SmallBlocks, AFreedBlockIsTakenAgainForItsSize) {
  void* first = ::operator new(40);
  ::operator delete(first);
  void* second = ::operator new(33);  // the same class of 48 bytes
  EXPECT_EQ(second, first);
  ::operator delete(second);
}

TEST(SmallBlocks, ManyStringsComeAndGo) {
  // Some hundred thousand blocks, several chunks of each class.
  std::vector<std::string> texts;
  for (int i = 0; i < 100000; ++i) texts.push_back(std::string(static_cast<size_t>(16 + i % 200), 'a' + i % 26));
  for (int i = 0; i < 100000; ++i) {
    ASSERT_EQ(texts[i].size(), static_cast<size_t>(16 + i % 200));
    ASSERT_EQ(texts[i].front(), 'a' + i % 26);
    ASSERT_EQ(texts[i].back(), 'a' + i % 26);
  }
  texts.clear();
  texts.shrink_to_fit();
  auto* array = new int[1000];
  EXPECT_TRUE(Aligned(array));
  delete[] array;
}

}  // namespace
}  // namespace mirel

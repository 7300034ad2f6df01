#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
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
  const std::vector<size_t> sizes = {0, 1, 15, 16, 17, 31, 100, 255, 256, 257, 1000, 4096, 40000, 70000, 2000000};
  std::vector<std::pair<unsigned char*, size_t>> blocks;
  for (int round = 0; round < 3; ++round) {
    for (size_t size : sizes) {
      auto* block = static_cast<unsigned char*>(::operator new(size));
      ASSERT_TRUE(Aligned(block)) << size;
      std::memset(block, static_cast<int>(blocks.size() & 0xFF), size);
      blocks.emplace_back(block, size);
    }
    // Free every other block, so that the next round takes blocks from the
    // free lists as well as new ones.
    for (size_t i = blocks.size() - sizes.size(); i < blocks.size(); i += 2) {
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

// A freed block comes back for the next request of its class. Large ones
// are kept too: the system heap would hand a freed block of some dozen KiB
// back to the system and ask for it again at the next use.
TEST(SmallBlocks, AFreedBlockIsTakenAgainForItsClass) {
  struct Case {
    size_t freed, asked;
  };
  for (Case c : {Case{40, 33},            // 48 bytes
                 Case{300, 500},          // 512 bytes
                 Case{100000, 70000}}) {  // 128 KiB
    void* first = ::operator new(c.freed);
    ::operator delete(first);
    void* second = ::operator new(c.asked);
    EXPECT_EQ(second, first) << c.freed << " then " << c.asked;
    ::operator delete(second);
  }
}

// A block freed on another thread than the one that took it is not lost.
TEST(SmallBlocks, ABlockFreedOnAnotherThreadIsTakenAgain) {
  void* block = ::operator new(100);
  std::thread([&] { ::operator delete(block); }).join();
  void* again = ::operator new(100);
  EXPECT_EQ(again, block);
  ::operator delete(again);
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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "PatchBytes.h"
#include "SumOf.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::SumOf;
using testing::TempFolder;

struct Stop {};

class TemporaryCopies : public ::testing::Test {
 protected:
  std::vector<std::string> Target() const { return ListDirectory(folder / "sim\\", ListKind::PlainFiles); }
  std::unique_ptr<TemporaryCopy> Start(const std::string& name, const BlockCopied& afterBlock = [](uint64_t) {}) {
    return std::make_unique<TemporaryCopy>(folder / ("disc\\" + name), folder / ("sim\\" + name), buffer,
                                           [](const std::string&) {}, afterBlock);
  }

  TempFolder folder;
  CopyBuffer buffer;
};

// Finished in the order the run places them, each after the next has been
// copied: each file has its own bytes and sum.
TEST_F(TemporaryCopies, FinishedAfterTheNextIsCopiedEachHasItsOwnSum) {
  const std::string one = testing::PatternBytes(2 * CopyBuffer::kBytes + 7, 3);
  const std::string two = "the second";
  const std::string three = testing::PatternBytes(CopyBuffer::kBytes, 11);
  folder.WriteFile("disc\\one.bgl", one);
  folder.WriteFile("disc\\two.bgl", two);
  folder.WriteFile("disc\\three.bgl", three);
  folder.WriteFile("sim\\keep", "");
  auto first = Start("one.bgl");
  auto second = Start("two.bgl");
  const CopiedFile a = first->Finish();
  auto third = Start("three.bgl");
  const CopiedFile b = second->Finish();
  const CopiedFile c = third->Finish();
  EXPECT_EQ(a.sum, SumOf(one));
  EXPECT_EQ(b.sum, SumOf(two));
  EXPECT_EQ(c.sum, SumOf(three));
  EXPECT_EQ(ReadFileBytes(a.temporary), one);
  EXPECT_EQ(ReadFileBytes(b.temporary), two);
  EXPECT_EQ(ReadFileBytes(c.temporary), three);
  EXPECT_EQ(a.size, one.size());
}

// A copy stopped after its first block, and one dropped before its
// Finish: no temporary file stays, and the next copy with the same blocks
// sums its own bytes only.
TEST_F(TemporaryCopies, AStoppedOrDroppedCopyLeavesNoFileAndNoSumBegun) {
  const std::string big = testing::PatternBytes(3 * CopyBuffer::kBytes, 5);
  folder.WriteFile("disc\\big.bgl", big);
  folder.WriteFile("disc\\small.bgl", "abc");
  folder.WriteFile("sim\\keep", "");
  EXPECT_THROW(Start("big.bgl", [](uint64_t) { throw Stop(); }), Stop);
  EXPECT_EQ(Target(), std::vector<std::string>{"keep"});
  const CopiedFile small = Start("small.bgl")->Finish();
  EXPECT_EQ(small.sum, SumOf("abc"));
  DeleteOneFile(small.temporary);

  Start("big.bgl").reset();
  EXPECT_EQ(Target(), std::vector<std::string>{"keep"});
  EXPECT_EQ(Start("small.bgl")->Finish().sum, SumOf("abc"));
}

}  // namespace
}  // namespace mirel

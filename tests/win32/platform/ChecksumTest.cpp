#include "platform/Checksum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirel {
namespace {

// The published SHA-256 test vectors.
const struct {
  const char* bytes;
  const char* sum;
} kVectors[] = {
    {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
};

TEST(Checksum, GivesThePublishedSumsAndBeginsAnewAfterEach) {
  Checksum sum;
  for (const auto& vector : kVectors) {
    SCOPED_TRACE(vector.bytes);
    const std::string bytes = vector.bytes;
    sum.Add(bytes.data(), bytes.size());
    EXPECT_EQ(sum.Text(), vector.sum);
  }
  sum.Add("junk", 4);
  sum.Restart();
  sum.Add("abc", 3);
  EXPECT_EQ(sum.Text(), kVectors[1].sum);
}

// Each file's sum in blocks of every split, handed over in turn as a copy
// hands them: each sum is its own file's, a block split anywhere sums as
// the whole, and the bytes of a block may change once the next is handed.
TEST(BackgroundChecksum, SumsEachFileFromItsBlocksInOrder) {
  BackgroundChecksum background;
  const std::string whole = kVectors[2].bytes;
  for (size_t split = 0; split <= whole.size(); split += 7) {
    SCOPED_TRACE(split);
    std::string first = whole.substr(0, split);
    std::string second = whole.substr(split);
    std::string sum;
    background.Add(first.data(), first.size());
    const uint64_t ticket = background.Add(second.data(), second.size(), &sum);
    background.WaitFor(ticket);
    first.assign(first.size(), 'x');
    EXPECT_EQ(sum, kVectors[2].sum);
  }
  // Sums waited for out of turn: each is still its own.
  std::vector<std::string> sums(3);
  std::vector<uint64_t> tickets;
  for (size_t i = 0; i < 3; ++i) {
    tickets.push_back(background.Add(kVectors[i].bytes, std::char_traits<char>::length(kVectors[i].bytes), &sums[i]));
  }
  background.WaitFor(tickets[0]);
  EXPECT_EQ(sums[0], kVectors[0].sum);
  background.WaitFor(tickets[2]);
  EXPECT_EQ(sums[1], kVectors[1].sum);
  EXPECT_EQ(sums[2], kVectors[2].sum);
}

TEST(BackgroundChecksum, ARestartForgetsTheSumBegun) {
  BackgroundChecksum background;
  background.Add("the start of a copy that failed", 31);
  background.Restart();
  std::string sum;
  background.WaitFor(background.Add("abc", 3, &sum));
  EXPECT_EQ(sum, kVectors[1].sum);
}

}  // namespace
}  // namespace mirel

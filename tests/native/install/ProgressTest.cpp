/*
 * Checks Update_files_copied, which adds one to FilesCopied and returns the share of FilesTotal as
 * a percentage with a leading blank. The percentage may pass 100 when more files are copied than
 * were counted. A result or counter beyond 16 bits is an Overflow failure.
 */
#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "install/Progress.h"

namespace mirel {
namespace {

// One file of eight is 12.5% and goes to the even 12; three are 37.5% and go to 38. The ninth call
// is one past the total.
TEST(Progress, EightFilesRoundHalvesToTheEvenNeighbour) {
  FileLists lists;
  lists.FilesTotal = 8;
  const char* expected[] = {" 12%", " 25%", " 38%", " 50%", " 62%", " 75%", " 88%", " 100%", " 112%"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(Update_files_copied(lists), expected[i]);
    EXPECT_EQ(lists.FilesCopied, i + 1);
  }
}

TEST(Progress, TextForCopiedAgainstTotal) {
  const struct {
    int16_t total;
    // The call adds one before it computes, so a total of 3 with 1 before gives 2 of 3, or 67%.
    int16_t copiedBefore;
    // 11 of 200 is exactly 5.5%, for which rounding half to even alone would give 6; the expected
    // 5 depends on the order of the arithmetic.
    const char* text;
  } cases[] = {
      {10, 10, " 110%"},  // a season folder larger than "WINTER"
      {3, 0, " 33%"},
      {3, 1, " 67%"},
      {1, 0, " 100%"},
      {1, 99, " 10000%"},
      // The product divides twice; these differ from 100 * copied / total.
      {200, 10, " 5%"},
      {200, 28, " 15%"},
      {200, 82, " 41%"},
      {32767, 0, " 0%"},
      {32767, 32766, " 100%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.copiedBefore + 1) + " of " + std::to_string(c.total));
    FileLists lists;
    lists.FilesTotal = c.total;
    lists.FilesCopied = c.copiedBefore;
    EXPECT_EQ(Update_files_copied(lists), c.text);
  }
}

TEST(Progress, NothingCountedShowsComplete) {
  FileLists lists;
  EXPECT_EQ(Update_files_copied(lists), " 100%");
  EXPECT_EQ(Update_files_copied(lists), " 100%");
  EXPECT_EQ(lists.FilesCopied, 2);
}

// With a total of 1, 327 before makes 328 files and 32800%, above the 16-bit limit of 32767. With
// 326 before it is 32700%, the highest value this total can show.
TEST(Progress, LeavingTheSixteenBitRangeIsAnOverflow) {
  const struct {
    const char* what;
    int16_t total;
    int16_t copiedBefore;
  } cases[] = {
      {"the counter itself", 10, 32767},
      {"a percentage of 32800", 1, 327},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileLists lists;
    lists.FilesTotal = c.total;
    lists.FilesCopied = c.copiedBefore;
    const testing::RaisedFailure failure = testing::FailureOf([&] { Update_files_copied(lists); });
    EXPECT_EQ(failure.code, ErrorCode::Overflow);
  }
  FileLists highest;
  highest.FilesTotal = 1;
  highest.FilesCopied = 326;
  EXPECT_EQ(Update_files_copied(highest), " 32700%");
}

}  // namespace
}  // namespace mirel

/*
 * Checks that FileLists::ByIndex maps the numbers 1 to 11 to the lists in a fixed order and fails
 * for numbers outside that range.
 */
#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "install/FileLists.h"

namespace mirel {
namespace {

TEST(FileLists, IndexSelectsTheListOfTheSourceFolder) {
  FileLists lists;
  // Addresses are compared, so ByIndex has to return the member itself and not a copy. Position 0
  // here belongs to index 1.
  const FileList* expected[] = {&lists.WinterList, &lists.SpringList, &lists.SummerList,
                                &lists.FallList,   &lists.SceneryList, &lists.TextureList,
                                &lists.ModList,    &lists.VidList,     &lists.AdvList,
                                &lists.WavList,    &lists.BglList};
  for (int index = 1; index <= 11; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(&lists.ByIndex(index), expected[index - 1]);
  }
  for (int index : {0, 12, -1}) {
    SCOPED_TRACE(index);
    const testing::RaisedFailure failure = testing::FailureOf([&] { lists.ByIndex(index); });
    EXPECT_EQ(failure.code, ErrorCode::SubscriptOutOfRange);
  }
}

}  // namespace
}  // namespace mirel

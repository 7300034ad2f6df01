#include <gtest/gtest.h>

#include "common/Failure.h"
#include "install/FileLists.h"

namespace mirel {
namespace {

TEST(FileLists, IndexSelectsTheListOfTheSourceFolder) {
  FileLists lists;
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
    try {
      lists.ByIndex(index);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Code(), ErrorCode::SubscriptOutOfRange);
    }
  }
}

}  // namespace
}  // namespace mirel

/*
 * Checks that RoundHalfEven takes exact halves to the even neighbour, 12.5 to 12 and 37.5 to 38,
 * and other values to the nearest whole number.
 */
#include <gtest/gtest.h>

#include "common/Rounding.h"

namespace mirel {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    double out;
  } cases[] = {{12.5, 12}, {37.5, 38}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4},
               {7.5, 8},   {12.4999, 12}, {12.5001, 13}, {100, 100}, {-0.4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // A negative zero for -0.4 passes as well, since it compares equal to 0.
    EXPECT_EQ(RoundHalfEven(c.in), c.out);
  }
}

}  // namespace
}  // namespace mirel

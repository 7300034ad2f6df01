#pragma once
#include <cmath>
#include <cstdint>

namespace mirel {

// Every number that becomes a whole number goes through here: halves go to
// the even neighbour (12.5 to 12, 37.5 to 38), so that message numbers,
// percentages and pixel positions all round alike, with no bias upwards.
inline double RoundHalfEven(double value) {
  double floorValue = std::floor(value);
  double fraction = value - floorValue;
  if (fraction > 0.5) return floorValue + 1.0;
  if (fraction < 0.5) return floorValue;
  return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

}  // namespace mirel

#include "HandleCount.h"

#include <windows.h>

namespace mirel::testing {

int OwnHandleCount() {
  // Handle values are multiples of 4, handed out from the bottom; a test
  // process holds a few dozen.
  constexpr ULONG_PTR kHighestAsked = 4 * 16384;
  int count = 0;
  for (ULONG_PTR value = 4; value <= kHighestAsked; value += 4) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}

}  // namespace mirel::testing

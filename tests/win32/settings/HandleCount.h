#pragma once

namespace mirel::testing {

// How many handles this process holds, from the system's handle table:
// Wine's GetProcessHandleCount always answers 0, so it cannot show a leak.
int OwnHandleCount();

}  // namespace mirel::testing

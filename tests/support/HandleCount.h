#pragma once

namespace mirel::testing {

// How many handles this process holds. Wine's GetProcessHandleCount always
// answers 0, and its system-wide handle table can bring the server down
// while other programs come and go, so each possible handle value is asked.
int OwnHandleCount();

}  // namespace mirel::testing

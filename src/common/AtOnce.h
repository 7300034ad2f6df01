#pragma once
// Many independent pieces of work, done by a few threads at once. Under
// Wine each look at a file waits on the Wine server and on the client's
// own mapping of the path to its drive; four threads get through a
// folder's files in some 40 % of the time one thread takes.
#include <cstddef>
#include <functional>

namespace mirel {

// The most threads ForEachAtOnce works on, the calling one included; past
// it Wine's server is the one that waits.
constexpr size_t kMostWorkers = 4;

// Calls work(worker, item) once for each item below count, on up to
// kMostWorkers threads (worker, below kMostWorkers, tells which one: for
// its own buffers), the calling thread among them, and returns once every
// call has ended. A call that throws stops the handing out of further
// items; once every call begun has ended, the failure of the lowest item
// is thrown here.
void ForEachAtOnce(size_t count, const std::function<void(size_t worker, size_t item)>& work);

}  // namespace mirel

/*
 * Hands out item numbers from one atomic counter to the calling thread and its helpers, keeping
 * one failure under a lock to rethrow at the end.
 */
#include "common/AtOnce.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace mirel {

void ForEachAtOnce(size_t count, const std::function<void(size_t worker, size_t item)>& work) {
  std::atomic<size_t> next{0};
  std::mutex lock;
  size_t failedItem = count;
  std::exception_ptr failure;

  auto run = [&](size_t worker) {
    for (;;) {
      const size_t item = next.fetch_add(1);
      if (item >= count) return;
      try {
        work(worker, item);
      } catch (...) {
        const std::lock_guard<std::mutex> held(lock);
        // Items go out in rising order, so a lower one has already begun and may still fail later.
        if (item < failedItem) {
          failedItem = item;
          failure = std::current_exception();
        }
        next.store(count);
      }
    }
  };

  const size_t hardware = std::max<size_t>(1, std::thread::hardware_concurrency());
  // Three items on eight cores give two helpers and the caller; no items, no helpers.
  const size_t workers = std::min({kMostWorkers, hardware, count});
  std::vector<std::thread> threads;
  for (size_t worker = 1; worker < workers; ++worker) {
    try {
      threads.emplace_back(run, worker);
    } catch (const std::system_error&) {
      // No thread to be had: the ones there are do the work.
      break;
    }
  }
  run(0);
  // The threads use this function's locals, so all must end before it returns or throws.
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace mirel

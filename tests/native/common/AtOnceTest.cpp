/*
 * Runs ForEachAtOnce with callbacks that share only atomics, since calls may overlap. One test
 * counts the visits to each item. The other makes many items fail and checks which exception
 * reaches the caller and when.
 */
#include "common/AtOnce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirel {
namespace {

TEST(ForEachAtOnce, EachItemIsWorkedOnOnceByAWorkerOfItsOwnNumber) {
  for (size_t count : {0u, 1u, 3u, 1000u}) {
    std::vector<std::atomic<int>> done(count);
    std::atomic<bool> badWorker{false};
    ForEachAtOnce(count, [&](size_t worker, size_t item) {
      if (worker >= kMostWorkers) badWorker = true;
      ++done[item];
    });
    EXPECT_FALSE(badWorker);
    for (size_t item = 0; item < count; ++item) EXPECT_EQ(done[item], 1) << "item " << item << " of " << count;
  }
}

TEST(ForEachAtOnce, TheLowestFailureIsThrownOnceEveryCallBegunHasEnded) {
  std::atomic<int> running{0};
  std::atomic<int> begun{0};
  try {
    ForEachAtOnce(1000, [&](size_t, size_t item) {
      ++running;
      ++begun;
      // All items from 300 on fail, so several workers may fail together and 300 must still win.
      const bool fails = item >= 300;
      for (volatile int spin = 0; spin < 20000; ++spin) {
      }
      --running;
      if (fails) throw std::runtime_error(std::to_string(item));
    });
    FAIL() << "no failure thrown";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "300");
    EXPECT_EQ(running, 0) << "a call was still running when the failure was thrown";
  }
  // No item is handed out once a failure is seen: only those already in
  // the workers' hands when the first one ended.
  EXPECT_LE(begun, 300 + static_cast<int>(kMostWorkers));
}

}  // namespace
}  // namespace mirel

/*
 * Checks ProgressReport as the meeting point of a working thread and the side that watches it. The
 * work stores its progress piece by piece, and Latest hands it back as one snapshot. In the other
 * direction, an opened question holds the work inside StopRequested until Answer releases it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/ProgressPanelReport.h"

namespace mirel {
namespace {

TEST(ProgressReport, KeepsTheLatestOfWhatTheWorkTold) {
  ProgressReport report;
  EXPECT_FALSE(report.Latest().captionSet);
  report.SetTotalBytes(300);
  report.ShowProgress("a.bgl", 100);
  report.SetCaption("Copying b.bgl 50%");
  report.ShowProgress("b.bgl", 250);
  const ProgressReport::Told told = report.Latest();
  EXPECT_TRUE(told.captionSet);
  EXPECT_EQ(told.caption, "Copying b.bgl 50%");
  EXPECT_EQ(told.fileName, "b.bgl");
  EXPECT_EQ(told.bytesDone, 250u);
  EXPECT_EQ(told.totalBytes, 300u);
}

// The work asks while the question is open and goes on only with the
// answer, whichever it is; a Yes is the last answer.
TEST(ProgressReport, TheWorkWaitsForTheAnswerToTheQuestion) {
  ProgressReport report;
  EXPECT_FALSE(report.StopRequested()) << "no question, no stop";
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "Yes" : "No");
    ASSERT_TRUE(report.OpenQuestion());
    EXPECT_FALSE(report.OpenQuestion()) << "one question at a time";
    std::atomic<bool> returned{false};
    // Starts as the wrong value, so the check after join fails unless StopRequested delivered the
    // answer.
    bool answer = !stop;
    std::thread work([&] {
      answer = report.StopRequested();
      returned = true;
    });
    while (report.Waiting() == 0 && !returned) std::this_thread::yield();
    // The loop above also ends on returned, so a call that does not wait fails here instead of
    // spinning forever.
    EXPECT_FALSE(returned) << "the work went on while asked";
    report.Answer(stop);
    work.join();
    EXPECT_EQ(answer, stop);
    EXPECT_EQ(report.StopAnswered(), stop);
    EXPECT_EQ(report.Waiting(), 0);
  }
  EXPECT_FALSE(report.OpenQuestion()) << "asked again after Yes";
  EXPECT_TRUE(report.StopRequested());
}

}  // namespace
}  // namespace mirel

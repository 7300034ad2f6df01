/*
 * Checks how RunGuardedStep repeats, passes over or gives up a failing step, depending on the
 * answer to its message box. FlakyStep supplies failures that can be counted, and ScriptedView
 * supplies the answers in order and keeps the messages shown. Each test sets the answers first,
 * then compares the number of runs with the number of messages.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "library/LibraryGuard.h"
#include "ScriptedView.h"

namespace mirel {
namespace {

using testing::ProgramEnded;
using testing::ScriptedView;

// A step that fails with code its first `failures` times.
struct FlakyStep {
  int failures;
  int code;
  int runs = 0;
  void operator()() {
    // The comparison uses the count before this run and the text the count after it. With failures
    // = 2, the first two runs throw "step 1" and "step 2", and the third returns with runs at 3.
    if (runs++ < failures) throw Failure(code, "step " + std::to_string(runs));
  }
};

TEST(GuardedStep, ASucceedingStepShowsNothing) {
  ScriptedView view;
  FlakyStep step{0, 0};
  // std::ref makes the guard run this very object; a copy would do the counting and leave
  // step.runs at 0.
  EXPECT_TRUE(RunGuardedStep(view, std::ref(step)));
  EXPECT_EQ(step.runs, 1);
  EXPECT_TRUE(view.messages.empty());
}

TEST(GuardedStep, AnswerOkRepeatsTheStep) {
  ScriptedView view;
  view.messageAnswers = {Answer::Ok, Answer::Ok};
  FlakyStep step{2, ErrorCode::PathFileAccessError};
  EXPECT_TRUE(RunGuardedStep(view, std::ref(step)));
  EXPECT_EQ(step.runs, 3);
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].title, "Disk Error");
  EXPECT_EQ(view.messages[0].text, "Path/File access error");
}

// The third failure is still shown before it leaves, hence three messages for three runs. The
// detail "step 3" proves that the last failure is the one raised, not the first.
TEST(GuardedStep, AFailureThatLastsLeavesAfterItsThirdTry) {
  ScriptedView view;
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  FlakyStep step{100, ErrorCode::InputPastEndOfFile};
  const testing::RaisedFailure failure = testing::FailureOf([&] { RunGuardedStep(view, std::ref(step)); });
  EXPECT_EQ(failure.code, ErrorCode::InputPastEndOfFile);
  EXPECT_EQ(failure.detail, "step 3");
  EXPECT_EQ(step.runs, kLibraryStepTries);
  EXPECT_EQ(view.messages.size(), 3u);
  EXPECT_FALSE(view.ended);
}

// Two failures for each step make four in all, more than the three tries one step gets. A count
// shared by both steps would run out during the second.
TEST(GuardedStep, TriesAreCountedForEachStepAnew) {
  ScriptedView view;
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok};
  FlakyStep first{2, ErrorCode::PathNotFound};
  FlakyStep second{2, ErrorCode::PathNotFound};
  EXPECT_TRUE(RunGuardedStep(view, std::ref(first)));
  EXPECT_TRUE(RunGuardedStep(view, std::ref(second)));
  EXPECT_EQ(view.messages.size(), 4u);
}

TEST(GuardedStep, AnswerIgnorePassesOverTheStep) {
  ScriptedView view;
  view.messageAnswers = {Answer::Ignore};
  FlakyStep step{100, ErrorCode::PathNotFound};
  EXPECT_FALSE(RunGuardedStep(view, std::ref(step)));
  EXPECT_EQ(step.runs, 1);
}

// The dialog never ends the program in the middle of a run: any answer
// that gives up hands the failure, code and all, to the command, which
// takes back what its run had changed before it ends.
TEST(GuardedStep, EveryOtherAnswerGivesTheFailureBackToTheCaller) {
  const struct {
    int code;
    int answer;
  } cases[] = {{ErrorCode::DiskFull, Answer::Cancel}, {ErrorCode::DiskFull, Answer::Yes},
               {ErrorCode::DiskFull, Answer::No},     {ErrorCode::DeviceUnavailable, Answer::Yes},
               {ErrorCode::DeviceIoError, Answer::No}, {ErrorCode::PathNotFound, Answer::Abort}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " answered " + std::to_string(c.answer));
    ScriptedView view;
    // There is one answer only, so a second message box would raise std::logic_error from the
    // script instead of the expected failure.
    view.messageAnswers = {c.answer};
    FlakyStep step{100, c.code};
    EXPECT_EQ(testing::FailureOf([&] { RunGuardedStep(view, std::ref(step)); }).code, c.code);
    EXPECT_EQ(step.runs, 1);
    EXPECT_FALSE(view.ended);
  }
}

TEST(GuardedStep, OtherExceptionsPassWithoutTheDialog) {
  ScriptedView view;
  // No answer is scripted: a message box would raise a plain std::logic_error, which does not pass
  // for the std::length_error expected here.
  EXPECT_THROW(RunGuardedStep(view, [] { throw std::length_error("x"); }), std::length_error);
  EXPECT_TRUE(view.messages.empty());
}

}  // namespace
}  // namespace mirel

/*
 * Drives ShowDiskError and ReportFailureAndEnd through a ScriptedView, which hands out the answers
 * queued in messageAnswers and records the title, text and style of each box in messages. For the
 * disk dialog a table pairs an error code and an answer with the expected box and return value.
 * The later tests cover a code outside that table, the limit on a box's text and the box that ends
 * the program. An answer is queued before each call, because the box takes its answer from that
 * script.
 */
#include <gtest/gtest.h>

#include "common/BoxText.h"
#include "common/CommandRunner.h"
#include "common/DiskError.h"
#include "common/MessageStyle.h"
#include "ScriptedView.h"

namespace mirel {
namespace {

// One box and one answer to it. The style is the icon plus the button set: 52 is 48 + 4 for Yes
// and No, 51 is 48 + 3 for Yes, No and Cancel, and 48 alone leaves OK.
struct DiskErrorCase {
  int code;
  const char* text;
  unsigned style;
  int answer;
  // In these rows Yes and No give 3, Cancel and Abort 2, Ignore 1, OK and Retry 0.
  int16_t result;
};

// Every box has the exclamation icon (48) and the title "Disk Error".
const DiskErrorCase kCases[] = {
    {68, "Device unavailable", 52, Answer::Yes, 3},
    {68, "Device unavailable", 52, Answer::No, 3},
    {57, "Insert disk in drive", 52, Answer::Yes, 3},
    {57, "Insert disk in drive", 52, Answer::No, 3},
    {61, "Disk full, continue?", 51, Answer::Yes, 3},
    {61, "Disk full, continue?", 51, Answer::No, 3},
    {61, "Disk full, continue?", 51, Answer::Cancel, 2},
    {64, "Illegal file name", 48, Answer::Ok, 0},
    {52, "Illegal file name", 48, Answer::Ok, 0},
    {75, "Path/File access error", 48, Answer::Ok, 0},
    {76, "Path doesn't exist", 48, Answer::Ok, 0},
    {62, "Input past End of File", 48, Answer::Ok, 0},
    {53, "File not found: reading D:\\x", 48, Answer::Ok, 0},
    {70, "File not found: reading D:\\x", 48, Answer::Ok, 0},
    // Answers the boxes never offer still map as the handlers expect.
    {76, "Path doesn't exist", 48, Answer::Retry, 0},
    {76, "Path doesn't exist", 48, Answer::Ignore, 1},
    {76, "Path doesn't exist", 48, Answer::Abort, 2},
};

TEST(DiskErrorDialog, ShowsTextButtonsAndMapsTheAnswer) {
  for (const DiskErrorCase& c : kCases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " answer " + std::to_string(c.answer));
    testing::ScriptedView view;
    view.messageAnswers.push_back(c.answer);
    // The same failure text goes in for every code, but only 53 and 70 show it; the other rows
    // must show their fixed text.
    EXPECT_EQ(ShowDiskError(view, c.code, "File not found: reading D:\\x"), c.result);
    // ASSERT, because messages[0] would read outside an empty vector; it leaves the whole test, so
    // later rows are not tried.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].title, "Disk Error");
    EXPECT_EQ(view.messages[0].text, c.text);
    EXPECT_EQ(view.messages[0].style, c.style);
  }
}

// One view serves both calls, so the second box is at index 1.
TEST(DiskErrorDialog, AFailureOutsideItsTableIsStillDescribed) {
  testing::ScriptedView view;
  view.messageAnswers.push_back(Answer::Ok);
  ShowDiskError(view, 9);
  EXPECT_EQ(view.messages.at(0).text, "Subscript out of range");
  view.messageAnswers.push_back(Answer::Ok);
  ShowDiskError(view, 9, "Subscript out of range: language index 9");
  EXPECT_EQ(view.messages.at(1).text, "Subscript out of range: language index 9");
  EXPECT_EQ(view.messages.at(1).style, BoxStyle::Exclamation | BoxStyle::Ok);
}

// Under Wine a box of 32,768 characters or more is drawn empty, and one of
// some thousands is taller than the screen: the 100,000-character path of
// a broken record reached the dialog through the failure's text.
TEST(DiskErrorDialog, EveryBoxHasAShortTextOfItsOwn) {
  const std::string longPath(100000, 'x');
  const struct {
    const char* what;
    int code;
    std::string failureText;
    // At kLongestBoxText characters a text is shown whole. One more, and it is cut to
    // kLongestBoxText - 3 characters plus three dots, which is exactly the bound again.
    std::string shown;
  } cases[] = {
      {"no text, a known code", 9, "", "Subscript out of range"},
      {"no text, a system error", 10087, "", "Error 10087"},
      {"no text, code 0", 0, "", "Error 0"},
      {"a text of exactly the bound", 10087, std::string(kLongestBoxText, 'y'), std::string(kLongestBoxText, 'y')},
      {"a text one over the bound", 10087, std::string(kLongestBoxText + 1, 'y'),
       std::string(kLongestBoxText - 3, 'y') + "..."},
      {"a path of 100,000 characters", 10087, "Invalid parameter (system error 87): looking for " + longPath,
       ("Invalid parameter (system error 87): looking for " + longPath).substr(0, kLongestBoxText - 3) + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedView view;
    view.messageAnswers.push_back(Answer::Ok);
    ShowDiskError(view, c.code, c.failureText);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, c.shown);
    EXPECT_LE(view.messages[0].text.size(), kLongestBoxText);
  }
}

// The limit applies to the failure's text before the prefix goes on: "Error 76: " adds 10
// characters, so the longest box here holds kLongestBoxText + 10. Without a text the code's
// description fills the place, which is why 10087 appears twice.
TEST(FailureBox, ReportsTheCodeAndAShortTextAndEnds) {
  const struct {
    const char* what;
    FailureReport failure;
    std::string shown;
  } cases[] = {
      {"a failure with its text", {53, "File not found: reading D:\\x"}, "Error 53: File not found: reading D:\\x"},
      {"a failure without text", {10087, ""}, "Error 10087: Error 10087"},
      {"a known code without text", {76, ""}, "Error 76: Path not found"},
      {"a text of 100,000 characters", {76, std::string(100000, 'p')},
       "Error 76: " + std::string(kLongestBoxText - 3, 'p') + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedView view;
    view.messageAnswers.push_back(Answer::Ok);
    // The scripted view throws in place of ending the process, so the recorded box can still be
    // examined.
    EXPECT_THROW(ReportFailureAndEnd(view, c.failure), testing::ProgramEnded);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, c.shown);
    EXPECT_EQ(view.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
  }
}

}  // namespace
}  // namespace mirel

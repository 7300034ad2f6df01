#include <gtest/gtest.h>

#include "common/DiskError.h"
#include "common/MessageStyle.h"
#include "ScriptedView.h"

namespace mirel {
namespace {

struct DiskErrorCase {
  int code;
  const char* text;
  unsigned style;
  int answer;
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
    EXPECT_EQ(ShowDiskError(view, c.code, "File not found: reading D:\\x"), c.result);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].title, "Disk Error");
    EXPECT_EQ(view.messages[0].text, c.text);
    EXPECT_EQ(view.messages[0].style, c.style);
  }
}

TEST(DiskErrorDialog, AFailureOutsideItsTableIsStillDescribed) {
  testing::ScriptedView view;
  view.messageAnswers.push_back(Answer::Ok);
  ShowDiskError(view, 9);
  EXPECT_EQ(view.messages.at(0).text, "");
  view.messageAnswers.push_back(Answer::Ok);
  ShowDiskError(view, 9, "Subscript out of range: language index 9");
  EXPECT_EQ(view.messages.at(1).text, "Subscript out of range: language index 9");
  EXPECT_EQ(view.messages.at(1).style, BoxStyle::Exclamation | BoxStyle::Ok);
}

}  // namespace
}  // namespace mirel

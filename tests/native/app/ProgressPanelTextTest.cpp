#include <gtest/gtest.h>

#include "app/ProgressPanelText.h"

namespace mirel {
namespace {

ProgressTexts Texts(const std::string& doneOfTotal = "%1 of %2 MB") {
  ProgressTexts texts;
  texts.doneOfTotal = doneOfTotal;
  texts.secondsLeft = "About %1 seconds left";
  texts.oneMinuteLeft = "About a minute left";
  texts.minutesLeft = "About %1 minutes left";
  return texts;
}

TEST(DoneOfTotalText, RoundsWhatIsDoneDownAndTheWholeUp) {
  const struct {
    uint64_t done, total;
    const char* text;
  } cases[] = {
      {0, 65000000, "0 of 65 MB"},           {12345678, 65000000, "12 of 65 MB"},
      {64999999, 65000000, "64 of 65 MB"},   {65000000, 65000000, "65 of 65 MB"},
      {0, 64999999, "0 of 65 MB"},           {64999999, 64999999, "65 of 65 MB"},
      {0, 300000, "0 of 1 MB"},              {300000, 300000, "1 of 1 MB"},
      {0, 0, "0 of 0 MB"},                   {1073741824, 1073741824, "1074 of 1074 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
    EXPECT_EQ(DoneOfTotalText(Texts(), c.done, c.total), c.text);
  }
  EXPECT_EQ(DoneOfTotalText(Texts("%1 sur %2 Mo"), 12345678, 65000000), "12 sur 65 Mo");
}

TEST(TimeLeftText, TellsThePaceSoFarOnceItCanBeTold) {
  // A whole of 1,000 bytes; what is left takes as long a byte as what is
  // done took.
  const struct {
    uint64_t done;
    double seconds;
    const char* text;
  } cases[] = {
      {500, 2.9, ""},                          // too early to tell
      {0, 30, ""},                             // nothing done: no pace
      {1000, 30, ""},                          // all done
      {500, 3, "About 5 seconds left"},        // 3 s left
      {500, 5, "About 5 seconds left"},        // 5 s
      {500, 5.1, "About 10 seconds left"},     // in steps of five, upwards
      {500, 52, "About 55 seconds left"},
      {500, 55, "About a minute left"},
      {500, 89, "About a minute left"},
      {500, 90, "About 2 minutes left"},       // 1.5 minutes
      {500, 150, "About 2 minutes left"},      // 2.5: halves to the even one
      {500, 210, "About 4 minutes left"},      // 3.5
      {100, 60, "About 9 minutes left"},       // 540 s
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + " after " + std::to_string(c.seconds));
    EXPECT_EQ(TimeLeftText(Texts(), c.done, 1000, c.seconds), c.text);
  }
}

}  // namespace
}  // namespace mirel

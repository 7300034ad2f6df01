#include "app/ProgressPanelText.h"

#include <cmath>

#include "common/Rounding.h"
#include "i18n/BuiltInTexts.h"

namespace mirel {
namespace {

constexpr uint64_t kMegabyte = 1000000;

// Before this, a pace measured over a few files (one slow open of a disc
// among them) says little of the rest.
constexpr double kSecondsBeforeEstimate = 3.0;

}  // namespace

std::string DoneOfTotalText(const ProgressTexts& texts, uint64_t bytesDone, uint64_t totalBytes) {
  const uint64_t total = (totalBytes + kMegabyte - 1) / kMegabyte;
  const uint64_t done = bytesDone >= totalBytes ? total : bytesDone / kMegabyte;
  return FillIn(texts.doneOfTotal, {std::to_string(done), std::to_string(total)});
}

std::string TimeLeftText(const ProgressTexts& texts, uint64_t bytesDone, uint64_t totalBytes, double secondsSoFar) {
  if (secondsSoFar < kSecondsBeforeEstimate || bytesDone == 0 || bytesDone >= totalBytes) return std::string();
  const double left = static_cast<double>(totalBytes - bytesDone) * secondsSoFar / static_cast<double>(bytesDone);
  // Seconds in steps of five, so that the figure does not flicker from one
  // look to the next; a minute and more in whole minutes.
  if (left < 55.0) {
    const int seconds = left <= 5.0 ? 5 : 5 * static_cast<int>(std::ceil(left / 5.0));
    return FillIn(texts.secondsLeft, {std::to_string(seconds)});
  }
  if (left < 90.0) return texts.oneMinuteLeft;
  const double minutes = RoundHalfEven(left / 60.0);
  return FillIn(texts.minutesLeft, {std::to_string(static_cast<long long>(minutes))});
}

}  // namespace mirel

#include "install/Progress.h"

#include <limits>

#include "common/Failure.h"
#include "common/Rounding.h"

namespace mirel {

void CountOne(int16_t& counter) {
  if (counter == std::numeric_limits<int16_t>::max()) {
    throw Failure(ErrorCode::Overflow, "counting more than 32767 files");
  }
  ++counter;
}

std::string Update_files_copied(FileLists& lists) {
  CountOne(lists.FilesCopied);
  // Nothing was counted at all (every counted folder empty, a season folder
  // not): the copy is the whole of the work, so it shows as complete rather
  // than as a division by zero.
  if (lists.FilesTotal == 0) return " 100%";

  // Divided twice, 100 / (total / copied), because that is how the
  // progress texts are defined: the two divisions round differently from
  // 100 * copied / total at some halves (11 of 200 gives 5.4999..., so 5,
  // not 6), and a simpler sum would show other numbers there.
  double total = lists.FilesTotal;
  double copied = lists.FilesCopied;
  double percent = RoundHalfEven(100.0 / (total / copied));
  if (percent > std::numeric_limits<int16_t>::max()) {
    throw Failure(ErrorCode::Overflow, "the copy progress of " + std::to_string(lists.FilesCopied) +
                                           " files against " + std::to_string(lists.FilesTotal));
  }
  return " " + std::to_string(static_cast<int>(percent)) + "%";
}

}  // namespace mirel

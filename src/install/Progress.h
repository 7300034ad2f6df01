#pragma once
#include <string>

#include "install/FileLists.h"

namespace mirel {

// Counts one more copied file and gives the progress text for the caption:
// one blank, the percentage of FilesTotal, "%" (" 42%"). The percentage is
// not limited to 100: a season folder larger than "WINTER" goes past it.
// A FilesTotal of 0 gives " 100%". A counter or percentage that leaves the
// 16-bit range raises Failure(Overflow).
std::string Update_files_copied(FileLists& lists);

// Adds one to a 16-bit counter; past 32767 it raises Failure(Overflow)
// rather than wrapping to a negative count and a negative percentage.
void CountOne(int16_t& counter);

}  // namespace mirel

#pragma once
// The panel's words for what is done and what is left, from the numbers
// the work told and the time it has run so far.
#include <cstdint>
#include <string>

#include "commands/MainView.h"

namespace mirel {

// "12 of 65 MB", in millions of bytes as the install's question counts
// them: what is done rounded down, the whole rounded up, so that neither
// claims more than is true and a small whole never reads as 0 MB.
std::string DoneOfTotalText(const ProgressTexts& texts, uint64_t bytesDone, uint64_t totalBytes);

// "About 2 minutes left", from the pace so far; empty while too little has
// been seen to tell (the first seconds, or nothing done yet) and once all
// is done.
std::string TimeLeftText(const ProgressTexts& texts, uint64_t bytesDone, uint64_t totalBytes, double secondsSoFar);

}  // namespace mirel

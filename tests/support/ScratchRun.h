#pragma once
// A run of the transaction as a test makes one: its record in a scratch
// place of its own, its simulator a scratch folder whose "Mirel" is the
// add-on's.
#include <string>

#include "install/FileTransaction.h"

namespace mirel::testing {

RunStart RunIn(const std::string& place, const std::string& simulator, const char* run = "install");

// The journal of the run in place, as a path.
std::string JournalIn(const std::string& place);

}  // namespace mirel::testing

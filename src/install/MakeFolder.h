#pragma once
#include <string>

namespace mirel {

// Creates the folder unless a listing with folders finds something of that
// name; a link to a folder counts as the folder. A link there that leads
// nowhere is replaced by the folder. Only the last level is made: its
// parent must exist, or the system's refusal leaves as a Failure.
void MakeFolder(const std::string& path);

}  // namespace mirel

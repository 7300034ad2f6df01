#pragma once
// One launcher at a time: two of them working on one installation undo
// each other (an uninstall from one leaves the other on files that are
// gone).
#include <string>

namespace mirel {

// Whether this start is the one launcher. When another one runs, it is
// brought forward, after a box that tells why for an uninstall, and false
// comes back: this start then ends without touching anything.
bool StartAsOnlyLauncher(const std::string& arguments);

}  // namespace mirel

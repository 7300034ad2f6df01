#pragma once
// Looks at the registry behind the store's back, so that a test's checks
// do not rest on the code they check.
#include <string>

namespace mirel::testing {

// True when the key below HKEY_LOCAL_MACHINE can be opened.
bool KeyExists(const std::string& path);

}  // namespace mirel::testing

#pragma once
// Looks at the registry behind the store's back, so that a test's checks
// do not rest on the code they check.
#include <string>

namespace mirel::testing {

// True when the key below HKEY_LOCAL_MACHINE can be opened.
bool KeyExists(const std::string& path);

// The number (REG_DWORD) of a value below HKEY_LOCAL_MACHINE; -1 when there
// is no such value or it is of another type.
long long NumberValue(const std::string& path, const std::string& name);

}  // namespace mirel::testing

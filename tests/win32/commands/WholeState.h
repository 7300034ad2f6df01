#pragma once
// The whole of what a command may change, taken so that a test can see it
// was left exactly as before: every file and folder below a folder with
// its bytes, and every value of a registry key.
#include <string>
#include <vector>

namespace mirel::testing {

// TreeBelow(root), each file followed by its bytes.
std::vector<std::string> TreeWithBytes(const std::string& root);

// Every value of the key below HKEY_LOCAL_MACHINE as "name type hex-bytes",
// or "(no key)".
std::vector<std::string> KeyValues(const std::string& path);

}  // namespace mirel::testing

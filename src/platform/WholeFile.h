#pragma once
#include <string>

namespace mirel {

// Reads a whole file in one operation; throws a Failure when it cannot.
std::string ReadWholeFile(const std::string& path);

}  // namespace mirel

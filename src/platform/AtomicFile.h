#pragma once
#include <string>

namespace mirel {

// Replaces the file at path (or makes it) with bytes in one step: the bytes
// go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file then takes the old file's place. When anything fails,
// a Failure is thrown, the old file is as it was, and the temporary file is
// gone.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace mirel

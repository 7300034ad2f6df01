#pragma once
#include <cstddef>
#include <string>

namespace mirel {

// The longest folder that can take the temporary file: the system makes
// its name in a buffer of MAX_PATH (260) characters and needs 14 of them
// for the backslash, the 12 characters of the name and the final zero.
constexpr std::size_t kTemporaryFolderLimit = 260 - 14;

// Throws Failure(BadFileName), naming the folder and its length, when the
// folder of path is too long for the temporary file; before anything is
// written, since trying again cannot help.
void CheckRoomForTemporaryFile(const std::string& path);

// Replaces the file at path (or makes it) with bytes in one step: the bytes
// go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file then takes the old file's place. When anything fails,
// a Failure is thrown, the old file is as it was, and the temporary file is
// gone. A folder too long for the temporary file is refused first
// (CheckRoomForTemporaryFile).
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace mirel

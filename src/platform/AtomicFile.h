#pragma once
#include <cstddef>
#include <string>

namespace mirel {

// The temporary file is named "visXXXX.tmp" in the target's folder. A path
// holds at most 259 characters (MAX_PATH with its final zero), so the
// longest folder that can take it leaves room for a backslash and the name.
constexpr std::size_t kTemporaryNameLength = 11;
constexpr std::size_t kTemporaryFolderLimit = 260 - 1 - 1 - kTemporaryNameLength;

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

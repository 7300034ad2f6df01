#pragma once
#include <cstddef>
#include <string>

#include "platform/FileWriting.h"
#include "platform/Handles.h"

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

// Makes and opens for writing (no sharing) a new file beside path, in the
// same folder, named stem (three characters), four hexadecimal digits and
// ".tmp", a name that nothing there has yet (CREATE_NEW); temporary holds it
// and deletes it again unless kept. Throws a Failure when it cannot.
UniqueFile MakeTemporaryBeside(const std::string& path, const char* stem, PendingFile& temporary);

// Replaces the file at path (or makes it) with bytes in one step: the bytes
// go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file then takes the old file's place. When anything fails,
// a Failure is thrown, the old file is as it was, and the temporary file is
// gone. A folder too long for the temporary file is refused first
// (CheckRoomForTemporaryFile).
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace mirel

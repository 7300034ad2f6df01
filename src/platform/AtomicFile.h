#pragma once
#include <windows.h>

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

// MakeTemporaryBeside with the number of the first name to try given (it
// counts on from the clock's count at its first call); the number counts
// on, past FFFF to 0000, while the name is taken, and start is left at the
// number after the one made.
UniqueFile MakeTemporaryNumbered(const std::string& path, const char* stem, unsigned& start,
                                 PendingFile& temporary);

// The file that a replacement of path replaces: path itself, or, when path
// is a symbolic link, the file the link finally leads to. A rename onto a
// link replaces the link and cuts it off from its file, on Windows and
// under Wine alike. Path as it is when nothing is there or the system
// cannot name it.
std::string ReplacementTargetOf(const std::string& path);

// Whether the file at path itself has the read-only attribute.
bool HasReadOnlyAttribute(const std::string& path);

// Whether the file that a replacement of path replaces has the read-only
// attribute. Windows refuses to rename onto such a file, but Wine's rename
// ignores the attribute and the new file would come out writable.
bool IsReadOnlyTarget(const std::string& path);

// Replaces the file at path (or makes it) with bytes in one step: the bytes
// go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file then takes the old file's place. A link at path stays
// and its file is replaced (ReplacementTargetOf). A read-only file is
// refused ("Path/File access error", naming it), as Windows would, and keeps
// its bytes and its attribute. When anything fails, a Failure is thrown, the
// old file is as it was, and the temporary file is gone. A folder too long
// for the temporary file is refused first (CheckRoomForTemporaryFile).
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// WriteFileAtomically onto a target already found (ReplacementTargetOf),
// for a caller that has had to find it first.
void ReplaceFileAtomically(const std::string& target, const std::string& bytes);

// The flush of the temporary file before it replaces the old one:
// FlushFileBuffers. A test puts a stand-in here to see that it happens,
// and with the bytes whole, before the old file is gone.
extern BOOL(WINAPI* FlushBeforeReplacing)(HANDLE file);

}  // namespace mirel

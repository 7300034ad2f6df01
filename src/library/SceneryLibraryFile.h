#pragma once
// The simulator's scenery library file on disk. Every step that can fail is
// guarded by the disk error dialog (RunGuardedStep): a failure that lasts
// through its tries leaves as a Failure.
#include <string>

#include "common/MessagePort.h"
#include "library/LibraryImage.h"

namespace mirel {

// Fills library from the file, read in one operation. The file is read and
// taken apart as one step: repeating it reads the file afresh, and passing
// over it leaves library as it was. Callers call it only when the file
// exists. False when the read was passed over.
bool ReadSceneryLibrary(LibraryImage& library, const std::string& path, MessagePort& port);

// Writes library to path in the writer's layout, replacing any file there in
// one step, and leaves the new FileLength and SectionOffsets in library. An
// image that cannot be laid out (over 65,535 bytes, a value that does not
// fit), a folder too long for the safe replacement or a link at path is
// refused with a Failure before the disk is touched: repeating could not
// help, and nothing is written through a link, whose file may be anyone's.
// While the write fails, and when it is passed over, the old file stays as
// it was. A read-only file is such a failure, and keeps its attribute.
void WriteSceneryLibrary(LibraryImage& library, const std::string& path, MessagePort& port);

// Whether the library file at path is read-only: its write would be
// refused, so an install that would end in that write is refused before it
// copies anything.
bool IsLibraryReadOnly(const std::string& path);

// Whether a link stands at path (or on the way to it), so that the file
// written there would be another than the library's own.
bool IsLibraryLink(const std::string& path);

// Reads the file into library and puts entry into it (PutLibraryEntry),
// without writing. True when the entry was put in; false, with library
// untouched, when no plain file is at path or its read was passed over:
// then there is nothing to write back.
bool AddLibraryEntry(LibraryImage& library, const std::string& path, const LibraryEntry& entry,
                     MessagePort& port);

// Reads the file into library and deletes the last entry whose Title is
// entry's, without writing. True when an entry was deleted; false when no
// plain file is at path, its read was passed over, or it holds no such
// entry: then nothing needs writing back.
bool RemoveLibraryEntry(LibraryImage& library, const std::string& path, const LibraryEntry& entry,
                        MessagePort& port);

}  // namespace mirel

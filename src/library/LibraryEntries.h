#pragma once
// The area entries of the scenery library in memory. Positions are 1-based,
// as the file's lists count them: position 1 is the first entry in the file.
// An entry is known by its Title alone, matched character for character.
#include <cstdint>
#include <string>

#include "library/LibraryImage.h"

namespace mirel {

// The position of the last entry whose Title equals entry's, or 0.
int16_t FindLibraryEntry(const LibraryImage& library, const LibraryEntry& entry);

// Deletes the entry at 1..EntryCount; the others keep their order. Any other
// position is "Subscript out of range" and changes nothing.
void RemoveLibraryEntryAt(LibraryImage& library, int16_t position);

// Overwrites the entry that FindLibraryEntry finds where it stands, or puts
// the entry at the top of the list, every other entry one place down.
void PutLibraryEntry(LibraryImage& library, const LibraryEntry& entry);

// The add-on's own area entry for an install folder (without a trailing
// backslash): level 30, switched on, the folder's scenery files, and the
// title by which every later install and uninstall finds it.
LibraryEntry AddOnLibraryEntry(const std::string& installDir);

}  // namespace mirel

#pragma once
// The scenery library file as bytes in memory and back. The reader finds
// each section through its header offset, in any order and with gaps; the
// writer lays the sections out back to back in its own order, so that a file
// already in that layout comes back byte for byte.
#include <cstdint>
#include <string>

#include "library/LibraryImage.h"

namespace mirel {

// Offsets and the length are words.
constexpr int32_t kLibraryMaxLength = 65535;

// The image the bytes describe. Failures, with the image never half made:
//  - "Input past end of file" when the bytes end inside a field or before a
//    list's end, or when an offset points past the end;
//  - "Subscript out of range" when the word list holds more than four words,
//    which the image cannot hold, so that no write-back can drop one;
//  - "Overflow" when a list holds more items than a 16-bit count.
// The bytes are taken by value so that a caller done with them can move
// them in: a full-size file is not worth copying only to be read.
LibraryImage ParseSceneryLibrary(std::string bytes);

// The file's bytes in the writer's layout. Leaves the new FileLength and
// SectionOffsets in the image. Refuses, with the image untouched, an image
// whose file would be longer than kLibraryMaxLength ("Overflow"), a value
// that does not fit its field, a zero word in the word list, a count beyond
// its list, or a text with a zero byte inside.
std::string LayOutSceneryLibrary(LibraryImage& image);

}  // namespace mirel

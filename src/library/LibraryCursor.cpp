/*
 * Turns what the inline cursor and field routines refuse into Failures whose code tells bytes that
 * ran out from a value that cannot be stored. None of these functions returns, so their callers go
 * on without a branch.
 */
#include "library/LibraryCursor.h"

#include "common/Failure.h"

namespace mirel {
void LibraryCursor::ThrowTextPastEnd(size_t start) const {
  throw Failure(ErrorCode::InputPastEndOfFile,
                "the text at offset " + std::to_string(start) + " runs to the end of the " +
                    std::to_string(bytes_.size()) + "-byte scenery library");
}

// Seek passes the offset it was asked for, NextByte its own position.
void LibraryCursor::ThrowPastEnd(size_t offset) const {
  throw Failure(ErrorCode::InputPastEndOfFile,
                "offset " + std::to_string(offset) + " lies past the end of the " +
                    std::to_string(bytes_.size()) + "-byte scenery library");
}

void ThrowLibraryValueTooWide(int32_t value, const char* field) {
  throw Failure(ErrorCode::Overflow, std::to_string(value) + " does not fit a library " + field);
}

void ThrowLibraryTextWithZero() {
  throw Failure(ErrorCode::InvalidCall, "a library text cannot hold a zero byte");
}

}  // namespace mirel

#pragma once
// A position in the bytes of a scenery library file, and the six routines
// that read or write one field there. Numbers are little-endian and
// unsigned; a text is its bytes followed by one zero byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace mirel {

class LibraryCursor {
 public:
  // An empty file to write into.
  LibraryCursor() = default;
  // The bytes of a file to read, from offset 0.
  explicit LibraryCursor(std::string bytes) : bytes_(std::move(bytes)) {}

  size_t Position() const { return position_; }
  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

  // Goes to an offset inside the bytes or just past the last one; an offset
  // beyond that is "Input past end of file".
  void Seek(size_t offset);

  // The byte at the position; "Input past end of file" at the end.
  uint8_t NextByte();
  // Overwrite the bytes at the position, or append at the end.
  void PutByte(uint8_t value);
  void PutBytes(const std::string& bytes);

 private:
  std::string bytes_;
  size_t position_ = 0;
};

uint8_t ReadLibByte(LibraryCursor& cursor);
uint16_t ReadLibWord(LibraryCursor& cursor);
// The bytes up to the next zero byte, which is passed over too. A text that
// runs to the end of the file without one is "Input past end of file".
std::string ReadLibText(LibraryCursor& cursor);

// Values are taken as wide numbers and refused with "Overflow" when they do
// not fit the field, so that a wrong value is never cut to a right-looking
// one in the file.
void WriteLibByte(LibraryCursor& cursor, int32_t value);
void WriteLibWord(LibraryCursor& cursor, int32_t value);
// A text with a zero byte inside would end early in the file and shift
// every field after it; it is refused with "Invalid procedure call".
void WriteLibText(LibraryCursor& cursor, const std::string& text);

}  // namespace mirel

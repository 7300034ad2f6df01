#pragma once
// A position in the bytes of a scenery library file, and the six routines
// that read or write one field there. Numbers are little-endian and
// unsigned; a text is its bytes followed by one zero byte.
//
// The routines are inline: a full-size library has some ten thousand
// fields, and a call for each costs more than the work of most of them.
// Only the failures are out of line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace mirel {

// The offset of the first zero byte in data[start, size), or size. Looks at
// four bytes at a time: the C library's own search is a byte loop under
// Wine, and the texts of a full-size library are most of its bytes. A word
// with a zero byte sets that byte's high bit in the mask, and may set wrong
// ones above it, so the word is then searched byte by byte.
inline size_t FirstZeroByte(const char* data, size_t start, size_t size) {
  size_t i = start;
  while (size - i >= 4) {
    uint32_t word;
    std::memcpy(&word, data + i, sizeof word);
    if ((word - 0x01010101u) & ~word & 0x80808080u) break;
    i += 4;
  }
  while (i < size && data[i] != '\0') ++i;
  return i;
}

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
  void Seek(size_t offset) {
    if (offset > bytes_.size()) ThrowPastEnd(offset);
    position_ = offset;
  }

  // The byte at the position; "Input past end of file" at the end.
  uint8_t NextByte() {
    if (position_ >= bytes_.size()) ThrowPastEnd(position_);
    return static_cast<uint8_t>(bytes_[position_++]);
  }
  // The bytes up to the next zero byte, which is passed over too; a text
  // that runs to the end without one is "Input past end of file".
  std::string NextText() {
    size_t start = position_;
    size_t end = FindZero(start);
    position_ = end + 1;
    return std::string(bytes_.data() + start, end - start);
  }
  // Passes over a text as NextText reads it, without keeping it.
  void SkipText() { position_ = FindZero(position_) + 1; }

  // Overwrite the bytes at the position, or append at the end.
  void PutByte(uint8_t value) {
    char byte = static_cast<char>(value);
    if (position_ == bytes_.size()) {
      bytes_.push_back(byte);
    } else {
      bytes_[position_] = byte;
    }
    ++position_;
  }
  void PutBytes(const std::string& bytes) {
    if (bytes_.size() - position_ >= bytes.size()) {
      std::memcpy(&bytes_[position_], bytes.data(), bytes.size());
    } else {
      bytes_.replace(position_, bytes.size(), bytes);
    }
    position_ += bytes.size();
  }

 private:
  // The offset of the first zero byte at or after start.
  size_t FindZero(size_t start) const {
    size_t end = FirstZeroByte(bytes_.data(), start, bytes_.size());
    if (end == bytes_.size()) ThrowTextPastEnd(start);
    return end;
  }
  [[noreturn]] void ThrowPastEnd(size_t offset) const;
  [[noreturn]] void ThrowTextPastEnd(size_t start) const;

  std::string bytes_;
  size_t position_ = 0;
};

[[noreturn]] void ThrowLibraryValueTooWide(int32_t value, const char* field);
[[noreturn]] void ThrowLibraryTextWithZero();

inline uint8_t ReadLibByte(LibraryCursor& cursor) { return cursor.NextByte(); }

inline uint16_t ReadLibWord(LibraryCursor& cursor) {
  uint16_t low = cursor.NextByte();
  uint16_t high = cursor.NextByte();
  return static_cast<uint16_t>(low | (high << 8));
}

// The bytes up to the next zero byte, which is passed over too. A text that
// runs to the end of the file without one is "Input past end of file".
inline std::string ReadLibText(LibraryCursor& cursor) { return cursor.NextText(); }

// Values are taken as wide numbers and refused with "Overflow" when they do
// not fit the field, so that a wrong value is never cut to a right-looking
// one in the file.
inline void WriteLibByte(LibraryCursor& cursor, int32_t value) {
  if (value < 0 || value > 0xFF) ThrowLibraryValueTooWide(value, "byte");
  cursor.PutByte(static_cast<uint8_t>(value));
}

inline void WriteLibWord(LibraryCursor& cursor, int32_t value) {
  if (value < 0 || value > 0xFFFF) ThrowLibraryValueTooWide(value, "word");
  cursor.PutByte(static_cast<uint8_t>(value & 0xFF));
  cursor.PutByte(static_cast<uint8_t>(value >> 8));
}

// A text with a zero byte inside would end early in the file and shift
// every field after it; it is refused with "Invalid procedure call".
inline void WriteLibText(LibraryCursor& cursor, const std::string& text) {
  if (FirstZeroByte(text.data(), 0, text.size()) != text.size()) ThrowLibraryTextWithZero();
  cursor.PutBytes(text);
  cursor.PutByte(0);
}

}  // namespace mirel

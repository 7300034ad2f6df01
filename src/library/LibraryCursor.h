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
    // Made from unsigned bytes, which the string copies in a loop of its
    // own: for texts of a few dozen bytes that is quicker than the call into
    // the C library's memcpy (Wine's msvcrt) that char pointers would get.
    const auto* first = reinterpret_cast<const unsigned char*>(bytes_.data() + start);
    return std::string(first, first + (end - start));
  }
  // Passes over a text as NextText reads it, without keeping it.
  void SkipText() { position_ = FindZero(position_) + 1; }

  // Room for count bytes at the position, overwriting what is there or
  // growing the bytes at the end; the position moves past them.
  char* Place(size_t count) {
    if (bytes_.size() - position_ < count) bytes_.resize(position_ + count);
    char* place = &bytes_[position_];
    position_ += count;
    return place;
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
// one in the file. A text with a zero byte inside would end early in the
// file and shift every field after it; it is refused with "Invalid
// procedure call".
inline void CheckLibByte(int32_t value) {
  if (value < 0 || value > 0xFF) ThrowLibraryValueTooWide(value, "byte");
}
inline void CheckLibWord(int32_t value) {
  if (value < 0 || value > 0xFFFF) ThrowLibraryValueTooWide(value, "word");
}
inline void CheckLibText(const std::string& text) {
  if (FirstZeroByte(text.data(), 0, text.size()) != text.size()) ThrowLibraryTextWithZero();
}

// The fields at a place that has room for them, each giving the place after
// it: the layout knows the file's length before it writes, and writing
// through a plain pointer keeps the compiler from reloading the position
// after every byte.
inline char* PutLibByte(char* out, int32_t value) {
  CheckLibByte(value);
  *out = static_cast<char>(value);
  return out + 1;
}
inline char* PutLibWord(char* out, int32_t value) {
  CheckLibWord(value);
  out[0] = static_cast<char>(value & 0xFF);
  out[1] = static_cast<char>(value >> 8);
  return out + 2;
}
// Copies the text four bytes at a time and looks for a zero byte in each
// word on the way, so that the text is gone through once, with no call into
// the C library for the few dozen bytes of a text.
inline char* PutLibText(char* out, const std::string& text) {
  const char* in = text.data();
  const size_t size = text.size();
  size_t i = 0;
  for (; size - i >= 4; i += 4) {
    uint32_t word;
    std::memcpy(&word, in + i, sizeof word);
    if ((word - 0x01010101u) & ~word & 0x80808080u) ThrowLibraryTextWithZero();
    std::memcpy(out + i, &word, sizeof word);
  }
  for (; i < size; ++i) {
    if (in[i] == '\0') ThrowLibraryTextWithZero();
    out[i] = in[i];
  }
  out[size] = '\0';
  return out + size + 1;
}

// The same fields at the cursor's position; a value that is refused leaves
// the bytes as they were.
inline void WriteLibByte(LibraryCursor& cursor, int32_t value) {
  CheckLibByte(value);
  PutLibByte(cursor.Place(1), value);
}
inline void WriteLibWord(LibraryCursor& cursor, int32_t value) {
  CheckLibWord(value);
  PutLibWord(cursor.Place(2), value);
}
inline void WriteLibText(LibraryCursor& cursor, const std::string& text) {
  CheckLibText(text);
  PutLibText(cursor.Place(text.size() + 1), text);
}

}  // namespace mirel

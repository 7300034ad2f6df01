#include "library/LibraryCursor.h"

#include "common/Failure.h"

namespace mirel {
namespace {

[[noreturn]] void ThrowPastEnd(size_t offset, size_t length) {
  throw Failure(ErrorCode::InputPastEndOfFile,
                "offset " + std::to_string(offset) + " lies past the end of the " +
                    std::to_string(length) + "-byte scenery library");
}

void CheckRange(int32_t value, int32_t highest, const char* field) {
  if (value < 0 || value > highest) {
    throw Failure(ErrorCode::Overflow, std::to_string(value) + " does not fit a library " + field);
  }
}

}  // namespace

void LibraryCursor::Seek(size_t offset) {
  if (offset > bytes_.size()) ThrowPastEnd(offset, bytes_.size());
  position_ = offset;
}

uint8_t LibraryCursor::NextByte() {
  if (position_ >= bytes_.size()) ThrowPastEnd(position_, bytes_.size());
  return static_cast<uint8_t>(bytes_[position_++]);
}

void LibraryCursor::PutByte(uint8_t value) {
  char byte = static_cast<char>(value);
  if (position_ == bytes_.size()) {
    bytes_.push_back(byte);
  } else {
    bytes_[position_] = byte;
  }
  ++position_;
}

void LibraryCursor::PutBytes(const std::string& bytes) {
  if (position_ == bytes_.size()) {
    bytes_ += bytes;
  } else {
    bytes_.replace(position_, bytes.size(), bytes);
  }
  position_ += bytes.size();
}

uint8_t ReadLibByte(LibraryCursor& cursor) { return cursor.NextByte(); }

uint16_t ReadLibWord(LibraryCursor& cursor) {
  uint16_t low = cursor.NextByte();
  uint16_t high = cursor.NextByte();
  return static_cast<uint16_t>(low | (high << 8));
}

std::string ReadLibText(LibraryCursor& cursor) {
  const std::string& bytes = cursor.Bytes();
  size_t start = cursor.Position();
  size_t end = bytes.find('\0', start);
  if (end == std::string::npos) {
    throw Failure(ErrorCode::InputPastEndOfFile,
                  "the text at offset " + std::to_string(start) + " runs to the end of the " +
                      std::to_string(bytes.size()) + "-byte scenery library");
  }
  std::string text = bytes.substr(start, end - start);
  cursor.Seek(end + 1);
  return text;
}

void WriteLibByte(LibraryCursor& cursor, int32_t value) {
  CheckRange(value, 0xFF, "byte");
  cursor.PutByte(static_cast<uint8_t>(value));
}

void WriteLibWord(LibraryCursor& cursor, int32_t value) {
  CheckRange(value, 0xFFFF, "word");
  cursor.PutByte(static_cast<uint8_t>(value & 0xFF));
  cursor.PutByte(static_cast<uint8_t>(value >> 8));
}

void WriteLibText(LibraryCursor& cursor, const std::string& text) {
  if (text.find('\0') != std::string::npos) {
    throw Failure(ErrorCode::InvalidCall, "a library text cannot hold a zero byte");
  }
  cursor.PutBytes(text);
  cursor.PutByte(0);
}

}  // namespace mirel

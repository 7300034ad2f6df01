#include "library/LibraryCodec.h"

#include <array>

#include "common/Failure.h"
#include "library/LibraryCursor.h"
#include "library/LibraryRecords.h"

namespace mirel {
namespace {

constexpr int kHeaderLength = 16;
// The block between the header and the first section. No reader looks at
// it; the writer always writes it the same way: eight zero words, 118, 0.
constexpr int kFixedBlockZeroWords = 8;
constexpr int32_t kFixedBlockMarker = 118;

template <typename List>
void CheckCount(int16_t count, const List& list, const char* name) {
  if (count < 0 || static_cast<size_t>(count) > list.size()) {
    throw Failure(ErrorCode::SubscriptOutOfRange, std::string("the scenery library's ") + name +
                                                      " count " + std::to_string(count) +
                                                      " does not match its list");
  }
}

void CheckCounts(const LibraryImage& image) {
  CheckCount(image.WordCount, image.Words, "word");
  CheckCount(image.EntryCount, image.Entries, "area");
  CheckCount(image.TextCount, image.Texts, "text");
  CheckCount(image.ItemCount, image.Items, "item");
}

char* PutWordList(char* out, const LibraryImage& image) {
  for (int i = 0; i < image.WordCount; ++i) {
    // A zero word would end the list early, and the words after it would be
    // lost on the next read.
    if (image.Words[i] == 0) {
      throw Failure(ErrorCode::InvalidCall, "the scenery library's word list cannot hold a 0");
    }
    out = PutLibWord(out, image.Words[i]);
  }
  return PutLibWord(out, 0);
}

// The passes over a record's fields (LibraryRecords.h) that the layout
// makes: one that writes them, one that counts the bytes they take.
class PutFields {
 public:
  explicit PutFields(char* out) : out_(out) {}
  void Byte(int32_t value) { out_ = PutLibByte(out_, value); }
  void Word(int32_t value) { out_ = PutLibWord(out_, value); }
  void Text(const std::string& text) { out_ = PutLibText(out_, text); }
  char* Out() const { return out_; }

 private:
  char* out_;
};

class CountFields {
 public:
  void Byte(int32_t) { length_ += 1; }
  void Word(int32_t) { length_ += 2; }
  void Text(const std::string& text) { length_ += text.size() + 1; }
  size_t Length() const { return length_; }

 private:
  size_t length_ = 0;
};

// The first count records of a flagged list, each after a flag byte 1,
// then the end byte 0.
template <typename List>
char* PutFlaggedList(char* out, const List& list, int16_t count) {
  for (int i = 0; i < count; ++i) {
    *out++ = 1;
    PutFields put(out);
    VisitFields(list[static_cast<size_t>(i)], put);
    out = put.Out();
  }
  *out++ = 0;
  return out;
}

template <typename List>
size_t FlaggedListLength(const List& list, int16_t count) {
  CountFields fields;
  for (int i = 0; i < count; ++i) VisitFields(list[static_cast<size_t>(i)], fields);
  return static_cast<size_t>(count) + fields.Length() + 1;
}

// The length the file will have, so that its bytes are made in one piece
// and the fields written straight into it. Only the counted elements are
// laid out; CheckCounts has made sure they are there.
size_t LaidOutLength(const LibraryImage& image) {
  size_t length = kHeaderLength + 2 * kFixedBlockZeroWords + 4;
  length += image.FirstText.size() + 1 + image.SecondText.size() + 1;
  length += 2 * (static_cast<size_t>(image.WordCount) + 1);
  length += FlaggedListLength(image.Texts, image.TextCount);
  length += FlaggedListLength(image.Entries, image.EntryCount);
  return length + FlaggedListLength(image.Items, image.ItemCount);
}

}  // namespace

std::string LayOutSceneryLibrary(LibraryImage& image) {
  CheckCounts(image);
  // Past this length the header's words could no longer give the length and
  // the offsets, and the file would be corrupt.
  const size_t length = LaidOutLength(image);
  if (length > static_cast<size_t>(kLibraryMaxLength)) {
    throw Failure(ErrorCode::Overflow, "the scenery library would be " + std::to_string(length) +
                                           " bytes long; its file holds at most 65,535");
  }
  std::string bytes(length, '\0');
  char* const start = &bytes[0];
  auto here = [start](const char* out) { return static_cast<int32_t>(out - start); };

  // The header is filled in once the offsets are known; the fixed block is
  // eight zero words, 118 and 0, of which only the 118 is not zero already.
  char* out = start + kHeaderLength + 2 * kFixedBlockZeroWords;
  out = PutLibWord(out, kFixedBlockMarker);
  out = PutLibWord(out, 0);

  std::array<int32_t, 6> offsets{};
  offsets[0] = here(out);
  out = PutLibText(out, image.FirstText);
  offsets[1] = here(out);
  out = PutLibText(out, image.SecondText);
  offsets[2] = here(out);
  out = PutWordList(out, image);
  offsets[5] = here(out);
  out = PutFlaggedList(out, image.Texts, image.TextCount);
  offsets[3] = here(out);
  out = PutFlaggedList(out, image.Entries, image.EntryCount);
  offsets[4] = here(out);
  out = PutFlaggedList(out, image.Items, image.ItemCount);

  const int32_t fileLength = here(out);
  char* header = PutLibWord(start, fileLength);
  header = PutLibWord(header, image.HeaderWord);
  for (int32_t offset : offsets) header = PutLibWord(header, offset);

  image.FileLength = fileLength;
  image.SectionOffsets = offsets;
  return bytes;
}

}  // namespace mirel

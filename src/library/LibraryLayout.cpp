#include "library/LibraryCodec.h"

#include <array>

#include "common/Failure.h"
#include "library/LibraryCursor.h"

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

char* PutTextList(char* out, const LibraryImage& image) {
  for (int i = 0; i < image.TextCount; ++i) {
    *out++ = 1;
    out = PutLibText(out, image.Texts[i]);
  }
  *out++ = 0;
  return out;
}

char* PutAreaList(char* out, const LibraryImage& image) {
  for (int i = 0; i < image.EntryCount; ++i) {
    const LibraryEntry& entry = image.Entries[i];
    *out++ = 1;
    out = PutLibByte(out, entry.Level);
    out = PutLibByte(out, entry.Active);
    out = PutLibText(out, entry.Path);
    out = PutLibText(out, entry.Title);
  }
  *out++ = 0;
  return out;
}

char* PutItemList(char* out, const LibraryImage& image) {
  for (int i = 0; i < image.ItemCount; ++i) {
    const LibraryItem& item = image.Items[i];
    *out++ = 1;
    out = PutLibByte(out, item.Value1);
    out = PutLibWord(out, item.Value2);
    out = PutLibByte(out, item.Value3);
    out = PutLibByte(out, item.Value4);
    out = PutLibText(out, item.Text1);
    out = PutLibText(out, item.Text2);
  }
  *out++ = 0;
  return out;
}

// The length the file will have, so that its bytes are made in one piece
// and the fields written straight into it. Only the counted elements are
// laid out; CheckCounts has made sure they are there.
size_t LaidOutLength(const LibraryImage& image) {
  size_t length = kHeaderLength + 2 * kFixedBlockZeroWords + 4;
  length += image.FirstText.size() + 1 + image.SecondText.size() + 1;
  length += 2 * (static_cast<size_t>(image.WordCount) + 1);
  for (int i = 0; i < image.TextCount; ++i) length += image.Texts[i].size() + 2;
  length += 1;
  for (int i = 0; i < image.EntryCount; ++i) {
    length += image.Entries[i].Path.size() + image.Entries[i].Title.size() + 5;
  }
  length += 1;
  for (int i = 0; i < image.ItemCount; ++i) {
    length += image.Items[i].Text1.size() + image.Items[i].Text2.size() + 8;
  }
  return length + 1;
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
  out = PutTextList(out, image);
  offsets[3] = here(out);
  out = PutAreaList(out, image);
  offsets[4] = here(out);
  out = PutItemList(out, image);

  const int32_t fileLength = here(out);
  char* header = PutLibWord(start, fileLength);
  header = PutLibWord(header, image.HeaderWord);
  for (int32_t offset : offsets) header = PutLibWord(header, offset);

  image.FileLength = fileLength;
  image.SectionOffsets = offsets;
  return bytes;
}

}  // namespace mirel

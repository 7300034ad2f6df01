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

void WriteWordList(LibraryCursor& cursor, const LibraryImage& image) {
  for (int i = 0; i < image.WordCount; ++i) {
    // A zero word would end the list early, and the words after it would be
    // lost on the next read.
    if (image.Words[i] == 0) {
      throw Failure(ErrorCode::InvalidCall, "the scenery library's word list cannot hold a 0");
    }
    WriteLibWord(cursor, image.Words[i]);
  }
  WriteLibWord(cursor, 0);
}

void WriteTextList(LibraryCursor& cursor, const LibraryImage& image) {
  for (int i = 0; i < image.TextCount; ++i) {
    WriteLibByte(cursor, 1);
    WriteLibText(cursor, image.Texts[i]);
  }
  WriteLibByte(cursor, 0);
}

void WriteAreaList(LibraryCursor& cursor, const LibraryImage& image) {
  for (int i = 0; i < image.EntryCount; ++i) {
    const LibraryEntry& entry = image.Entries[i];
    WriteLibByte(cursor, 1);
    WriteLibByte(cursor, entry.Level);
    WriteLibByte(cursor, entry.Active);
    WriteLibText(cursor, entry.Path);
    WriteLibText(cursor, entry.Title);
  }
  WriteLibByte(cursor, 0);
}

void WriteItemList(LibraryCursor& cursor, const LibraryImage& image) {
  for (int i = 0; i < image.ItemCount; ++i) {
    const LibraryItem& item = image.Items[i];
    WriteLibByte(cursor, 1);
    WriteLibByte(cursor, item.Value1);
    WriteLibWord(cursor, item.Value2);
    WriteLibByte(cursor, item.Value3);
    WriteLibByte(cursor, item.Value4);
    WriteLibText(cursor, item.Text1);
    WriteLibText(cursor, item.Text2);
  }
  WriteLibByte(cursor, 0);
}

int32_t Here(const LibraryCursor& cursor) { return static_cast<int32_t>(cursor.Position()); }

// The length the file will have, so that its bytes are made in one piece
// and then overwritten, rather than copied to a larger piece each time they
// outgrow one. Only the counted elements are laid out; CheckCounts has made
// sure they are there.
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
  LibraryCursor cursor(std::string(LaidOutLength(image), '\0'));
  // The header is filled in once the offsets are known.
  for (int i = 0; i < kHeaderLength; ++i) WriteLibByte(cursor, 0);
  for (int i = 0; i < kFixedBlockZeroWords; ++i) WriteLibWord(cursor, 0);
  WriteLibWord(cursor, kFixedBlockMarker);
  WriteLibWord(cursor, 0);

  std::array<int32_t, 6> offsets{};
  offsets[0] = Here(cursor);
  WriteLibText(cursor, image.FirstText);
  offsets[1] = Here(cursor);
  WriteLibText(cursor, image.SecondText);
  offsets[2] = Here(cursor);
  WriteWordList(cursor, image);
  offsets[5] = Here(cursor);
  WriteTextList(cursor, image);
  offsets[3] = Here(cursor);
  WriteAreaList(cursor, image);
  offsets[4] = Here(cursor);
  WriteItemList(cursor, image);

  // Past this length the header's words could no longer give the length and
  // the offsets, and the file would be corrupt.
  size_t length = cursor.Position();
  if (length > static_cast<size_t>(kLibraryMaxLength)) {
    throw Failure(ErrorCode::Overflow, "the scenery library would be " + std::to_string(length) +
                                           " bytes long; its file holds at most 65,535");
  }
  int32_t fileLength = static_cast<int32_t>(length);
  cursor.Seek(0);
  WriteLibWord(cursor, fileLength);
  WriteLibWord(cursor, image.HeaderWord);
  for (int32_t offset : offsets) WriteLibWord(cursor, offset);

  image.FileLength = fileLength;
  image.SectionOffsets = offsets;
  // The file ends where the writing ended, whatever length was foreseen.
  std::string bytes = cursor.TakeBytes();
  bytes.resize(length);
  return bytes;
}

}  // namespace mirel

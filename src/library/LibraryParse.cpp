#include "library/LibraryCodec.h"

#include <limits>
#include <utility>

#include "common/Failure.h"
#include "library/LibraryCursor.h"

namespace mirel {
namespace {

constexpr int kMaxWords = 4;

void GoToSection(LibraryCursor& cursor, const LibraryImage& image, int section) {
  size_t offset = static_cast<size_t>(image.SectionOffsets[section - 1]);
  if (offset >= cursor.Bytes().size()) {
    throw Failure(ErrorCode::InputPastEndOfFile,
                  "section " + std::to_string(section) + " starts at offset " + std::to_string(offset) +
                      ", past the end of the " + std::to_string(cursor.Bytes().size()) +
                      "-byte scenery library");
  }
  cursor.Seek(offset);
}

// Counts are 16-bit in the image; only a file far longer than any library
// the header can describe has lists this long.
void CountOneMore(int16_t& count, const char* list) {
  if (count == std::numeric_limits<int16_t>::max()) {
    throw Failure(ErrorCode::Overflow, std::string("the scenery library's ") + list +
                                           " holds more than 32,767 items");
  }
  ++count;
}

// Reads flags until the end flag 0, calling readItem after each flag 1. A
// flag of any other value introduces nothing and is passed over.
template <typename ReadItem>
void ReadFlaggedList(LibraryCursor& cursor, int16_t& count, const char* list, ReadItem readItem) {
  for (;;) {
    uint8_t flag = ReadLibByte(cursor);
    if (flag == 0) return;
    if (flag != 1) continue;
    CountOneMore(count, list);
    readItem();
  }
}

}  // namespace

LibraryImage ParseSceneryLibrary(const std::string& bytes) {
  LibraryCursor cursor(bytes);
  LibraryImage image;
  image.FileLength = ReadLibWord(cursor);
  image.HeaderWord = ReadLibWord(cursor);
  for (int32_t& offset : image.SectionOffsets) offset = ReadLibWord(cursor);

  GoToSection(cursor, image, 1);
  image.FirstText = ReadLibText(cursor);
  GoToSection(cursor, image, 2);
  image.SecondText = ReadLibText(cursor);

  // Words above 32,767 are held as they are: the image's numbers are wide
  // enough, and the writer puts the same two bytes back.
  GoToSection(cursor, image, 3);
  for (;;) {
    uint16_t word = ReadLibWord(cursor);
    if (word == 0) break;
    if (image.WordCount == kMaxWords) {
      throw Failure(ErrorCode::SubscriptOutOfRange,
                    "the scenery library's word list holds more than four words");
    }
    image.Words[image.WordCount++] = word;
  }

  GoToSection(cursor, image, 6);
  ReadFlaggedList(cursor, image.TextCount, "text list",
                  [&] { image.Texts.push_back(ReadLibText(cursor)); });

  GoToSection(cursor, image, 4);
  ReadFlaggedList(cursor, image.EntryCount, "area list", [&] {
    LibraryEntry entry;
    entry.Level = ReadLibByte(cursor);
    entry.Active = ReadLibByte(cursor);
    entry.Path = ReadLibText(cursor);
    entry.Title = ReadLibText(cursor);
    image.Entries.push_back(std::move(entry));
  });

  GoToSection(cursor, image, 5);
  ReadFlaggedList(cursor, image.ItemCount, "item list", [&] {
    LibraryItem item;
    item.Value1 = ReadLibByte(cursor);
    item.Value2 = ReadLibWord(cursor);
    item.Value3 = ReadLibByte(cursor);
    item.Value4 = ReadLibByte(cursor);
    item.Text1 = ReadLibText(cursor);
    item.Text2 = ReadLibText(cursor);
    image.Items.push_back(std::move(item));
  });
  return image;
}

}  // namespace mirel

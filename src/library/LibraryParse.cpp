#include "library/LibraryCodec.h"

#include <limits>
#include <utility>

#include "common/Failure.h"
#include "library/LibraryCursor.h"
#include "library/LibraryRecords.h"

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

[[noreturn]] void ThrowListTooLong(const char* list) {
  throw Failure(ErrorCode::Overflow,
                std::string("the scenery library's ") + list + " holds more than 32,767 items");
}

// Counts are 16-bit in the image; only a file far longer than any library
// the header can describe has lists this long.
inline void CountOneMore(int16_t& count, const char* list) {
  if (count == std::numeric_limits<int16_t>::max()) ThrowListTooLong(list);
  ++count;
}

// The passes over a record's fields (LibraryRecords.h): one that passes
// over them, one that reads them into the record.
class SkipFields {
 public:
  explicit SkipFields(LibraryCursor& cursor) : cursor_(cursor) {}
  void Byte(int16_t) { ReadLibByte(cursor_); }
  void Word(int32_t) { ReadLibWord(cursor_); }
  void Text(const std::string&) { cursor_.SkipText(); }

 private:
  LibraryCursor& cursor_;
};

class ReadFields {
 public:
  explicit ReadFields(LibraryCursor& cursor) : cursor_(cursor) {}
  void Byte(int16_t& field) { field = ReadLibByte(cursor_); }
  void Word(int32_t& field) { field = ReadLibWord(cursor_); }
  void Text(std::string& field) { field = ReadLibText(cursor_); }

 private:
  LibraryCursor& cursor_;
};

// A flagged list is read twice from its start: once to count its items and
// to meet every fault its bytes can have, then to take the items. Knowing
// the count first gives the list its room in one allocation instead of a
// dozen moves of everything read so far, and a faulty file fails before any
// item is made. A flag of any other value than 0 and 1 introduces nothing
// and is passed over. extraRoom is room for items the caller will add.
template <typename List>
int16_t ReadFlaggedList(LibraryCursor& cursor, const char* name, List& list, size_t extraRoom) {
  // The skip visits the fields of a record that is never filled.
  static const typename List::value_type kShape{};
  SkipFields skip(cursor);
  ReadFields read(cursor);
  size_t start = cursor.Position();
  int16_t count = 0;
  for (;;) {
    uint8_t flag = ReadLibByte(cursor);
    if (flag == 0) break;
    if (flag != 1) continue;
    CountOneMore(count, name);
    VisitFields(kShape, skip);
  }
  list.reserve(static_cast<size_t>(count) + extraRoom);
  cursor.Seek(start);
  for (int16_t taken = 0; taken < count;) {
    if (ReadLibByte(cursor) != 1) continue;
    VisitFields(list.emplace_back(), read);
    ++taken;
  }
  return count;
}

}  // namespace

LibraryImage ParseSceneryLibrary(std::string bytes) {
  LibraryCursor cursor(std::move(bytes));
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
  image.TextCount = ReadFlaggedList(cursor, "text list", image.Texts, 0);

  // One place more in the area list: an install puts the add-on's entry at
  // its top, which would otherwise move every entry to a new array.
  GoToSection(cursor, image, 4);
  image.EntryCount = ReadFlaggedList(cursor, "area list", image.Entries, 1);

  GoToSection(cursor, image, 5);
  image.ItemCount = ReadFlaggedList(cursor, "item list", image.Items, 0);
  return image;
}

}  // namespace mirel

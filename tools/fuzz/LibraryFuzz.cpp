// The scenery library reader and writer on any bytes. Every input is read
// the same way by the reader and by a plain reading here: the same image,
// or the same one of the reader's three failures. A parsed image is laid
// out exactly when the file it needs, counted here field by field, is at
// most 65,535 bytes long; it is refused as too long otherwise, and left as
// it was. What it lays out to has the sections at the offsets the count
// gives, the fixed block, parses back to the same image and lays out to the
// same bytes again.
#include <array>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "common/Failure.h"
#include "library/LibraryCodec.h"

namespace {

using mirel::fuzz::Require;

// The format read byte by byte, each section from its offset in the header,
// in the reader's order (1, 2, 3, 6, 4, 5), so that the first failure is
// the same one.
class PlainReading {
 public:
  explicit PlainReading(const std::string& bytes) : bytes_(bytes) {}

  // 0 when the bytes read, else the failure's code.
  int Into(mirel::LibraryImage& image) {
    try {
      image.FileLength = Word();
      image.HeaderWord = Word();
      for (int32_t& offset : image.SectionOffsets) offset = Word();
      GoTo(image, 1);
      image.FirstText = Text();
      GoTo(image, 2);
      image.SecondText = Text();
      GoTo(image, 3);
      for (int word = Word(); word != 0; word = Word()) {
        if (image.WordCount == 4) throw Stop{mirel::ErrorCode::SubscriptOutOfRange};
        image.Words[image.WordCount++] = word;
      }
      GoTo(image, 6);
      while (Flagged(image.TextCount)) image.Texts.push_back(Text());
      GoTo(image, 4);
      while (Flagged(image.EntryCount)) {
        mirel::LibraryEntry entry;
        entry.Level = static_cast<int16_t>(Byte());
        entry.Active = static_cast<int16_t>(Byte());
        entry.Path = Text();
        entry.Title = Text();
        image.Entries.push_back(entry);
      }
      GoTo(image, 5);
      while (Flagged(image.ItemCount)) {
        mirel::LibraryItem item;
        item.Value1 = static_cast<int16_t>(Byte());
        item.Value2 = Word();
        item.Value3 = static_cast<int16_t>(Byte());
        item.Value4 = static_cast<int16_t>(Byte());
        item.Text1 = Text();
        item.Text2 = Text();
        image.Items.push_back(item);
      }
    } catch (const Stop& stop) {
      return stop.code;
    }
    return 0;
  }

 private:
  struct Stop {
    int code;
  };

  int Byte() {
    if (at_ >= bytes_.size()) throw Stop{mirel::ErrorCode::InputPastEndOfFile};
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  int Word() {
    int low = Byte();
    return low + 256 * Byte();
  }
  std::string Text() {
    std::string text;
    for (int c = Byte(); c != 0; c = Byte()) text += static_cast<char>(c);
    return text;
  }
  void GoTo(const mirel::LibraryImage& image, int section) {
    size_t offset = static_cast<size_t>(image.SectionOffsets[section - 1]);
    if (offset > bytes_.size()) throw Stop{mirel::ErrorCode::InputPastEndOfFile};
    at_ = offset;
  }
  // Reads flags up to a 1 (true, counted) or a 0 (false); others introduce
  // nothing.
  bool Flagged(int16_t& count) {
    for (;;) {
      int flag = Byte();
      if (flag == 0) return false;
      if (flag != 1) continue;
      if (count == 32767) throw Stop{mirel::ErrorCode::Overflow};
      ++count;
      return true;
    }
  }

  const std::string& bytes_;
  size_t at_ = 0;
};

struct Layout {
  std::array<int64_t, 6> offsets{};  // sections 1..6 at [0]..[5]
  int64_t length = 0;
};

// The writer's layout, counted from the image alone: a text is its bytes
// and a zero byte, a word two bytes, a flagged item its flag and fields,
// and each list its end mark.
Layout CountLayout(const mirel::LibraryImage& image) {
  auto text = [](const std::string& t) { return static_cast<int64_t>(t.size()) + 1; };
  Layout layout;
  int64_t at = 36;
  layout.offsets[0] = at;
  at += text(image.FirstText);
  layout.offsets[1] = at;
  at += text(image.SecondText);
  layout.offsets[2] = at;
  at += 2 * (image.WordCount + 1);
  layout.offsets[5] = at;
  for (const std::string& t : image.Texts) at += 1 + text(t);
  at += 1;
  layout.offsets[3] = at;
  for (const mirel::LibraryEntry& e : image.Entries) at += 3 + text(e.Path) + text(e.Title);
  at += 1;
  layout.offsets[4] = at;
  for (const mirel::LibraryItem& i : image.Items) at += 6 + text(i.Text1) + text(i.Text2);
  at += 1;
  layout.length = at;
  return layout;
}

int WordAt(const std::string& bytes, size_t offset) {
  return static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

void CheckHeader(const std::string& bytes, const mirel::LibraryImage& image, const Layout& layout) {
  Require(WordAt(bytes, 0) == layout.length, "the header's length is not the file's");
  Require(WordAt(bytes, 2) == image.HeaderWord, "the header word did not come through");
  for (size_t s = 0; s < 6; ++s) {
    Require(WordAt(bytes, 4 + 2 * s) == layout.offsets[s], "a section offset in the header is wrong");
  }
  static const std::string kFixedBlock("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x76\0\0\0", 20);
  Require(bytes.compare(16, kFixedBlock.size(), kFixedBlock) == 0, "the fixed block is wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  mirel::LibraryImage plain;
  const int plainFailure = PlainReading(bytes).Into(plain);
  mirel::LibraryImage image;
  try {
    image = mirel::ParseSceneryLibrary(bytes);
  } catch (const mirel::Failure& failure) {
    Require(failure.Code() == plainFailure, "the reader failed otherwise than the plain reading");
    Require(!failure.Detail().empty(), "a reader's failure without a detail");
    return 0;
  }
  Require(plainFailure == 0, "the reader read what the plain reading cannot");
  Require(mirel::fuzz::SameImage(image, plain), "the reader read another image than the plain reading");
  Require(mirel::fuzz::CountsMatchLists(image), "counts that do not match the lists");

  const Layout layout = CountLayout(image);
  const mirel::LibraryImage parsed = image;
  std::string laidOut;
  try {
    laidOut = mirel::LayOutSceneryLibrary(image);
  } catch (const mirel::Failure& failure) {
    Require(failure.Code() == mirel::ErrorCode::Overflow, "a parsed image refused for its values");
    Require(layout.length > mirel::kLibraryMaxLength, "an image that fits was refused");
    Require(mirel::fuzz::SameImage(image, parsed), "a refused image was changed");
    return 0;
  }
  Require(layout.length <= mirel::kLibraryMaxLength, "a file over 65,535 bytes was laid out");
  Require(static_cast<int64_t>(laidOut.size()) == layout.length, "the file is not as long as counted");
  Require(image.FileLength == layout.length, "a wrong FileLength left in the image");
  for (size_t s = 0; s < 6; ++s) {
    Require(image.SectionOffsets[s] == layout.offsets[s], "a wrong section offset left in the image");
  }
  Require(mirel::fuzz::SameEntries(image, parsed) && mirel::fuzz::SameOutsideEntries(image, parsed),
          "laying out changed the image's contents");
  CheckHeader(laidOut, image, layout);

  mirel::LibraryImage back = mirel::ParseSceneryLibrary(laidOut);
  Require(mirel::fuzz::SameImage(back, image), "the written file parses to another image");
  Require(mirel::LayOutSceneryLibrary(back) == laidOut, "the written file is not written back as it is");
  return 0;
}

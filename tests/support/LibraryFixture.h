#pragma once
// Library files made byte by byte for the tests, independently of the
// writer, and the image their contents stand for.
#include <array>
#include <string>
#include <vector>

#include "library/LibraryImage.h"

namespace mirel::testing {

// Appends little-endian fields to a string of bytes.
class ByteBuilder {
 public:
  ByteBuilder& Byte(int value);
  ByteBuilder& Word(int value);
  ByteBuilder& Text(const std::string& text);  // the bytes, then a zero byte
  ByteBuilder& Raw(const std::string& bytes);
  void WordAt(size_t offset, int value);
  size_t Size() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// How a file departs from the writer's layout; the defaults are the
// writer's layout itself.
struct FileShape {
  std::array<int, 6> order{1, 2, 3, 6, 4, 5};  // sections in file order
  std::string gap;          // bytes put before every section
  std::string fixedBlock;   // 20 bytes at offsets 16..35, when not empty
  bool strayFlags = false;  // flag bytes other than 0 and 1 in the lists
  std::string trailing;     // bytes after the last section
  int fileLength = -1;      // the header's length word, when not -1
};

// A file of an image's contents (SampleImage's by default) in the given
// shape, built byte by byte without the writer.
std::string BuildLibraryFile(const FileShape& shape = FileShape());
std::string BuildLibraryFile(const FileShape& shape, const LibraryImage& image);

// A file in the writer's layout whose area list holds these entries, every
// other section as SampleImage fills it: the library the install and the
// uninstall work on.
std::string LibraryFileWithEntries(const std::vector<LibraryEntry>& entries);

// Texts with characters above 127, words above 32,767, every list filled.
// FileLength and SectionOffsets are 0.
LibraryImage SampleImage();

// All fields but FileLength and SectionOffsets, counts included.
void ExpectSameContents(const LibraryImage& actual, const LibraryImage& expected);

// Entries with these titles, each with a path and level of its own.
LibraryImage ImageWithTitles(const std::vector<std::string>& titles);
std::vector<std::string> TitlesOf(const LibraryImage& image);

}  // namespace mirel::testing

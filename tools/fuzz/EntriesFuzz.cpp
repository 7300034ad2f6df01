// The add-on's entry put into, and taken out of, any library that parses.
// Putting it overwrites the last entry of its title where it stands, or
// puts it at the top with every other entry one place down, or (a full
// list without it) is refused with nothing changed. The library is laid out
// and parsed again when it fits its file, and then the add-on's entry is
// found where it was put and removed: every other entry comes back, in its
// order, and nothing outside the area list ever changes.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "common/Failure.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"

namespace {

using mirel::LibraryEntry;
using mirel::LibraryImage;
using mirel::fuzz::Require;

// 1-based, 0 when no entry has the title.
int LastWithTitle(const std::vector<LibraryEntry>& entries, const std::string& title) {
  int found = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Title == title) found = static_cast<int>(i) + 1;
  }
  return found;
}

bool EntriesAre(const LibraryImage& image, const std::vector<LibraryEntry>& expected) {
  return static_cast<size_t>(image.EntryCount) == expected.size() &&
         mirel::fuzz::SameList(image.EntryCount, image.Entries, expected, mirel::fuzz::SameEntry);
}

// Positions outside 1..EntryCount are refused and change nothing.
void CheckRefusedPositions(const LibraryImage& image) {
  const int outside[] = {0, -1, image.EntryCount + 1, std::numeric_limits<int16_t>::min()};
  for (int position : outside) {
    if (position < std::numeric_limits<int16_t>::min() || position > std::numeric_limits<int16_t>::max()) {
      continue;
    }
    LibraryImage copy = image;
    try {
      mirel::RemoveLibraryEntryAt(copy, static_cast<int16_t>(position));
      Require(false, "an entry removed at a position outside the list");
    } catch (const mirel::Failure& failure) {
      Require(failure.Code() == mirel::ErrorCode::SubscriptOutOfRange, "a wrong code for a bad position");
    }
    Require(mirel::fuzz::SameImage(copy, image), "a refused removal changed the library");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LibraryImage original;
  try {
    original = mirel::ParseSceneryLibrary(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const mirel::Failure&) {
    return 0;  // the reader's failures are library_fuzz's business
  }
  const LibraryEntry addOn = mirel::fuzz::AddOnEntry();
  const int found = LastWithTitle(original.Entries, addOn.Title);

  LibraryImage put = original;
  try {
    mirel::PutLibraryEntry(put, addOn);
  } catch (const mirel::Failure& failure) {
    Require(failure.Code() == mirel::ErrorCode::Overflow, "putting the entry failed with a wrong code");
    Require(found == 0 && original.EntryCount == std::numeric_limits<int16_t>::max(),
            "the entry was refused though the list has room or holds it");
    Require(mirel::fuzz::SameImage(put, original), "a refused entry changed the library");
    return 0;
  }
  std::vector<LibraryEntry> afterPut = original.Entries;
  if (found != 0) {
    afterPut[found - 1] = addOn;
  } else {
    afterPut.insert(afterPut.begin(), addOn);
  }
  Require(EntriesAre(put, afterPut), "the entry was not put where it belongs, or others moved");
  Require(put.FileLength == original.FileLength && put.SectionOffsets == original.SectionOffsets &&
              mirel::fuzz::SameOutsideEntries(put, original),
          "putting the entry changed more than the area list");
  const int position = found != 0 ? found : 1;

  // When the entry makes the file too long, the rest goes on in memory, as
  // the install command would have it before its write is refused.
  LibraryImage reread = put;
  try {
    std::string laidOut = mirel::LayOutSceneryLibrary(put);
    reread = mirel::ParseSceneryLibrary(laidOut);
    Require(mirel::fuzz::SameEntries(reread, put) && mirel::fuzz::SameOutsideEntries(reread, put),
            "the library with the entry does not parse back as it was");
  } catch (const mirel::Failure& failure) {
    Require(failure.Code() == mirel::ErrorCode::Overflow, "the library with the entry refused for its values");
  }

  Require(mirel::FindLibraryEntry(reread, addOn) == position, "the entry is not found where it was put");
  mirel::RemoveLibraryEntryAt(reread, static_cast<int16_t>(position));
  std::vector<LibraryEntry> afterRemove = original.Entries;
  if (found != 0) afterRemove.erase(afterRemove.begin() + (found - 1));
  Require(EntriesAre(reread, afterRemove), "removing the entry did not give back the other entries");
  Require(mirel::fuzz::SameOutsideEntries(reread, original), "a texts, words or items list changed");
  Require(mirel::FindLibraryEntry(reread, addOn) == LastWithTitle(afterRemove, addOn.Title),
          "after the removal the search finds the wrong entry");
  CheckRefusedPositions(reread);
  return 0;
}

/*
 * Finds, replaces, adds and removes area entries in a library image held in memory. EntryCount,
 * not the vector's size, says how many entries are valid, so each change starts from the checked
 * count and leaves count and list in step.
 */
#include "library/LibraryEntries.h"

#include <limits>
#include <string>

#include "common/Failure.h"
#include "common/Paths.h"

namespace mirel {
namespace {

constexpr int16_t kAddOnLevel = 30;
// FindLibraryEntry matches on this text: if it changed, an entry written under the old title would
// be missed and PutLibraryEntry would add a second one.
constexpr const char* kAddOnTitle = "Scenery Mirel V1.00";
constexpr const char* kAddOnFiles = "\\*.bgl";

// Elements past EntryCount do not count; a count beyond the list is a
// broken image that no routine may act on.
int16_t CheckedEntryCount(const LibraryImage& library) {
  if (library.EntryCount < 0 || static_cast<size_t>(library.EntryCount) > library.Entries.size()) {
    throw Failure(ErrorCode::SubscriptOutOfRange,
                  "the scenery library's area count " + std::to_string(library.EntryCount) +
                      " does not match its list");
  }
  return library.EntryCount;
}

}  // namespace

int16_t FindLibraryEntry(const LibraryImage& library, const LibraryEntry& entry) {
  int found = 0;
  int count = CheckedEntryCount(library);
  // The index is an int because a 16-bit one could not step past entry 32767. The loop runs on
  // after a match, so of duplicates the last wins.
  for (int i = 1; i <= count; ++i) {
    if (library.Entries[i - 1].Title == entry.Title) found = i;
  }
  return static_cast<int16_t>(found);
}

void RemoveLibraryEntryAt(LibraryImage& library, int16_t position) {
  int16_t count = CheckedEntryCount(library);
  if (position < 1 || position > count) {
    throw Failure(ErrorCode::SubscriptOutOfRange,
                  "no area entry at position " + std::to_string(position));
  }
  // Cuts off elements beyond EntryCount, so that they do not slip into the counted range later.
  library.Entries.resize(count);
  library.Entries.erase(library.Entries.begin() + (position - 1));
  library.EntryCount = static_cast<int16_t>(count - 1);
}

void PutLibraryEntry(LibraryImage& library, const LibraryEntry& entry) {
  int16_t position = FindLibraryEntry(library, entry);
  if (position != 0) {
    library.Entries[position - 1] = entry;
    return;
  }
  int16_t count = CheckedEntryCount(library);
  // Tested only for a new entry and before any change: a full list can still have an entry
  // overwritten, and a refusal leaves the image as it was.
  if (count == std::numeric_limits<int16_t>::max()) {
    throw Failure(ErrorCode::Overflow, "the scenery library's area list is full");
  }
  library.Entries.resize(count);
  library.Entries.insert(library.Entries.begin(), entry);
  library.EntryCount = static_cast<int16_t>(count + 1);
}

LibraryEntry AddOnLibraryEntry(const std::string& installDir) {
  return LibraryEntry{kAddOnLevel, 1, JoinPath(installDir, kAddOnFiles), kAddOnTitle};
}

}  // namespace mirel

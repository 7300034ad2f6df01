/*
 * Moves a library image between memory and disk, running each read and replacement under
 * RunGuardedStep with the caller's port. Adding and removing an entry first fill the image from
 * the file and then change only the image; the caller hands it to WriteSceneryLibrary to store the
 * result. Both turn down a path that is no plain file before the guarded read begins.
 */
#include "library/SceneryLibraryFile.h"

#include <utility>

#include "common/Failure.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "library/LibraryGuard.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryFile.h"
#include "platform/Listing.h"

namespace mirel {

bool ReadSceneryLibrary(LibraryImage& library, const std::string& path, MessagePort& port) {
  return RunGuardedStep(port, [&] {
    std::string bytes = ReadWholeFile(path);
    try {
      library = ParseSceneryLibrary(std::move(bytes));
    } catch (const Failure& failure) {
      // The parser is given bytes alone, so the path is joined to its detail here.
      throw Failure(failure.Code(), path + ": " + failure.Detail());
    }
  });
}

void WriteSceneryLibrary(LibraryImage& library, const std::string& path, MessagePort& port) {
  std::string bytes = LayOutSceneryLibrary(library);
  if (IsLibraryLink(path)) {
    throw Failure(ErrorCode::PathFileAccessError, path + " is a link; nothing is written through it");
  }
  CheckRoomForTemporaryFile(path);
  // The link test above has shown that path is its own replacement target, so it is not resolved
  // again.
  RunGuardedStep(port, [&] { ReplaceFileAtomically(path, bytes); });
}

bool IsLibraryReadOnly(const std::string& path) { return HasReadOnlyAttribute(path); }

bool IsLibraryLink(const std::string& path) { return ReplacementTargetOf(path) != path; }

bool AddLibraryEntry(LibraryImage& library, const std::string& path, const LibraryEntry& entry,
                     MessagePort& port) {
  if (!IsPlainFile(path)) return false;
  if (!ReadSceneryLibrary(library, path, port)) return false;
  PutLibraryEntry(library, entry);
  return true;
}

bool RemoveLibraryEntry(LibraryImage& library, const std::string& path, const LibraryEntry& entry,
                        MessagePort& port) {
  if (!IsPlainFile(path)) return false;
  if (!ReadSceneryLibrary(library, path, port)) return false;
  int16_t position = FindLibraryEntry(library, entry);
  // Position 0 means no match; library already holds the file's contents by then.
  if (position == 0) return false;
  RemoveLibraryEntryAt(library, position);
  return true;
}

}  // namespace mirel

#include "library/SceneryLibraryFile.h"

#include <utility>

#include "common/Failure.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "library/LibraryGuard.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/WholeFile.h"

namespace mirel {

void ReadSceneryLibrary(LibraryImage& library, const std::string& path, MessagePort& port) {
  RunGuardedStep(port, [&] {
    std::string bytes = ReadWholeFile(path);
    try {
      library = ParseSceneryLibrary(std::move(bytes));
    } catch (const Failure& failure) {
      throw Failure(failure.Code(), path + ": " + failure.Detail());
    }
  });
}

void WriteSceneryLibrary(LibraryImage& library, const std::string& path, MessagePort& port) {
  std::string bytes = LayOutSceneryLibrary(library);
  RunGuardedStep(port, [&] { WriteFileAtomically(path, bytes); });
}

void AddLibraryEntry(LibraryImage& library, const std::string& path, const LibraryEntry& entry,
                     MessagePort& port) {
  if (!IsPlainFile(path)) return;
  ReadSceneryLibrary(library, path, port);
  PutLibraryEntry(library, entry);
}

void RemoveLibraryEntry(LibraryImage& library, const std::string& path, const LibraryEntry& entry,
                        MessagePort& port) {
  if (!IsPlainFile(path)) return;
  ReadSceneryLibrary(library, path, port);
  int16_t position = FindLibraryEntry(library, entry);
  if (position != 0) RemoveLibraryEntryAt(library, position);
}

}  // namespace mirel

#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "install/FileLists.h"
#include "install/FileTransaction.h"

namespace mirel {

// Called before each file is copied with the file's name and the progress
// text that already counts it, so that the caller can show both while that
// file is being copied.
using BeforeEachCopy = std::function<void(const std::string& name, const std::string& progress)>;
// Called after each block of a file with the bytes of it copied so far.
using AfterEachBlock = std::function<void(const std::string& name, uint64_t bytesOfFile)>;

// When the copied files take their targets' places.
enum class Placing {
  // Each once the next is copied (its sum is computed meanwhile), the last
  // with the list: the folder never holds more than two temporary files of
  // the copy, which keeps every look-up of a name in it short.
  AtOnce,
  // All together at the transaction's Commit: until then every target is
  // as it was.
  AtCommit,
};

// Copies every file of a list from source to target (both folders, with or
// without a trailing backslash) in the transaction: each goes whole under
// a temporary name beside its target, with normal attributes, and replaces
// the target as placing says. Each file is counted into the lists'
// FilesCopied first. A failure stops the run at that file and passes on;
// the file begun is gone, the target untouched.
void CopyListedFiles(FileLists& counters, const FileList& list, const std::string& source,
                     const std::string& target, FileTransaction& transaction, Replaced replaced,
                     const BeforeEachCopy& beforeEach, const AfterEachBlock& afterBlock, Placing placing);

}  // namespace mirel

#pragma once
// How a file that a record names is looked at before anything is done to
// it: held open (no other program can change it meanwhile), reached by its
// own name (no link at it, none on the way), and then known by its bytes
// (a file the program wrote: its size and checksum) or by what it was when
// it was moved (the user's original: its size and time of last change).
#include <cstdint>
#include <string>

#include "install/HeldFolders.h"
#include "platform/FileSystem.h"
#include "platform/HeldFile.h"

namespace mirel {

enum class Found {
  Absent,
  Held,   // a file of its own name, no link, now held
  InUse,  // another program holds it
  Other,  // a link, a folder, or something the system will not open
};

class FileChecks {
 public:
  explicit FileChecks(const RecordRoots& roots) : folders_(roots) {}

  Found Look(const std::string& path, HeldFile& file);
  // The file's bytes are the ones the program wrote.
  bool IsOwn(HeldFile& file, uint64_t size, const std::string& sum);
  // The checksum of the file's bytes as they are.
  std::string Sum(HeldFile& file) { return file.Sum(buffer_); }
  // The file is the one that was moved aside.
  static bool IsSameOriginal(const HeldFile& file, uint64_t size, uint64_t written) {
    return file.Size() == size && file.LastWritten() == written;
  }

  HeldFolders& Folders() { return folders_; }

 private:
  HeldFolders folders_;
  CopyBuffer buffer_;
};

}  // namespace mirel

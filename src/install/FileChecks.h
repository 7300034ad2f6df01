#pragma once
// How a file that a record names is looked at before anything is done to
// it: held open (no other program can change it meanwhile), reached by its
// own name (no link at it, none on the way), and then known by its bytes
// (a file the program wrote: its size and checksum) or by what it was when
// it was moved (the user's original: its size and time of last change).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "install/HeldFolders.h"
#include "install/InstalledRecord.h"
#include "platform/FileSystem.h"
#include "platform/HeldFile.h"

namespace mirel {

enum class Found {
  Absent,
  Held,   // a file of its own name, no link, now held
  InUse,  // another program holds it
  Other,  // a link, a folder, or something the system will not open
};

// A file the record placed, as the look found it, and when found Held
// whether its bytes are the ones the program wrote.
struct LookedAt {
  Found found = Found::Absent;
  bool own = false;
};

class FileChecks {
 public:
  explicit FileChecks(const RecordRoots& roots) : folders_(roots) {}

  Found Look(const std::string& path, HeldFile& file);
  // The file's bytes are the ones the program wrote.
  bool IsOwn(HeldFile& file, uint64_t size, const std::string& sum) { return IsOwn(file, size, sum, buffer_); }
  // Look and IsOwn for each file, several files at once (their folders
  // held first, one after the other): looked[i] for files[i]. A file found
  // Held is handed to act while still held, on the thread that looked at
  // it, and let go after.
  void LookAtPlaced(const std::vector<PlacedFile>& files, std::vector<LookedAt>& looked,
                    const std::function<void(size_t i, HeldFile& file)>& act);
  // The checksum of the file's bytes as they are.
  std::string Sum(HeldFile& file) { return file.Sum(buffer_); }
  // The file is the one that was moved aside.
  static bool IsSameOriginal(const HeldFile& file, uint64_t size, uint64_t written) {
    return file.Size() == size && file.LastWritten() == written;
  }

  HeldFolders& Folders() { return folders_; }

 private:
  // The folder's part of Look: Held with its final path, or what was
  // found instead.
  Found LookAtFolder(const std::string& folder, std::string& final);
  // The file's part, given its folder's final path: one file does not
  // wait on another.
  static Found LookWithin(const std::string& path, const std::string& final, HeldFile& file);
  static bool IsOwn(HeldFile& file, uint64_t size, const std::string& sum, CopyBuffer& buffer);

  HeldFolders folders_;
  CopyBuffer buffer_;
  std::vector<std::unique_ptr<CopyBuffer>> workerBuffers_;
};

}  // namespace mirel

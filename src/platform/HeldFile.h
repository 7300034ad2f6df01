#pragma once
// Files and folders held open while the program checks them and acts on
// them, so that what it checked is what it acts on: no other program can
// open, change, move or delete a held file, nor move or delete a held
// folder, in between. Under Wine a Unix symbolic link is opened through to
// its target, and so is every move or delete made through it: what a
// handle finally names is what tells such a link.
#include <cstdint>
#include <string>

#include "platform/Handles.h"

namespace mirel {

class CopyBuffer;

// What came of holding a file.
enum class Hold {
  Held,
  Absent,  // nothing of that name, or its folder is gone
  InUse,   // another program has it open without letting others in
  Denied,  // the system refuses access (locked down, or a file that cannot change)
};

class HeldFile {
 public:
  // Opens the file at path to read it, change its attributes and move or
  // delete it, sharing nothing. On Windows a link is opened as itself, not
  // followed. Any other refusal than those of Hold is a Failure.
  static Hold Open(const std::string& path, HeldFile& file);
  // Whether Open would hold the file now: opened as Open opens it, and let
  // go at once, with no look at what it is.
  static Hold Probe(const std::string& path);

  const std::string& Path() const { return path_; }
  uint64_t Size() const { return size_; }
  // The time of its last change, in the system's 100-nanosecond units.
  uint64_t LastWritten() const { return written_; }
  bool IsOpen() const { return file_.Valid(); }

  // Whether the file held is the one its path names within folderFinal
  // (the folder's final path, see HeldFolder): no link at its name, none on
  // the way. Anything the system cannot answer counts as a link.
  bool IsReachedWithin(const std::string& folderFinal) const;

  // The checksum of its bytes as they are, read from the start.
  std::string Sum(CopyBuffer& buffer) const;
  // Its bytes, read from the start.
  std::string ReadAll() const;

  // Moves it to the name to, in the same folder; refuses a name that is
  // taken (FileAlreadyExists).
  void RenameTo(const std::string& to);
  // Deletes it, read-only or not: gone once closed, which this does.
  void Delete();
  void Close();

 private:
  UniqueFile file_;
  std::string path_;
  uint64_t size_ = 0;
  uint64_t written_ = 0;
  bool readOnly_ = false;
  bool reparsePoint_ = false;
};

// A folder held open, sharing everything but its deletion: while held,
// neither it nor (on Windows) a folder above it can be moved away and
// something else put in its place.
class HeldFolder {
 public:
  // Holds the folder at path, the top of what a run works in; its final
  // path is what it is now, links above it included.
  static Hold Open(const std::string& path, HeldFolder& folder);
  // Holds the folder name directly below parent, and checks that it is
  // that folder itself, no link: false when it is reached otherwise (the
  // folder then is not held).
  static Hold OpenBelow(const HeldFolder& parent, const std::string& name, HeldFolder& folder, bool& reached);

  const std::string& Path() const { return path_; }
  // Where the system finally puts the folder, in the A functions' form.
  const std::string& Final() const { return final_; }
  bool IsOpen() const { return folder_.Valid(); }

 private:
  UniqueFile folder_;
  std::string path_;
  std::string final_;
  bool reparsePoint_ = false;
};

}  // namespace mirel

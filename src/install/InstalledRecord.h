#pragma once
// What a finished install placed on the machine, as the uninstall and the
// next install need it: the folders it made, each file it placed with its
// size and checksum, each original of the user's that it set aside and
// where, the library's area and the keys. Kept in the program's place
// (RecordFiles), changed by each finished run.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "install/RecordFormat.h"
#include "install/RecordPaths.h"

namespace mirel {

struct PlacedFile {
  std::string path;
  uint64_t size = 0;
  std::string sum;
};

// An original of the user's, set aside at aside, as it was when it was
// moved there: its size and the time of its last change.
struct KeptOriginal {
  std::string path;
  std::string aside;
  uint64_t size = 0;
  uint64_t written = 0;
};

class InstalledRecord {
 public:
  RecordRoots roots;

  // Throws Failure(BadFileName) for records that are no installed record.
  static InstalledRecord FromRecords(const std::vector<Record>& records);
  std::vector<Record> ToRecords() const;

  // The changes of a run that made every one of them, its journal: the
  // folders it made, the files it placed (each replacing what the record
  // held for its path), the originals it kept. An uninstall's journal
  // takes out each file whose original it was putting back. The
  // simulator's own files that a run replaces (the library, the patched
  // file) are no files of the add-on's and are not taken in, nor are the
  // program's own in its place (the kept launcher), which the uninstall
  // removes with the place.
  void TakeIn(const std::vector<Record>& journal, const std::string& place);

  // The file the record holds for path, or null; paths compare as the
  // file system compares them.
  const PlacedFile* PlacedAt(const std::string& path) const;
  void Forget(const std::string& path);
  const std::vector<std::string>& Folders() const { return folders_; }
  std::vector<PlacedFile> Placed() const;
  // Every original kept for path, the first kept first: a later install
  // that found another file of the user's there kept that one too.
  std::vector<KeptOriginal> KeptFor(const std::string& path) const;
  std::vector<KeptOriginal> Kept() const;
  void ForgetKept(const std::string& aside);
  void AddArea(const std::string& title);
  void ForgetAreas() { areas_.clear(); }
  const std::vector<std::string>& Areas() const { return areas_; }
  void AddKey(const std::string& keyPath);
  const std::vector<std::string>& Keys() const { return keys_; }
  bool Empty() const { return placed_.empty() && kept_.empty() && folders_.empty(); }

 private:
  std::vector<std::string> folders_;
  std::map<std::string, PlacedFile> placed_;  // by its path in upper case
  std::vector<KeptOriginal> kept_;
  std::vector<std::string> areas_;
  std::vector<std::string> keys_;
};

}  // namespace mirel

#pragma once
// The text of the record the program keeps of what it does to the user's
// files and registry: the journal of a run (each change written before it
// is made, so that a run that was killed can be taken back) and the record
// of a finished install (what it placed, what it set aside, what it made,
// for the uninstall). One table of kinds (RecordFormat.cpp) says which
// fields each kind has; the writer and the reader both go by it, and the
// reader takes exactly what the writer writes: a line in any other form is
// damage, never something to act on.
#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

enum class RecordKind {
  // Journal: the first line. word: install, season or uninstall; path: the
  // simulator's folder; aside: the add-on's folder; size: the language.
  Begin,
  // Journal: a folder about to be made. Installed: a folder the install made.
  Folder,
  // Journal: a file of the run's own about to be made (a copy under its
  // temporary name, a placeholder).
  Temporary,
  // Journal: temporary, whole (size, sum), about to take path's place where
  // no file is.
  Create,
  // Journal: the file at path (asideSize bytes, last written at asideTime)
  // about to go to aside, and then temporary (size, sum) to take its place.
  // word: kept (the user's own, kept for the uninstall) or discarded (the
  // add-on's own earlier copy, deleted once the run is done).
  Replace,
  // Journal: a registry key as it was before the run wrote to it.
  // Installed: a key the install wrote.
  Key,
  // Journal of an uninstall: the kept original of path (at aside) about to
  // go back under its own name.
  Restore,
  // Journal: every change of the run is made.
  Done,
  // Installed: the first line. path: the simulator's folder; aside: the
  // add-on's folder.
  Installed,
  // Installed: a file the install placed at path, size bytes, sum.
  Placed,
  // Installed: the user's original of path, set aside at aside (asideSize
  // bytes, last written at asideTime).
  Kept,
  // Journal: the add-on's area about to be put into the scenery library.
  // Installed: the add-on's area in the scenery library. By its title
  // (path).
  Area,
};

// A registry value as the record keeps it: the name as the system's wide
// text (UTF-16LE bytes), the type and the data exactly as stored.
struct RecordValue {
  std::string name;
  uint32_t type = 0;
  std::string bytes;
  bool operator==(const RecordValue& other) const {
    return name == other.name && type == other.type && bytes == other.bytes;
  }
};

struct RecordKey {
  std::string path;  // below HKEY_LOCAL_MACHINE, as the program names it
  bool readable = true;
  bool existed = false;
  std::string firstMissing;
  std::vector<RecordValue> values;
  bool operator==(const RecordKey& other) const {
    return path == other.path && readable == other.readable && existed == other.existed &&
           firstMissing == other.firstMissing && values == other.values;
  }
};

struct Record {
  RecordKind kind = RecordKind::Done;
  std::string word;
  std::string path;
  std::string aside;
  std::string temporary;
  uint64_t size = 0;
  std::string sum;
  uint64_t asideSize = 0;
  uint64_t asideTime = 0;
  RecordKey key;
  bool operator==(const Record& other) const;
};

// The two documents, each known by its first line.
enum class RecordDocument { Journal, Installed };

// Each record's line, ending in a line feed.
std::string RecordLine(const Record& record);
// The whole document: its first line, then a line for each record. Throws
// Failure(BadFileName) for a record the document cannot hold (a kind of the
// other document, a field the reader would not take back).
std::string RecordText(RecordDocument document, const std::vector<Record>& records);

// The records of a document, in order. A journal's last line that was not
// written whole (no line feed) is no record: the change it announced was
// never begun. Throws Failure(BadFileName), naming what is wrong, for
// anything else that the writer could not have written.
std::vector<Record> ParseRecordText(RecordDocument document, const std::string& text);

// The form of a checksum: 64 upper-case hexadecimal digits (SHA-256).
bool IsChecksumText(const std::string& text);

}  // namespace mirel

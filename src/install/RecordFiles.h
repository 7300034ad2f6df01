#pragma once
// The record's two files in the program's own place (ProgramPlace): the
// journal of a run in progress and the record of the finished install.
// Whatever stands at their names is looked at before it is believed: a
// file that is no record of this program, a link or a folder is set aside
// under a name that says so (or dropped, when it cannot hold anything to
// undo), never acted on, and never blocks the next run.
#include <string>
#include <vector>

#include "install/RecordFormat.h"
#include "platform/FileSystem.h"

namespace mirel {

constexpr const char* kJournalFileName = "run.jnl";
constexpr const char* kInstalledFileName = "installed.rec";

struct RecordFile {
  enum class State {
    Absent,   // nothing there, or a journal that was made but holds no change
    Read,     // records holds what it says
    Damaged,  // not a record this program wrote; set aside (or dropped)
    Stuck,    // something there that cannot be set aside without harm to
              // what it leads to (under Wine, a link to a folder): left as
              // it is, and nothing in it acted on
  };
  State state = State::Absent;
  std::vector<Record> records;
  std::string setAsideAt;  // where a damaged file now lies; empty when dropped
  std::string why;         // what was wrong with it, for the user
};

// Reads the record file name in the place. A damaged one is set aside
// first (the result says where), so that the name is free again. Throws a
// Failure when the place cannot be read at all.
RecordFile ReadRecordFile(const std::string& place, const char* name, RecordDocument document);

// Replaces the record file name in the place with the records, whole or not
// at all; the place is made first (protected) when it is not there.
void WriteRecordFile(const std::string& place, const char* name, RecordDocument document,
                     const std::vector<Record>& records);

// Deletes the record file name in the place, unless nothing is there; a
// link there is dropped without touching what it leads to.
void DeleteRecordFile(const std::string& place, const char* name);

// The journal of a run being written: made anew in the place (protected),
// its first line the Begin record, each record after it appended as one
// line before the change it announces is made.
class JournalWriter {
 public:
  JournalWriter(const std::string& place, const Record& begin);
  void Append(const Record& record);
  // Closes it, so that it can be written anew or deleted by name.
  void Close() { file_.Close(); }
  // Closes it and deletes it: the run left nothing to take back.
  void Remove();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  AppendOnlyFile file_;
};

}  // namespace mirel

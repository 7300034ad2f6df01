#pragma once
// The record that a run changing the user's files keeps beside them, one
// line for each change, written before the change is made: what the next
// run needs to take back (or finish) the changes of a run that was killed
// before its end.
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RegistrySnapshot.h"

namespace mirel {

struct JournalRecord {
  enum class Kind {
    Folder,     // path: a folder made
    Temporary,  // path: a file of the run's own (staged, put aside, saved)
    Create,     // path took temporary's place where no file was
    Replace,    // path (as stored) went to aside, then temporary took its place
    Saved,      // path's old bytes are in aside
    Key,        // a registry key as it was before the run wrote to it
    Done,       // every change made: what is left is only to be tidied
  };
  Kind kind = Kind::Done;
  std::string path;
  std::string aside;
  std::string temporary;
  RegistryKeySnapshot key;
  // Not written: known to the run itself that the file is gone (a staged
  // file renamed into its place), so that nobody need look for it.
  bool gone = false;
};

// A journal being written: made anew (no file of that name may be there),
// each record appended as one line. Records reach the system at once, so
// that a run that is killed leaves them; they are not flushed to the disk,
// which only a failure of the whole machine would need.
class JournalFile {
 public:
  explicit JournalFile(const std::string& path);
  void Append(const JournalRecord& record);
  // Closes and deletes the journal: nothing is left to take back.
  void Remove() { file_.Delete(); }

 private:
  AppendOnlyFile file_;
};

// The records of a journal, in the order written. A last line that was not
// written whole is no record: the change it announced was never begun.
// Throws Failure(BadFileName) for a file that is no journal of this program.
std::vector<JournalRecord> ReadJournal(const std::string& path);

}  // namespace mirel

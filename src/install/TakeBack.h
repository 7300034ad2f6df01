#pragma once
// The one way a run's changes are taken back: by the run itself when it
// fails or is cancelled, and at the next start for a run that was killed.
// It believes nothing of its journal without a look: every path must be
// one the program writes (RecordPaths), and what stands there now must be
// what the run left (a file of its own by its size and checksum, the
// user's original by its size and time, never through a link); anything
// else is left as it is and named. A step that cannot be undone now (a
// file another program holds) is kept for the next try, and every other
// step is still undone.
#include <string>
#include <vector>

#include "install/RecordFormat.h"

namespace mirel {

struct TakeBackReport {
  // Held by another program: left for the next try.
  std::vector<std::string> inUse;
  // Changed, or put there, since the run wrote it: left as it is.
  std::vector<std::string> changed;
  // The user's originals left where they were set aside, since their own
  // names are taken now.
  std::vector<std::string> keptAside;
  // What the journal names that the program cannot have written: nothing
  // was done to it.
  std::vector<std::string> refused;
  // Folders the run made that hold what it did not put there: kept.
  std::vector<std::string> holdsOthers;
  // The journal's records still to be undone, its Begin first; empty when
  // nothing is left.
  std::vector<Record> left;
  bool Complete() const { return left.empty(); }
};

// Takes back the run of the journal (its Begin first), the latest change
// first. place is the program's place, where the journal lies. The
// registry keys are put back only for the product's key and its uninstall
// entry.
TakeBackReport TakeBackRun(const std::vector<Record>& journal, const std::string& place);

// For a run that made every change (its journal ends in Done): deletes
// what it set aside that was its own (the add-on's earlier copies, the
// library's and the patched file's old bytes) and the temporary files it
// left, with the same checks.
TakeBackReport TidyFinishedRun(const std::vector<Record>& journal, const std::string& place);

}  // namespace mirel

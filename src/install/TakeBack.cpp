#include "install/TakeBack.h"

#include <set>

#include "common/Failure.h"
#include "common/Paths.h"
#include "install/FileChecks.h"
#include "install/HeldFolders.h"
#include "install/RecordKeys.h"
#include "install/RecordPaths.h"
#include "platform/FileSystem.h"
#include "platform/HeldFile.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "platform/RegistrySnapshot.h"

namespace mirel {
namespace {

bool SameFolder(const std::string& a, const std::string& b) { return SamePath(ParentFolder(a), ParentFolder(b)); }

// What an undo does with one step: done (or nothing to do, or left for
// good and named), or to wait for the next try.
enum class Step { Done, Wait };

class Undo {
 public:
  Undo(const RecordRoots& roots, TakeBackReport& report) : checks_(roots), report_(report) {}

  Found Look(const std::string& path, HeldFile& file) { return checks_.Look(path, file); }
  bool IsOwn(HeldFile& file, uint64_t size, const std::string& sum) { return checks_.IsOwn(file, size, sum); }

  // Deletes a file of the run's own: a copy by its size and checksum, a
  // temporary file that never became whole by its name alone.
  Step DeleteOwn(const std::string& path, const Record* whole) {
    HeldFile file;
    switch (Look(path, file)) {
      case Found::Absent:
        return Step::Done;
      case Found::InUse:
        report_.inUse.push_back(path);
        return Step::Wait;
      case Found::Other:
        report_.changed.push_back(path);
        return Step::Done;
      case Found::Held:
        break;
    }
    if (whole != nullptr && !IsOwn(file, whole->size, whole->sum)) {
      report_.changed.push_back(path);
      return Step::Done;
    }
    file.Delete();
    return Step::Done;
  }

  // Deletes what the run set aside of its own (the add-on's earlier copy,
  // the simulator's file it replaced), while it is still the file that was
  // moved there.
  Step DeleteSetAside(const Record& replace) {
    HeldFile file;
    switch (Look(replace.aside, file)) {
      case Found::Absent:
        return Step::Done;
      case Found::InUse:
        report_.inUse.push_back(replace.aside);
        return Step::Wait;
      case Found::Other:
        report_.changed.push_back(replace.aside);
        return Step::Done;
      case Found::Held:
        break;
    }
    if (!FileChecks::IsSameOriginal(file, replace.asideSize, replace.asideTime)) {
      report_.changed.push_back(replace.aside);
      return Step::Done;
    }
    file.Delete();
    return Step::Done;
  }

  // Puts the file set aside back under the name it had, whose place must be
  // free, while it is still the file that was moved there.
  Step PutBack(const Record& replace) {
    HeldFile file;
    switch (Look(replace.aside, file)) {
      case Found::Absent:
        return Step::Done;
      case Found::InUse:
        report_.inUse.push_back(replace.aside);
        return Step::Wait;
      case Found::Other:
        report_.changed.push_back(replace.aside);
        return Step::Done;
      case Found::Held:
        break;
    }
    if (!FileChecks::IsSameOriginal(file, replace.asideSize, replace.asideTime)) {
      report_.changed.push_back(replace.aside);
      return Step::Done;
    }
    try {
      file.RenameTo(replace.path);
    } catch (const Failure& failure) {
      if (failure.Code() != ErrorCode::FileAlreadyExists) throw;
      report_.keptAside.push_back(replace.aside);
    }
    return Step::Done;
  }

  Step RemoveFolder(const std::string& folder) {
    HeldFolders& folders = checks_.Folders();
    try {
      if (!folders.IsThere(folder)) return Step::Done;
      folders.FinalOf(folder);
    } catch (const Failure&) {
      // A link where the folder was: it is no folder of the run's.
      report_.changed.push_back(folder);
      return Step::Done;
    }
    if (FolderHoldsAnything(folder)) {
      report_.holdsOthers.push_back(folder);
      return Step::Done;
    }
    folders.Release(folder);
    try {
      RemoveDirectoryAt(folder);
    } catch (const Failure&) {
      report_.inUse.push_back(folder);
      return Step::Wait;
    }
    return Step::Done;
  }

 private:
  FileChecks checks_;
  TakeBackReport& report_;
};

bool IsOwnTemporary(const RecordRoots& roots, const std::string& path) {
  return IsTemporaryTheProgramMakes(roots, path);
}

// What of a Create or Replace record is no file the run writes there (the
// file, its temporary, what was set aside: all in one folder), named when
// the record is refused; empty when it names only what the run writes.
// The user is told of the file the record would have harmed: a Replace
// that sets the user's own file aside under a name the program never gives
// names that file, not the add-on's name it would have been put under.
std::string NotPlaced(const RecordRoots& roots, const Record& r) {
  if (!IsFileTheInstallWrites(roots, r.path)) return r.path;
  if (!IsOwnTemporary(roots, r.temporary) || !SameFolder(r.path, r.temporary)) return r.temporary;
  if (r.kind == RecordKind::Create) return std::string();
  const bool asideFits = SameFolder(r.path, r.aside) &&
                         (r.word == "kept" ? IsKeptNameOf(r.path, r.aside) : IsOwnTemporary(roots, r.aside));
  return asideFits ? std::string() : r.aside;
}

bool IsPlacing(const RecordRoots& roots, const Record& r) { return NotPlaced(roots, r).empty(); }

bool IsOwnKeyRecord(const RecordKey& key) {
  if (!IsOwnKey(key.path)) return false;
  // Only the key itself may go, or the one key above it that a run can
  // have made with it: the publisher's key, or the list of installed
  // programs on a fresh system. Every key above those is the system's or
  // another program's, and the take-back deletes each parent it is told
  // the run made that holds no other key, whatever values it holds.
  const std::string path = UpperAscii(key.path);
  const std::string missing = UpperAscii(key.firstMissing);
  return key.existed || !key.readable ||
         (!missing.empty() && (missing == path || missing == path.substr(0, path.find_last_of('\\'))));
}

RecordRoots RootsOf(const std::vector<Record>& journal, const std::string& place) {
  if (journal.empty() || journal.front().kind != RecordKind::Begin) return {};
  return {journal.front().path, journal.front().aside, place};
}

// The temporaries that a later Create or Replace record names: those are
// looked after with their checksum there, never deleted by name alone.
std::set<std::string> PlacedTemporaries(const std::vector<Record>& journal) {
  std::set<std::string> names;
  for (const Record& r : journal) {
    if (r.kind == RecordKind::Create || r.kind == RecordKind::Replace) names.insert(UpperAscii(r.temporary));
  }
  return names;
}

// A Create whose rename found the name taken after all is followed by a
// Replace of the same temporary: only the last record of a temporary says
// what became of it.
std::vector<bool> Superseded(const std::vector<Record>& journal) {
  std::vector<bool> superseded(journal.size(), false);
  std::set<std::string> later;
  for (size_t i = journal.size(); i-- > 0;) {
    const Record& r = journal[i];
    if (r.kind != RecordKind::Create && r.kind != RecordKind::Replace) continue;
    superseded[i] = !later.insert(UpperAscii(r.temporary)).second;
  }
  return superseded;
}

Step TakeBackOne(Undo& undo, const RecordRoots& roots, const Record& r, const std::set<std::string>& placed,
                 TakeBackReport& report) {
  switch (r.kind) {
    case RecordKind::Folder:
      if (!IsFolderTheInstallMakes(roots, r.path)) break;
      return undo.RemoveFolder(r.path);
    case RecordKind::Temporary:
      if (!IsOwnTemporary(roots, r.path)) break;
      if (placed.count(UpperAscii(r.path))) return Step::Done;
      return undo.DeleteOwn(r.path, nullptr);
    case RecordKind::Create:
    case RecordKind::Replace: {
      const std::string refused = NotPlaced(roots, r);
      if (!refused.empty()) {
        report.refused.push_back(refused);
        return Step::Done;
      }
      HeldFile temporary;
      switch (undo.Look(r.temporary, temporary)) {
        case Found::InUse:
          report.inUse.push_back(r.temporary);
          return Step::Wait;
        case Found::Other:
          report.changed.push_back(r.temporary);
          return Step::Done;
        case Found::Held: {
          // Still under its temporary name: the file in place was never
          // touched, unless the first of a replace's two renames was made.
          temporary.Close();
          if (undo.DeleteOwn(r.temporary, &r) == Step::Wait) return Step::Wait;
          HeldFile target;
          if (r.kind == RecordKind::Replace && undo.Look(r.path, target) == Found::Absent) return undo.PutBack(r);
          return Step::Done;
        }
        case Found::Absent:
          break;
      }
      HeldFile target;
      switch (undo.Look(r.path, target)) {
        case Found::InUse:
          report.inUse.push_back(r.path);
          return Step::Wait;
        case Found::Other:
          report.changed.push_back(r.path);
          if (r.kind == RecordKind::Replace) report.keptAside.push_back(r.aside);
          return Step::Done;
        case Found::Held:
          if (!undo.IsOwn(target, r.size, r.sum)) {
            // Changed, or put there, since: the user's now. What was set
            // aside stays where it is.
            report.changed.push_back(r.path);
            if (r.kind == RecordKind::Replace) report.keptAside.push_back(r.aside);
            return Step::Done;
          }
          target.Delete();
          break;
        case Found::Absent:
          break;
      }
      return r.kind == RecordKind::Replace ? undo.PutBack(r) : Step::Done;
    }
    case RecordKind::Key:
      if (!IsOwnKeyRecord(r.key)) break;
      try {
        RestoreKeySnapshot(LocalMachine(), SnapshotOf(r.key));
      } catch (const Failure&) {
        report.inUse.push_back("HKEY_LOCAL_MACHINE\\" + r.key.path);
        return Step::Wait;
      }
      return Step::Done;
    case RecordKind::Begin:
    case RecordKind::Restore:
    case RecordKind::Done:
    case RecordKind::Installed:
    case RecordKind::Placed:
    case RecordKind::Kept:
    case RecordKind::Area:
      return Step::Done;
  }
  report.refused.push_back(r.kind == RecordKind::Key ? "HKEY_LOCAL_MACHINE\\" + r.key.path : r.path);
  return Step::Done;
}

// Each record that must wait stays, in its order, after the Begin record.
void KeepWaiting(const std::vector<Record>& journal, const std::vector<bool>& waiting, TakeBackReport& report) {
  for (size_t i = 1; i < journal.size(); ++i) {
    if (waiting[i]) report.left.push_back(journal[i]);
  }
  if (!report.left.empty()) report.left.insert(report.left.begin(), journal.front());
}

}  // namespace

TakeBackReport TakeBackRun(const std::vector<Record>& journal, const std::string& place) {
  TakeBackReport report;
  if (journal.empty()) return report;
  const RecordRoots roots = RootsOf(journal, place);
  const std::set<std::string> placed = PlacedTemporaries(journal);
  const std::vector<bool> superseded = Superseded(journal);
  Undo undo(roots, report);
  std::vector<bool> waiting(journal.size(), false);
  for (size_t i = journal.size(); i-- > 1;) {
    if (superseded[i]) continue;
    waiting[i] = TakeBackOne(undo, roots, journal[i], placed, report) == Step::Wait;
  }
  KeepWaiting(journal, waiting, report);
  return report;
}

TakeBackReport TidyFinishedRun(const std::vector<Record>& journal, const std::string& place) {
  TakeBackReport report;
  if (journal.empty()) return report;
  const RecordRoots roots = RootsOf(journal, place);
  const std::set<std::string> placed = PlacedTemporaries(journal);
  Undo undo(roots, report);
  std::vector<bool> waiting(journal.size(), false);
  for (size_t i = 1; i < journal.size(); ++i) {
    const Record& r = journal[i];
    if (r.kind == RecordKind::Replace && r.word == "discarded") {
      if (!IsPlacing(roots, r)) {
        report.refused.push_back(r.aside);
        continue;
      }
      waiting[i] = undo.DeleteSetAside(r) == Step::Wait;
    } else if (r.kind == RecordKind::Temporary && !placed.count(UpperAscii(r.path))) {
      if (!IsOwnTemporary(roots, r.path)) {
        report.refused.push_back(r.path);
        continue;
      }
      waiting[i] = undo.DeleteOwn(r.path, nullptr) == Step::Wait;
    }
  }
  KeepWaiting(journal, waiting, report);
  // What is left of a finished run is only to be tidied: it stays finished.
  if (!report.left.empty()) report.left.push_back(journal.back());
  return report;
}

}  // namespace mirel

#include "install/FileTransaction.h"

#include <cstdio>
#include <mutex>

#include "common/Failure.h"
#include "common/Paths.h"
#include "install/FileChecks.h"
#include "install/PreCheck.h"
#include "install/RecordKeys.h"
#include "platform/HeldFile.h"
#include "platform/Links.h"
#include "platform/Registry.h"
#include "platform/RegistrySnapshot.h"

namespace mirel {
namespace {

mirel::Record BeginOf(const RunStart& start) {
  mirel::Record begin;
  begin.kind = RecordKind::Begin;
  begin.word = start.run;
  begin.path = start.roots.simulator;
  begin.aside = start.roots.addOn;
  begin.size = static_cast<uint64_t>(start.language);
  return begin;
}

const RunStart& Checked(const RunStart& start) {
  if (!AreRecordRoots(start.roots)) {
    throw Failure(ErrorCode::BadFileName, "the folders " + start.roots.simulator + " and " + start.roots.addOn +
                                              " are no full paths on a drive that the add-on can go into");
  }
  return start;
}

mirel::Record PathRecord(RecordKind kind, const std::string& path) {
  mirel::Record record;
  record.kind = kind;
  record.path = path;
  return record;
}

void WriteJournal(const std::string& place, const std::vector<mirel::Record>& left) {
  if (left.empty()) {
    DeleteRecordFile(place, kJournalFileName);
  } else {
    WriteRecordFile(place, kJournalFileName, RecordDocument::Journal, left);
  }
}

}  // namespace

void (*AtRunStep)(const char* step, const std::string& path) = nullptr;

void RunStepDone(const char* step, const std::string& path) {
  if (!AtRunStep) return;
  // The uninstall deletes several files at once: one step is told at a
  // time.
  static std::mutex telling;
  const std::lock_guard<std::mutex> told(telling);
  AtRunStep(step, path);
}

bool FileTransaction::IsInAddOnsFolders(const std::string& path) const {
  const std::string folder = ParentFolder(path);
  for (const char* below : {"", "SCENERY", "TEXTURE"}) {
    if (SamePath(folder, *below ? JoinPath(roots_.addOn, below) : roots_.addOn)) return true;
  }
  return false;
}

FileTransaction::FileTransaction(const RunStart& start, const InstalledRecord& installed)
    : place_(Checked(start).place),
      roots_{start.roots.simulator, start.roots.addOn, start.place},
      installed_(installed),
      folders_(roots_),
      journal_(start.place, BeginOf(start)),
      earlierRelease_(start.earlierRelease) {
  records_.push_back(BeginOf(start));
  if (installed_.roots.simulator.empty()) installed_.roots = {roots_.simulator, roots_.addOn, std::string()};
}

FileTransaction::~FileTransaction() {
  if (over_) return;
  try {
    RollBack();
  } catch (const Failure&) {
    // Already failing; the journal stays for the next start.
  }
}

void FileTransaction::Record(const mirel::Record& record) {
  // Held before it is written: a record that fails to reach the journal is
  // taken back too, and taking back a change never made does nothing.
  records_.push_back(record);
  journal_.Append(record);
}

void FileTransaction::MakeFolder(const std::string& path) {
  SettleCopy();
  if (folders_.IsThere(path)) return;
  Record(PathRecord(RecordKind::Folder, path));
  MakeFolderReplacingDeadLink(path);
  RunStepDone("folder made", path);
}

bool FileTransaction::IsOwnCopy(HeldFile& file, const std::string& path) {
  if (earlierRelease_ && IsInAddOnsFolders(path)) return true;
  const PlacedFile* placed = installed_.PlacedAt(path);
  return placed != nullptr && placed->size == file.Size() && file.Sum(checkBuffer_) == placed->sum;
}

// A placeholder's name, "miaXXXX.tmp", that the folder's listing does not
// hold.
std::string FileTransaction::SetAsideName(const std::string& folder) {
  static unsigned next = 0;
  for (int attempt = 0; attempt < 0x10000; ++attempt) {
    char name[16];
    std::snprintf(name, sizeof name, "mia%04X.tmp", (next++) & 0xFFFF);
    if (folders_.StoredName(folder, name).empty()) return JoinPath(folder, name);
  }
  throw Failure(ErrorCode::FileAlreadyExists, "finding a free name in " + folder);
}

std::string FileTransaction::KeptName(const std::string& path) {
  const std::string kept = KeptNameFor(folders_, path);
  if (kept.empty()) {
    throw Failure(ErrorCode::BadFileName,
                  "keeping " + path + ": the name it would be kept under passes " + std::to_string(kLongestPath) +
                      " characters");
  }
  return kept;
}

// The listing of the folder tells whether a file of the target's name is
// there, in any letter case, without a look of its own. It is taken before
// the copy; a file that appeared since is found by the rename that will not
// replace it, and moved aside as any other.
void FileTransaction::Place(const std::string& target, const CopiedFile& copied, Replaced replaced,
                            const RenameOpenCopy& renameTo) {
  const std::string folder = ParentFolder(target);
  const std::string name = LastName(target);
  const std::string& final = folders_.FinalOf(folder);
  for (int attempt = 0;; ++attempt) {
    std::string stored = folders_.StoredName(folder, name);
    HeldFile existing;
    if (!stored.empty()) {
      const std::string existingPath = JoinPath(folder, stored);
      switch (HeldFile::Open(existingPath, existing)) {
        case Hold::Absent:
          folders_.Removed(folder, stored);
          stored.clear();
          break;
        case Hold::InUse:
          throw Failure(ErrorCode::PermissionDenied, existingPath + " is open in another program");
        case Hold::Denied:
          throw Failure(ErrorCode::PathFileAccessError, existingPath + " may not be changed");
        case Hold::Held:
          if (!existing.IsReachedWithin(final)) {
            throw Failure(ErrorCode::PathFileAccessError,
                          existingPath + " is a link; Scenery Mirel puts nothing in the place of a link");
          }
          break;
      }
    }
    mirel::Record record;
    record.path = target;
    record.temporary = copied.temporary;
    record.size = copied.size;
    record.sum = copied.sum;
    if (stored.empty()) {
      record.kind = RecordKind::Create;
      Record(record);
      try {
        renameTo(target);
      } catch (const Failure& failure) {
        if (failure.Code() != ErrorCode::FileAlreadyExists || attempt > 0) throw;
        // Put there since the listing: taken as any file found there.
        folders_.Added(folder, LastName(StoredPath(target)));
        continue;
      }
      folders_.Added(folder, name);
      RunStepDone("created", target);
      return;
    }
    // Put back later under the name as it is stored, letter case and all.
    const std::string existingPath = existing.Path();
    const bool discarded = replaced == Replaced::Discarded || IsOwnCopy(existing, existingPath);
    record.kind = RecordKind::Replace;
    record.path = existingPath;
    record.aside = discarded ? SetAsideName(folder) : KeptName(existingPath);
    record.asideSize = existing.Size();
    record.asideTime = existing.LastWritten();
    record.word = discarded ? "discarded" : "kept";
    Record(record);
    existing.RenameTo(record.aside);
    existing.Close();
    folders_.Removed(folder, stored);
    folders_.Added(folder, LastName(record.aside));
    RunStepDone("set aside", existingPath);
    renameTo(target);
    folders_.Added(folder, name);
    RunStepDone("replaced", target);
    return;
  }
}

void FileTransaction::StartCopy(const std::string& source, const std::string& target, const BlockCopied& afterBlock,
                                Replaced replaced, bool staged) {
  // Held and checked before anything is made in it.
  folders_.FinalOf(ParentFolder(target));
  auto copy = std::make_unique<TemporaryCopy>(
      source, target, copyBuffer_,
      [this](const std::string& temporary) { Record(PathRecord(RecordKind::Temporary, temporary)); }, afterBlock);
  SettleCopy();
  underway_ = {std::move(copy), target, replaced, staged};
}

void FileTransaction::SettleCopy() {
  if (!underway_.copy) return;
  // Taken out first: whatever happens to it, it is no longer under way.
  const Underway underway = std::move(underway_);
  underway_ = Underway();
  if (underway.staged) {
    staged_.push_back({underway.target, underway.copy->Finish(), underway.replaced});
    return;
  }
  underway.copy->Finish([&](const CopiedFile& copied, const RenameOpenCopy& renameTo) {
    Place(underway.target, copied, underway.replaced, renameTo);
  });
}

void FileTransaction::CopyInPlace(const std::string& source, const std::string& target,
                                  const BlockCopied& afterBlock, Replaced replaced) {
  StartCopy(source, target, afterBlock, replaced, false);
}

void FileTransaction::StageCopy(const std::string& source, const std::string& target,
                                const BlockCopied& afterBlock, Replaced replaced) {
  StartCopy(source, target, afterBlock, replaced, true);
}

void FileTransaction::StageBytes(const std::string& target, const std::string& bytes, Replaced replaced) {
  SettleCopy();
  folders_.FinalOf(ParentFolder(target));
  CopiedFile written = WriteTemporaryBeside(
      target, bytes, [this](const std::string& temporary) { Record(PathRecord(RecordKind::Temporary, temporary)); },
      checkBuffer_.Sum());
  staged_.push_back({target, std::move(written), replaced});
}

// A staged file waited under its temporary name in a folder that others
// may change: it is held again and looked at before it goes in, and
// renamed through that handle, so that nothing put in its place since is
// what goes in.
void FileTransaction::Commit() {
  SettleCopy();
  for (const Staged& staged : staged_) {
    HeldFile file;
    const Hold hold = HeldFile::Open(staged.copied.temporary, file);
    if (hold != Hold::Held || !file.IsReachedWithin(folders_.FinalOf(ParentFolder(staged.target))) ||
        file.Size() != staged.copied.size || file.Sum(checkBuffer_) != staged.copied.sum) {
      throw Failure(ErrorCode::PathFileAccessError,
                    "putting " + staged.target + " in place: its copy " + staged.copied.temporary + " was changed");
    }
    Place(staged.target, staged.copied, staged.replaced, [&file](const std::string& to) { file.RenameTo(to); });
    file.Close();
  }
  staged_.clear();
}

void FileTransaction::SaveRegistryKey(const std::string& keyPath) {
  SettleCopy();
  mirel::Record record;
  record.kind = RecordKind::Key;
  record.key = RecordKeyOf(TakeKeySnapshot(LocalMachine(), keyPath));
  Record(record);
}

void FileTransaction::NoteArea(const std::string& title) {
  SettleCopy();
  Record(PathRecord(RecordKind::Area, title));
}

void FileTransaction::Finish(InstalledRecord& installed) {
  SettleCopy();
  Record(PathRecord(RecordKind::Done, std::string()));
  RunStepDone("done", place_);
  installed_.TakeIn(records_, place_);
  // Until the record of the install is written the run can still be taken
  // back whole; once it is, the run is over.
  WriteRecordFile(place_, kInstalledFileName, RecordDocument::Installed, installed_.ToRecords());
  over_ = true;
  installed = installed_;
  folders_.ReleaseAll();
  try {
    const TakeBackReport tidy = TidyFinishedRun(records_, place_);
    journal_.Close();
    WriteJournal(place_, tidy.left);
  } catch (const Failure&) {
    // Left to the next start, which reads a finished journal and tidies.
  }
}

TakeBackReport FileTransaction::RollBack() {
  if (over_) return TakeBackReport();
  over_ = true;
  // A copy under way is the run's own temporary file, still open: it goes
  // first, as a copy that failed would.
  underway_ = Underway();
  // The take-back holds the folders it removes itself.
  folders_.ReleaseAll();
  TakeBackReport report = TakeBackRun(records_, place_);
  journal_.Close();
  WriteJournal(place_, report.left);
  return report;
}

InstalledRecord ReadInstalledRecord(const std::string& place, bool* damaged) {
  if (damaged) *damaged = false;
  const RecordFile file = ReadRecordFile(place, kInstalledFileName, RecordDocument::Installed);
  if (file.state == RecordFile::State::Read) return InstalledRecord::FromRecords(file.records);
  if (damaged) *damaged = file.state != RecordFile::State::Absent;
  return InstalledRecord();
}

Recovery TakeBackUnfinishedRun(const std::string& place) {
  Recovery recovery;
  const RecordFile journal = ReadRecordFile(place, kJournalFileName, RecordDocument::Journal);
  switch (journal.state) {
    case RecordFile::State::Absent:
      return recovery;
    case RecordFile::State::Damaged:
      recovery.what = Recovery::What::Damaged;
      recovery.setAsideAt = journal.setAsideAt;
      recovery.why = journal.why;
      return recovery;
    case RecordFile::State::Stuck:
      recovery.what = Recovery::What::Stuck;
      recovery.why = journal.why;
      recovery.setAsideAt = JoinPath(place, kJournalFileName);
      return recovery;
    case RecordFile::State::Read:
      break;
  }
  const std::vector<mirel::Record>& records = journal.records;
  const mirel::Record& begin = records.front();
  recovery.run = begin.word;
  recovery.language = static_cast<int>(begin.size);
  const bool done = records.back().kind == RecordKind::Done;
  if (begin.word == "uninstall") {
    // What an uninstall removed stays removed; the record of the install
    // is told what it put back, so that a second uninstall never takes an
    // original that is back for one of the add-on's.
    InstalledRecord installed = ReadInstalledRecord(place);
    if (!done && !installed.Empty()) {
      // An original whose return was announced but not made is still
      // where it was kept: the record keeps it, for the next uninstall.
      std::vector<mirel::Record> made;
      for (const mirel::Record& r : records) {
        if (r.kind != RecordKind::Restore || !FileIsThere(r.aside)) made.push_back(r);
      }
      installed.TakeIn(made, place);
      WriteRecordFile(place, kInstalledFileName, RecordDocument::Installed, installed.ToRecords());
    }
    DeleteRecordFile(place, kJournalFileName);
    recovery.what = done ? Recovery::What::Nothing : Recovery::What::UninstallStopped;
    return recovery;
  }
  if (done) {
    InstalledRecord installed = ReadInstalledRecord(place);
    if (installed.roots.simulator.empty()) installed.roots = {begin.path, begin.aside, std::string()};
    installed.TakeIn(records, place);
    WriteRecordFile(place, kInstalledFileName, RecordDocument::Installed, installed.ToRecords());
    recovery.report = TidyFinishedRun(records, place);
    recovery.what = Recovery::What::Finished;
  } else {
    recovery.report = TakeBackRun(records, place);
    recovery.what = Recovery::What::TakenBack;
  }
  WriteJournal(place, recovery.report.left);
  return recovery;
}

}  // namespace mirel

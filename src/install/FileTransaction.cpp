#include "install/FileTransaction.h"

#include "common/Failure.h"
#include "install/KeptFiles.h"
#include "install/MakeFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Links.h"
#include "platform/Listing.h"
#include "platform/Registry.h"

namespace mirel {
namespace {

using Kind = JournalRecord::Kind;

// The stem of the placeholder that keeps a replaced file's new name free
// until the file moves there.
constexpr const char* kAsideStem = "mia";

JournalRecord RecordOf(Kind kind, const std::string& path, const std::string& aside = std::string(),
                       const std::string& temporary = std::string()) {
  JournalRecord record;
  record.kind = kind;
  record.path = path;
  record.aside = aside;
  record.temporary = temporary;
  return record;
}

// Each step can be taken again after a run that was killed part-way
// through it: what it finds on disk tells how far the change went. A
// staged file that is still there never went in; the Temporary record
// written before it deletes it.
void TakeBackOne(const JournalRecord& record) {
  switch (record.kind) {
    case Kind::Folder:
      // Empty again once the files taken back are gone; anything else in
      // it keeps it.
      if (ListingFinds(record.path, ListKind::FoldersOnly) && !FolderHoldsAnything(record.path)) {
        RemoveDirectoryAt(record.path);
      }
      return;
    case Kind::Temporary:
      if (!record.gone && FileIsThere(record.path)) DeleteAnyFile(record.path);
      return;
    case Kind::Create:
      if (!FileIsThere(record.temporary) && FileIsThere(record.path)) DeleteAnyFile(record.path);
      return;
    case Kind::Replace:
      if (FileIsThere(record.temporary)) {
        // Killed between the two renames: the old file is aside, the new
        // one not yet in its place.
        if (!FileIsThere(record.path) && FileIsThere(record.aside)) RenameFile(record.aside, record.path);
      } else if (FileIsThere(record.aside)) {
        if (FileIsThere(record.path)) DeleteAnyFile(record.path);
        RenameFile(record.aside, record.path);
      }
      return;
    case Kind::Saved:
      if (FileIsThere(record.aside)) RenameReplacing(record.aside, record.path);
      return;
    case Kind::Key:
      RestoreKeySnapshot(LocalMachine(), record.key);
      return;
    case Kind::Done:
      return;
  }
}

// Stops at the first step that cannot be taken back: the steps before it
// may depend on it (a file put aside is deleted only once it is back).
void TakeBack(const std::vector<JournalRecord>& records) {
  for (auto record = records.rbegin(); record != records.rend(); ++record) TakeBackOne(*record);
}

// After the last change: only what was put aside (and not kept) is left.
bool TidyUp(const std::vector<JournalRecord>& records) {
  bool tidy = true;
  for (const JournalRecord& record : records) {
    if (record.kind != Kind::Temporary || record.gone || !FileIsThere(record.path)) continue;
    try {
      DeleteAnyFile(record.path);
    } catch (const Failure&) {
      tidy = false;
    }
  }
  return tidy;
}

// Clears what a killed run left, before a journal of this run's own is
// begun in the same place.
const std::string& ClearedFor(const std::string& journalPath) {
  if (!FileIsThere(journalPath)) return journalPath;
  try {
    const std::vector<JournalRecord> records = ReadJournal(journalPath);
    if (!records.empty() && records.back().kind == Kind::Done) {
      if (!TidyUp(records)) throw Failure(ErrorCode::PathFileAccessError, "a file put aside cannot be deleted");
    } else {
      TakeBack(records);
    }
    DeleteOneFile(journalPath);
  } catch (const Failure& failure) {
    throw Failure(failure.Code(), "taking back what an earlier run left unfinished, as " + journalPath +
                                      " records it: " + failure.Detail());
  }
  return journalPath;
}

}  // namespace

FileTransaction::FileTransaction(const std::string& journalPath) : journal_(ClearedFor(journalPath)) {}

FileTransaction::~FileTransaction() {
  if (over_) return;
  try {
    RollBack();
  } catch (const Failure&) {
    // Already failing; the journal stays for the next run.
  }
}

void FileTransaction::Record(JournalRecord record) {
  // Held before it is written: a record that fails to reach the journal
  // is taken back too, and taking back a change never made does nothing.
  records_.push_back(std::move(record));
  journal_.Append(records_.back());
}

void FileTransaction::MakeFolder(const std::string& path) {
  if (!FolderToMake(path)) return;
  Record(RecordOf(Kind::Folder, path));
  MakeFolderReplacingDeadLink(path);
}

void FileTransaction::StageCopy(const std::string& source, const std::string& target, CopyBuffer& buffer,
                                Replaced replaced, const BlockCopied& afterBlock) {
  auto made = [this](const std::string& temporary) { Record(RecordOf(Kind::Temporary, temporary)); };
  std::string temporary = CopyToTemporaryBeside(source, target, buffer, made, afterBlock);
  staged_.push_back({target, std::move(temporary), replaced, records_.size() - 1});
}

void FileTransaction::CopyInPlace(const std::string& source, const std::string& target, CopyBuffer& buffer,
                                  Replaced replaced, const BlockCopied& afterBlock) {
  size_t record = 0;
  auto made = [this, &record](const std::string& temporary) {
    Record(RecordOf(Kind::Temporary, temporary));
    record = records_.size() - 1;
  };
  CopyToTemporaryBeside(source, target, buffer, made, afterBlock,
                        [&](const std::string& temporary, const RenameOpenCopy& renameTo) {
                          PutInPlace({target, temporary, replaced, record}, renameTo);
                        });
}

void FileTransaction::StageBytes(const std::string& target, const std::string& bytes, Replaced replaced) {
  auto made = [this](const std::string& temporary) { Record(RecordOf(Kind::Temporary, temporary)); };
  std::string temporary = WriteTemporaryBeside(target, bytes, made);
  staged_.push_back({target, std::move(temporary), replaced, records_.size() - 1});
}

// The target is looked for first rather than left to the rename's refusal:
// under Wine a rename that may not replace a file was seen to replace one
// whose name differs only in letter case (the user's "Pilot.MDL" for
// "pilot.mdl"). A rename that refuses leaves the copy under its temporary
// name, which tells the taking back that the target was never touched.
void FileTransaction::PutInPlace(const Staged& staged, const RenameOpenCopy& renameTo) {
  if (!FileIsThere(staged.target)) {
    Record(RecordOf(Kind::Create, staged.target, std::string(), staged.temporary));
    renameTo(staged.target);
    records_[staged.record].gone = true;
    return;
  }
  // Put back later under the name as it was stored, letter case and all.
  const std::string stored = StoredPath(staged.target);
  std::string aside = KeptCopyPath(stored);
  if (staged.replaced == Replaced::Discarded || FileIsThere(aside)) {
    PendingFile placeholder;
    MakeTemporaryBeside(staged.target, kAsideStem, placeholder).Reset();
    Record(RecordOf(Kind::Temporary, placeholder.Path()));
    aside = placeholder.Path();
    placeholder.Keep();
  }
  Record(RecordOf(Kind::Replace, stored, aside, staged.temporary));
  RenameReplacing(stored, aside);
  renameTo(staged.target);
  records_[staged.record].gone = true;
}

void FileTransaction::Commit() {
  for (const Staged& staged : staged_) {
    PutInPlace(staged, [&staged](const std::string& to) { RenameFile(staged.temporary, to); });
  }
  staged_.clear();
}

void FileTransaction::SaveFile(const std::string& linkOrPath) {
  // Kept and put back where a link leads, as the safe write writes there:
  // a copy beside the link, renamed over it, would cut it off.
  const std::string path = ReplacementTargetOf(linkOrPath);
  if (!FileIsThere(path)) return;
  CopyBuffer buffer;
  auto made = [this](const std::string& temporary) { Record(RecordOf(Kind::Temporary, temporary)); };
  // A copy of the file beside it, which takes its place again in one
  // rename; recorded once it is whole, so that a half copy is never put
  // back.
  const std::string copy = CopyToTemporaryBeside(path, path, buffer, made, [](uint64_t) {});
  Record(RecordOf(Kind::Saved, path, copy));
}

void FileTransaction::SaveRegistryKey(const std::string& keyPath) {
  JournalRecord record;
  record.kind = Kind::Key;
  record.key = TakeKeySnapshot(LocalMachine(), keyPath);
  Record(std::move(record));
}

void FileTransaction::Finish() {
  Record(RecordOf(Kind::Done, std::string()));
  over_ = true;
  if (!TidyUp(records_)) return;
  try {
    journal_.Remove();
  } catch (const Failure&) {
    // The next run reads a finished journal and only tidies.
  }
}

void FileTransaction::RollBack() {
  if (over_) return;
  over_ = true;
  TakeBack(records_);
  journal_.Remove();
}

}  // namespace mirel

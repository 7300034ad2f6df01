#include "install/RecordFiles.h"

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/AtomicFile.h"
#include "platform/FileWriting.h"
#include "platform/HeldFile.h"
#include "platform/Links.h"
#include "platform/ProtectedFolder.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

constexpr const char* kDamagedEnding = ".damaged";

// The first free name of "name.damaged", "name.damaged-2", ... in the place.
std::string DamagedName(const std::string& path, int attempt) {
  return path + kDamagedEnding + (attempt == 1 ? std::string() : "-" + std::to_string(attempt));
}

// A link is dropped by renaming a new empty file of the program's over its
// name, then deleting that file: a rename replaces the name itself, while
// under Wine every other way of moving or deleting it goes through to the
// file it leads to.
void DropLink(const std::string& path) {
  PendingFile standIn;
  UniqueFile made = MakeTemporaryBeside(path, "mir", standIn);
  made.Reset();
  RenameReplacing(standIn.Path(), path);
  standIn.Keep();
  DeleteOneFile(path);
}

RecordFile Damaged(const std::string& why, const std::string& at) {
  RecordFile file;
  file.state = RecordFile::State::Damaged;
  file.why = why;
  file.setAsideAt = at;
  return file;
}

// Moves the folder at path aside, when it is one of its own and no link.
RecordFile SetFolderAside(const std::string& place, const std::string& path) {
  HeldFolder top;
  HeldFolder folder;
  bool reached = false;
  if (HeldFolder::Open(place, top) != Hold::Held ||
      HeldFolder::OpenBelow(top, path.substr(path.find_last_of('\\') + 1), folder, reached) != Hold::Held ||
      !reached) {
    RecordFile stuck;
    stuck.state = RecordFile::State::Stuck;
    stuck.why = "a link to a folder stands in its place";
    return stuck;
  }
  folder = HeldFolder();
  for (int attempt = 1;; ++attempt) {
    const std::string aside = DamagedName(path, attempt);
    try {
      RenameFile(path, aside);
      return Damaged("a folder stands in its place", aside);
    } catch (const Failure& failure) {
      if (failure.Code() != ErrorCode::FileAlreadyExists || attempt == 99) throw;
    }
  }
}

RecordFile SetFileAside(HeldFile& file, const std::string& why) {
  const std::string path = file.Path();
  for (int attempt = 1;; ++attempt) {
    try {
      file.RenameTo(DamagedName(path, attempt));
      const std::string aside = file.Path();
      file.Close();
      return Damaged(why, aside);
    } catch (const Failure& failure) {
      if (failure.Code() != ErrorCode::FileAlreadyExists || attempt == 99) throw;
    }
  }
}

}  // namespace

RecordFile ReadRecordFile(const std::string& place, const char* name, RecordDocument document) {
  const std::string path = JoinPath(place, name);
  if (FolderIsThere(path)) return SetFolderAside(place, path);

  HeldFile file;
  const Hold hold = HeldFile::Open(path, file);
  if (hold == Hold::Absent) return RecordFile();
  if (hold != Hold::Held) {
    throw Failure(hold == Hold::InUse ? ErrorCode::PermissionDenied : ErrorCode::PathFileAccessError, "opening " + path);
  }
  if (!file.IsReachedWithin(FinalPathOf(place))) {
    file.Close();
    DropLink(path);
    return Damaged("a link stands in its place", std::string());
  }
  RecordFile read;
  try {
    read.records = ParseRecordText(document, file.ReadAll());
  } catch (const Failure& failure) {
    return SetFileAside(file, failure.Detail());
  }
  if (read.records.empty()) {
    // Made by a run that was killed before it changed anything.
    file.Delete();
    return RecordFile();
  }
  read.state = RecordFile::State::Read;
  return read;
}

void WriteRecordFile(const std::string& place, const char* name, RecordDocument document,
                     const std::vector<Record>& records) {
  MakeProtectedFolder(place);
  // Onto the name itself: a rename replaces a link there, never what it
  // leads to.
  ReplaceFileAtomically(JoinPath(place, name), RecordText(document, records));
}

void DeleteRecordFile(const std::string& place, const char* name) {
  const std::string path = JoinPath(place, name);
  HeldFile file;
  const Hold hold = HeldFile::Open(path, file);
  if (hold == Hold::Absent) return;
  if (hold != Hold::Held) {
    throw Failure(hold == Hold::InUse ? ErrorCode::PermissionDenied : ErrorCode::PathFileAccessError,
                  "deleting " + path);
  }
  if (!file.IsReachedWithin(FinalPathOf(place))) {
    file.Close();
    DropLink(path);
    return;
  }
  file.Delete();
}

JournalWriter::JournalWriter(const std::string& place, const Record& begin)
    : path_((MakeProtectedFolder(place), JoinPath(place, kJournalFileName))),
      file_(path_, RecordText(RecordDocument::Journal, {begin})) {}

void JournalWriter::Append(const Record& record) { file_.Append(RecordLine(record)); }

void JournalWriter::Remove() {
  file_.Close();
  const std::string::size_type slash = path_.find_last_of('\\');
  DeleteRecordFile(path_.substr(0, slash), kJournalFileName);
}

}  // namespace mirel

#pragma once
// A run of changes to the user's files and registry that is made whole or
// not at all, kept in a journal in the program's own place (RecordFiles)
// where every change is written before it is made. Files are copied whole
// under a temporary name beside their target, then renamed into place,
// each at once (CopyInPlace) or all together (StageCopy, then Commit);
// what a file replaces is moved aside first: the user's own file is kept
// for the uninstall to put back, the add-on's own earlier copy is deleted
// once the run is done. Finish makes it all final and takes the run into
// the record of the install; a failure, or Cancel, takes everything back
// (RollBack, or the destructor), through the same function that takes back
// a killed run at the next start.
#include <memory>
#include <string>
#include <vector>

#include "install/HeldFolders.h"
#include "install/InstalledRecord.h"
#include "install/RecordFiles.h"
#include "install/TakeBack.h"
#include "platform/FileSystem.h"

namespace mirel {

// What becomes of a file that a copy replaces.
enum class Replaced {
  // The add-on's own (the record of the install says so, and its bytes are
  // the ones placed) is deleted once the run is done; any other file is the
  // user's and is kept beside it, for the uninstall to put back.
  ByRecord,
  // One of the simulator's own files that the run changes (the library,
  // the patched file) or the program's own copy of itself: its old bytes
  // stay aside until the run is done.
  Discarded,
};

struct RunStart {
  std::string place;        // the program's place (ProgramPlace)
  std::string run;          // "install" or "season"
  RecordRoots roots;        // roots.place is set from place
  int language = 0;         // the language the user chose, for what is said of the run later
  // An install made by a release that kept no record of its files: the
  // files bearing the disc's names in the add-on's own folders are taken
  // for the add-on's, as that release took them.
  bool earlierRelease = false;
};

class FileTransaction {
 public:
  // Begins the run's journal in the place, which must hold none: what an
  // earlier run left is taken back first (TakeBackUnfinishedRun).
  // installed is what the record of the install holds (empty before a
  // first install); the run keeps its own copy.
  FileTransaction(const RunStart& start, const InstalledRecord& installed);
  // Takes everything back unless the run was finished or taken back.
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // The folders the run works in, held and checked once each.
  HeldFolders& Folders() { return folders_; }

  // Makes the folder unless it is there; one made here is removed again
  // when the run is taken back. A link that leads nowhere at its name is
  // replaced by the folder.
  void MakeFolder(const std::string& path);
  // Copies source and puts it in target's place: once its sum is known,
  // which is when the next file has been copied, or at the next call of
  // anything else here (SettleCopy included). So the sum of one file is
  // computed while the next is copied, and a folder never holds more than
  // two of the copy's temporary files.
  void CopyInPlace(const std::string& source, const std::string& target, const BlockCopied& afterBlock,
                   Replaced replaced = Replaced::ByRecord);
  // Copies source for target; the target itself changes at Commit. The
  // copy is staged as CopyInPlace places it.
  void StageCopy(const std::string& source, const std::string& target, const BlockCopied& afterBlock,
                 Replaced replaced = Replaced::ByRecord);
  // The copy still under way (its sum not yet waited for), if any, is
  // placed or staged now.
  void SettleCopy();
  void StageBytes(const std::string& target, const std::string& bytes, Replaced replaced = Replaced::Discarded);
  // Puts every staged file in its target's place, in the order staged.
  void Commit();
  // The key's values as they are now (or its absence) are put back if the
  // run is taken back; once the run is finished, the record of the install
  // holds it as one of the install's.
  void SaveRegistryKey(const std::string& keyPath);
  // The add-on's area, by its title, about to go into the library: once
  // the run is finished, the record of the install holds it.
  void NoteArea(const std::string& title);

  // Every change is final: the journal says so, the record of the install
  // takes the run in and is written, then what the run set aside of its
  // own is deleted and the journal goes. A deletion that must wait (a file
  // another program holds) is left in the journal for the next start.
  // installed is the record as written.
  void Finish(InstalledRecord& installed);
  // Takes back every change, the latest first, and says what could not be.
  // The journal goes, or keeps what is left for the next try.
  TakeBackReport RollBack();

 private:
  struct Staged {
    std::string target;
    CopiedFile copied;
    Replaced replaced;
  };
  struct Underway {
    std::unique_ptr<TemporaryCopy> copy;
    std::string target;
    Replaced replaced = Replaced::ByRecord;
    bool staged = false;
  };
  void StartCopy(const std::string& source, const std::string& target, const BlockCopied& afterBlock,
                 Replaced replaced, bool staged);
  void Record(const mirel::Record& record);
  void Place(const std::string& target, const CopiedFile& copied, Replaced replaced, const RenameOpenCopy& renameTo);
  bool IsOwnCopy(HeldFile& file, const std::string& path);
  bool IsInAddOnsFolders(const std::string& path) const;
  std::string SetAsideName(const std::string& folder);
  std::string KeptName(const std::string& path);

  std::string place_;
  RecordRoots roots_;
  InstalledRecord installed_;
  HeldFolders folders_;
  JournalWriter journal_;
  std::vector<mirel::Record> records_;
  std::vector<Staged> staged_;
  // The copies' blocks, which the copy under way may still be summed from;
  // and a buffer of its own for the files read only to be checked.
  CopyBuffer copyBuffer_;
  CopyBuffer checkBuffer_;
  Underway underway_;
  bool earlierRelease_ = false;
  bool over_ = false;
};

// Told where a run stands after each of its steps (the step's name and the
// path it changed), for a test that stops the program there as a kill
// would; nothing in the program sets it.
extern void (*AtRunStep)(const char* step, const std::string& path);
void RunStepDone(const char* step, const std::string& path);

// What the next start, or the next run, found of a run that did not end.
struct Recovery {
  enum class What {
    Nothing,          // no run was left
    TakenBack,        // a run killed half-way was taken back (report says how far)
    Finished,         // a run that had made every change was finished
    UninstallStopped, // an uninstall stopped half-way: a second one finishes it
    Damaged,          // the journal was no record of this program: set aside, nothing acted on
    Stuck,            // something stands at the journal's name that cannot be set aside
  };
  What what = What::Nothing;
  std::string run;  // the journal's run: install, season or uninstall
  int language = 0;
  TakeBackReport report;
  std::string setAsideAt;
  std::string why;
  // Whether a run may begin now: nothing of an earlier one is left.
  bool Clear() const { return what != What::Stuck && report.Complete(); }
};

// The one function that takes back (or finishes) the run left unfinished
// in the program's place, at start-up and at the beginning of every run.
// A finished run is taken into the record of the install; an uninstall's
// journal is taken into it as far as it went.
Recovery TakeBackUnfinishedRun(const std::string& place);

// The record of the install in the place, or an empty one (no files) when
// there is none; a damaged one is set aside and counts as none (damaged
// says so).
InstalledRecord ReadInstalledRecord(const std::string& place, bool* damaged = nullptr);

}  // namespace mirel

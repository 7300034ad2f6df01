#pragma once
// A run of changes to the user's files and registry that is made whole or
// not at all. Files are staged first, each under a temporary name beside
// its target; Commit then puts them in place one rename each (or each goes
// in right after its copy, CopyInPlace), keeping what
// they replace aside; the old bytes of a file and the old values of a
// registry key can be saved before they are written. Finish makes it all
// final; a failure, or Cancel, takes everything back (RollBack, or the
// destructor). Each change is recorded in a journal before it is made, so
// that the next run can take back what a killed run left.
#include <string>
#include <vector>

#include "install/Journal.h"
#include "platform/FileSystem.h"

namespace mirel {

// What becomes of a file that a staged file replaces once the run is done.
enum class Replaced {
  // Deleted: it was the add-on's own, or a file the add-on owns the place
  // of.
  Discarded,
  // Kept beside it, at KeptCopyPath, for the uninstall to put back: the
  // user's own. When a kept copy is there already, the file in place is an
  // earlier copy of the add-on's and is discarded, so that only the user's
  // original is ever kept.
  Kept,
};

// When a copied file takes its target's place.
enum class Placing {
  // With the others, at Commit: until then the targets are as they were.
  AtCommit,
  // Right after its own copy, each change journalled as at Commit: the
  // folder never holds more than one temporary file of the copy, which
  // keeps every look-up of a name in it short.
  AtOnce,
};

class FileTransaction {
 public:
  // Reads the journal at journalPath first, if one is there: a run that was
  // killed before its end is taken back (or, when it had made every change,
  // tidied up), and the journal deleted. Then begins a journal there of its
  // own. Throws a Failure, changing nothing more, when either cannot be.
  explicit FileTransaction(const std::string& journalPath);
  // Takes everything back unless the run was finished or taken back.
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // Makes the folder unless something of its name is there; one made here
  // is removed again when the run is taken back.
  void MakeFolder(const std::string& path);
  // Stages source for target: the target itself changes at Commit.
  void StageCopy(const std::string& source, const std::string& target, CopyBuffer& buffer, Replaced replaced,
                 const BlockCopied& afterBlock);
  // Copies source for target and puts it in place at once (Placing::AtOnce).
  void CopyInPlace(const std::string& source, const std::string& target, CopyBuffer& buffer, Replaced replaced,
                   const BlockCopied& afterBlock);
  void StageBytes(const std::string& target, const std::string& bytes, Replaced replaced);
  // Puts every staged file in its target's place, in the order staged.
  void Commit();
  // The file's bytes as they are now are put back if the run is taken back
  // (for a link, those of the file it leads to, which stays a link).
  void SaveFile(const std::string& path);
  // The key's values as they are now (or its absence) are put back if the
  // run is taken back.
  void SaveRegistryKey(const std::string& keyPath);
  // Every change is final: what was put aside, other than kept files, is
  // deleted, and the journal goes. A file that cannot be deleted now is
  // left to the next run, whose journal reading tidies it.
  void Finish();
  // Takes back every change, the latest first. Throws a Failure naming
  // what could not be taken back; the journal then stays, so that the next
  // run tries again.
  void RollBack();

 private:
  struct Staged {
    std::string target;
    std::string temporary;
    Replaced replaced;
    size_t record;  // of its Temporary record
  };
  void Record(JournalRecord record);
  void PutInPlace(const Staged& staged, const RenameOpenCopy& renameTo);

  JournalFile journal_;
  std::vector<JournalRecord> records_;
  std::vector<Staged> staged_;
  bool over_ = false;
};

}  // namespace mirel

/*
 * Undoes an install from its record in three passes: placed files are deleted, the user's
 * originals go back to the names this frees, and then the emptied folders go. The passes share one
 * FileChecks, the record and the report. Each entry's path is checked against the roots before
 * anything is done with it. A file or original that is settled is forgotten in the record, whether
 * removed, kept or refused, while one in use stays there. RemoveProgramPlace is separate and
 * deletes the record itself.
 */
#include "install/RemoveByRecord.h"

#include <algorithm>

#include "common/Failure.h"
#include "common/Paths.h"
#include "i18n/Languages.h"
#include "install/FileChecks.h"
#include "install/FileTransaction.h"
#include "install/RecordPaths.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "platform/Links.h"

namespace mirel {
namespace {

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
  return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return SamePath(p, path); });
}

void RemovePlaced(const RecordRoots& roots, FileChecks& checks, InstalledRecord& installed, RemovalReport& report) {
  std::vector<PlacedFile> placed;
  for (PlacedFile& file : installed.Placed()) {
    if (IsFileTheInstallWrites(roots, file.path)) {
      placed.push_back(std::move(file));
    } else {
      report.refused.push_back(file.path);
      installed.Forget(file.path);
    }
  }
  std::vector<LookedAt> looked;
  // Entry i of looked answers entry i of placed, and the callback needs looked[i].own to be set by
  // the time it runs.
  checks.LookAtPlaced(placed, looked, [&](size_t i, HeldFile& file) {
    // Read-only or not: the record says it is the add-on's.
    if (!looked[i].own) return;
    // Acts on the held file that was just checked, not on its path looked up afresh.
    file.Delete();
    RunStepDone("deleted", placed[i].path);
  });
  for (size_t i = 0; i < placed.size(); ++i) {
    const std::string& path = placed[i].path;
    switch (looked[i].found) {
      case Found::Absent:
        break;
      case Found::InUse:
        report.inUse.push_back(path);
        // Skips the Forget below, so a second uninstall finds the file in the record again.
        continue;
      case Found::Other:
        report.links.push_back(path);
        break;
      case Found::Held:
        // A file of the add-on's own was already deleted in the callback; one that is not stays on
        // disk but still leaves the record.
        if (!looked[i].own) report.changed.push_back(path);
        break;
    }
    installed.Forget(path);
  }
}

// The latest original kept for a path goes back; one kept by an earlier
// install stays where it was kept, and is named.
void PutBackOriginals(const RecordRoots& roots, FileChecks& checks, InstalledRecord& installed, JournalWriter& journal,
                      RemovalReport& report) {
  // A copy, so that ForgetKept can change the record while the loop still counts through the same
  // entries.
  const std::vector<KeptOriginal> kept = installed.Kept();
  for (size_t i = kept.size(); i-- > 0;) {
    const KeptOriginal& original = kept[i];
    // The placed file still occupies the name, so its original stays in the record and waits with
    // it.
    if (Contains(report.inUse, original.path)) continue;
    if (!IsFileTheInstallWrites(roots, original.path) || !IsKeptNameOf(original.path, original.aside)) {
      report.refused.push_back(original.aside);
      installed.ForgetKept(original.aside);
      continue;
    }
    HeldFile file;
    switch (checks.Look(original.aside, file)) {
      case Found::Absent:
        installed.ForgetKept(original.aside);
        continue;
      case Found::InUse:
        report.inUse.push_back(original.aside);
        continue;
      case Found::Other:
        report.links.push_back(original.aside);
        installed.ForgetKept(original.aside);
        continue;
      case Found::Held:
        break;
    }
    bool later = false;
    // With entries 0 and 2 kept for the same path, entry 2 may go back and entry 0 is left aside.
    // What became of entry 2 makes no difference.
    for (size_t j = i + 1; j < kept.size(); ++j) later = later || SamePath(kept[j].path, original.path);
    if (later) {
      report.keptAside.push_back(original.aside);
      installed.ForgetKept(original.aside);
      continue;
    }
    Record restore;
    restore.kind = RecordKind::Restore;
    restore.path = original.path;
    restore.aside = original.aside;
    // Written before the rename, so a run cut off between the two has already named the move in
    // its journal.
    journal.Append(restore);
    RunStepDone("restoring", original.path);
    try {
      file.RenameTo(original.path);
      RunStepDone("restored", original.path);
    } catch (const Failure& failure) {
      // The name can be taken, for instance by a changed file that RemovePlaced kept; the original
      // then stays aside. Other failures leave before ForgetKept, so the entry remains in the
      // record.
      if (failure.Code() != ErrorCode::FileAlreadyExists) throw;
      report.keptAside.push_back(original.aside);
    }
    installed.ForgetKept(original.aside);
  }
}

void RemoveFolders(const RecordRoots& roots, FileChecks& checks, InstalledRecord& installed, RemovalReport& report) {
  std::vector<std::string> folders = installed.Folders();
  // The deepest first: SCENERY and TEXTURE before the add-on's folder.
  std::sort(folders.begin(), folders.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  HeldFolders& held = checks.Folders();
  for (const std::string& folder : folders) {
    if (!IsFolderTheInstallMakes(roots, folder)) {
      report.refused.push_back(folder);
      continue;
    }
    try {
      if (!held.IsThere(folder)) continue;
    } catch (const Failure&) {
      // Under Wine the removal of a link to a folder removes that folder.
      report.folderLinks.push_back(folder);
      continue;
    }
    // A subfolder or a hidden file that the user left there keeps the
    // folder.
    if (FolderHoldsAnything(folder)) {
      report.holdsOthers.push_back(folder);
      continue;
    }
    // The hold on the folder is let go first, since an open handle can stand in the way of its
    // removal.
    held.Release(folder);
    RemoveDirectoryAt(folder);
  }
}

}  // namespace

RemovalReport RemoveInstalledFiles(InstalledRecord& installed, const std::string& place, JournalWriter& journal) {
  RemovalReport report;
  const RecordRoots roots{installed.roots.simulator, installed.roots.addOn, place};
  FileChecks checks(roots);
  RemovePlaced(roots, checks, installed, report);
  PutBackOriginals(roots, checks, installed, journal, report);
  // One file in use, found by either pass, puts off all the folders until a later uninstall.
  if (report.Finished()) RemoveFolders(roots, checks, installed, report);
  return report;
}

void RemoveProgramPlace(const std::string& place, bool launcherRuns) {
  DeleteRecordFile(place, kInstalledFileName);
  // Windows does not delete the file of a running program. What is left then also keeps the
  // folder, through the test for emptiness below.
  if (!launcherRuns) {
    DeleteRecordFile(place, "mrlaunch.exe");
    for (const char* code : kLanguageCodes) DeleteRecordFile(place, (std::string("mrlaunch.") + code).c_str());
  }
  // Deleted after the record and the launcher, so a removal that fails earlier leaves the journal
  // in place.
  DeleteRecordFile(place, kJournalFileName);
  if (ListingFinds(place, ListKind::FoldersOnly) && !FolderHoldsAnything(place) && !IsLink(place)) {
    RemoveDirectoryAt(place);
  }
}

}  // namespace mirel

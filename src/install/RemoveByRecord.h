#pragma once
// The uninstall's removal of what the record of the install says it
// placed: each file only while it is still the add-on's (its size and
// checksum), each original of the user's put back under its own name,
// each folder the install made once it holds nothing. Nothing is done
// through a link. What cannot be removed now because another program holds
// it stops nothing else, and stays in the record for a second uninstall.
#include <string>
#include <vector>

#include "install/InstalledRecord.h"
#include "install/RecordFiles.h"

namespace mirel {

struct RemovalReport {
  std::vector<std::string> inUse;        // held by another program: left for the next uninstall
  std::vector<std::string> changed;      // changed since the install placed them: kept
  std::vector<std::string> links;        // a link stands there: not touched
  std::vector<std::string> keptAside;    // the user's originals left where they were kept
  std::vector<std::string> holdsOthers;  // folders that still hold what the install did not put there
  std::vector<std::string> folderLinks;  // the add-on's folders that are links: kept
  std::vector<std::string> refused;      // named by the record, but nothing the program writes
  bool Finished() const { return inUse.empty(); }
};

// Removes what installed records, telling the journal (an uninstall's)
// before each original goes back; installed then holds only what is left
// to remove (what another program holds).
RemovalReport RemoveInstalledFiles(InstalledRecord& installed, const std::string& place, JournalWriter& journal);

// Deletes the program's place as the install left it: the record of the
// install, the kept launcher and its language files (unless the launcher
// is the program that runs), then the folder once it holds nothing.
void RemoveProgramPlace(const std::string& place, bool launcherRuns);

}  // namespace mirel

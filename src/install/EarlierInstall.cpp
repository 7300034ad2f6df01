/*
 * Rebuilds the record of an install by walking a table of folders, each paired with the disc lists
 * whose files belong in it. One FileChecks looks at every folder and file; what it finds held
 * becomes a record, while files in use and links go to lists of their own. The records are
 * gathered first and taken into the result together at the end.
 */
#include "install/EarlierInstall.h"

#include "common/Failure.h"
#include "common/Paths.h"
#include "install/FileChecks.h"
#include "install/RecordPaths.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

struct Folder {
  std::string path;
  // Slots a row leaves out are null and are skipped later; the texture folder is the row that
  // fills all five.
  const FileList* lists[5];
  bool keptOriginals;  // that release kept the user's own files only in the simulator's folders
};

}  // namespace

bool ListsNameAnything(const FileLists& lists) {
  // 1 to 11 is the whole range ByIndex takes; 0 or 12 would throw.
  for (int index = 1; index <= 11; ++index) {
    if (!lists.ByIndex(index).empty()) return true;
  }
  return false;
}

EarlierInstall RecordOfEarlierInstall(const RecordRoots& roots, const FileLists& lists, const std::string& areaTitle) {
  EarlierInstall earlier;
  InstalledRecord& installed = earlier.record;
  installed.roots = roots;
  const std::string& addOn = roots.addOn;
  const std::string& sim = roots.simulator;
  const Folder folders[] = {
      {addOn, {&lists.BglList}, false},
      {JoinPath(addOn, "SCENERY"), {&lists.SceneryList}, false},
      {JoinPath(addOn, "TEXTURE"),
       {&lists.TextureList, &lists.WinterList, &lists.SpringList, &lists.SummerList, &lists.FallList},
       false},
      {JoinPath(sim, simulator::kPilots), {&lists.ModList}, true},
      {JoinPath(sim, simulator::kVideos), {&lists.VidList}, true},
      {JoinPath(sim, simulator::kAdventures), {&lists.AdvList}, true},
      {JoinPath(sim, simulator::kAdventureSounds), {&lists.WavList}, true},
  };
  FileChecks checks(roots);
  std::vector<Record> records;
  for (const Folder& folder : folders) {
    try {
      if (!checks.Folders().IsThere(folder.path)) continue;
    } catch (const Failure& failure) {
      // A link on the way: nothing below it is the add-on's.
      if (failure.Code() != ErrorCode::PathFileAccessError) throw;
      // The folder's files are not looked at one by one: the folder alone is reported, and the
      // walk goes on. Any other failure ends the whole reading.
      earlier.folderLinks.push_back(folder.path);
      continue;
    }
    if (IsFolderTheInstallMakes(roots, folder.path)) {
      Record made;
      made.kind = RecordKind::Folder;
      made.path = folder.path;
      records.push_back(made);
    }
    for (const FileList* list : folder.lists) {
      if (list == nullptr) continue;
      for (const std::string& name : *list) {
        const std::string path = JoinPath(folder.path, name);
        HeldFile file;
        // The file stays held until this name is done, so the size and checksum recorded below
        // belong to the same bytes. An absent file leaves no trace in the result.
        const Found found = checks.Look(path, file);
        if (found == Found::InUse) earlier.held.push_back(path);
        if (found == Found::Other) earlier.fileLinks.push_back(path);
        if (found != Found::Held) continue;
        Record placed;
        placed.kind = RecordKind::Create;
        placed.path = path;
        placed.size = file.Size();
        placed.sum = checks.Sum(file);
        if (folder.keptOriginals) {
          // Gives the kept file's name as the folder's listing has it, or an empty string when
          // there is none.
          const std::string stored = checks.Folders().StoredName(folder.path, name + KeptEnding());
          HeldFile kept;
          if (!stored.empty() && checks.Look(JoinPath(folder.path, stored), kept) == Found::Held) {
            placed.kind = RecordKind::Replace;
            placed.word = "kept";
            placed.aside = JoinPath(folder.path, stored);
            // Cutting the ending off the stored name gives the original's own letter case: for
            // "plane.mdl" in the list and "PLANE.MDL.mirel-original" in the folder, the path ends
            // in "PLANE.MDL".
            placed.path = placed.aside.substr(0, placed.aside.size() - std::string(KeptEnding()).size());
            // An original is known again by size and time of last change, as IsSameOriginal
            // compares them, so no checksum is taken.
            placed.asideSize = kept.Size();
            placed.asideTime = kept.LastWritten();
          }
        }
        records.push_back(placed);
      }
    }
  }
  installed.TakeIn(records, roots.place);
  // The area and both keys go in even when no file was found.
  installed.AddArea(areaTitle);
  installed.AddKey(registry::kUninstallKey);
  installed.AddKey(registry::kProductKey);
  return earlier;
}

}  // namespace mirel

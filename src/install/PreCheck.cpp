#include "install/PreCheck.h"

#include "common/AtOnce.h"
#include "common/Failure.h"
#include "common/Paths.h"
#include "install/FileChecks.h"
#include "install/RecordPaths.h"
#include "platform/HeldFile.h"
#include "platform/Registry.h"

namespace mirel {
namespace {

// The file's path with its name as its folder stores it; empty when the
// folder or the file is not there, or (linked) a link stands on the way to
// the folder.
std::string AsStored(HeldFolders& folders, const std::string& path, bool& linked) {
  linked = false;
  const std::string folder = ParentFolder(path);
  try {
    if (!folders.IsThere(folder)) return std::string();
  } catch (const Failure& failure) {
    // HeldFolders' word for a link on the way.
    if (failure.Code() != ErrorCode::PathFileAccessError) throw;
    linked = true;
    return std::string();
  }
  const std::string stored = folders.StoredName(folder, LastName(path));
  return stored.empty() ? std::string() : JoinPath(folder, stored);
}

// Whether each file can be held, several files at once: the uninstall's
// look, over every file the record names. A link is left to the removal,
// which names it.
Trouble FirstNotHeld(HeldFolders& folders, const std::vector<PlannedFile>& files) {
  std::vector<std::string> paths;
  for (const PlannedFile& file : files) {
    bool linked = false;
    std::string path = AsStored(folders, file.path, linked);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  std::vector<Hold> holds(paths.size(), Hold::Absent);
  ForEachAtOnce(paths.size(), [&](size_t, size_t i) { holds[i] = HeldFile::Probe(paths[i]); });
  for (size_t i = 0; i < paths.size(); ++i) {
    if (holds[i] == Hold::InUse) return {Trouble::Kind::InUse, paths[i]};
    if (holds[i] == Hold::Denied) return {Trouble::Kind::Denied, paths[i]};
  }
  return {};
}

}  // namespace

std::string KeptNameFor(HeldFolders& folders, const std::string& path) {
  const std::string folder = ParentFolder(path);
  for (int attempt = 1; attempt < 100; ++attempt) {
    std::string name = LastName(path) + KeptEnding();
    if (attempt > 1) name += "-" + std::to_string(attempt);
    const std::string kept = JoinPath(folder, name);
    if (kept.size() > kLongestPath) return std::string();
    if (folders.StoredName(folder, name).empty()) return kept;
  }
  return std::string();
}

Trouble FindTrouble(HeldFolders& folders, const std::vector<PlannedFile>& files, TroubleLook look) {
  if (look == TroubleLook::HeldOnly) return FirstNotHeld(folders, files);
  for (const PlannedFile& file : files) {
    const std::string folder = ParentFolder(file.path);
    bool linked = false;
    const std::string path = AsStored(folders, file.path, linked);
    if (linked) return {Trouble::Kind::Link, folder};
    if (path.empty()) continue;
    HeldFile held;
    switch (HeldFile::Open(path, held)) {
      case Hold::Absent:
        continue;
      case Hold::InUse:
        return {Trouble::Kind::InUse, path};
      case Hold::Denied:
        return {Trouble::Kind::Denied, path};
      case Hold::Held:
        break;
    }
    if (!held.IsReachedWithin(folders.FinalOf(folder))) return {Trouble::Kind::Link, path};
    if (file.mayBeKept && KeptNameFor(folders, path).empty()) return {Trouble::Kind::NameTooLong, path};
  }
  return {};
}

}  // namespace mirel

#include "install/PreCheck.h"

#include "common/Failure.h"
#include "common/Paths.h"
#include "install/FileChecks.h"
#include "install/RecordPaths.h"
#include "platform/HeldFile.h"
#include "platform/Registry.h"

namespace mirel {
namespace {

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
  const bool everything = look == TroubleLook::Everything;
  for (const PlannedFile& file : files) {
    const std::string folder = ParentFolder(file.path);
    try {
      if (!folders.IsThere(folder)) continue;
    } catch (const Failure& failure) {
      // HeldFolders' word for a link on the way.
      if (failure.Code() != ErrorCode::PathFileAccessError) throw;
      if (!everything) continue;
      return {Trouble::Kind::Link, folder};
    }
    const std::string stored = folders.StoredName(folder, LastName(file.path));
    if (stored.empty()) continue;
    const std::string path = JoinPath(folder, stored);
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
    // The final path is asked only to tell a link: under Wine a question
    // to its mount manager for each file.
    if (!everything) continue;
    if (!held.IsReachedWithin(folders.FinalOf(folder))) return {Trouble::Kind::Link, path};
    if (file.mayBeKept && KeptNameFor(folders, path).empty()) return {Trouble::Kind::NameTooLong, path};
  }
  return {};
}

}  // namespace mirel

/*
 * Decides from the text alone whether a path or key named in a record is one the program could
 * have written; nothing here reads the disk. The checks against the roots accept a path only when
 * it already has the form CanonicalDrivePath gives, apart from the case of ASCII letters. FolderOf
 * then sorts a file's path by the folder that directly holds it, and the public checks narrow that
 * answer by file name. The roots come from the caller, so they are checked too before the
 * simulator's or the add-on's folders are matched.
 */
#include "install/RecordPaths.h"

#include <cstring>
#include <vector>

#include "common/Paths.h"
#include "install/AddOnFolder.h"
#include "settings/RegistryLayout.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

// Measured on the path as given, before runs of separators shrink, so a longer path is refused
// even if its canonical form would fit.
constexpr size_t kLongestPath = 259;

bool IsNameOfAFile(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters. The first test also stops a null byte, which strchr would find at the
    // end of its list.
    if (static_cast<unsigned char>(c) < 32 || std::strchr("/\\:*?\"<>|", c) != nullptr) return false;
  }
  return true;
}

// The folder of a canonical path and its last name.
void SplitLast(const std::string& path, std::string& folder, std::string& name) {
  const size_t slash = path.find_last_of('\\');
  folder = path.substr(0, slash);
  name = path.substr(slash + 1);
  // "C:\a.txt" splits into "C:" and "a.txt"; the backslash makes the folder "C:\", the canonical
  // form of a drive's root.
  if (folder.size() == 2) folder += '\\';
}

// The folder of path relative to root ("" for root itself, "ADV\WAV"),
// when path's folder lies at or below root; false otherwise.
bool FolderBelow(const std::string& root, const std::string& folder, std::string& relative) {
  if (SamePath(root, folder)) {
    relative.clear();
    return true;
  }
  // The backslash at the end of the prefix keeps "C:\SIM2" from passing as a folder below
  // "C:\SIM".
  const std::string prefix = WithTrailingBackslash(root);
  if (folder.size() <= prefix.size() || UpperAscii(folder.substr(0, prefix.size())) != UpperAscii(prefix)) {
    return false;
  }
  relative = folder.substr(prefix.size());
  return true;
}

bool IsOneOf(const std::string& relative, std::initializer_list<const char*> folders) {
  for (const char* folder : folders) {
    // The whole relative path must match, so "ADV\WAV\X" is not accepted on the strength of
    // "ADV\WAV".
    if (UpperAscii(relative) == UpperAscii(folder)) return true;
  }
  return false;
}

// Where, relative to which root, a canonical file path lies; false when in
// no folder the install writes.
enum class Where { Nowhere, AddOn, Simulator, SimulatorScenery, Place };
Where FolderOf(const RecordRoots& roots, const std::string& path, std::string& name) {
  const std::string canonical = CanonicalDrivePath(path);
  // A path of three characters is a drive's root and has no last name to split off.
  if (canonical.empty() || !SamePath(canonical, path) || canonical.size() <= 3) return Where::Nowhere;
  std::string folder;
  SplitLast(canonical, folder, name);
  const std::string place = CanonicalDrivePath(roots.place);
  // Tested before AreRecordRoots, so a file in the program's place is recognised even when the
  // other two roots are not valid.
  if (!place.empty() && SamePath(place, roots.place) && SamePath(folder, place)) return Where::Place;
  if (!AreRecordRoots(roots)) return Where::Nowhere;
  std::string relative;
  // A folder that fails here still goes on to the simulator's test, because the add-on's folder
  // may itself lie below the simulator's.
  if (FolderBelow(roots.addOn, folder, relative) && IsOneOf(relative, {"", "SCENERY", "TEXTURE"})) {
    return Where::AddOn;
  }
  if (FolderBelow(roots.simulator, folder, relative)) {
    if (IsOneOf(relative, {simulator::kPilots, simulator::kVideos, simulator::kAdventures,
                           simulator::kAdventureSounds})) {
      return Where::Simulator;
    }
    if (IsOneOf(relative, {"scenery"})) return Where::SimulatorScenery;
  }
  return Where::Nowhere;
}

bool IsTemporaryName(const std::string& name) {
  // Three letters, four digits and ".tmp" make 11 characters, as in "mir0A1f.tmp"; the length is
  // tested first so that substr(7) stays in range.
  if (name.size() != 11 || LowerAscii(name.substr(7)) != ".tmp") return false;
  const std::string stem = LowerAscii(name.substr(0, 3));
  if (stem != "mir" && stem != "mia" && stem != "vis") return false;
  for (size_t i = 3; i < 7; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string CanonicalDrivePath(const std::string& path) {
  if (path.size() > kLongestPath || path.size() < 3 || !BeginsWithDrive(path) ||
      (path[2] != '\\' && path[2] != '/')) {
    return std::string();
  }
  // "c:/Sim//ADV/" becomes "C:\Sim\ADV": the drive letter is raised, while the names keep their
  // case.
  std::string canonical = UpperAscii(path.substr(0, 1)) + ":\\";
  std::string name;
  auto takeName = [&]() {
    // A run of separators or a trailing one gives an empty name, which adds nothing.
    if (name.empty()) return true;
    if (!IsNameOfAFile(name)) return false;
    if (canonical.size() > 3) canonical += '\\';
    canonical += name;
    name.clear();
    return true;
  };
  for (size_t i = 3; i < path.size(); ++i) {
    const char c = path[i];
    if (c == '\\' || c == '/') {
      if (!takeName()) return std::string();
    } else {
      name += c;
    }
  }
  // The last name has no separator after it, so it is taken here.
  if (!takeName()) return std::string();
  return canonical;
}

bool SamePath(const std::string& a, const std::string& b) { return UpperAscii(a) == UpperAscii(b); }

bool AreRecordRoots(const RecordRoots& roots) {
  const std::string simulatorFolder = CanonicalDrivePath(roots.simulator);
  const std::string addOn = CanonicalDrivePath(roots.addOn);
  // The tests for empty matter: an empty root has an empty canonical form, and SamePath would call
  // the two equal.
  return !simulatorFolder.empty() && SamePath(simulatorFolder, roots.simulator) && simulatorFolder.size() > 3 &&
         !addOn.empty() && SamePath(addOn, roots.addOn) && IsAddOnFolder(addOn) && addOn.size() > 3;
}

bool IsFolderTheInstallMakes(const RecordRoots& roots, const std::string& path) {
  if (!AreRecordRoots(roots) || !SamePath(CanonicalDrivePath(path), path)) return false;
  for (const char* below : {"", "SCENERY", "TEXTURE"}) {
    if (SamePath(path, *below ? JoinPath(roots.addOn, below) : roots.addOn)) return true;
  }
  return false;
}

bool IsFileTheInstallWrites(const RecordRoots& roots, const std::string& path) {
  std::string name;
  switch (FolderOf(roots, path, name)) {
    case Where::AddOn:
      // The add-on's own two folders are never files of its.
      return !IsFolderTheInstallMakes(roots, path);
    case Where::Simulator:
      return true;
    case Where::SimulatorScenery:
      return SamePath(name, "world.vis") || SamePath(name, "munich.bgl");
    case Where::Place:
      return IsKeptLauncherFile(roots, path);
    case Where::Nowhere:
      break;
  }
  return false;
}

bool IsKeptLauncherFile(const RecordRoots& roots, const std::string& path) {
  std::string name;
  // FolderOf also fills in name, which the comparisons below need.
  if (FolderOf(roots, path, name) != Where::Place) return false;
  if (SamePath(name, "mrlaunch.exe")) return true;
  for (const char* code : {"eng", "ita", "fre", "deu", "dut", "spa", "por"}) {
    if (SamePath(name, std::string("mrlaunch.") + code)) return true;
  }
  return false;
}

bool IsTemporaryTheProgramMakes(const RecordRoots& roots, const std::string& path) {
  std::string name;
  return FolderOf(roots, path, name) != Where::Nowhere && IsTemporaryName(name);
}

const char* KeptEnding() { return ".mirel-original"; }

bool IsOwnKey(const std::string& keyPath) {
  return UpperAscii(keyPath) == UpperAscii(registry::kProductKey) ||
         UpperAscii(keyPath) == UpperAscii(registry::kUninstallKey);
}

bool IsKeptNameOf(const std::string& original, const std::string& kept) {
  const std::string base = original + KeptEnding();
  // The base holds the original's full path, so a match also proves that both names lie in the
  // same folder.
  if (kept.size() < base.size() || UpperAscii(kept.substr(0, base.size())) != UpperAscii(base)) return false;
  if (kept.size() == base.size()) return true;
  const std::string number = kept.substr(base.size());
  // With the hyphen counted, two to four characters allow "-2" to "-999"; "-0", "-02" and, at the
  // end, "-1" are refused.
  if (number.size() < 2 || number[0] != '-' || number[1] == '0' || number.size() > 4) return false;
  for (size_t i = 1; i < number.size(); ++i) {
    if (number[i] < '0' || number[i] > '9') return false;
  }
  return number != "-1";
}

}  // namespace mirel

/*
 * Builds, reads back and deletes the folders and registry keys on which a test compares killed
 * runs. MakeRunLayout clears the root first, then writes the disc, the simulator and the registry
 * entries that lead a start to that simulator. WholeRunState flattens folders and keys into one
 * list of strings in a fixed order, so that two states can be compared with a plain ==. The
 * folders lie below the given root but the keys belong to the whole machine, so two layouts can't
 * be in use at the same time.
 */
#include "RunFixture.h"

#include <windows.h>

#include <fstream>

#include "LibraryFixture.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"
#include "WholeState.h"

namespace mirel::testing {
namespace {

// Goes depth first, because RemoveDirectoryA takes only an empty folder. Results are not looked
// at, so a path that does not exist is no error.
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      // Without this the recursion would enter the folder itself again and then its parent.
      if (name == "." || name == "..") continue;
      const std::string child = path + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        // DeleteFileA refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(find, &found));
    // An open search keeps the folder in use, so it is closed before the folder is removed.
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}

// Makes each parent folder, then the file. The search starts at 3 to pass over the drive's "C:\":
// for C:\T\disc\a.bgl it makes C:\T, then C:\T\disc. A folder already there just makes the call
// fail, which is ignored.
void Write(const std::string& path, const std::string& bytes) {
  for (std::string::size_type slash = path.find('\\', 3); slash != std::string::npos;
       slash = path.find('\\', slash + 1)) {
    CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
  }
  WriteFileAt(path, bytes);
}

// The given name stands in for the real path, so lists taken below different roots can be equal. A
// missing folder gives no lines, as the program's place does before its first run.
std::vector<std::string> Below(const std::string& folder, const std::string& name) {
  std::vector<std::string> tree;
  if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES) return tree;
  for (const std::string& entry : TreeWithBytes(folder)) tree.push_back(name + "\\" + entry);
  return tree;
}

}  // namespace

void MakeRunLayout(const RunFolders& folders) {
  RemoveRunLayout(folders);
  CreateDirectoryA(folders.root.c_str(), nullptr);
  const std::string disc = folders.Disc() + "\\";
  const char* files[][2] = {
      // Each season's sky under one name, which a switch replaces.
      {"WINTER\\w1.r8", "winter one"}, {"WINTER\\sky.r8", "winter sky"}, {"SPRING\\s1.r8", "spring one"},
      {"SPRING\\sky.r8", "spring sky"}, {"SUMMER\\u1.r8", "summer one"}, {"SUMMER\\sky.r8", "summer sky"},
      {"FALL\\f1.r8", "fall one"},     {"FALL\\sky.r8", "fall sky"},     {"SCENERY\\area.bgl", "area"},
      {"SCENERY\\more.bgl", "more"},   {"TEXTURE\\t1.r8", "texture"},   {"MOD\\pilot.mdl", "the add-on's pilot"},
      {"MOD\\mirel.cfg", "settings"},  {"VID\\intro.vid", "video"},     {"ADV\\tour.adv", "adventure"},
      {"WAV_WPP\\voice.wav", "sound"}, {"SC_BGL\\mirel1.bgl", "bgl"},   {"mun_ptc.bin", "PATCH"},
      {"inst_off.bmp", "not read"},    {"seas_off.bmp", "not read"},
  };
  for (const auto& f : files) Write(disc + f[0], f[1]);
  // The one language file, read by the program's own start-up, whose
  // texts the boxes show.
  std::ifstream english(std::string(MIREL_DISC_DIR) + "/mrlaunch.eng", std::ios::binary);
  Write(disc + "mrlaunch.eng", std::string(std::istreambuf_iterator<char>(english), {}));

  const std::string sim = folders.Simulator() + "\\";
  Write(sim + "scenery\\munich.bgl", "0123456789");
  Write(sim + "scenery\\world.vis",
        LibraryFileWithEntries({{20, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"},
                                {30, 1, "D:\\Old\\*.bgl", "Scenery MIREL V0.9"}}));
  // Windows ignores case in file names, so this is the file that the disc's pilot.mdl replaces;
  // cessna.air has no namesake on the disc.
  Write(sim + "PILOTS\\Pilot.MDL", "the user's own pilot");
  Write(sim + "PILOTS\\cessna.air", "the user's cessna");
  CreateDirectoryA((sim + "VIDEOS").c_str(), nullptr);
  CreateDirectoryA((sim + "ADV").c_str(), nullptr);
  CreateDirectoryA((sim + "ADV\\WAV").c_str(), nullptr);

  RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
  RegDeleteKeyTree(LocalMachine(), registry::kUninstallKey);
  RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo, folders.Simulator());
}

// The record of the install as the layout's runs make it: the time of the
// last change of the user's file it kept is the file's own, which each new
// layout makes anew.
std::string WithoutTimes(const std::string& record) {
  std::string text;
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = record.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = record.substr(start, end - start);
    // Cuts the last field: "kept\tA\t12" becomes "kept\tA". The prefix holds a tab itself, so
    // rfind finds one.
    if (line.compare(0, 5, "kept\t") == 0) line = line.substr(0, line.rfind('\t'));
    text += line + "\n";
  }
  return text;
}

std::vector<std::string> WholeRunState(const RunFolders& folders) {
  std::vector<std::string> state = Below(folders.Simulator(), "FS6");
  for (std::string entry : Below(folders.Place(), "place")) {
    if (entry.rfind("place\\mrlaunch installed", 0) == 0) entry = WithoutTimes(entry);
    state.push_back(entry);
  }
  for (const char* key : {registry::kProductKey, registry::kUninstallKey}) {
    // The heading is added even for a key without values, and keeps the values of the two keys
    // apart.
    state.push_back(std::string("key ") + key);
    for (const std::string& value : KeyValues(key)) state.push_back(value);
  }
  return state;
}

// Only the folders go; the registry keys stay as they are.
void RemoveRunLayout(const RunFolders& folders) { RemoveTree(folders.root); }

}  // namespace mirel::testing

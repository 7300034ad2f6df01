/*
 * Builds on disk the state an uninstall starts from and gives the listing expected after it.
 * MakeInstalledLayout fills the shared state and writes matching files below a temporary folder,
 * together with files of the user's own and a world.vis from WorldVisBytes. TreeBelow and
 * TreeAfterUninstall both sort, so their listings can be compared whatever order the system finds
 * files in; they hold names, not contents.
 */
#include "InstalledLayout.h"

#include <windows.h>

#include <algorithm>

#include "library/LibraryEntries.h"
#include "LibraryFixture.h"

namespace mirel::testing {
namespace {

// relative is empty or ends with a backslash, so "FS6\" searches root\FS6\*. A folder is listed
// with its closing backslash before its contents, so an empty one shows up too. A folder that
// cannot be searched adds nothing.
void AddTree(const std::string& root, const std::string& relative, std::vector<std::string>& tree) {
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((root + "\\" + relative + "*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      tree.push_back(relative + name + "\\");
      AddTree(root, relative + name + "\\", tree);
    } else {
      tree.push_back(relative + name);
    }
  } while (FindNextFileA(find, &found));
  FindClose(find);
}

}  // namespace

std::vector<std::string> TreeBelow(const std::string& root) {
  std::vector<std::string> tree;
  AddTree(root, "", tree);
  std::sort(tree.begin(), tree.end());
  return tree;
}

std::string WorldVisBytes(const std::vector<LibraryEntry>& entries) {
  ByteBuilder file;
  for (int i = 0; i < 8; ++i) file.Word(0);  // header, filled in below
  for (int i = 0; i < 8; ++i) file.Word(0);
  file.Word(118).Word(0);
  int offsets[6] = {};
  offsets[0] = static_cast<int>(file.Size());
  file.Text("Flight Simulator 6");
  offsets[1] = static_cast<int>(file.Size());
  file.Text("World");
  offsets[2] = static_cast<int>(file.Size());
  file.Word(3).Word(40000).Word(0);
  // Written between parts 2 and 3 although its offset comes last in the header, at byte 14: the
  // parts do not lie in the order of their offsets.
  offsets[5] = static_cast<int>(file.Size());
  file.Byte(1).Text("Europe").Byte(0);
  offsets[3] = static_cast<int>(file.Size());
  for (const LibraryEntry& e : entries) {
    // A 1 leads each entry and a 0 ends the list, so an empty list is just the 0.
    file.Byte(1).Byte(e.Level).Byte(e.Active).Text(e.Path).Text(e.Title);
  }
  file.Byte(0);
  offsets[4] = static_cast<int>(file.Size());
  file.Byte(1).Byte(2).Word(700).Byte(3).Byte(4).Text("i").Text("j").Byte(0);
  // The size and offsets are known only now. With the size at 0, a word at 2 and the offsets at 4
  // to 14, the first eight words are filled; the other eight stay zero.
  file.WordAt(0, static_cast<int>(file.Size()));
  file.WordAt(2, 0x1234);
  for (int i = 0; i < 6; ++i) file.WordAt(4 + 2 * i, offsets[i]);
  return file.Bytes();
}

std::vector<LibraryEntry> OtherAreas() {
  // The third area has bytes above 0x7F in its path and title, so text handling that is right only
  // for ASCII shows up.
  return {{20, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"},
          {30, 0, "D:\\Old\\Mirel\\*.bgl", "Munich"},
          {5, 0, "E:\\\xc4reas\\*.*", "\xc4rea \xdf"}};
}

void MakeInstalledLayout(const TempFolder& folder, SharedState& state) {
  state.SimDir = folder / "FS6";
  state.InstallDir = folder / "FS6\\Mirel";
  PrepareLibraryEntry(state);

  for (const char* name : {"SCENERY\\a.bgl", "SCENERY\\b.bgl", "TEXTURE\\t1.bmp", "TEXTURE\\t2.bmp",
                           "m1.bgl", "m2.bgl"}) {
    folder.WriteFile(std::string("FS6\\Mirel\\") + name, name);
  }
  state.Files.ModList = {"mirel1.mod", "mirel2.mod"};
  state.Files.VidList = {"intro.avi", "mirel.avi"};
  state.Files.AdvList = {"mirel.adv"};
  state.Files.WavList = {"mirel.wav"};
  const struct {
    const char* folder;
    const FileList& list;
    const char* usersOwn;
  } placed[] = {{"PILOTS", state.Files.ModList, "cessna.mod"},
                {"VIDEOS", state.Files.VidList, "own.avi"},
                {"ADV", state.Files.AdvList, "own.adv"},
                {"ADV\\WAV", state.Files.WavList, "own.wav"}};
  for (const auto& p : placed) {
    for (const std::string& name : p.list) {
      folder.WriteFile("FS6\\" + std::string(p.folder) + "\\" + name, name);
    }
    folder.WriteFile("FS6\\" + std::string(p.folder) + "\\" + p.usersOwn, "the user's");
  }
  folder.WriteFile("FS6\\scenery\\munich.bgl", "patched");

  std::vector<LibraryEntry> entries = OtherAreas();
  // Second place, between Chicago and Munich, so the program's entry has others on both sides that
  // must outlast it.
  entries.insert(entries.begin() + 1, state.NewLibraryEntry);
  folder.WriteFile("FS6\\scenery\\world.vis", WorldVisBytes(entries));
}

std::vector<std::string> TreeAfterUninstall() {
  // The simulator's folders stay, with the user's own files in them.
  std::vector<std::string> tree = {
      "FS6\\",
      "FS6\\PILOTS\\",  "FS6\\PILOTS\\cessna.mod",
      "FS6\\VIDEOS\\",  "FS6\\VIDEOS\\own.avi",
      "FS6\\ADV\\",     "FS6\\ADV\\own.adv",
      "FS6\\ADV\\WAV\\", "FS6\\ADV\\WAV\\own.wav",
      "FS6\\scenery\\", "FS6\\scenery\\munich.bgl", "FS6\\scenery\\world.vis",
  };
  std::sort(tree.begin(), tree.end());
  return tree;
}

}  // namespace mirel::testing

/*
 * Builds an installed add-on in a scratch folder and gives the tree that should remain once it is
 * uninstalled. MakeInstalledLayout fills the lists in state.Files and writes matching files; for
 * PILOTS, VIDEOS and ADV the lists themselves drive the writing, while the scenery and texture
 * names are spelled out twice. TreeAfterUninstall repeats the user's file names by hand, so a
 * change to one function needs the same change in the other.
 */
#include "InstalledLayout.h"

#include <windows.h>

#include <algorithm>

#include "library/LibraryEntries.h"
#include "LibraryFixture.h"

namespace mirel::testing {
std::vector<LibraryEntry> OtherAreas() {
  // A hex escape runs on until a character that is not a hex digit. The r ends it in \xc4reas; a
  // letter from a to f in its place would become part of the escape.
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
  // The disc's lists for the add-on's folder: its SCENERY, TEXTURE and
  // SC_BGL files and the season's textures, as the install copied them.
  state.Files.SceneryList = {"a.bgl", "b.bgl"};
  state.Files.TextureList = {"t1.bmp"};
  state.Files.WinterList = {"t2.bmp"};
  state.Files.BglList = {"m1.bgl", "m2.bgl"};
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
  // By their first numbers the order becomes 20, the add-on's entry, 30, 5. The entry comes from
  // PrepareLibraryEntry, which therefore has to run first.
  entries.insert(entries.begin() + 1, state.NewLibraryEntry);
  folder.WriteFile("FS6\\scenery\\world.vis", LibraryFileWithEntries(entries));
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

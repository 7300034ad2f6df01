#pragma once
// The sample simulator's view of its own scenery library: the areas in file
// order, or the one line that says why there are none to show.
#include <string>
#include <vector>

namespace sample {

struct Area {
  int Position = 0;  // 1-based, as the library's list counts
  bool On = false;
  bool AddOn = false;  // the area that Scenery Mirel registers
  std::string Title;
  std::string Path;
};

struct Library {
  std::string Path;     // the library file looked at
  std::string AddOnTitle;
  std::vector<Area> Areas;
  std::string Problem;  // empty when the file was read
};

// Reads scenery\world.vis below the simulator's folder with the launcher's
// own reader, so that the list shows exactly what the launcher wrote.
Library ReadLibrary(const std::string& simulatorFolder);

// One CR LF line per area, fields split by tabs: position, "on" or "off",
// title, path, and "add-on" on the add-on's own line. When the library
// could not be read, the one line says why.
std::string AreaListText(const Library& library);

// Replaces the file with the text; false when it could not be written.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace sample

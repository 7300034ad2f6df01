#pragma once
// The commands of the screen now shown, as a keyboard or a screen reader
// reaches them: one area for each hot image that a click can run, in the
// keyboard's order, named by its command in the chosen language.
#include <string>
#include <vector>

#include "app/ScreenAreas.h"
#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

struct HotArea {
  MainControl control;      // the image that lights up and takes the click
  std::string name;         // what the command does, in CurrentLanguage
  std::string description;  // what it will do, for a screen reader; may be empty
  bool selected;            // the season recorded as in force
  int group;                // the keyboard's stop (see ScreenArea)
  bool entry;               // where Tab enters its group: the season in force
};

// The areas of the install screen (the install, the low-space warning while
// it is shown, the credits) or of the season screen (the four seasons, the
// simulator's start, the uninstall, the credits), in the keyboard's order:
// by keyboard group, and within a group in the order of the screen's table.
std::vector<HotArea> HotAreasOf(const SharedState& state, const MainView& view);

// A point inside the area that no other area of its screen holds, where the
// hover rules show that area: the centre of its rectangle.
void CentreOf(const ControlRect& area, float& x, float& y);

// The area under a point of picSfondo, as the pointer would meet it: the
// shown warning, which lies over the others, or else the area whose hover
// rule the point meets. Its place among HotAreasOf, or -1.
int HotAreaAt(const SharedState& state, const MainView& view, float x, float y);

}  // namespace mirel

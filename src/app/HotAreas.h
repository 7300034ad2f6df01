#pragma once
// The commands of the screen now shown, as a keyboard or a screen reader
// reaches them: one area for each hot image that a click can run, in
// reading order, named by its command in the chosen language.
#include <string>
#include <vector>

#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

struct HotArea {
  MainControl control;  // the image that lights up and takes the click
  std::string name;     // what the command does, in CurrentLanguage
  bool selected;        // the season recorded as in force
};

// The areas of the install screen (the credits, the low-space warning while
// it is shown, the install) or of the season screen (the credits, the four
// seasons, the launch, the trash), top to bottom and left to right.
std::vector<HotArea> HotAreasOf(const SharedState& state, const MainView& view);

// A point inside the area that no other area of its screen holds, where the
// hover rules show that area: the centre of its rectangle.
void CentreOf(const ControlRect& area, float& x, float& y);

}  // namespace mirel

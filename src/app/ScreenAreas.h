#pragma once
// The areas of each screen in one table: what the pointer's hover tests,
// in the order it tests them, and for each area its image, the message its
// caption shows, the command its click runs and its place among the
// keyboard's stops. The hover, the keyboard, the screen reader's tree and
// its hit test all read these tables, so that no two of them can disagree
// about what a screen offers.
#include <cstdint>
#include <vector>

#include "commands/MainView.h"

namespace mirel {

enum class AreaCommand {
  Install,
  ChooseInstallFolder,
  SwitchSeason,
  LaunchSimulator,
  Uninstall,
  ShowCredits,
};

// How the pointer over open background shows an area once it reaches it.
// The order of the two steps is the rule's own: the credits name their
// command before they light up, the other commands after.
enum class HoverRule {
  ShowSeason,        // the season's image, name and caption (ShowSeason)
  ImageThenCaption,  // its image lit, then the caption
  CaptionThenImage,  // the caption, then its image lit
  // Not part of the background's hover: the image has a movement handler
  // of its own, which only runs while it is shown (the low-space warning).
  OwnHandler,
};

struct ScreenArea {
  MainControl image;  // lit by the hover, clicked to run the command
  HoverRule hover;
  int caption;  // the message the caption shows over the area
  AreaCommand command;
  // Tab stops in ascending order of group; the areas of one group are one
  // stop, among which the arrow keys move, in the order of this table.
  int keyboardGroup;
  int16_t season;    // 1 to 4 for a season's area, else 0
  int description;   // the message a screen reader gives as its description, 0 for none
};

struct ScreenTable {
  std::vector<ScreenArea> areas;  // in the hover's order of tests
  // What open background hides, in its order (the row "none").
  std::vector<MainControl> clearedOnBackground;
};

const ScreenTable& InstallScreenTable();
const ScreenTable& SeasonScreenTable();
const ScreenTable& ScreenTableOf(bool installed);

// The area of that image on the screen, or nullptr.
const ScreenArea* FindArea(const ScreenTable& screen, MainControl image);

}  // namespace mirel

#include "app/HotAreas.h"

#include <algorithm>

#include "app/Hover.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"

namespace mirel {
namespace {

std::string NameOf(const ScreenArea& area, const SharedState& state) {
  // A season is named by what choosing it does, not by the caption that
  // names the season shown.
  if (area.season != 0) {
    return state.Lang.Message(msg::SeasonQuestion) + " " + state.SeasonNames[static_cast<size_t>(area.season)];
  }
  return state.Lang.Message(area.caption);
}

std::string DescriptionOf(const ScreenArea& area, const SharedState& state) {
  if (area.description == 0) return {};
  const std::string& folder = area.command == AreaCommand::LaunchSimulator ? state.SimDir : state.InstallDir;
  return FillIn(state.Lang.Message(area.description), {folder});
}

// An image with a handler of its own is offered only while it is shown:
// the warning is not there to be pressed on a drive with room.
bool Offered(const ScreenArea& area, const MainView& view) {
  return area.hover != HoverRule::OwnHandler || view.IsVisible(area.image);
}

}  // namespace

std::vector<HotArea> HotAreasOf(const SharedState& state, const MainView& view) {
  const ScreenTable& screen = ScreenTableOf(state.IsInstalled);
  std::vector<HotArea> areas;
  for (const ScreenArea& area : screen.areas) {
    if (!Offered(area, view)) continue;
    bool recorded = area.season != 0 && area.season == state.RecordedSeason;
    areas.push_back({area.image, NameOf(area, state), DescriptionOf(area, state), recorded, area.keyboardGroup,
                     recorded});
  }
  std::stable_sort(areas.begin(), areas.end(), [](const HotArea& a, const HotArea& b) { return a.group < b.group; });
  return areas;
}

// The centre avoids the overlaps: at design pixels imgSpringOn gives 247 + 48 / 2 = 271, between
// imgWinterOn's right edge at 264 and imgSummerOn's left at 277.
void CentreOf(const ControlRect& area, float& x, float& y) {
  x = area.left + area.width / 2;
  y = area.top + area.height / 2;
}

int HotAreaAt(const SharedState& state, const MainView& view, float x, float y) {
  const ScreenTable& screen = ScreenTableOf(state.IsInstalled);
  const ScreenArea* found = nullptr;
  for (const ScreenArea& area : screen.areas) {
    if (area.hover == HoverRule::OwnHandler && view.IsVisible(area.image) &&
        PointInControl(view.Bounds(area.image), x, y)) {
      found = &area;
    }
  }
  if (!found) found = HoverAreaAt(screen, view, x, y);
  if (!found) return -1;
  std::vector<HotArea> areas = HotAreasOf(state, view);
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].control == found->image) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace mirel

/*
 * Lists the hot areas of the install or season screen, chosen by IsInstalled, with names taken
 * from the current messages, and sorts them by where their controls now lie.
 */
#include "app/HotAreas.h"

#include <algorithm>

#include "app/SeasonDisplay.h"

namespace mirel {

std::vector<HotArea> HotAreasOf(const SharedState& state, const MainView& view) {
  const Languages& lang = state.Lang;
  std::vector<HotArea> areas;
  if (state.IsInstalled) {
    areas.push_back({MainControl::imgSeasonAboutOn, lang.Message(29), false});
    // Seasons count from 1, so slot 0 of SeasonNames is not read; a RecordedSeason outside 1 to 4
    // leaves none selected.
    for (int16_t s = 1; s <= 4; ++s) {
      areas.push_back({SeasonImage(s), lang.Message(25) + " " + state.SeasonNames[static_cast<size_t>(s)],
                       s == state.RecordedSeason});
    }
    areas.push_back({MainControl::imgSeasonCessnaOn, lang.Message(28), false});
    areas.push_back({MainControl::imgTrashcanOn, lang.Message(27), false});
  } else {
    areas.push_back({MainControl::imgInstAboutOn, lang.Message(29), false});
    if (view.IsVisible(MainControl::imgNoSpace)) areas.push_back({MainControl::imgNoSpace, lang.Message(21), false});
    areas.push_back({MainControl::ImgInstCessnaOn, lang.Message(30), false});
  }
  // Reading order by the rectangles as they stand: rows by their tops, then
  // left to right.
  std::stable_sort(areas.begin(), areas.end(), [&view](const HotArea& a, const HotArea& b) {
    ControlRect ra = view.Bounds(a.control);
    ControlRect rb = view.Bounds(b.control);
    if (ra.top != rb.top) return ra.top < rb.top;
    return ra.left < rb.left;
  });
  return areas;
}

// The centre avoids the overlaps: at design pixels imgSpringOn gives 247 + 48 / 2 = 271, between
// imgWinterOn's right edge at 264 and imgSummerOn's left at 277.
void CentreOf(const ControlRect& area, float& x, float& y) {
  x = area.left + area.width / 2;
  y = area.top + area.height / 2;
}

}  // namespace mirel

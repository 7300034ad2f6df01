#include "app/Hover.h"

#include "app/HotAreas.h"
#include "app/SeasonDisplay.h"

namespace mirel {
namespace {

bool Over(const MainView& view, MainControl control, float x, float y) {
  return PointInControl(view.Bounds(control), x, y);
}

// The row "none" of each screen: open background.
void ClearSeasonScreen(SharedState& state, MainView& view) {
  view.SetVisible(MainControl::imgSeasonAboutOn, false);
  view.SetVisible(MainControl::imgTrashcanOn, false);
  view.SetVisible(MainControl::imgSeasonCessnaOn, false);
  view.SetCaption(state.Lang.Message(6));
}

void ClearInstallScreen(SharedState& state, MainView& view) {
  view.SetVisible(MainControl::imgInstAboutOn, false);
  view.SetVisible(MainControl::ImgInstCessnaOn, false);
  view.SetCaption(state.Lang.Message(6));
}

void HoverSeasonScreen(SharedState& state, MainView& view, float x, float y) {
  // The first area that holds the point decides: where two season images
  // overlap, the earlier season wins.
  for (int16_t s = 1; s <= 4; ++s) {
    if (Over(view, SeasonImage(s), x, y)) {
      ShowSeason(state, view, s);
      return;
    }
  }
  if (Over(view, MainControl::imgTrashcanOn, x, y)) {
    view.SetVisible(MainControl::imgTrashcanOn, true);
    view.SetCaption(state.Lang.Message(27));
  } else if (Over(view, MainControl::imgSeasonCessnaOn, x, y)) {
    view.SetVisible(MainControl::imgSeasonCessnaOn, true);
    view.SetCaption(state.Lang.Message(28));
  } else if (Over(view, MainControl::imgSeasonAboutOn, x, y)) {
    view.SetCaption(state.Lang.Message(29));
    view.SetVisible(MainControl::imgSeasonAboutOn, true);
  } else {
    ClearSeasonScreen(state, view);
  }
}

void HoverInstallScreen(SharedState& state, MainView& view, float x, float y) {
  if (Over(view, MainControl::ImgInstCessnaOn, x, y)) {
    view.SetVisible(MainControl::ImgInstCessnaOn, true);
    view.SetCaption(state.Lang.Message(30));
  } else if (Over(view, MainControl::imgInstAboutOn, x, y)) {
    view.SetCaption(state.Lang.Message(29));
    view.SetVisible(MainControl::imgInstAboutOn, true);
  } else {
    ClearInstallScreen(state, view);
  }
}

}  // namespace

float ControlRight(const ControlRect& control) { return control.left + control.width; }
float ControlBottom(const ControlRect& control) { return control.top + control.height; }

bool PointInControl(const ControlRect& control, float x, float y) {
  return x > control.left && x < ControlRight(control) && y > control.top && y < ControlBottom(control);
}

void OnBackgroundMouseMove(SharedState& state, MainView& view, float x, float y) {
  if (state.IsInstalled) {
    HoverSeasonScreen(state, view, x, y);
  } else {
    HoverInstallScreen(state, view, x, y);
  }
}

void OnNoSpaceMouseMove(SharedState& state, MainView& view) { view.SetCaption(state.Lang.Message(21)); }

void OnPointerLeave(SharedState& state, MainView& view) {
  if (state.IsInstalled) {
    ClearSeasonScreen(state, view);
  } else {
    ClearInstallScreen(state, view);
  }
}

void ShowHotArea(SharedState& state, MainView& view, MainControl area) {
  // The pointer reaches an area from open background, which has hidden the
  // other images; the keyboard jumps there straight, so it hides them here.
  // The area's own image is left as it is, so that a lit area never blinks.
  for (MainControl lit : {MainControl::imgSeasonAboutOn, MainControl::imgTrashcanOn, MainControl::imgSeasonCessnaOn,
                          MainControl::imgInstAboutOn, MainControl::ImgInstCessnaOn}) {
    if (lit != area) view.SetVisible(lit, false);
  }
  if (area == MainControl::imgNoSpace) {
    OnNoSpaceMouseMove(state, view);
    return;
  }
  float x = 0;
  float y = 0;
  CentreOf(view.Bounds(area), x, y);
  OnBackgroundMouseMove(state, view, x, y);
}

}  // namespace mirel

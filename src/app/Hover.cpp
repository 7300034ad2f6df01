#include "app/Hover.h"

#include "app/SeasonDisplay.h"

namespace mirel {
namespace {

bool Over(const MainView& view, MainControl control, float x, float y) {
  return PointInControl(view.Bounds(control), x, y);
}

void HoverSeasonScreen(SharedState& state, MainView& view, float x, float y) {
  // The first area that holds the point decides: where two season images
  // overlap, the earlier season wins.
  constexpr MainControl kSeasons[4] = {MainControl::imgWinterOn, MainControl::imgSpringOn,
                                       MainControl::imgSummerOn, MainControl::imgFallOn};
  for (int16_t s = 1; s <= 4; ++s) {
    if (Over(view, kSeasons[s - 1], x, y)) {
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
    view.SetVisible(MainControl::imgSeasonAboutOn, false);
    view.SetVisible(MainControl::imgTrashcanOn, false);
    view.SetVisible(MainControl::imgSeasonCessnaOn, false);
    view.SetCaption(state.Lang.Message(6));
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
    view.SetVisible(MainControl::imgInstAboutOn, false);
    view.SetVisible(MainControl::ImgInstCessnaOn, false);
    view.SetCaption(state.Lang.Message(6));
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

}  // namespace mirel

#include "app/Hover.h"

#include "app/HotAreas.h"
#include "app/ScreenAreas.h"
#include "app/SeasonDisplay.h"
#include "i18n/MessageNumbers.h"

namespace mirel {
namespace {

bool Over(const MainView& view, MainControl control, float x, float y) {
  return PointInControl(view.Bounds(control), x, y);
}

// The row "none" of the screen: open background.
void ClearScreen(const ScreenTable& screen, SharedState& state, MainView& view) {
  for (MainControl control : screen.clearedOnBackground) view.SetVisible(control, false);
  view.SetCaption(state.Lang.Message(msg::StandingCaption));
}

void ShowArea(const ScreenArea& area, SharedState& state, MainView& view) {
  switch (area.hover) {
    case HoverRule::ShowSeason: {
      ShowSeason(state, view, area.season);
      return;
    }
    case HoverRule::ImageThenCaption: {
      view.SetVisible(area.image, true);
      view.SetCaption(state.Lang.Message(area.caption));
      return;
    }
    case HoverRule::CaptionThenImage: {
      view.SetCaption(state.Lang.Message(area.caption));
      view.SetVisible(area.image, true);
      return;
    }
    case HoverRule::OwnHandler: {
      view.SetCaption(state.Lang.Message(area.caption));
      return;
    }
  }
}

}  // namespace

float ControlRight(const ControlRect& control) { return control.left + control.width; }
float ControlBottom(const ControlRect& control) { return control.top + control.height; }

bool PointInControl(const ControlRect& control, float x, float y) {
  return x > control.left && x < ControlRight(control) && y > control.top && y < ControlBottom(control);
}

const ScreenArea* HoverAreaAt(const ScreenTable& screen, const MainView& view, float x, float y) {
  // The first area that holds the point decides: where two season images
  // overlap, the earlier season wins.
  for (const ScreenArea& area : screen.areas) {
    if (area.hover != HoverRule::OwnHandler && Over(view, area.image, x, y)) return &area;
  }
  return nullptr;
}

std::optional<MainControl> OnBackgroundMouseMove(SharedState& state, MainView& view, float x, float y) {
  const ScreenTable& screen = ScreenTableOf(state.IsInstalled);
  const ScreenArea* area = HoverAreaAt(screen, view, x, y);
  if (!area) {
    ClearScreen(screen, state, view);
    return std::nullopt;
  }
  ShowArea(*area, state, view);
  return area->image;
}

void OnNoSpaceMouseMove(SharedState& state, MainView& view) {
  ShowArea(*FindArea(InstallScreenTable(), MainControl::imgNoSpace), state, view);
}

void OnPointerLeave(SharedState& state, MainView& view) { ClearScreen(ScreenTableOf(state.IsInstalled), state, view); }

void ShowHotArea(SharedState& state, MainView& view, MainControl area) {
  const ScreenTable& screen = ScreenTableOf(state.IsInstalled);
  // The pointer reaches an area from open background, which has hidden the
  // other images; the keyboard jumps there straight, so it hides them here,
  // the other screen's too. The area's own image is left as it is, so that
  // a lit area never blinks.
  for (const ScreenTable* table : {&InstallScreenTable(), &SeasonScreenTable()}) {
    for (MainControl lit : table->clearedOnBackground) {
      if (lit != area) view.SetVisible(lit, false);
    }
  }
  const ScreenArea* shown = FindArea(screen, area);
  if (!shown) return;
  if (shown->hover == HoverRule::OwnHandler) {
    ShowArea(*shown, state, view);
    return;
  }
  float x = 0;
  float y = 0;
  CentreOf(view.Bounds(area), x, y);
  OnBackgroundMouseMove(state, view, x, y);
}

void ShowFocusedArea(SharedState& state, MainView& view, MainControl area) {
  // A season looked at from the keyboard is only looked at: once the focus
  // leaves the seasons, the screen shows the season in force again, so
  // that it never names one season while another's textures are in place.
  const ScreenArea* shown = FindArea(ScreenTableOf(state.IsInstalled), area);
  bool season = shown && shown->season != 0;
  if (state.IsInstalled && !season && state.RecordedSeason >= 1 && state.RecordedSeason <= 4 &&
      state.SelectedSeason != state.RecordedSeason) {
    ShowSeason(state, view, state.RecordedSeason);
  }
  ShowHotArea(state, view, area);
}

}  // namespace mirel

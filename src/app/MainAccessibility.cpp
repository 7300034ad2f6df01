#include "app/MainAccessibility.h"

#include <oleacc.h>

#include "app/HotAreas.h"
#include "common/CommandRunner.h"
#include "settings/RegistryLayout.h"

namespace mirel {

MainAccessibility::MainAccessibility(FrmMain& form, SharedState& state, MainView& view)
    : form_(form), state_(state), view_(view) {
  form_.Accessible().SetProvider(this);
}

MainAccessibility::~MainAccessibility() { form_.Accessible().SetProvider(nullptr); }

// The caption names whatever lies under the pointer; the window itself is
// the product.
std::string MainAccessibility::Name() const { return registry::kDisplayNameText; }

std::vector<ui::AccessibleItem> MainAccessibility::Items() const {
  std::vector<HotArea> areas = HotAreasOf(state_, view_);
  int focused = focusedIndex ? focusedIndex() : -1;
  std::vector<ui::AccessibleItem> items;
  for (size_t i = 0; i < areas.size(); ++i) {
    RECT place = form_.Control(areas[i].control).PixelRect();
    MapWindowPoints(form_.picSfondo().Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
    LONG state = STATE_SYSTEM_FOCUSABLE;
    if (areas[i].selected) state |= STATE_SYSTEM_SELECTED;
    if (static_cast<int>(i) == focused) state |= STATE_SYSTEM_FOCUSED;
    items.push_back({areas[i].name, ROLE_SYSTEM_PUSHBUTTON, state, place, "Press"});
  }
  return items;
}

void MainAccessibility::DoDefaultAction(size_t index) {
  // The area is found under the command runner, then pressed outside it:
  // the hover and the click are commands of their own, and the runner
  // starts no command inside another.
  bool found = false;
  float x = 0, y = 0;
  MainControl control = MainControl::ImgInstCessnaOn;
  RunCommand(view_, [&] {
    std::vector<HotArea> areas = HotAreasOf(state_, view_);
    if (index >= areas.size()) return;
    control = areas[index].control;
    CentreOf(view_.Bounds(control), x, y);
    found = true;
  });
  if (!found) return;
  // As a user does it: the pointer on the area first, which shows its
  // image (a season's click installs the season shown), then the click.
  if (form_.picSfondo().onMouseMove) form_.picSfondo().onMouseMove(x, y);
  const ui::LightControl& image = form_.Control(control);
  if (image.Visible() && image.onClick) image.onClick();
}

}  // namespace mirel

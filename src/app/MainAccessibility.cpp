#include "app/MainAccessibility.h"

#include <oleacc.h>

#include <functional>
#include <optional>

#include "app/HotAreas.h"
#include "common/CommandRunner.h"
#include "settings/RegistryLayout.h"

namespace mirel {

MainAccessibility::MainAccessibility(FrmMain& form, SharedState& state, MainView& view)
    : form_(form), state_(state), view_(view) {
  form_.Accessible().SetProvider(this);
  // Wherever the keyboard's focus moves, a screen reader is told which
  // area now has it.
  std::function<void(ui::LightControl&)> shown = form_.picSfondo().onFocus;
  form_.picSfondo().onFocus = [this, shown](ui::LightControl& control) {
    if (shown) shown(control);
    std::optional<MainControl> area = form_.ControlOf(control);
    int index = area ? IndexOf(*area) : -1;
    if (index >= 0) ui::AccessibleClient::NotifyFocus(form_.Handle(), static_cast<size_t>(index));
  };
}

MainAccessibility::~MainAccessibility() { form_.Accessible().SetProvider(nullptr); }

// The caption names whatever lies under the pointer; the window itself is
// the product.
std::string MainAccessibility::Name() const { return registry::kDisplayNameText; }

std::vector<ui::AccessibleItem> MainAccessibility::Items() const {
  std::vector<HotArea> areas = HotAreasOf(state_, view_);
  std::optional<MainControl> focusedArea = form_.FocusedArea();
  int focused = focusedArea ? IndexOf(*focusedArea) : -1;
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

int MainAccessibility::IndexOf(MainControl control) const {
  std::vector<HotArea> areas = HotAreasOf(state_, view_);
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].control == control) return static_cast<int>(i);
  }
  return -1;
}

void MainAccessibility::DoDefaultAction(size_t index) {
  // The area is found under the command runner, then pressed outside it:
  // the press is the keyboard's own (the area focused and shown, then its
  // click), and the runner starts no command inside another.
  bool found = false;
  MainControl control = MainControl::ImgInstCessnaOn;
  RunCommand(view_, [&] {
    std::vector<HotArea> areas = HotAreasOf(state_, view_);
    if (index >= areas.size()) return;
    control = areas[index].control;
    found = true;
  });
  if (found) form_.RunArea(control);
}

}  // namespace mirel

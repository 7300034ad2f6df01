#include "app/MainAccessibility.h"

#include <oleacc.h>

#include <optional>

#include "app/HotAreas.h"
#include "common/CommandRunner.h"
#include "i18n/MessageNumbers.h"
#include "settings/RegistryLayout.h"

namespace mirel {

MainAccessibility::MainAccessibility(FrmMain& form, SharedState& state, MainView& view)
    : form_(form), state_(state), view_(view) {
  form_.Accessible().SetProvider(this);
  // Wherever the keyboard's focus is, or comes back to after a box, a
  // screen reader is told which area has it.
  form_.picSfondo().onFocusNotify = [this](ui::LightControl& control) {
    std::optional<MainControl> area = form_.ControlOf(control);
    int index = area ? IndexOf(*area) : -1;
    if (index >= 0) ui::AccessibleClient::NotifyFocus(form_.Handle(), static_cast<size_t>(index));
  };
}

MainAccessibility::~MainAccessibility() {
  form_.picSfondo().onFocusNotify = nullptr;
  form_.Accessible().SetProvider(nullptr);
}

// The caption names whatever lies under the pointer; the window itself is
// the product.
std::string MainAccessibility::Name() const { return registry::kDisplayNameText; }

std::vector<ui::AccessibleItem> MainAccessibility::Items() const {
  std::vector<HotArea> areas = HotAreasOf(state_, view_);
  std::optional<MainControl> focusedArea = form_.FocusedArea();
  const std::string press = state_.Lang.Message(msg::PressAction);
  std::vector<ui::AccessibleItem> items;
  for (const HotArea& area : areas) {
    RECT place = form_.Control(area.control).PixelRect();
    MapWindowPoints(form_.picSfondo().Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
    LONG state = STATE_SYSTEM_FOCUSABLE;
    if (area.selected) state |= STATE_SYSTEM_SELECTED;
    if (focusedArea && *focusedArea == area.control) state |= STATE_SYSTEM_FOCUSED;
    items.push_back({area.name, ROLE_SYSTEM_PUSHBUTTON, state, place, press, area.description});
  }
  return items;
}

int MainAccessibility::ItemAt(POINT screen) const {
  POINT inside = screen;
  ScreenToClient(form_.picSfondo().Handle(), &inside);
  return HotAreaAt(state_, view_, static_cast<float>(inside.x), static_cast<float>(inside.y));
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

// The main window's keyboard focus among its hot areas, as the keyboard
// and screen readers use it.
#include "app/FrmMain.h"
#include "app/MainLayout.h"

namespace mirel {

std::optional<MainControl> FrmMain::ControlOf(const ui::LightControl& control) {
  for (const ControlPlace& place : kMainLayout) {
    if (&Control(place.control) == &control) return place.control;
  }
  return std::nullopt;
}

bool FrmMain::FocusArea(MainControl area) { return picSfondo_.FocusControl(Control(area)); }

std::optional<MainControl> FrmMain::FocusedArea() {
  const ui::LightControl* focused = picSfondo_.FocusedControl();
  if (!focused) return std::nullopt;
  return ControlOf(*focused);
}

void FrmMain::FollowPointer(MainControl area) { picSfondo_.FollowPointer(Control(area)); }

void FrmMain::ResetFocus() { picSfondo_.ResetFocus(); }

bool FrmMain::RunArea(MainControl area) {
  if (!FocusArea(area)) return false;
  picSfondo_.RunFocused();
  return true;
}

}  // namespace mirel

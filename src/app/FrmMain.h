#pragma once
// The main window: a fixed-size background picture with the eleven
// windowless controls over it.
#include <array>
#include <functional>
#include <optional>

#include "app/ProgressPanel.h"
#include "commands/MainView.h"
#include "ui/AccessibleTree.h"
#include "ui/Form.h"
#include "ui/LightControl.h"
#include "ui/PictureBox.h"

namespace mirel {

class FrmMain : public ui::Form {
 public:
  FrmMain();

  ui::PictureBox& picSfondo() { return picSfondo_; }
  ui::LightControl& Control(MainControl control);
  ui::LabelControl& lblSeason() { return lblSeason_; }
  // What a screen reader reads of the client area.
  ui::AccessibleClient& Accessible() { return accessible_; }
  ProgressPanel& progress() { return progress_; }
  std::optional<MainControl> ControlOf(const ui::LightControl& control);

  // The keyboard's focus, for the keyboard and for screen readers alike.
  // FocusArea gives the picture the keyboard focus on one hot area of the
  // screen shown, which is then shown as on hover: its image lit, its
  // command in the caption, a focus rectangle around it once the keyboard
  // is in use. False, and nothing changes, when the screen shown has no
  // such area (see HotAreasOf).
  bool FocusArea(MainControl area);
  // The area that has the focus, while the screen shown has it.
  std::optional<MainControl> FocusedArea();
  // Runs an area's command as a click on its image does (the image's
  // onClick, through RunCommand), the area focused and shown first. False,
  // and nothing runs, when the screen shown has no such area.
  bool RunArea(MainControl area);
  // The focus follows the pointer onto an area it has lit, so that what
  // the caption names is what Enter runs.
  void FollowPointer(MainControl area);
  // A screen has been built: the focus goes to its first stop.
  void ResetFocus();

 protected:
  // Closing the main window ends the program at once; during a long copy
  // it asks whether to stop the copy instead, which then takes back what it
  // did.
  void OnClose() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HWND InitialFocus() const override { return picSfondo_.Handle(); }

 private:
  ui::PictureBox picSfondo_;
  std::array<ui::ImageControl, kMainControlCount> images_;  // lblSeason's slot unused
  ui::LabelControl lblSeason_;
  ui::AccessibleClient accessible_;
  ProgressPanel progress_;
};

}  // namespace mirel

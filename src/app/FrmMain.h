#pragma once
// The main window: a fixed-size background picture with the eleven
// windowless controls over it.
#include <array>
#include <functional>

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

 protected:
  // Closing the main window ends the program at once; during a long copy
  // it asks the copy to stop instead, which takes back what it did.
  void OnClose() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ui::PictureBox picSfondo_;
  std::array<ui::ImageControl, kMainControlCount> images_;  // lblSeason's slot unused
  ui::LabelControl lblSeason_;
  ui::AccessibleClient accessible_;
  ProgressPanel progress_;
};

}  // namespace mirel

#pragma once
// The credits window: one fixed picture, closed with the window's close box,
// Escape or Enter.
#include <string>

#include "ui/AccessibleTree.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

namespace mirel {

class FrmAbout : public ui::Form {
 public:
  // Loads the window anew: fitted to its picture, centred, captioned.
  FrmAbout(HWND owner, const std::string& caption);
  void ShowModalOver(HWND owner) { ShowModal(owner); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnCommand(int id, int notification, HWND control) override;

 private:
  ui::PictureBox picture1_;
  ui::AccessibleClient accessible_;
  ui::AccessiblePicture picture1Accessible_;
};

}  // namespace mirel

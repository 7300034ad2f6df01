#include "app/FrmAbout.h"

#include "app/ResourceIds.h"
#include "ui/WindowPlacement.h"

namespace mirel {

FrmAbout::FrmAbout(HWND owner, const std::string& caption) : picture1Accessible_(picture1_, caption) {
  CreateForm("MirelAbout", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
             "Scenery MIREL credits", 5520, 6840, owner);
  picture1_.Create(Handle(), 12, 24, 5475, 6750);
  picture1_.SetPicture(ui::LoadBitmapResource(IDB_CREDITS));
  ui::FitFormToPicture(*this, picture1_);
  ui::CentreFormOnScreen(*this);
  SetCaption(caption);
  accessible_.SetProvider(&picture1Accessible_);
}

LRESULT FrmAbout::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = 0;
  if (accessible_.Handle(Handle(), message, wParam, lParam, answer)) return answer;
  return Form::HandleMessage(message, wParam, lParam);
}

// The dialog manager turns Escape into IDCANCEL and Enter into IDOK: with
// nothing to choose, both close the window as its close box does.
void FrmAbout::OnCommand(int id, int, HWND) {
  if (id == IDOK || id == IDCANCEL) OnClose();
}

}  // namespace mirel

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

}  // namespace mirel

#include "ui/MessageBoxes.h"

#include "ui/Pointer.h"

namespace mirel::ui {

int ShowMessageBox(HWND owner, const std::string& text, unsigned style, const std::string& title) {
  // Without an owner that is shown, the box must still keep the program's
  // other windows from taking input.
  UINT modality = (owner && IsWindowVisible(owner)) ? MB_APPLMODAL : MB_TASKMODAL;
  HWND boxOwner = (owner && IsWindowVisible(owner)) ? owner : nullptr;
  int answer = MessageBoxA(boxOwner, text.c_str(), title.c_str(), style | modality | MB_SETFOREGROUND);
  return answer;
}

}  // namespace mirel::ui

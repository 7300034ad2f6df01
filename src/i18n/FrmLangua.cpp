#include "i18n/FrmLangua.h"

#include "ui/ChildControls.h"
#include "ui/WindowPlacement.h"

namespace mirel {
namespace {
constexpr int kFirstButtonId = 100;
}

// A close box, unlike the first releases: a window with no way out but a
// language keeps a user who only wanted to look from leaving.
FrmLangua::FrmLangua(HWND owner) : owner_(owner) {
  CreateForm("MirelLangua", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, "LANGUAGE SELECTION", 3240,
             4065, owner);
  for (int i = 0; i < kLanguageCount; ++i) {
    buttons_[static_cast<size_t>(i)] = ui::CreateCommandButton(
        Handle(), kFirstButtonId + i, "", 720, 360 + 480.0f * static_cast<float>(i), 1695, 375, false);
  }
}

// The buttons keep the places they were made at, in twips like their sizes
// and the window's: brought back to the design screen's pixels while their
// sizes grow with the screen's pixels per inch, they would cover each other
// from 144 DPI on.
void FrmLangua::Load(const LanguageNameList& names, const LanguageFlags& present) {
  ui::CentreFormOnScreen(*this);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (present[i]) {
      SetWindowTextA(buttons_[i], names[i].c_str());
      ShowWindow(buttons_[i], SW_SHOW);
    } else {
      ShowWindow(buttons_[i], SW_HIDE);
    }
  }
}

int16_t FrmLangua::Choose(const LanguageNameList& names, const LanguageFlags& present) {
  if (!loaded_) {
    Load(names, present);
    loaded_ = true;
  }
  chosen_ = -1;
  ShowModal(owner_);
  return chosen_;
}

void FrmLangua::OnClose() {
  chosen_ = -1;
  Hide();
}

HWND FrmLangua::InitialFocus() const {
  for (HWND button : buttons_) {
    if (IsWindowVisible(button)) return button;
  }
  return nullptr;
}

void FrmLangua::OnCommand(int id, int notification, HWND) {
  // The dialog manager turns Escape into IDCANCEL.
  if (id == IDCANCEL) {
    OnClose();
    return;
  }
  // Enter reaches a window that is no dialog as IDOK: the language whose
  // button has the focus is the one chosen.
  if (id == IDOK) {
    HWND focus = GetFocus();
    for (int i = 0; i < kLanguageCount; ++i) {
      if (buttons_[static_cast<size_t>(i)] == focus) OnCommand(kFirstButtonId + i, BN_CLICKED, focus);
    }
    return;
  }
  if (notification != BN_CLICKED || id < kFirstButtonId || id >= kFirstButtonId + kLanguageCount) return;
  chosen_ = static_cast<int16_t>(id - kFirstButtonId);
  Hide();
}

}  // namespace mirel

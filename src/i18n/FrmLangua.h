#pragma once
// The language window: one button per language found, at the button's
// design place, so that a missing language leaves a gap.
#include <array>
#include <cstdint>
#include <string>

#include "i18n/Languages.h"
#include "ui/Form.h"

namespace mirel {

class FrmLangua : public ui::Form {
 public:
  explicit FrmLangua(HWND owner);

  // Loads the window at its first showing, shows it modally and gives the
  // index of the button clicked, or -1 when the window was closed (Escape,
  // its close box, Alt+F4) without a language.
  int16_t Choose(const LanguageNameList& names, const LanguageFlags& present);

  HWND btnLanguage(int index) const { return buttons_[static_cast<size_t>(index)]; }

 protected:
  void OnCommand(int id, int notification, HWND control) override;
  // The first language shown; the arrow keys and Tab move among them.
  HWND InitialFocus() const override;
  // Closing answers no language.
  void OnClose() override;

 private:
  void Load(const LanguageNameList& names, const LanguageFlags& present);

  HWND owner_;
  std::array<HWND, kLanguageCount> buttons_{};
  bool loaded_ = false;
  int16_t chosen_ = 0;
};

}  // namespace mirel

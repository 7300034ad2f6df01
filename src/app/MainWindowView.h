#pragma once
// The main window as the commands see it, forwarding to the real forms.
#include <memory>

#include "app/FrmMain.h"
#include "commands/MainView.h"
#include "i18n/FrmLangua.h"
#include "settings/FrmChooseDir.h"

namespace mirel {

class MainWindowView : public MainView {
 public:
  // The windows it shows take their texts from the languages given, looked
  // up at each showing; without any, the built-in English texts.
  explicit MainWindowView(FrmMain& form);
  MainWindowView(FrmMain& form, const Languages& languages) : form_(form), languages_(languages) {}

  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override;
  [[noreturn]] void EndProgram(int exitCode = kExitDone) override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetVisible(MainControl control, bool visible) override;
  bool IsVisible(MainControl control) const override;
  ControlRect Bounds(MainControl control) const override;
  void SetSeasonLabel(const std::string& text) override;
  void LoadBackground(const std::string& path) override;
  void FitFormToPicture() override;
  void CentreFormOnScreen() override;
  void ScaleControlPosition(MainControl control) override;
  void SetPointer(PointerShape shape) override;
  void RunWithProgress(const ProgressTexts& texts, const std::function<void(ProgressSink&)>& work) override;
  int16_t ChooseLanguage(const LanguageNameList& names,
                         const LanguageFlags& present) override;
  std::string ChooseDirectory(const std::string& caption) override;
  void ShowCredits(const std::string& caption) override;
  void StartProgram(const std::string& path) override;

 private:
  FrmMain& form_;
  const Languages& languages_;
  // Both choosers stay null until their first use, then live as long as this view.
  std::unique_ptr<FrmLangua> frmLangua_;
  std::unique_ptr<FrmChooseDir> frmChooseDir_;
};

}  // namespace mirel

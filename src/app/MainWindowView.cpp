/*
 * Puts what the commands and the hover rules ask for into effect on the main form, so that they
 * need no window handles of their own. Control calls go through the form's lookup by MainControl,
 * and the message box, the progress run and the further windows are given the form's handle. The
 * language and folder windows are built at their first use and kept for later calls.
 */
#include "app/MainWindowView.h"

#include "app/FrmAbout.h"
#include "platform/Process.h"
#include "ui/MessageBoxes.h"
#include "ui/Pointer.h"
#include "ui/WindowPlacement.h"

namespace mirel {
namespace {

const Languages& BuiltInEnglish() {
  // Built at the first call and alive until the program ends, so the returned reference never
  // outlives its object.
  static const Languages none;
  return none;
}

}  // namespace

MainWindowView::MainWindowView(FrmMain& form) : form_(form), languages_(BuiltInEnglish()) {}

int MainWindowView::ShowMessage(const std::string& text, unsigned style, const std::string& title) {
  return ui::ShowMessageBox(form_.Handle(), text, style, title);
}

void MainWindowView::EndProgram(int exitCode) { EndProcess(static_cast<unsigned>(exitCode)); }

void MainWindowView::SetCaption(const std::string& caption) { form_.SetCaption(caption); }
std::string MainWindowView::Caption() const { return form_.Caption(); }

void MainWindowView::SetVisible(MainControl control, bool visible) {
  form_.Control(control).SetVisible(visible);
}

bool MainWindowView::IsVisible(MainControl control) const { return form_.Control(control).Visible(); }

ControlRect MainWindowView::Bounds(MainControl control) const {
  const ui::LightControl& c = form_.Control(control);
  // The sizes become floats here, so that halving them in CentreOf keeps the fraction: a width of
  // 99 gives 49.5, not 49.
  return {c.Left(), c.Top(), static_cast<float>(c.Width()), static_cast<float>(c.Height())};
}

void MainWindowView::SetSeasonLabel(const std::string& text) { form_.lblSeason().SetText(text); }

void MainWindowView::LoadBackground(const std::string& path) {
  form_.picSfondo().SetPicture(ui::LoadBitmapFile(path));
}

void MainWindowView::FitFormToPicture() {
  ui::FitFormToPicture(form_, form_.picSfondo());
  // A screen has been built: a screen reader reads the areas afresh, and
  // the keyboard starts at the screen's first area.
  ui::AccessibleClient::NotifyChanged(form_.Handle());
  // Comes after the change notice because a focus notice carries only an area's index, which must
  // be read against the new screen's list.
  form_.ResetFocus();
}
void MainWindowView::CentreFormOnScreen() { ui::CentreFormOnScreen(form_); }

void MainWindowView::ScaleControlPosition(MainControl control) {
  // At 12 twips per pixel, FrmMain places a design left of 216 at 216 * 15 / 12 = 270; this brings
  // it back to 216.
  ui::ScaleControlPosition(form_.Control(control));
}

void MainWindowView::SetPointer(PointerShape shape) { ui::SetProgramPointer(shape); }

void MainWindowView::RunWithProgress(const ProgressTexts& texts, const std::function<void(ProgressSink&)>& work) {
  // This is the panel that FrmMain::OnClose checks and asks to stop, so closing the window during
  // the work reaches this run.
  form_.progress().Run(form_.Handle(), form_.picSfondo().Handle(), texts, work,
                       [this](const std::string& caption) { form_.SetCaption(caption); });
}

int16_t MainWindowView::ChooseLanguage(const LanguageNameList& names,
                                       const LanguageFlags& present) {
  if (!frmLangua_) frmLangua_ = std::make_unique<FrmLangua>(form_.Handle());
  int16_t chosen = frmLangua_->Choose(names, present);
  // Closed without a language: the user wants out, as by closing the main
  // window, before anything was done.
  if (chosen < 0) EndProgram();
  return chosen;
}

std::string MainWindowView::ChooseDirectory(const std::string& caption) {
  // languages_ is handed over only when the window is first made; later calls pass just the
  // caption.
  if (!frmChooseDir_) frmChooseDir_ = std::make_unique<FrmChooseDir>(form_.Handle(), languages_);
  return frmChooseDir_->Choose(caption);
}

void MainWindowView::ShowCredits(const std::string& caption) {
  // Loaded anew at each showing and gone when closed.
  FrmAbout about(form_.Handle(), caption);
  about.ShowModalOver(form_.Handle());
}

// Without the namespace, the name would find this method itself and recurse without end.
void MainWindowView::StartProgram(const std::string& path) { mirel::StartProgram(path); }

}  // namespace mirel

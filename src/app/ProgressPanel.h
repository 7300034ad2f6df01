#pragma once
// The panel of a long work (the install's copy, a season switch), over the
// lower part of the main window's picture: the file being copied, a bar by
// bytes, what is done of the whole and the time left, and a Cancel button
// that asks first. The work runs on a thread of its own and tells the
// panel through a sink; the panel shows the latest of it some thirty times
// a second, so that neither the work nor the window waits for the other.
// It is made at its first run, not with the window: start-up needs none of
// it, and the bar's library is loaded only then.
#include <functional>
#include <string>

#include "app/ProgressPanelReport.h"
#include "commands/MainView.h"
#include "ui/Window.h"

namespace mirel {

class ProgressPanel : public ui::Window {
 public:
  // Runs work on a thread of its own while this thread keeps the window
  // answering, as MainView::RunWithProgress says; showCaption sets the
  // main window's caption.
  void Run(HWND form, HWND picture, const ProgressTexts& texts, const std::function<void(ProgressSink&)>& work,
           const std::function<void(const std::string&)>& showCaption);
  bool Busy() const { return report_ != nullptr; }
  // Cancel, Escape or the close box during a run: asks whether to stop,
  // No the default; the work waits for the answer.
  void AskToStop();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Create(HWND form, HWND picture);
  void Begin(const ProgressTexts& texts, ProgressReport& report, const std::function<void(const std::string&)>& showCaption);
  void ShowPanel();
  void Refresh();
  void HandleNextMessage();
  void End();

  HWND form_ = nullptr;
  HWND picture_ = nullptr;
  HWND text_ = nullptr;
  HWND bar_ = nullptr;
  HWND done_ = nullptr;
  HWND left_ = nullptr;
  HWND cancel_ = nullptr;
  HWND focusBefore_ = nullptr;
  // Whether the system's bar tells screen readers of its changes itself.
  bool barAnnounces_ = false;

  // One run's.
  ProgressReport* report_ = nullptr;
  ProgressTexts texts_;
  std::function<void(const std::string&)> showCaption_;
  unsigned long long startedMs_ = 0;
  unsigned long long leftShownMs_ = 0;
  bool workDone_ = false;
  bool quitSeen_ = false;
  int quitCode_ = 0;
  bool shown_ = false;
  std::string captionShown_;
  std::string fileShown_;
  std::string doneShown_;
  std::string leftShown_;
  int barShown_ = -1;
  int percentAnnounced_ = -1;
};

}  // namespace mirel

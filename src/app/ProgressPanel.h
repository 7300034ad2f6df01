#pragma once
// The panel that a long copy shows over the lower part of the main
// window's picture: the name of the file being copied, a bar by bytes and
// a Cancel button. It is made at its first showing, not with the window:
// start-up needs none of it, and the bar's library is loaded only then.
#include <cstdint>
#include <string>

#include "ui/Window.h"

namespace mirel {

class ProgressPanel : public ui::Window {
 public:
  // Shows the panel over the picture box's lower part with the bar empty;
  // the Cancel button takes the keyboard.
  void Begin(HWND form, HWND picture, uint64_t totalBytes);
  // Names the file and moves the bar, then handles every message waiting:
  // the window repaints, moves and answers, and Cancel is taken.
  void Show(const std::string& fileName, uint64_t bytesDone);
  // Hides the panel and gives the keyboard back where it was.
  void End();

  bool Busy() const { return busy_; }
  bool CancelRequested() const { return cancelRequested_; }
  void RequestCancel();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Create(HWND form, HWND picture);
  void PlaceOver(HWND picture, int width, int height);
  void HandleWaitingMessages();

  HWND form_ = nullptr;
  HWND text_ = nullptr;
  HWND bar_ = nullptr;
  HWND cancel_ = nullptr;
  HWND focusBefore_ = nullptr;
  uint64_t totalBytes_ = 0;
  int barPosition_ = -1;
  std::string fileName_;
  bool busy_ = false;
  bool cancelRequested_ = false;
};

}  // namespace mirel

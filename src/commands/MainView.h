#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/MessagePort.h"
#include "common/PointerShape.h"
#include "i18n/Languages.h"

namespace mirel {

// The eleven controls that lie over the main window's background picture.
enum class MainControl : int {
  ImgInstCessnaOn,
  imgWinterOn,
  imgSummerOn,
  imgFallOn,
  imgTrashcanOn,
  lblSeason,
  imgInstAboutOn,
  imgSeasonAboutOn,
  imgNoSpace,
  imgSpringOn,
  imgSeasonCessnaOn,
};
constexpr int kMainControlCount = 11;

// A control's rectangle in pixels of picSfondo, as its left, top, width and
// height stand now: after the scaling routine, left and top may be
// fractions.
struct ControlRect {
  float left;
  float top;
  float width;
  float height;
};

// The main window as the commands see it. The commands never touch a window
// handle: the real implementation forwards to the forms, the tests' stand-in
// records each call and answers from a script.
class MainView : public MessagePort {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;

  virtual void SetVisible(MainControl control, bool visible) = 0;
  virtual bool IsVisible(MainControl control) const = 0;
  virtual ControlRect Bounds(MainControl control) const = 0;
  virtual void SetSeasonLabel(const std::string& text) = 0;

  // Loads a bitmap file into picSfondo, which takes the picture's size.
  // A file that holds no readable picture raises a Failure.
  virtual void LoadBackground(const std::string& path) = 0;
  virtual void FitFormToPicture() = 0;
  virtual void CentreFormOnScreen() = 0;
  virtual void ScaleControlPosition(MainControl control) = 0;

  virtual void SetPointer(PointerShape shape) = 0;

  // Between the files of a long copy: lets the system see that the program
  // is alive and repaints the caption, without handling any input.
  virtual void KeepAlive() = 0;

  // The progress of a long piece of work (the install's copy), by bytes,
  // shown beside the caption's count of files together with a Cancel
  // button. BeginProgress shows both; ShowProgress names the file being
  // copied and how many bytes of the whole are done, and keeps the window
  // alive: called between blocks of a file, it lets the window repaint,
  // move and answer, while the program's own commands stay unavailable
  // until EndProgress. EndProgress hides the bar and the button.
  virtual void BeginProgress(uint64_t totalBytes) = 0;
  virtual void ShowProgress(const std::string& fileName, uint64_t bytesDone) = 0;
  virtual void EndProgress() = 0;
  // True once the user has asked to stop the work since BeginProgress
  // (Cancel, Escape, or closing the window).
  virtual bool CancelRequested() = 0;

  // The language window, modal; gives the index of the button clicked.
  virtual int16_t ChooseLanguage(const LanguageNameList& names,
                                 const LanguageFlags& present) = 0;

  // The directory chooser, modal, with the caption given; gives its
  // `directory` (empty after Cancel).
  virtual std::string ChooseDirectory(const std::string& caption) = 0;

  // The credits window, modal; its caption is message 1.
  virtual void ShowCredits(const std::string& caption) = 0;

  // Starts a program by path in a normal, focused window, without waiting.
  virtual void StartProgram(const std::string& path) = 0;
};

}  // namespace mirel

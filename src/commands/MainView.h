#pragma once
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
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

// The user asked to stop a long piece of work and said Yes when asked: not
// a failure, so no failure box; the command takes its changes back and
// says that nothing was changed.
struct CopyCancelled : std::exception {
  const char* what() const noexcept override { return "the copy was cancelled"; }
};

// The words of a long piece of work's panel and of its question, in the
// user's language. The templates fill in "%1" (and "%2") with numbers.
struct ProgressTexts {
  std::string name;           // what the work is, for screen readers
  std::string cancel;         // the panel's button
  std::string stopQuestion;   // asked at Cancel; No, the default, goes on
  std::string stopTitle;      // the question box's title
  std::string doneOfTotal;    // "%1 of %2 MB"
  std::string secondsLeft;    // "About %1 seconds left"
  std::string oneMinuteLeft;  // "About a minute left"
  std::string minutesLeft;    // "About %1 minutes left"
};

// What a long piece of work, on its own thread, tells the window and asks
// of it. Each call only notes what it is told; the window shows the latest
// in its own time, so the work never waits on a repaint.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // The bytes that the whole work moves, once counted.
  virtual void SetTotalBytes(uint64_t total) = 0;
  // The main window's caption.
  virtual void SetCaption(const std::string& caption) = 0;
  // The file being worked on, and the bytes of the whole done so far.
  virtual void ShowProgress(const std::string& fileName, uint64_t bytesDone) = 0;
  // True once the user has asked to stop and said Yes. While the question
  // is open, waits for the answer.
  virtual bool StopRequested() = 0;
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

  // Runs a long piece of work (a copy of many files) on a thread of its
  // own, so that neither waits for the other: the window repaints, moves
  // and answers, and shows what the work tells its sink, at most some
  // thirty times a second, in a panel with a Cancel button (a work that is
  // done within a moment shows no panel); the program's own commands stay
  // unavailable. Cancel, Escape or the close box ask first whether to stop;
  // while they ask, the work waits at its next question to the sink.
  // Returns once the work is done, the caption it set last standing. What
  // the work throws comes out here, on the calling thread; so does
  // CopyCancelled once the user has said Yes to stopping, even where the
  // work reached its end meanwhile: what the work did is the caller's to
  // take back. The work must touch neither the window nor anything the
  // window's events read.
  virtual void RunWithProgress(const ProgressTexts& texts, const std::function<void(ProgressSink&)>& work) = 0;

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

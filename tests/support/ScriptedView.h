#pragma once
// A stand-in for the main window: records every call, answers message boxes
// and modal windows from a script, and turns the end of the program into an
// exception that the test catches.
#include <array>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/MainView.h"

namespace mirel::testing {

// Not a standard exception, so that no handler of the program's, which
// take every standard exception, mistakes the end for a failure.
struct ProgramEnded {};

struct ShownMessage {
  std::string text;
  unsigned style;
  std::string title;
};

class ScriptedView : public MainView {
 public:
  // Script: answers given in order; a box or window with no answer left
  // fails the test with an exception naming what was asked.
  std::deque<int> messageAnswers;
  std::deque<int16_t> languageAnswers;
  std::deque<std::string> directoryAnswers;

  // Record.
  std::vector<ShownMessage> messages;
  std::vector<std::string> captions;  // every caption set, in order
  std::vector<std::string> calls;     // every call, as text, in order
  std::vector<std::string> directoryCaptions;
  std::vector<std::string> startedPrograms;
  std::array<bool, kMainControlCount> visible{};
  std::string seasonLabel;
  std::string background;
  PointerShape pointer = PointerShape::Default;
  // RunWithProgress runs the work at once, on the caller's thread, with a
  // sink that records: the texts given, "BeginProgress" and "EndProgress"
  // among the calls, the total in progressTotal, every ShowProgress as
  // "name bytes", every caption as SetCaption would (and CaptionTold),
  // and whether the work runs (a call of the window from inside it throws std::logic_error).
  // StopRequested answers true from the cancelAfterProgress-th
  // ShowProgress on (0: never); cancelAtEnd answers Yes to stopping just as
  // the work reaches its end, when it no longer asks.
  std::vector<ProgressTexts> progressTexts;
  uint64_t progressTotal = 0;
  std::vector<std::string> progress;
  bool progressShown = false;
  int cancelAfterProgress = 0;
  bool cancelAtEnd = false;
  bool ended = false;
  int exitCode = -1;  // what EndProgram was given

  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override;
  [[noreturn]] void EndProgram(int exitCode = kExitDone) override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetVisible(MainControl control, bool isVisible) override;
  bool IsVisible(MainControl control) const override;
  // The design rectangles of the main window's layout.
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

  // The last caption set, or empty.
  std::string LastCaption() const { return captions.empty() ? std::string() : captions.back(); }

 protected:
  // A caption that a long work told its sink, noted as SetCaption notes
  // one; a test sees each here as it is told.
  virtual void CaptionTold(const std::string& /*caption*/) {}

 private:
  class Sink;
  // A long work runs in a thread of its own in the real window, where it
  // must not touch the window: here any call of the window from inside it
  // fails the test.
  void OutsideWork(const char* call) const;
  bool working_ = false;
};

const char* ControlName(MainControl control);

}  // namespace mirel::testing

/*
 * Stands in for the main window in tests: calls that change something are written to a log, and
 * questions are answered from queues the test fills beforehand. Most state is kept in plain
 * members that the test reads afterwards. While RunWithProgress runs its work, the window's own
 * methods refuse to be called, and the work reports through the Sink alone.
 */
#include "ScriptedView.h"

#include "app/MainLayout.h"

namespace mirel::testing {
namespace {

// Indexed by the number of the MainControl, so the order here has to follow that enumeration.
constexpr const char* kNames[kMainControlCount] = {
    "ImgInstCessnaOn", "imgWinterOn",      "imgSummerOn", "imgFallOn",
    "imgTrashcanOn",   "lblSeason",        "imgInstAboutOn", "imgSeasonAboutOn",
    "imgNoSpace",      "imgSpringOn",      "imgSeasonCessnaOn"};

// Answers are used up from the front, one for each question. An empty queue throws, so a question
// the test did not foresee stops it with the name of that question.
template <typename T>
T Take(std::deque<T>& script, const std::string& what) {
  if (script.empty()) throw std::logic_error("the script has no answer for " + what);
  T answer = script.front();
  script.pop_front();
  return answer;
}

}  // namespace

const char* ControlName(MainControl control) { return kNames[static_cast<int>(control)]; }

// The message is recorded before the answer is taken, so it can still be found in messages when
// the script has run out.
int ScriptedView::ShowMessage(const std::string& text, unsigned style, const std::string& title) {
  OutsideWork("ShowMessage");
  messages.push_back({text, style, title});
  calls.push_back("ShowMessage " + title + ": " + text);
  return Take(messageAnswers, "the message box \"" + title + "\": \"" + text + "\"");
}

// Leaves by an exception, so that the code under test does not run on after the program's end;
// ended and exitCode are set before the throw.
void ScriptedView::EndProgram(int code) {
  OutsideWork("EndProgram");
  ended = true;
  exitCode = code;
  calls.push_back("EndProgram");
  throw ProgramEnded();
}

void ScriptedView::SetCaption(const std::string& caption) {
  OutsideWork("SetCaption");
  captions.push_back(caption);
  calls.push_back("SetCaption " + caption);
}

std::string ScriptedView::Caption() const {
  OutsideWork("Caption");
  return LastCaption();
}

void ScriptedView::SetVisible(MainControl control, bool isVisible) {
  OutsideWork("SetVisible");
  visible[static_cast<int>(control)] = isVisible;
  calls.push_back(std::string(isVisible ? "Show " : "Hide ") + ControlName(control));
}

bool ScriptedView::IsVisible(MainControl control) const {
  OutsideWork("IsVisible");
  return visible[static_cast<int>(control)];
}

// Gives the place from the layout table every time. ScaleControlPosition only logs its call, so it
// does not move what is returned here.
ControlRect ScriptedView::Bounds(MainControl control) const {
  OutsideWork("Bounds");
  const ControlPlace& place = PlaceOf(control);
  return {static_cast<float>(place.left), static_cast<float>(place.top), static_cast<float>(place.width),
          static_cast<float>(place.height)};
}

void ScriptedView::SetSeasonLabel(const std::string& text) {
  OutsideWork("SetSeasonLabel");
  seasonLabel = text;
  calls.push_back("SetSeasonLabel " + text);
}

void ScriptedView::LoadBackground(const std::string& path) {
  OutsideWork("LoadBackground");
  background = path;
  calls.push_back("LoadBackground " + path);
}

void ScriptedView::FitFormToPicture() {
  OutsideWork("FitFormToPicture");
  calls.push_back("FitFormToPicture");
}

void ScriptedView::CentreFormOnScreen() {
  OutsideWork("CentreFormOnScreen");
  calls.push_back("CentreFormOnScreen");
}

void ScriptedView::ScaleControlPosition(MainControl control) {
  OutsideWork("ScaleControlPosition");
  calls.push_back(std::string("ScaleControlPosition ") + ControlName(control));
}

void ScriptedView::SetPointer(PointerShape shape) {
  OutsideWork("SetPointer");
  pointer = shape;
  calls.push_back(shape == PointerShape::Hourglass ? "SetPointer Hourglass" : "SetPointer Default");
}

// Each method of the window calls this first, before it records anything, so a refused call leaves
// no trace in the log. It throws std::logic_error while working_ is set, between the start and the
// end of the long work.
void ScriptedView::OutsideWork(const char* call) const {
  if (working_) throw std::logic_error(std::string("the long work called the window: ") + call);
}

// Writes to the view's members directly. Going through the view's own SetCaption would throw,
// because working_ is set for as long as a sink is in use.
class ScriptedView::Sink : public ProgressSink {
 public:
  explicit Sink(ScriptedView& view) : view_(view) {}
  void SetTotalBytes(uint64_t total) override { view_.progressTotal = total; }
  void SetCaption(const std::string& caption) override {
    view_.captions.push_back(caption);
    view_.calls.push_back("SetCaption " + caption);
    view_.CaptionTold(caption);
  }
  void ShowProgress(const std::string& fileName, uint64_t bytesDone) override {
    view_.progress.push_back(fileName + " " + std::to_string(bytesDone));
  }
  bool StopRequested() override {
    // Counts the progress reports of the whole view, not of one run. With cancelAfterProgress = 3
    // the answer turns true once three reports are in and stays so; 0 never asks for a stop.
    return view_.cancelAfterProgress > 0 && static_cast<int>(view_.progress.size()) >= view_.cancelAfterProgress;
  }

 private:
  ScriptedView& view_;
};

void ScriptedView::RunWithProgress(const ProgressTexts& texts, const std::function<void(ProgressSink&)>& work) {
  OutsideWork("RunWithProgress");
  calls.push_back("BeginProgress");
  progressTexts.push_back(texts);
  progressShown = true;
  Sink sink(*this);
  working_ = true;
  try {
    work(sink);
  } catch (...) {
    // The state is put back before the exception goes on, so that the caller can use the window
    // again, for instance to show a message about the failure.
    working_ = false;
    progressShown = false;
    calls.push_back("EndProgress");
    throw;
  }
  working_ = false;
  progressShown = false;
  calls.push_back("EndProgress");
  // Cancels after the work has finished and the progress has closed, a case StopRequested cannot
  // produce. An exception from the work itself leaves earlier and does not reach this line.
  if (cancelAtEnd) throw CopyCancelled();
}

// The names and flags offered are ignored; the scripted answer is returned without a check that it
// was among them.
int16_t ScriptedView::ChooseLanguage(const LanguageNameList&, const LanguageFlags&) {
  OutsideWork("ChooseLanguage");
  calls.push_back("ChooseLanguage");
  return Take(languageAnswers, "the language window");
}

std::string ScriptedView::ChooseDirectory(const std::string& caption) {
  OutsideWork("ChooseDirectory");
  directoryCaptions.push_back(caption);
  calls.push_back("ChooseDirectory " + caption);
  return Take(directoryAnswers, "the directory chooser \"" + caption + "\"");
}

void ScriptedView::ShowCredits(const std::string& caption) {
  OutsideWork("ShowCredits");
  calls.push_back("ShowCredits " + caption);
}

void ScriptedView::StartProgram(const std::string& path) {
  OutsideWork("StartProgram");
  startedPrograms.push_back(path);
  calls.push_back("StartProgram " + path);
}

}  // namespace mirel::testing

#include "app/ProgressPanel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "app/MainLayout.h"
#include "app/ProgressPanelText.h"
#include "ui/AccessibleName.h"
#include "ui/ChildControls.h"
#include "ui/Form.h"
#include "ui/MessageBoxes.h"
#include "ui/Pointer.h"
#include "ui/Screen.h"

namespace mirel {
namespace {

constexpr DWORD kStyle = WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// Tab and the dialog keys reach the Cancel button inside it.
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

// The client area's layout in twips: the file's name, the bar with the
// button beside it, then what is done and the time left. The picture under
// the panel keeps its own pixels at every DPI while the panel grows with
// the text, so the panel's width is held inside the picture, kGapPixels
// from its edges, and the texts and the bar take what is left beside the
// margins and the button.
constexpr float kWidth = 4800;
constexpr float kHeight = 1125;
constexpr float kMargin = 120;
constexpr float kTextTop = 90;
constexpr float kTextHeight = 240;
constexpr float kButtonTop = 390;
constexpr float kButtonWidth = 1125;
constexpr float kButtonHeight = 345;
constexpr float kBarTop = 420;
constexpr float kBarHeight = 285;
constexpr float kStatusTop = 795;
constexpr float kDoneWidth = 1680;
constexpr int kGapPixels = 8;

constexpr int kTextId = 1;
constexpr int kBarId = 2;
constexpr int kDoneId = 3;
constexpr int kLeftId = 4;

// Steps of the bar: finer than any width it is drawn at.
constexpr int kBarSteps = 1000;

// Some thirty looks a second at what the work told: more than the eye
// follows, and few enough that the window's work stays small beside a
// copy's. The time left changes once a second at most, so that it can be
// read.
constexpr UINT kRefreshMs = 33;
constexpr unsigned long long kTimeLeftEveryMs = 1000;
// A work done within this shows no panel, only its caption: a panel that
// flashes up and goes says nothing.
constexpr unsigned long long kQuietMs = 400;

constexpr UINT_PTR kRefreshTimer = 1;
// Posted by the work's thread at its end.
constexpr UINT kWorkDone = WM_APP + 1;

unsigned long long NowMs() {
  using namespace std::chrono;
  return static_cast<unsigned long long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int BarPosition(uint64_t done, uint64_t total) {
  if (total == 0) return 0;
  if (done >= total) return kBarSteps;
  return static_cast<int>(done * kBarSteps / total);
}

RECT InnerRectOn(HWND form, HWND picture) {
  RECT inner{};
  GetClientRect(picture, &inner);
  MapWindowPoints(picture, form, reinterpret_cast<POINT*>(&inner), 2);
  return inner;
}

// Windows' bar tells screen readers of each change of its position; Wine's
// tells nothing. Asked once, by listening to the bar's own thread while it
// moves a step and back.
bool heardChange = false;
void CALLBACK HearChange(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG, DWORD, DWORD) {
  if (object == OBJID_CLIENT) heardChange = true;
}
bool AnnouncesItsChanges(HWND bar) {
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, HearChange,
                                       GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
  if (!hook) return false;
  heardChange = false;
  ui::SetProgressPosition(bar, 1);
  ui::SetProgressPosition(bar, 0);
  // The thread's own events reach it with its next look at its queue.
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
  UnhookWinEvent(hook);
  return heardChange;
}

// Whatever way the run ends, the work's thread is gone before the report
// it writes to: a work held by an open question is let go, told to stop.
class JoinedWorker {
 public:
  JoinedWorker(ProgressReport& report, std::thread thread) : report_(report), thread_(std::move(thread)) {}
  ~JoinedWorker() {
    if (!thread_.joinable()) return;
    if (std::uncaught_exceptions() > 0) report_.Answer(true);
    thread_.join();
  }
  JoinedWorker(const JoinedWorker&) = delete;
  JoinedWorker& operator=(const JoinedWorker&) = delete;

 private:
  ProgressReport& report_;
  std::thread thread_;
};

}  // namespace

void ProgressPanel::Create(HWND form, HWND picture) {
  form_ = form;
  picture_ = picture;
  RECT inner = InnerRectOn(form, picture);
  SIZE frame = ui::OuterSizeFor(kStyle, kExStyle, 0, 0);
  SIZE outer = ui::OuterSizeFor(kStyle, kExStyle, ui::TwipsToPixelsX(kWidth), ui::TwipsToPixelsY(kHeight));
  outer.cx = std::min<LONG>(outer.cx, inner.right - inner.left - 2 * kGapPixels);
  outer.cy = std::min<LONG>(outer.cy, inner.bottom - inner.top - 2 * kGapPixels);
  CreateWindowOf("MirelProgressPanel", kExStyle, kStyle, "", 0, 0, outer.cx, outer.cy, form);

  const float width = static_cast<float>(outer.cx - frame.cx) * ui::TwipsPerPixelX();
  text_ = ui::CreateTextLine(Handle(), kTextId, kMargin, kTextTop, width - 2 * kMargin, kTextHeight);
  bar_ = ui::CreateProgressBar(Handle(), kBarId, kMargin, kBarTop, width - 3 * kMargin - kButtonWidth, kBarHeight,
                               kBarSteps);
  cancel_ = ui::CreateCommandButton(Handle(), IDCANCEL, "", width - kMargin - kButtonWidth, kButtonTop,
                                    kButtonWidth, kButtonHeight, true);
  done_ = ui::CreateTextLine(Handle(), kDoneId, kMargin, kStatusTop, kDoneWidth, kTextHeight);
  const float leftStart = kMargin + kDoneWidth + kMargin;
  left_ = ui::CreateTextLine(Handle(), kLeftId, leftStart, kStatusTop, width - kMargin - leftStart, kTextHeight);
  barAnnounces_ = AnnouncesItsChanges(bar_);
}

void ProgressPanel::Begin(const ProgressTexts& texts, ProgressReport& report,
                          const std::function<void(const std::string&)>& showCaption) {
  texts_ = texts;
  report_ = &report;
  showCaption_ = showCaption;
  startedMs_ = NowMs();
  leftShownMs_ = 0;
  workDone_ = false;
  quitSeen_ = false;
  shown_ = false;
  captionShown_.clear();
  fileShown_.clear();
  doneShown_.clear();
  leftShown_.clear();
  barShown_ = 0;
  percentAnnounced_ = 0;
  SetWindowTextA(Handle(), texts.name.c_str());
  ui::SetAccessibleName(Handle(), texts.name, ROLE_SYSTEM_GROUPING);
  ui::SetAccessibleName(bar_, texts.name, ROLE_SYSTEM_PROGRESSBAR);
  SetWindowTextA(cancel_, texts.cancel.c_str());
  for (HWND line : {text_, done_, left_}) SetWindowTextA(line, "");
  ui::SetProgressPosition(bar_, 0);
  EnableWindow(cancel_, TRUE);
  SetTimer(Handle(), kRefreshTimer, kRefreshMs, nullptr);
}

void ProgressPanel::ShowPanel() {
  if (shown_) return;
  shown_ = true;
  Refresh();
  RECT inner = InnerRectOn(form_, picture_);
  RECT outer{};
  GetWindowRect(Handle(), &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int left = inner.left + (inner.right - inner.left - width) / 2;
  // Above the trash image and the publisher's mark in the picture's lower
  // corner, the lowest things drawn on either screen: a panel over part of
  // them leaves the rest sticking out beside it.
  const int bottom = std::max<int>(inner.top + height + kGapPixels,
                                   inner.top + PlaceOf(MainControl::imgTrashcanOn).top - kGapPixels);
  // On top of the picture box, which leaves its siblings' places alone.
  SetWindowPos(Handle(), HWND_TOP, left, bottom - height, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  focusBefore_ = GetFocus();
  // Only in the active window: the keyboard of another program stays its own.
  if (GetActiveWindow() == form_) SetFocus(cancel_);
}

void ProgressPanel::Refresh() {
  const ProgressReport::Told told = report_->Latest();
  if (told.captionSet && told.caption != captionShown_) {
    captionShown_ = told.caption;
    showCaption_(told.caption);
  }
  const unsigned long long now = NowMs();
  if (!shown_ && now - startedMs_ >= kQuietMs) ShowPanel();
  if (!shown_) return;
  if (told.fileName != fileShown_) {
    fileShown_ = told.fileName;
    SetWindowTextA(text_, fileShown_.c_str());
  }
  const int position = BarPosition(told.bytesDone, told.totalBytes);
  if (position != barShown_) {
    barShown_ = position;
    ui::SetProgressPosition(bar_, position);
    // Told by whole percents: a screen reader that is told of every step
    // has no time to say any.
    const int percent = position / (kBarSteps / 100);
    if (!barAnnounces_ && percent != percentAnnounced_) {
      percentAnnounced_ = percent;
      NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, bar_, OBJID_CLIENT, CHILDID_SELF);
    }
  }
  const std::string done = DoneOfTotalText(texts_, told.bytesDone, told.totalBytes);
  if (done != doneShown_) {
    doneShown_ = done;
    SetWindowTextA(done_, done.c_str());
  }
  if (now - leftShownMs_ >= kTimeLeftEveryMs) {
    leftShownMs_ = now;
    const double seconds = static_cast<double>(now - startedMs_) / 1000.0;
    const std::string left = TimeLeftText(texts_, told.bytesDone, told.totalBytes, seconds);
    if (left != leftShown_) {
      leftShown_ = left;
      SetWindowTextA(left_, left.c_str());
    }
  }
}

void ProgressPanel::Run(HWND form, HWND picture, const ProgressTexts& texts,
                        const std::function<void(ProgressSink&)>& work,
                        const std::function<void(const std::string&)>& showCaption) {
  if (!Handle()) Create(form, picture);
  ProgressReport report;
  Begin(texts, report, showCaption);
  const PointerShape pointerBefore = ui::ProgramPointer();
  ui::SetProgramPointer(PointerShape::Hourglass);

  std::exception_ptr failure;
  std::atomic<bool> finished{false};
  {
    HWND panel = Handle();
    JoinedWorker worker(report, std::thread([&work, &report, &failure, &finished, panel] {
      try {
        work(report);
      } catch (...) {
        failure = std::current_exception();
      }
      finished = true;
      // Only to wake the window's thread at once; its timer would within a
      // thirtieth of a second.
      PostMessageA(panel, kWorkDone, 0, 0);
    }));
    while (!finished && !quitSeen_) HandleNextMessage();
  }
  if (quitSeen_) PostQuitMessage(quitCode_);

  // The work's last word stands, whatever came between.
  const ProgressReport::Told told = report.Latest();
  if (told.captionSet) showCaption(told.caption);
  End();
  ui::SetProgramPointer(pointerBefore);
  if (failure) std::rethrow_exception(failure);
  if (report.StopAnswered()) throw CopyCancelled();
}

void ProgressPanel::HandleNextMessage() {
  MSG message;
  const BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    // Left for the loop that owns it, once the work is done.
    quitSeen_ = true;
    quitCode_ = got == 0 ? static_cast<int>(message.wParam) : 0;
    return;
  }
  // Escape anywhere in the main window, wherever the keyboard is, and
  // whether or not the panel shows yet. Right after a box has closed the
  // system may have given the keyboard to no window, and the key then
  // comes to the active one as a system key.
  const bool inMainWindow = message.hwnd == form_ || IsChild(form_, message.hwnd);
  const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (inMainWindow && key && message.wParam == VK_ESCAPE) {
    AskToStop();
    return;
  }
  if (shown_ && IsDialogMessageA(Handle(), &message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

void ProgressPanel::End() {
  KillTimer(Handle(), kRefreshTimer);
  report_ = nullptr;
  showCaption_ = nullptr;
  if (!shown_) return;
  shown_ = false;
  ShowWindow(Handle(), SW_HIDE);
  HWND back = focusBefore_ && IsWindow(focusBefore_) ? focusBefore_ : form_;
  focusBefore_ = nullptr;
  if (GetActiveWindow() == form_) SetFocus(back);
}

void ProgressPanel::AskToStop() {
  if (!report_ || !report_->OpenQuestion()) return;
  ShowPanel();
  const int answer = ui::ShowMessageBox(form_, texts_.stopQuestion, MB_YESNO | MB_DEFBUTTON2, texts_.stopTitle);
  const bool stop = answer == IDYES;
  if (stop) {
    // The greyed button shows that the stop was taken while the work
    // takes back what it did. The keyboard leaves it first: a disabled
    // window's keys would be lost, Alt+F4 among them.
    if (GetFocus() == cancel_) SetFocus(form_);
    EnableWindow(cancel_, FALSE);
  }
  report_->Answer(stop);
}

LRESULT ProgressPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // The button, or Escape through the dialog keys.
      if (LOWORD(wParam) == IDCANCEL) AskToStop();
      return 0;
    }
    case WM_TIMER: {
      if (wParam == kRefreshTimer && report_) Refresh();
      return 0;
    }
    case kWorkDone: {
      return 0;
    }
    case WM_SETCURSOR: {
      // The arrow over what still answers, while the hourglass stands over
      // the picture. The button's own handling asks the panel first, so the
      // form, which would give the hourglass, is never asked.
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return TRUE;
    }
    default: {
      return Window::HandleMessage(message, wParam, lParam);
    }
  }
}

}  // namespace mirel

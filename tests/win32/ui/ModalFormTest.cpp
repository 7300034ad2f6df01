#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/FrmAbout.h"
#include "i18n/FrmLangua.h"
#include "settings/FrmChooseDir.h"

namespace mirel {
namespace {

// Watches a form's window procedure for the moment it is hidden and notes
// whether its owner could take input then: hidden with its owner still
// disabled, a modal window hands the activation to another program.
class HideWatch {
 public:
  HideWatch(HWND form, HWND owner) : form_(form) {
    watched_ = this;
    owner_ = owner;
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HideWatch::Proc)));
  }
  ~HideWatch() {
    SetWindowLongPtrA(form_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    watched_ = nullptr;
  }
  HideWatch(const HideWatch&) = delete;
  HideWatch& operator=(const HideWatch&) = delete;

  // One entry per hiding: was the owner enabled at that moment?
  std::vector<bool> ownerEnabledAtHide;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    HideWatch* self = watched_;
    if (message == WM_SHOWWINDOW && wParam == FALSE) {
      self->ownerEnabledAtHide.push_back(IsWindowEnabled(owner_) != FALSE);
    }
    return CallWindowProcA(self->original_, hwnd, message, wParam, lParam);
  }

  static inline HideWatch* watched_ = nullptr;
  static inline HWND owner_ = nullptr;
  HWND form_;
  WNDPROC original_ = nullptr;
};

// The ways out of a modal window, posted before it is shown so that its
// own message loop meets them.
void PressButton(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }
void PressEscape(HWND child) { PostMessageA(child, WM_KEYDOWN, VK_ESCAPE, 0); }
void CloseBox(HWND form) { PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0); }
// The program's end reaches a modal loop as the quit message.
void ProgramEnd(HWND) { PostQuitMessage(0); }

struct WayOut {
  const char* name;
  // Makes the window over the owner, posts the way out and shows it
  // modally; gives the window, hidden again, to the checks.
  std::function<void(HWND owner, const std::function<void(ui::Form&)>& check)> run;
};

const LanguageNameList kNames = {"English", "Italiano", "Francais", "Deutsch", "Nederlands", "Espanol", "Portugues"};
const LanguageFlags kAllPresent = {true, true, true, true, true, true, true};

template <typename Leave>
WayOut Credits(const char* name, Leave leave) {
  return {name, [leave](HWND owner, const std::function<void(ui::Form&)>& check) {
            FrmAbout about(owner, "Credits");
            HideWatch watch(about.Handle(), owner);
            leave(about.Handle());
            about.ShowModalOver(owner);
            EXPECT_EQ(watch.ownerEnabledAtHide, std::vector<bool>{true});
            check(about);
          }};
}

template <typename Leave>
WayOut Language(const char* name, Leave leave) {
  return {name, [leave](HWND owner, const std::function<void(ui::Form&)>& check) {
            FrmLangua langua(owner);
            HideWatch watch(langua.Handle(), owner);
            leave(langua);
            langua.Choose(kNames, kAllPresent);
            EXPECT_EQ(watch.ownerEnabledAtHide, std::vector<bool>{true});
            check(langua);
          }};
}

template <typename Leave>
WayOut Chooser(const char* name, Leave leave) {
  return {name, [leave](HWND owner, const std::function<void(ui::Form&)>& check) {
            Languages languages;
            FrmChooseDir chooser(owner, languages);
            HideWatch watch(chooser.Handle(), owner);
            leave(chooser);
            chooser.Choose("Choose");
            EXPECT_EQ(watch.ownerEnabledAtHide, std::vector<bool>{true});
            check(chooser);
          }};
}

class ModalForm : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner_, nullptr);
  }
  void TearDown() override {
    DropQuit();
    DestroyWindow(owner_);
  }
  // The modal loop hands a quit on to the loop outside it; here there is
  // none, and the next showing must not meet it.
  static void DropQuit() {
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  HWND owner_ = nullptr;
};

TEST_F(ModalForm, EveryWayOutGivesTheOwnerItsInputBeforeTheWindowGoes) {
  const WayOut ways[] = {
      Credits("credits, close box", CloseBox),
      Credits("credits, program end", ProgramEnd),
      Language("language, a language's button", [](FrmLangua& f) { PressButton(f.btnLanguage(3)); }),
      Language("language, program end", [](FrmLangua& f) { ProgramEnd(f.Handle()); }),
      Chooser("chooser, OK", [](FrmChooseDir& f) { PressButton(f.btnOK()); }),
      Chooser("chooser, Cancel", [](FrmChooseDir& f) { PressButton(f.btnCancel()); }),
      Chooser("chooser, Escape", [](FrmChooseDir& f) { PressEscape(f.dir1()); }),
      Chooser("chooser, close box", [](FrmChooseDir& f) { CloseBox(f.Handle()); }),
      Chooser("chooser, program end", [](FrmChooseDir& f) { ProgramEnd(f.Handle()); }),
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    way.run(owner_, [this](ui::Form& form) {
      EXPECT_FALSE(form.Visible());
      EXPECT_TRUE(IsWindowEnabled(owner_));
    });
    DropQuit();
  }
}

// Handed to the dialog manager as the modal loop hands them, outside a
// loop, so that a key that fails to close the window fails the test
// instead of leaving it waiting.
TEST_F(ModalForm, EscapeAndEnterCloseTheCredits) {
  for (WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_RETURN}}) {
    SCOPED_TRACE(key == VK_ESCAPE ? "Escape" : "Enter");
    FrmAbout about(owner_, "Credits");
    about.Show();
    MSG press{about.Handle(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessageA(about.Handle(), &press));
    EXPECT_FALSE(about.Visible());
  }
}

TEST_F(ModalForm, AnOwnerDisabledBeforeTheShowingStaysDisabled) {
  // Shown from inside another modal showing, the owner belongs to that one,
  // which gives it back when it ends itself.
  EnableWindow(owner_, FALSE);
  FrmAbout about(owner_, "Credits");
  CloseBox(about.Handle());
  about.ShowModalOver(owner_);
  EXPECT_FALSE(about.Visible());
  EXPECT_FALSE(IsWindowEnabled(owner_));
}

// Another program's window, in this process: a posted WM_APP makes it take
// the activation and, once it has it, closes the window named by wParam.
class TakesTheActivation {
 public:
  TakesTheActivation() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &TakesTheActivation::Proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "MirelTestOther";
    RegisterClassA(&windowClass);
    hwnd = CreateWindowExA(0, "MirelTestOther", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200, 100,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ~TakesTheActivation() { DestroyWindow(hwnd); }
  TakesTheActivation(const TakesTheActivation&) = delete;
  TakesTheActivation& operator=(const TakesTheActivation&) = delete;

  HWND hwnd = nullptr;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
      if (GetForegroundWindow() != hwnd) {
        SetForegroundWindow(hwnd);
        PostMessageA(hwnd, WM_APP, wParam, lParam);  // again, until it holds
      } else {
        CloseBox(reinterpret_cast<HWND>(wParam));
      }
      return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
};

// Pumps messages until the window is the foreground one, for at most a
// generous while: the activation's news from the X server come later.
bool BecomesForeground(HWND hwnd) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < 30000;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (GetForegroundWindow() == hwnd) return true;
    Sleep(20);
  }
  return false;
}

// A window that is not the active one when it goes hands the activation to
// nobody: the owner is brought to the front all the same. Run where Wine
// alone decides the activation: a window manager confirms the other
// window's activation later and hands it back to that window.
using ModalFormOwnFocus = ModalForm;

TEST_F(ModalFormOwnFocus, TheOwnerComesToTheFrontThoughAnotherWindowWasActivatedMeanwhile) {
  TakesTheActivation other;
  ASSERT_NE(other.hwnd, nullptr);
  FrmAbout about(owner_, "Credits");
  PostMessageA(other.hwnd, WM_APP, reinterpret_cast<WPARAM>(about.Handle()), 0);
  about.ShowModalOver(owner_);
  EXPECT_FALSE(about.Visible());
  EXPECT_TRUE(BecomesForeground(owner_))
      << (GetForegroundWindow() == other.hwnd ? "the other window" : "another window") << " is in front";
}

}  // namespace
}  // namespace mirel

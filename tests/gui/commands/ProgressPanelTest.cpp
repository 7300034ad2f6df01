// The long work through the real main window: it runs on a thread of its
// own while the window answers, what it throws comes out on the calling
// thread, the caption it set last stands, and Cancel asks first, No the
// default: No lets the work go on, Yes stops it, even a work that no longer
// asks.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <new>
#include <string>
#include <thread>

#include "app/FrmMain.h"
#include "app/MainWindowView.h"
#include "commands/CopyFileList.h"
#include "commands/TakenBack.h"
#include "common/Failure.h"
#include "FailureCode.h"

namespace mirel {
namespace {

// What the question box showed, and the answers given to it in turn (a
// button's id, or kReturn, the key), by a hook on the window's thread that
// answers each box as it comes up.
constexpr int kReturn = 0;
struct Questions {
  std::deque<int> answers;
  std::atomic<int> answered{0};
  std::string text;
  std::string title;
};
Questions* questions = nullptr;

LRESULT CALLBACK AnswerBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && questions) {
    HWND box = reinterpret_cast<HWND>(wParam);
    char className[16] = "";
    GetClassNameA(box, className, sizeof className);
    if (std::string(className) == "#32770" && !questions->answers.empty()) {
      char text[512] = "";
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
      questions->text = text;
      GetWindowTextA(box, text, sizeof text);
      questions->title = text;
      // Return, posted before the box has chosen its default button, is
      // taken as the box takes the key, by its default, whichever that is.
      const int answer = questions->answers.front();
      if (answer == kReturn) {
        PostMessageA(box, WM_KEYDOWN, VK_RETURN, 0);
      } else {
        PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
      }
      questions->answers.pop_front();
      ++questions->answered;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class ProgressPanelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    lang.Messages.Set(14, 0, "Install Scenery Mirel");
    texts = ProgressTextsFor(lang, Run::Install);
    form.SetCaption("before");
    form.Show();
    questions = &asked;
    hook = SetWindowsHookExA(WH_CBT, AnswerBoxes, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook);
    questions = nullptr;
  }
  // Cancel, as the button gives it, from the work's thread: posted, so that
  // the window's thread takes it as it takes a click.
  void PressCancel() { PostMessageA(form.progress().Handle(), WM_COMMAND, IDCANCEL, 0); }
  // The work's wait for the window's thread to have answered n questions,
  // or to have stopped it, after which no question comes.
  void UntilAnswered(ProgressSink& sink, int n) {
    // On the window's own thread no question could come while it waits.
    if (GetCurrentThreadId() == windowThread) {
      ADD_FAILURE() << "the work runs on the window's thread";
      return;
    }
    while (asked.answered < n && !sink.StopRequested()) std::this_thread::yield();
  }

  Languages lang;
  ProgressTexts texts;
  FrmMain form;
  MainWindowView view{form};
  Questions asked;
  HHOOK hook = nullptr;
  const DWORD windowThread = GetCurrentThreadId();
};

TEST_F(ProgressPanelRun, TheWorkRunsOnAThreadOfItsOwnAndItsLastCaptionStands) {
  DWORD workThread = GetCurrentThreadId();
  view.RunWithProgress(texts, [&](ProgressSink& sink) {
    workThread = GetCurrentThreadId();
    sink.SetTotalBytes(1000);
    for (int i = 1; i <= 1000; ++i) {
      sink.SetCaption("Copying file" + std::to_string(i) + ".bgl");
      sink.ShowProgress("file" + std::to_string(i) + ".bgl", static_cast<uint64_t>(i));
    }
  });
  EXPECT_NE(workThread, GetCurrentThreadId());
  EXPECT_EQ(form.Caption(), "Copying file1000.bgl");
  EXPECT_FALSE(form.progress().Busy());
}

// The work asks the window's thread for an answer and waits for it: only
// a window that goes on handling its messages while the work runs gives
// one.
TEST_F(ProgressPanelRun, TheWindowAnswersWhileTheWorkRuns) {
  LRESULT length = -1;
  view.RunWithProgress(texts, [&](ProgressSink&) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(form.Handle(), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &answer)) {
      length = static_cast<LRESULT>(answer);
    }
  });
  EXPECT_EQ(length, 6) << "the window did not answer during the work";
}

TEST_F(ProgressPanelRun, WhatTheWorkThrowsComesOutOnTheCallingThread) {
  const testing::RaisedFailure failure = testing::FailureOf([&] {
    view.RunWithProgress(texts, [&](ProgressSink& sink) {
      sink.SetCaption("Copying mirbig.bgl 6%");
      throw Failure(ErrorCode::DeviceIoError, "reading D:\\SCENERY\\mirbig.bgl");
    });
  });
  EXPECT_EQ(failure.code, ErrorCode::DeviceIoError);
  EXPECT_NE(failure.text.find("mirbig.bgl"), std::string::npos) << failure.text;
  EXPECT_EQ(form.Caption(), "Copying mirbig.bgl 6%");
  EXPECT_THROW(view.RunWithProgress(texts, [](ProgressSink&) { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_FALSE(form.progress().Busy());
}

TEST_F(ProgressPanelRun, CancelAsksAndReturnLetsTheWorkGoOnAndYesStops) {
  asked.answers = {kReturn, IDYES};
  bool goneOnAfterNo = false;
  EXPECT_THROW(view.RunWithProgress(texts,
                                    [&](ProgressSink& sink) {
                                      PressCancel();
                                      UntilAnswered(sink, 1);
                                      goneOnAfterNo = !sink.StopRequested();
                                      PressCancel();
                                      UntilAnswered(sink, 2);
                                      if (sink.StopRequested()) throw CopyCancelled();
                                    }),
               CopyCancelled);
  EXPECT_TRUE(goneOnAfterNo) << "Return, the question's default, stopped the work";
  EXPECT_EQ(asked.text, "Stop the install? Nothing will be changed.");
  EXPECT_EQ(asked.title, "Install Scenery Mirel");
}

// A Yes that comes when the work has asked its last: what the work did is
// still the caller's to take back.
TEST_F(ProgressPanelRun, AYesThatTheWorkNoLongerAsksForStillStops) {
  asked.answers = {IDYES};
  EXPECT_THROW(view.RunWithProgress(texts,
                                    [&](ProgressSink&) {
                                      PressCancel();
                                      while (asked.answered < 1 && GetCurrentThreadId() != windowThread) {
                                        std::this_thread::yield();
                                      }
                                    }),
               CopyCancelled);
}

}  // namespace
}  // namespace mirel

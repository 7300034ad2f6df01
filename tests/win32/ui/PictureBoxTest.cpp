#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Pointer.h"
#include "ui/PictureBox.h"

namespace mirel {
namespace {

// A picture box on a window of its own with three images: the picture box
// reads the keyboard and chooses the pointer; the images note what reaches
// them.
class PictureBoxInput : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner_, nullptr);
    picture_.Create(owner_, 0, 0, 5000, 3000, true);
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
      HDC screen = GetDC(nullptr);
      images_[i].SetBitmap(UniqueBitmap(CreateCompatibleBitmap(screen, 40, 30)));
      ReleaseDC(nullptr, screen);
      images_[i].SetPosition(10.0f + 60.0f * static_cast<float>(i), 10);
      std::string name = names[i];
      images_[i].onClick = [this, name] { log_.push_back("click " + name); };
      picture_.AddControl(images_[i]);
    }
    picture_.focusOrder = [this] {
      std::vector<ui::PictureBox::FocusItem> order;
      for (int i = 0; i < 3; ++i) {
        if (&images_[i] != left_out_) order.push_back({&images_[i], groups_[i], i == entry_});
      }
      return order;
    };
    picture_.onFocus = [this](ui::LightControl& control) {
      log_.push_back(std::string("show ") + Name(control));
    };
    picture_.onFocusNotify = [this](ui::LightControl& control) { told_.push_back(Name(control)); };
    SetForegroundWindow(owner_);
    SetFocus(picture_.Handle());
  }
  void TearDown() override {
    ui::SetProgramPointer(PointerShape::Default);
    DestroyWindow(owner_);
  }

  std::string Name(const ui::LightControl& control) const {
    for (int i = 0; i < 3; ++i) {
      if (&images_[i] == &control) return std::string(1, static_cast<char>('a' + i));
    }
    return "?";
  }
  void Key(WPARAM key, bool repeated = false) {
    // Bit 30 says that the key was already down, which marks a repeat. SendMessageA returns after
    // the window procedure has run, so the log is complete by then.
    SendMessageA(picture_.Handle(), WM_KEYDOWN, key, repeated ? (1L << 30) : 0);
  }
  std::vector<std::string> Taken() {
    std::vector<std::string> log = log_;
    log_.clear();
    return log;
  }
  // The pointer at an inner pixel of the picture box, and the shape the
  // picture box sets there.
  HCURSOR PointerAt(int x, int y) {
    POINT point{x, y};
    ClientToScreen(picture_.Handle(), &point);
    SetCursorPos(point.x, point.y);
    // No messages are pumped here, so the question Windows asks on a mouse move is sent by hand.
    // It carries no position, which is why the real pointer is moved first.
    SendMessageA(picture_.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(picture_.Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }

  HWND owner_ = nullptr;
  ui::PictureBox picture_;
  ui::ImageControl images_[3];
  ui::ImageControl* left_out_ = nullptr;
  int groups_[3] = {1, 2, 3};  // each its own stop unless a test joins them
  int entry_ = -1;
  std::vector<std::string> log_;
  std::vector<std::string> told_;  // what screen readers were told has the focus
};

using Lines = std::vector<std::string>;

void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

TEST_F(PictureBoxInput, TheKeysMoveTheFocusInOrderRoundTheEndsAndEachShowsTheControl) {
  const struct {
    WPARAM key;
    const char* shown;
  } steps[] = {{VK_TAB, "show a"}, {VK_RIGHT, "show b"}, {VK_DOWN, "show c"}, {VK_TAB, "show a"},
               {VK_LEFT, "show c"}, {VK_UP, "show b"},   {VK_HOME, "show a"}, {VK_END, "show c"}};
  // The rows build on each other: the second Tab goes from c round to a, and Left then goes from a
  // back to c.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.shown);
    Key(step.key);
    EXPECT_EQ(Taken(), (Lines{step.shown}));
  }
  EXPECT_TRUE(picture_.FocusShown());
  SetFocus(owner_);
  EXPECT_FALSE(picture_.FocusShown());
}

TEST_F(PictureBoxInput, EnterAndSpaceRunTheFocusedControlOncePerPress) {
  Key(VK_RETURN);
  EXPECT_EQ(Taken(), (Lines{})) << "nothing is focused yet";
  Key(VK_TAB);
  Key(VK_RIGHT);
  Taken();
  Key(VK_RETURN);
  EXPECT_EQ(Taken(), (Lines{"show b", "click b"}));
  Key(VK_RETURN, true);
  EXPECT_EQ(Taken(), (Lines{})) << "a held key's repeats";
  Key(VK_SPACE);
  EXPECT_EQ(Taken(), (Lines{})) << "the bar runs the command when it comes up";
  SendMessageA(picture_.Handle(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(Taken(), (Lines{"show b", "click b"}));
  SendMessageA(picture_.Handle(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(Taken(), (Lines{})) << "a release without its press";
}

TEST_F(PictureBoxInput, NothingRunsWhileHeldHiddenOrLeftOutOfTheOrder) {
  Key(VK_TAB);
  Taken();
  picture_.HoldInput(true);
  Key(VK_RETURN);
  // Had this Tab moved the focus, Enter after the hold would show b and not a.
  Key(VK_TAB);
  EXPECT_EQ(Taken(), (Lines{})) << "held";
  picture_.HoldInput(false);
  images_[0].SetVisible(false);
  Key(VK_RETURN);
  EXPECT_EQ(Taken(), (Lines{"show a"})) << "an image still hidden when shown cannot be clicked";
  images_[0].SetVisible(true);
  left_out_ = &images_[0];
  EXPECT_EQ(picture_.FocusedControl(), nullptr);
  Key(VK_RETURN);
  EXPECT_EQ(Taken(), (Lines{})) << "left out of the order";
  EXPECT_FALSE(picture_.FocusControl(images_[0]));
  EXPECT_TRUE(picture_.FocusControl(images_[2]));
  EXPECT_EQ(Taken(), (Lines{"show c"}));
}

// A group is one stop: Tab enters it at its entry and leaves it whole, the
// arrows go round inside it, and from a control alone on to the next stop.
TEST_F(PictureBoxInput, TabTakesAGroupAsOneStopAndTheArrowsMoveWithinIt) {
  groups_[0] = groups_[1] = 1;
  entry_ = 1;
  const struct {
    WPARAM key;
    const char* shown;
  } steps[] = {{VK_TAB, "show b"},  {VK_RIGHT, "show a"}, {VK_RIGHT, "show b"}, {VK_LEFT, "show a"},
               {VK_TAB, "show c"},  {VK_TAB, "show b"},   {VK_DOWN, "show a"},  {VK_UP, "show b"},
               {VK_TAB, "show c"},  {VK_RIGHT, "show b"}, {VK_END, "show c"},   {VK_HOME, "show b"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.shown);
    Key(step.key);
    EXPECT_EQ(Taken(), (Lines{step.shown}));
  }
  entry_ = -1;
  Key(VK_TAB);
  Key(VK_TAB);
  EXPECT_EQ(Taken(), (Lines{"show c", "show a"})) << "a group with no entry is entered at its first";
}

// A new screen's focus waits for the screen to be built, then stands on its
// first stop: unseen until the keyboard is used, but told to screen
// readers and run by Enter.
TEST_F(PictureBoxInput, AResetFocusesTheFirstStopOnceTheOrderIsReady) {
  groups_[1] = groups_[2] = 2;
  entry_ = 2;
  picture_.ResetFocus();
  EXPECT_EQ(picture_.FocusedControl(), nullptr) << "not before the screen is built";
  left_out_ = &images_[0];  // the screen built meanwhile starts with the group
  Pump();
  EXPECT_EQ(picture_.FocusedControl(), &images_[2]);
  EXPECT_EQ(Taken(), (Lines{})) << "the keyboard is not in use yet";
  EXPECT_EQ(told_, (Lines{"c"}));
  Key(VK_RETURN);
  EXPECT_EQ(Taken(), (Lines{"show c", "click c"}));
  Key(VK_TAB);
  EXPECT_EQ(Taken(), (Lines{"show c"})) << "the first Tab shows the focus where it stands";
  Key(VK_RIGHT);
  EXPECT_EQ(Taken(), (Lines{"show b"}));

  // Once the keyboard is in use, the focus of the next screen is shown.
  left_out_ = nullptr;
  picture_.ResetFocus();
  Pump();
  EXPECT_EQ(Taken(), (Lines{"show a"}));
}

// Until the keyboard is used the focus is not shown: the first key forward
// shows it where it stands, and only the next one moves it; a key back
// moves back from there at once.
TEST_F(PictureBoxInput, TheFirstKeyForwardShowsTheUnseenFocusWhereItStands) {
  auto unseenOnTheFirst = [this] {
    SendMessageA(picture_.Handle(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    picture_.ResetFocus();
    Pump();
    Taken();
  };
  for (WPARAM key : {VK_TAB, VK_RIGHT, VK_DOWN}) {
    SCOPED_TRACE(key);
    unseenOnTheFirst();
    EXPECT_FALSE(picture_.FocusShown());
    Key(key);
    EXPECT_EQ(Taken(), (Lines{"show a"}));
    EXPECT_TRUE(picture_.FocusShown());
    Key(key);
    EXPECT_EQ(Taken(), (Lines{"show b"}));
  }
  unseenOnTheFirst();
  Key(VK_LEFT);
  EXPECT_EQ(Taken(), (Lines{"show c"}));
}

// Away while a box was shown, the picture tells screen readers again which
// control has the focus once it has the focus back.
TEST_F(PictureBoxInput, TheFocusIsToldAgainWhenThePictureTakesItBack) {
  Key(VK_TAB);
  Pump();
  told_.clear();
  SetFocus(owner_);
  Pump();
  EXPECT_EQ(told_, (Lines{})) << "nothing of the picture has the focus";
  SetFocus(picture_.Handle());
  Pump();
  EXPECT_EQ(told_, (Lines{"a"}));
}

TEST_F(PictureBoxInput, TheFocusFollowsThePointerWithoutShowingAgain) {
  Key(VK_TAB);
  Taken();
  told_.clear();
  picture_.FollowPointer(images_[2]);
  EXPECT_EQ(picture_.FocusedControl(), &images_[2]);
  EXPECT_EQ(Taken(), (Lines{})) << "the pointer has shown it";
  EXPECT_EQ(told_, (Lines{"c"}));
  picture_.FollowPointer(images_[2]);
  EXPECT_EQ(told_, (Lines{"c"})) << "told once";
  Key(VK_RETURN);
  EXPECT_EQ(Taken(), (Lines{"show c", "click c"}));
}

// The system sends a movement also when only the windows changed under a
// pointer at rest: that one leaves the keyboard's focus where it is.
TEST_F(PictureBoxInput, OnlyAPointerThatMovedTakesTheFocusAlong) {
  picture_.onMouseMove = [this](float, float) { picture_.FollowPointer(images_[2]); };
  auto moveTo = [this](int x, int y) {
    POINT point{x, y};
    ClientToScreen(picture_.Handle(), &point);
    SetCursorPos(point.x, point.y);
    SendMessageA(picture_.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  };
  moveTo(20, 100);
  EXPECT_EQ(picture_.FocusedControl(), &images_[2]);
  Key(VK_HOME);
  moveTo(20, 100);
  EXPECT_EQ(picture_.FocusedControl(), &images_[0]) << "the pointer at rest where the keyboard left it";
  moveTo(21, 100);
  EXPECT_EQ(picture_.FocusedControl(), &images_[2]);
}

TEST_F(PictureBoxInput, ThePointerIsTheHandOverAShownCommandImageAndTheHourglassWins) {
  images_[1].onClick = nullptr;
  images_[2].SetVisible(false);
  // System cursors are shared: loading one again gives the same handle, so shapes can be compared
  // by handle.
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  const struct {
    const char* where;
    int x, y;
    HCURSOR shape;
  } cases[] = {{"a command image", 20, 20, hand},
               {"an image without a command", 80, 20, arrow},
               {"a hidden command image", 140, 20, arrow},
               {"the background", 20, 100, arrow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(PointerAt(c.x, c.y), c.shape);
  }
  ui::SetProgramPointer(PointerShape::Hourglass);
  EXPECT_EQ(PointerAt(20, 20), LoadCursorA(nullptr, IDC_WAIT));
}

}  // namespace
}  // namespace mirel

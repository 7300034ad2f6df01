#include <windows.h>

#include <gtest/gtest.h>

#include "app/FrmMain.h"
#include "app/ResourceIds.h"
#include "i18n/FrmLangua.h"
#include "settings/FrmChooseDir.h"
#include "ui/Screen.h"
#include "ui/WindowPlacement.h"

namespace mirel {
namespace {

// What the placement routines give on the screens this program runs on
// (its CTest entries run it at 96 and at 144 DPI), worked out by hand.
struct ScreenCase {
  int dpi;
  // The main window with picSfondo holding a 361 x 446 picture: the box
  // is 365 x 450 with its border, at 30, 15 twips on the form, so the
  // client area the window needs ends at its right and bottom edges.
  SIZE mainClient;
  // ImgInstCessnaOn, designed at 52, 160 pixels: where the platform puts
  // it (design twips over the screen's twips per pixel), and after one and
  // two passes of the scaling routine (times twips per pixel over 15).
  float placedLeft, placedTop;
  float scaledLeft, scaledTop;
  float twiceLeft, twiceTop;
  // The client areas of the language window (3240 x 4065 twips) and the
  // chooser (4860 x 4125 twips), in whole pixels, halves to even.
  SIZE languaClient;
  SIZE chooserClient;
};

constexpr ScreenCase kScreens[] = {
    // 15 twips per pixel: the box at 2, 1; every factor is 1.
    {96, {2 + 365, 1 + 450}, 52, 160, 52, 160, 52, 160, {216, 271}, {324, 275}},
    // 10 twips per pixel: the box at 3, 2 (1.5 to even); placed at 1.5
    // times the design pixels, brought back by 2/3, and once more by 2/3.
    {144, {3 + 365, 2 + 450}, 78, 240, 52, 160, 52.0f * 2 / 3, 160.0f * 2 / 3, {324, 406}, {486, 412}},
};

const ScreenCase& CaseOfThisScreen() {
  for (const ScreenCase& c : kScreens) {
    if (c.dpi == ui::ScreenDpiX()) return c;
  }
  ADD_FAILURE() << "no expected values for " << ui::ScreenDpiX() << " DPI";
  return kScreens[0];
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

void ExpectSize(SIZE actual, SIZE expected) {
  EXPECT_EQ(actual.cx, expected.cx);
  EXPECT_EQ(actual.cy, expected.cy);
}

class WindowPlacement : public ::testing::Test {
 protected:
  const ScreenCase& screen = CaseOfThisScreen();
  FrmMain form;
};

TEST_F(WindowPlacement, TheClientAreaEndsWherePicSfondoEndsAndTheWindowKeepsItsPlace) {
  // The credits picture has the background's size; the title bar is the
  // system's, whatever height this prefix gives it.
  form.picSfondo().SetPicture(ui::LoadBitmapResource(IDB_CREDITS));
  form.MoveTwips(600, 450);
  float left = form.LeftTwips();
  float top = form.TopTwips();
  ui::FitFormToPicture(form, form.picSfondo());
  ExpectSize(ClientSize(form.Handle()), screen.mainClient);
  EXPECT_EQ(form.LeftTwips(), left);
  EXPECT_EQ(form.TopTwips(), top);
  // Fitting again changes nothing.
  ui::FitFormToPicture(form, form.picSfondo());
  ExpectSize(ClientSize(form.Handle()), screen.mainClient);
}

TEST_F(WindowPlacement, DialogsKeepTheirDesignClientAreaUnderAnyFrame) {
  FrmLangua langua(nullptr);
  Languages languages;
  FrmChooseDir chooser(nullptr, languages);
  ExpectSize(ClientSize(langua.Handle()), screen.languaClient);
  ExpectSize(ClientSize(chooser.Handle()), screen.chooserClient);
}

TEST_F(WindowPlacement, CentresOnTheScreenAndAgainChangesNothing) {
  form.MoveTwips(0, 0);
  ui::CentreFormOnScreen(form);
  float left = form.LeftTwips();
  float top = form.TopTwips();
  EXPECT_NEAR(left, (ui::ScreenWidthTwips() - form.WidthTwips()) / 2, 15.0f);
  EXPECT_NEAR(top, (ui::ScreenHeightTwips() - form.HeightTwips()) / 2, 15.0f);
  ui::CentreFormOnScreen(form);
  EXPECT_EQ(form.LeftTwips(), left);
  EXPECT_EQ(form.TopTwips(), top);
}

TEST_F(WindowPlacement, AWindowLargerThanTheScreenOverhangsBothEdgesEqually) {
  // The system may hold a window to a little more than the screen's size;
  // whatever size it keeps, the overhang is the same on both sides.
  form.SizeTwips(ui::ScreenWidthTwips() + 3000, ui::ScreenHeightTwips() + 1500);
  ASSERT_GT(form.WidthTwips(), ui::ScreenWidthTwips());
  ASSERT_GT(form.HeightTwips(), ui::ScreenHeightTwips());
  ui::CentreFormOnScreen(form);
  EXPECT_LT(form.LeftTwips(), 0.0f);
  EXPECT_LT(form.TopTwips(), 0.0f);
  EXPECT_NEAR(form.LeftTwips(), (ui::ScreenWidthTwips() - form.WidthTwips()) / 2, 7.5f);
  EXPECT_NEAR(form.TopTwips(), (ui::ScreenHeightTwips() - form.HeightTwips()) / 2, 7.5f);
}

TEST_F(WindowPlacement, ScalingBringsAControlBackToItsDesignPixelsAndTwiceAppliesTheFactorTwice) {
  ui::LightControl& install = form.Control(MainControl::ImgInstCessnaOn);
  EXPECT_FLOAT_EQ(install.Left(), screen.placedLeft);
  EXPECT_FLOAT_EQ(install.Top(), screen.placedTop);
  EXPECT_EQ(install.Width(), 256);
  EXPECT_EQ(install.Height(), 76);
  ui::ScaleControlPosition(install);
  EXPECT_FLOAT_EQ(install.Left(), screen.scaledLeft);
  EXPECT_FLOAT_EQ(install.Top(), screen.scaledTop);
  ui::ScaleControlPosition(install);
  EXPECT_FLOAT_EQ(install.Left(), screen.twiceLeft);
  EXPECT_FLOAT_EQ(install.Top(), screen.twiceTop);
  // The size is the bitmap's, at every DPI.
  EXPECT_EQ(install.Width(), 256);
  EXPECT_EQ(install.Height(), 76);
}

TEST_F(WindowPlacement, TheSeasonLabelHasItsDesignPixelSizeAtEveryDpi) {
  // It lies on the picture, which keeps its pixels: 113 x 24 as designed.
  EXPECT_EQ(form.lblSeason().Width(), 113);
  EXPECT_EQ(form.lblSeason().Height(), 24);
}

}  // namespace
}  // namespace mirel

#include <windows.h>

#include <gtest/gtest.h>

#include "app/FrmMain.h"
#include "ui/Screen.h"
#include "ui/WindowPlacement.h"

namespace mirel {
namespace {

// The test prefix's screen has the design's 15 twips per pixel, so twips
// and pixels convert exactly here.
class WindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ui::TwipsPerPixelX(), 15.0f); }
  FrmMain form;
};

TEST_F(WindowPlacement, FitsTheWindowAroundItsPictureBox) {
  // picSfondo is 5475 x 6750 twips before it holds a picture.
  // 7150 twips are 476.7 pixels: the window gets the nearest whole pixel.
  ui::FitFormToPicture(form, form.picSfondo());
  EXPECT_EQ(form.WidthTwips(), 5595.0f);
  EXPECT_NEAR(form.HeightTwips(), 7150.0f, 7.5f);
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

TEST_F(WindowPlacement, ControlsStartAtTheirDesignPixelsAndScaleByOneHere) {
  ui::LightControl& install = form.Control(MainControl::ImgInstCessnaOn);
  EXPECT_EQ(install.Left(), 52.0f);
  EXPECT_EQ(install.Top(), 160.0f);
  EXPECT_EQ(install.Width(), 256);
  EXPECT_EQ(install.Height(), 76);
  ui::ScaleControlPosition(install);
  ui::ScaleControlPosition(install);
  EXPECT_EQ(install.Left(), 52.0f);
  EXPECT_EQ(install.Top(), 160.0f);
}

}  // namespace
}  // namespace mirel

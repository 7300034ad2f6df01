/*
 * Checks the list of hot areas that HotAreasOf builds from the shared state and the view: which
 * areas a screen has, their reading order, their names and the selected one. IsInstalled picks the
 * screen, and the visibility of imgNoSpace adds an area to the install screen. The last test ties
 * the list to the hit test used for hovering.
 */
#include <gtest/gtest.h>

#include "app/Hover.h"
#include "app/HotAreas.h"
#include "ScriptedView.h"

namespace mirel {
namespace {

using testing::ScriptedView;

class HotAreas : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each message text carries its own number, so an expected name such as "m25 summer" shows
    // which message it was built from.
    for (int n : {21, 25, 27, 28, 29, 30}) state.Lang.Messages.Set(n, 0, "m" + std::to_string(n));
    // Index 0 is blank because seasons count from 1, winter, to 4, fall.
    state.SeasonNames = {"", "winter", "spring", "summer", "fall"};
  }
  std::vector<MainControl> Order() const {
    std::vector<MainControl> controls;
    for (const HotArea& area : HotAreasOf(state, view)) controls.push_back(area.control);
    return controls;
  }

  SharedState state;
  ScriptedView view;
};

TEST_F(HotAreas, TheInstallScreenReadsCreditsThenTheWarningWhileShownThenInstall) {
  EXPECT_EQ(Order(), (std::vector<MainControl>{MainControl::imgInstAboutOn, MainControl::ImgInstCessnaOn}));
  view.SetVisible(MainControl::imgNoSpace, true);
  EXPECT_EQ(Order(), (std::vector<MainControl>{MainControl::imgInstAboutOn, MainControl::imgNoSpace,
                                               MainControl::ImgInstCessnaOn}));
  EXPECT_EQ(HotAreasOf(state, view)[1].name, "m21");
}

TEST_F(HotAreas, TheSeasonScreenReadsTopToBottomAndLeftToRightWithTheRecordedSeasonSelected) {
  state.IsInstalled = true;
  // Season 3 is summer, which is also at index 3 of the areas, since the credits area comes before
  // winter.
  state.RecordedSeason = 3;
  std::vector<HotArea> areas = HotAreasOf(state, view);
  std::vector<MainControl> controls;
  for (const HotArea& area : areas) controls.push_back(area.control);
  EXPECT_EQ(controls, (std::vector<MainControl>{MainControl::imgSeasonAboutOn, MainControl::imgWinterOn,
                                                MainControl::imgSpringOn, MainControl::imgSummerOn,
                                                MainControl::imgFallOn, MainControl::imgSeasonCessnaOn,
                                                MainControl::imgTrashcanOn}));
  // Compares the flag on every area, so a second selected one fails as well.
  for (const HotArea& area : areas) {
    SCOPED_TRACE(area.name);
    EXPECT_EQ(area.selected, area.control == MainControl::imgSummerOn);
  }
  EXPECT_EQ(areas[3].name, "m25 summer");
  EXPECT_EQ(areas[6].name, "m27");
}

// The centre of each area is where the hover rules show that area and no
// other, overlapping seasons included.
TEST_F(HotAreas, EachCentreLightsItsOwnArea) {
  for (bool installed : {false, true}) {
    state.IsInstalled = installed;
    for (const HotArea& area : HotAreasOf(state, view)) {
      SCOPED_TRACE(area.name);
      float x = 0, y = 0;
      CentreOf(view.Bounds(area.control), x, y);
      // Tests the centre against all areas of the same screen: a centre lying in the overlap of
      // two seasons would hit both and fail here.
      for (const HotArea& other : HotAreasOf(state, view)) {
        EXPECT_EQ(PointInControl(view.Bounds(other.control), x, y), other.control == area.control) << other.name;
      }
    }
  }
}

}  // namespace
}  // namespace mirel

#include <gtest/gtest.h>

#include "app/HotAreas.h"
#include "app/Hover.h"
#include "app/ScreenAreas.h"
#include "i18n/MessageNumbers.h"
#include "ScriptedView.h"

namespace mirel {
namespace {

using testing::ScriptedView;

class HotAreas : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n : {msg::NoSpaceCaption, msg::SeasonQuestion, msg::Uninstall, msg::Launch, msg::CreditsHover,
                  msg::InstallHover}) {
      state.Lang.Messages.Set(n, 0, "m" + std::to_string(n));
    }
    for (int n : {msg::InstallDescription, msg::UninstallDescription, msg::LaunchDescription}) {
      state.Lang.Messages.Set(n, 0, "d" + std::to_string(n) + " %1");
    }
    state.Lang.Messages.Set(msg::SeasonDescription, 0, "d43");
    state.SeasonNames = {"", "winter", "spring", "summer", "fall"};
    state.InstallDir = "C:\\FS6\\Mirel";
    state.SimDir = "C:\\FS6";
  }
  std::vector<MainControl> Order() const {
    std::vector<MainControl> controls;
    for (const HotArea& area : HotAreasOf(state, view)) controls.push_back(area.control);
    return controls;
  }

  SharedState state;
  ScriptedView view;
};

TEST_F(HotAreas, TheInstallScreenOffersTheInstallFirstThenTheWarningWhileShownThenTheCredits) {
  EXPECT_EQ(Order(), (std::vector<MainControl>{MainControl::ImgInstCessnaOn, MainControl::imgInstAboutOn}));
  view.SetVisible(MainControl::imgNoSpace, true);
  EXPECT_EQ(Order(), (std::vector<MainControl>{MainControl::ImgInstCessnaOn, MainControl::imgNoSpace,
                                               MainControl::imgInstAboutOn}));
  std::vector<HotArea> areas = HotAreasOf(state, view);
  EXPECT_EQ(areas[0].name, "m30");
  EXPECT_EQ(areas[0].description, "d40 C:\\FS6\\Mirel") << "the install says where it goes";
  EXPECT_EQ(areas[1].name, "m21");
  EXPECT_EQ(areas[2].description, "");
  EXPECT_NE(areas[0].group, areas[1].group);
  EXPECT_NE(areas[1].group, areas[2].group);
}

// The seasons are one stop of the keyboard, entered at the season in
// force; then the start, the uninstall and the credits, each a stop.
TEST_F(HotAreas, TheSeasonScreenOffersTheSeasonsAsOneGroupThenStartUninstallAndCredits) {
  state.IsInstalled = true;
  state.RecordedSeason = 3;
  std::vector<HotArea> areas = HotAreasOf(state, view);
  ASSERT_EQ(Order(), (std::vector<MainControl>{MainControl::imgWinterOn, MainControl::imgSpringOn,
                                               MainControl::imgSummerOn, MainControl::imgFallOn,
                                               MainControl::imgSeasonCessnaOn, MainControl::imgTrashcanOn,
                                               MainControl::imgSeasonAboutOn}));
  for (size_t i = 0; i < areas.size(); ++i) {
    SCOPED_TRACE(areas[i].name);
    bool summer = areas[i].control == MainControl::imgSummerOn;
    EXPECT_EQ(areas[i].selected, summer);
    EXPECT_EQ(areas[i].entry, summer);
    EXPECT_EQ(areas[i].group == areas[0].group, i < 4) << "only the seasons share a stop";
  }
  EXPECT_EQ(areas[2].name, "m25 summer");
  EXPECT_EQ(areas[2].description, "d43");
  EXPECT_EQ(areas[4].name, "m28");
  EXPECT_EQ(areas[4].description, "d42 C:\\FS6");
  EXPECT_EQ(areas[5].name, "m27");
  EXPECT_EQ(areas[5].description, "d41 C:\\FS6\\Mirel");
  EXPECT_EQ(areas[6].name, "m29");
}

TEST_F(HotAreas, WithNoSeasonRecordedNoSeasonIsSelectedOrTheEntry) {
  state.IsInstalled = true;
  for (const HotArea& area : HotAreasOf(state, view)) {
    EXPECT_FALSE(area.selected);
    EXPECT_FALSE(area.entry);
  }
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

// A screen reader's hit test meets the areas as the pointer does: the
// earlier season where two overlap, the warning over what lies under it,
// nothing on an edge or on open background.
TEST_F(HotAreas, TheHitTestFindsWhatThePointerWouldMeet) {
  const struct {
    bool installed;
    bool warning;
    float x, y;
    MainControl found;
    bool none;
  } cases[] = {
      {true, false, 250, 100, MainControl::imgWinterOn, false},  // winter and spring overlap
      {true, false, 290, 100, MainControl::imgSpringOn, false},  // spring and summer overlap
      {true, false, 340, 400, MainControl::imgTrashcanOn, false},
      {true, false, 216, 100, MainControl::imgWinterOn, true},  // winter's left edge
      {true, false, 200, 300, MainControl::imgWinterOn, true},  // open background
      {false, false, 100, 200, MainControl::ImgInstCessnaOn, false},
      {false, false, 150, 161, MainControl::ImgInstCessnaOn, false},
      {false, true, 150, 161, MainControl::imgNoSpace, false},  // the warning lies over the install's top
      {false, false, 150, 100, MainControl::imgNoSpace, true},  // the warning hidden
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    state.IsInstalled = c.installed;
    view.SetVisible(MainControl::imgNoSpace, c.warning);
    int index = HotAreaAt(state, view, c.x, c.y);
    if (c.none) {
      EXPECT_EQ(index, -1);
      continue;
    }
    ASSERT_GE(index, 0);
    EXPECT_EQ(HotAreasOf(state, view)[static_cast<size_t>(index)].control, c.found);
  }
}

// Every image that lies on a screen has one row there, and every row's
// click runs a command of its own kind.
TEST(ScreenTables, EachScreenHasEachOfItsImagesOnce) {
  const struct {
    const ScreenTable& table;
    std::vector<MainControl> images;
  } screens[] = {
      {InstallScreenTable(), {MainControl::ImgInstCessnaOn, MainControl::imgInstAboutOn, MainControl::imgNoSpace}},
      {SeasonScreenTable(),
       {MainControl::imgWinterOn, MainControl::imgSpringOn, MainControl::imgSummerOn, MainControl::imgFallOn,
        MainControl::imgTrashcanOn, MainControl::imgSeasonCessnaOn, MainControl::imgSeasonAboutOn}},
  };
  for (const auto& screen : screens) {
    std::vector<MainControl> images;
    for (const ScreenArea& area : screen.table.areas) images.push_back(area.image);
    EXPECT_EQ(images, screen.images);
    for (MainControl image : screen.images) EXPECT_EQ(FindArea(screen.table, image)->image, image);
    EXPECT_EQ(FindArea(screen.table, MainControl::lblSeason), nullptr);
  }
}

}  // namespace
}  // namespace mirel

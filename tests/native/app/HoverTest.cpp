#include <gtest/gtest.h>

#include "app/HotAreas.h"
#include "app/Hover.h"
#include "app/MainLayout.h"
#include "ScriptedView.h"

namespace mirel {
namespace {

using testing::ScriptedView;

TEST(PointInControl, IsStrictlyInsideOnAllFourSides) {
  // The right edge is 52 + 256 = 308 and the bottom 160 + 76 = 236. Points on an edge are outside,
  // so whole-number x runs from 53 to 307 and y from 161 to 235.
  const ControlRect install{52, 160, 256, 76};
  const struct {
    float x, y;
    bool inside;
  } cases[] = {{52, 200, false}, {53, 200, true},  {307, 200, true}, {308, 200, false},
               {100, 160, false}, {100, 161, true}, {100, 235, true}, {100, 236, false},
               {52.5f, 160.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(PointInControl(install, c.x, c.y), c.inside);
  }
  EXPECT_EQ(ControlRight(install), 308);
  EXPECT_EQ(ControlBottom(install), 236);
}

// Moves the pointer as the picture box routes it: over a visible image or
// the visible label the background's handler does not run.
class Hover : public ::testing::Test {
 protected:
  void SetUp() override {
    // The caption "m6" is what the tests below expect over open background.
    for (int n : {6, 7, 8, 9, 10, 21, 22, 27, 28, 29, 30}) state.Lang.Messages.Set(n, 0, "m" + std::to_string(n));
    state.SeasonNames = {"", "winter", "spring", "summer", "fall"};
  }
  // Takes whole pixels in the coordinates of kMainLayout.
  void Move(int x, int y) {
    for (const ControlPlace& place : kMainLayout) {
      // This rectangle includes its left and top edges, unlike PointInControl: a visible image
      // swallows a move on its edge, where the hover rule would not have lit it.
      bool under = x >= place.left && x < place.left + place.width && y >= place.top &&
                   y < place.top + place.height;
      if (under && view.IsVisible(place.control)) return;
    }
    OnBackgroundMouseMove(state, view, static_cast<float>(x), static_cast<float>(y));
  }
  bool Shown(MainControl control) const { return view.IsVisible(control); }

  SharedState state;
  ScriptedView view;
};

TEST_F(Hover, TheInstallAreaLightsUpOnePixelInsideItsEdge) {
  // x = 52 is the left edge of the install area itself, so it still counts as open background.
  Move(52, 200);
  EXPECT_FALSE(Shown(MainControl::ImgInstCessnaOn));
  EXPECT_EQ(view.LastCaption(), "m6");
  Move(53, 200);
  EXPECT_TRUE(Shown(MainControl::ImgInstCessnaOn));
  EXPECT_EQ(view.LastCaption(), "m30");
  // No open background was crossed on the way, and it is open background that puts the install
  // image out, as the move to (20, 400) then shows.
  Move(150, 20);  // over the credits area: the install image stays lit
  EXPECT_TRUE(Shown(MainControl::imgInstAboutOn));
  EXPECT_TRUE(Shown(MainControl::ImgInstCessnaOn));
  EXPECT_EQ(view.LastCaption(), "m29");
  Move(20, 400);
  EXPECT_FALSE(Shown(MainControl::ImgInstCessnaOn));
  EXPECT_FALSE(Shown(MainControl::imgInstAboutOn));
  EXPECT_EQ(view.LastCaption(), "m6");
}

TEST_F(Hover, TheInstallScreenNeverTestsTheSeasonAreas) {
  Move(240, 100);  // winter's area
  Move(340, 400);  // the trash's area
  for (MainControl c : {MainControl::imgWinterOn, MainControl::imgTrashcanOn, MainControl::lblSeason}) {
    EXPECT_FALSE(Shown(c));
  }
  EXPECT_EQ(view.LastCaption(), "m6");
}

TEST_F(Hover, ASeasonShownStaysUntilAnotherIsPointedAt) {
  state.IsInstalled = true;
  Move(270, 100);  // spring alone
  EXPECT_TRUE(Shown(MainControl::imgSpringOn));
  EXPECT_EQ(state.SelectedSeason, 2);
  EXPECT_EQ(view.LastCaption(), "m22 spring");
  EXPECT_EQ(view.seasonLabel, "spring");
  // Spring's image is visible here and takes the move, so the handler does not run and winter,
  // which also covers the point, gets no chance.
  Move(250, 100);  // within spring, in its overlap with winter
  EXPECT_EQ(state.SelectedSeason, 2);
  Move(200, 300);  // open background: the season and its label stay
  EXPECT_TRUE(Shown(MainControl::imgSpringOn));
  EXPECT_TRUE(Shown(MainControl::lblSeason));
  EXPECT_EQ(view.LastCaption(), "m6");
}

TEST_F(Hover, FromOpenBackgroundTheEarlierOfTwoOverlappingSeasonsWins) {
  state.IsInstalled = true;
  Move(350, 100);  // fall
  EXPECT_EQ(state.SelectedSeason, 4);
  // Fall stays lit over open background, but it does not cover (250, 100), so the next move
  // reaches the handler. Both winter and spring contain that point, and winter, season 1, wins.
  Move(200, 300);
  Move(250, 100);  // winter and spring overlap here
  EXPECT_EQ(state.SelectedSeason, 1);
  EXPECT_TRUE(Shown(MainControl::imgWinterOn));
  EXPECT_FALSE(Shown(MainControl::imgFallOn));
}

TEST_F(Hover, OpenBackgroundHidesTheCommandImagesOfTheSeasonScreen) {
  state.IsInstalled = true;
  Move(340, 400);
  EXPECT_TRUE(Shown(MainControl::imgTrashcanOn));
  EXPECT_EQ(view.LastCaption(), "m27");
  Move(80, 150);
  EXPECT_TRUE(Shown(MainControl::imgSeasonCessnaOn));
  EXPECT_EQ(view.LastCaption(), "m28");
  Move(180, 20);
  EXPECT_TRUE(Shown(MainControl::imgSeasonAboutOn));
  EXPECT_EQ(view.LastCaption(), "m29");
  Move(200, 300);
  // Unlike a season's image, these go dark as soon as the pointer is over open background.
  for (MainControl c : {MainControl::imgTrashcanOn, MainControl::imgSeasonCessnaOn, MainControl::imgSeasonAboutOn}) {
    EXPECT_FALSE(Shown(c));
  }
  EXPECT_EQ(view.LastCaption(), "m6");
}


TEST_F(Hover, ThePointerLeavingDoesWhatOpenBackgroundDoesOnBothScreens) {
  Move(100, 200);  // the install area
  OnPointerLeave(state, view);
  EXPECT_FALSE(Shown(MainControl::ImgInstCessnaOn));
  EXPECT_EQ(view.LastCaption(), "m6");

  // The same fixture goes on to the season screen; the leave above has already put the install
  // image out.
  state.IsInstalled = true;
  Move(270, 100);  // spring
  Move(340, 400);  // the trash, from over spring's label: no background between
  EXPECT_TRUE(Shown(MainControl::imgTrashcanOn));
  OnPointerLeave(state, view);
  EXPECT_FALSE(Shown(MainControl::imgTrashcanOn));
  EXPECT_EQ(view.LastCaption(), "m6");
  // Leaving keeps the season, its label and the selection, just as open background does.
  EXPECT_TRUE(Shown(MainControl::imgSpringOn));
  EXPECT_TRUE(Shown(MainControl::lblSeason));
  EXPECT_EQ(state.SelectedSeason, 2);
}

// Shown from the keyboard, each area of either screen is lit alone among
// the command images and named as its hover rule names it, whatever was
// lit before.
TEST_F(Hover, AHotAreaShownAloneIsLitAndNamedAsOnHover) {
  const struct {
    bool installed;
    MainControl area;
    const char* caption;
    // 0 marks an area that is no season; its row makes no claim about SelectedSeason, which keeps
    // its value from one row to the next.
    int16_t season;
  } cases[] = {
      {false, MainControl::imgInstAboutOn, "m29", 0},    {false, MainControl::ImgInstCessnaOn, "m30", 0},
      {false, MainControl::imgNoSpace, "m21", 0},        {true, MainControl::imgSeasonAboutOn, "m29", 0},
      {true, MainControl::imgWinterOn, "m22 winter", 1}, {true, MainControl::imgSpringOn, "m22 spring", 2},
      {true, MainControl::imgSummerOn, "m22 summer", 3}, {true, MainControl::imgFallOn, "m22 fall", 4},
      {true, MainControl::imgSeasonCessnaOn, "m28", 0},  {true, MainControl::imgTrashcanOn, "m27", 0},
  };
  const MainControl commands[] = {MainControl::imgInstAboutOn, MainControl::ImgInstCessnaOn,
                                  MainControl::imgSeasonAboutOn, MainControl::imgSeasonCessnaOn,
                                  MainControl::imgTrashcanOn};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    state.IsInstalled = c.installed;
    // Lights the command images of both screens first, so that ShowHotArea has to put out those
    // that do not belong to the area.
    for (MainControl lit : commands) view.SetVisible(lit, true);
    view.SetVisible(MainControl::imgNoSpace, true);
    ShowHotArea(state, view, c.area);
    EXPECT_EQ(view.LastCaption(), c.caption);
    // For a season or imgNoSpace no entry of commands matches, so the five images must all be
    // dark.
    for (MainControl lit : commands) EXPECT_EQ(Shown(lit), lit == c.area) << static_cast<int>(lit);
    if (c.season != 0) {
      EXPECT_TRUE(Shown(c.area));
      EXPECT_EQ(state.SelectedSeason, c.season);
    }
  }
}

// Each row of the hover's tables does its steps in the table's order: the
// credits name their command before they light up, the other commands
// after, a season through ShowSeason; open background hides in its own
// order.
TEST_F(Hover, EachRowDoesItsStepsInItsOrder) {
  const struct {
    bool installed;
    int x, y;
    std::vector<std::string> calls;
  } rows[] = {
      {false, 100, 200, {"Show ImgInstCessnaOn", "SetCaption m30"}},
      {false, 150, 20, {"SetCaption m29", "Show imgInstAboutOn"}},
      {false, 20, 400, {"Hide imgInstAboutOn", "Hide ImgInstCessnaOn", "SetCaption m6"}},
      {true, 240, 100,
       {"Show imgWinterOn", "Hide imgSpringOn", "Hide imgSummerOn", "Hide imgFallOn", "SetSeasonLabel winter",
        "Show lblSeason", "SetCaption m22 winter"}},
      {true, 340, 400, {"Show imgTrashcanOn", "SetCaption m27"}},
      {true, 80, 150, {"Show imgSeasonCessnaOn", "SetCaption m28"}},
      {true, 180, 20, {"SetCaption m29", "Show imgSeasonAboutOn"}},
      {true, 200, 300,
       {"Hide imgSeasonAboutOn", "Hide imgTrashcanOn", "Hide imgSeasonCessnaOn", "SetCaption m6"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
    state.IsInstalled = row.installed;
    view.calls.clear();
    view.visible = {};
    OnBackgroundMouseMove(state, view, static_cast<float>(row.x), static_cast<float>(row.y));
    EXPECT_EQ(view.calls, row.calls);
  }
}

TEST_F(Hover, TheAreaShownIsTheOneGivenBack) {
  EXPECT_EQ(OnBackgroundMouseMove(state, view, 100, 200), MainControl::ImgInstCessnaOn);
  EXPECT_EQ(OnBackgroundMouseMove(state, view, 20, 400), std::nullopt);
  state.IsInstalled = true;
  EXPECT_EQ(OnBackgroundMouseMove(state, view, 250, 100), MainControl::imgWinterOn);
}

// The keyboard looks at the seasons without switching them: leaving them
// for another area shows the season in force again, while a season stays
// as shown and the pointer's rules stay as they are.
TEST_F(Hover, TheKeyboardLeavingTheSeasonsShowsTheSeasonInForceAgain) {
  state.IsInstalled = true;
  state.RecordedSeason = 1;
  ShowFocusedArea(state, view, MainControl::imgSpringOn);
  EXPECT_EQ(state.SelectedSeason, 2);
  EXPECT_EQ(view.LastCaption(), "m22 spring");
  ShowFocusedArea(state, view, MainControl::imgSeasonCessnaOn);
  EXPECT_EQ(state.SelectedSeason, 1);
  EXPECT_TRUE(Shown(MainControl::imgWinterOn));
  EXPECT_FALSE(Shown(MainControl::imgSpringOn));
  EXPECT_EQ(view.seasonLabel, "winter");
  EXPECT_TRUE(Shown(MainControl::imgSeasonCessnaOn));
  EXPECT_EQ(view.LastCaption(), "m28");

  ShowHotArea(state, view, MainControl::imgFallOn);
  ShowHotArea(state, view, MainControl::imgTrashcanOn);
  EXPECT_EQ(state.SelectedSeason, 4) << "as the pointer shows it, the season stays";

  state.RecordedSeason = 0;
  ShowFocusedArea(state, view, MainControl::imgSeasonAboutOn);
  EXPECT_EQ(state.SelectedSeason, 4) << "with no season in force, none to go back to";
}

}  // namespace
}  // namespace mirel

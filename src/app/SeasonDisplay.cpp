/*
 * Turns a season number into its image, its name and the main window's caption; LoadSeasonNames
 * has to run before ShowSeason, which reads the names it stored.
 */
#include "app/SeasonDisplay.h"

namespace mirel {
namespace {

// The label fills slot 0 so that seasons 1 to 4 index the table directly.
constexpr MainControl kSeasonImages[5] = {MainControl::lblSeason, MainControl::imgWinterOn,
                                          MainControl::imgSpringOn, MainControl::imgSummerOn,
                                          MainControl::imgFallOn};

}  // namespace

MainControl SeasonImage(int16_t season) { return kSeasonImages[season]; }

void LoadSeasonNames(SharedState& state) {
  // The messages start at season 2, so season 1 takes the last, 10.
  state.SeasonNames[2] = state.Lang.Message(7);
  state.SeasonNames[3] = state.Lang.Message(8);
  state.SeasonNames[4] = state.Lang.Message(9);
  state.SeasonNames[1] = state.Lang.Message(10);
}

void ShowSeason(SharedState& state, MainView& view, int16_t season) {
  for (int s = 1; s <= 4; ++s) view.SetVisible(kSeasonImages[s], s == season);
  state.SeasonText = state.SeasonNames[static_cast<size_t>(season)];
  state.SelectedSeason = season;
  view.SetSeasonLabel(state.SeasonText);
  view.SetVisible(MainControl::lblSeason, true);
  view.SetCaption(state.Lang.Message(22) + " " + state.SeasonText);
}

}  // namespace mirel

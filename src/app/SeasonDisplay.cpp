/*
 * Maps a season number to its image and stored name and switches the display to that season;
 * ShowSeason reads the names LoadSeasonNames stored, so that must run first.
 */
#include "app/SeasonDisplay.h"

#include "i18n/MessageNumbers.h"

namespace mirel {
namespace {

// Indexed by the season number itself, so callers must keep to 1 to 4; slot 0 only fills the
// place.
constexpr MainControl kSeasonImages[5] = {MainControl::lblSeason, MainControl::imgWinterOn,
                                          MainControl::imgSpringOn, MainControl::imgSummerOn,
                                          MainControl::imgFallOn};

}  // namespace

MainControl SeasonImage(int16_t season) { return kSeasonImages[season]; }

void LoadSeasonNames(SharedState& state) {
  state.SeasonNames[2] = state.Lang.Message(msg::SpringName);
  state.SeasonNames[3] = state.Lang.Message(msg::SummerName);
  state.SeasonNames[4] = state.Lang.Message(msg::FallName);
  state.SeasonNames[1] = state.Lang.Message(msg::WinterName);
}

void ShowSeason(SharedState& state, MainView& view, int16_t season) {
  // Season 3 shows imgSummerOn and hides the other three.
  for (int s = 1; s <= 4; ++s) view.SetVisible(kSeasonImages[s], s == season);
  state.SeasonText = state.SeasonNames[static_cast<size_t>(season)];
  state.SelectedSeason = season;
  view.SetSeasonLabel(state.SeasonText);
  view.SetVisible(MainControl::lblSeason, true);
  view.SetCaption(state.Lang.Message(msg::SeasonCaption) + " " + state.SeasonText);
}

}  // namespace mirel

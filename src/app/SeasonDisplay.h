#pragma once
#include <cstdint>

#include "commands/MainView.h"
#include "commands/SharedState.h"

namespace mirel {

// The image of season 1..4 (imgWinterOn, imgSpringOn, imgSummerOn,
// imgFallOn).
MainControl SeasonImage(int16_t season);

// SeasonNames from the messages of the current language.
void LoadSeasonNames(SharedState& state);

// Shows season 1..4 on the season screen: its image, its name in the
// label and in the caption.
void ShowSeason(SharedState& state, MainView& view, int16_t season);

}  // namespace mirel

#pragma once
// Where the eleven controls lie inside picSfondo, in pixels of the design
// screen (15 twips per pixel), and in which z-order: later rows lie over
// earlier ones.
#include "commands/MainView.h"

namespace mirel {

struct ControlPlace {
  MainControl control;
  int left;
  int top;
  int width;
  int height;
};

constexpr ControlPlace kMainLayout[kMainControlCount] = {
    {MainControl::ImgInstCessnaOn, 52, 160, 256, 76},
    {MainControl::imgWinterOn, 216, 51, 48, 90},
    {MainControl::imgSummerOn, 277, 51, 48, 90},
    {MainControl::imgFallOn, 310, 51, 48, 90},
    {MainControl::imgTrashcanOn, 319, 379, 42, 55},
    {MainControl::lblSeason, 216, 145, 113, 24},
    {MainControl::imgInstAboutOn, 130, 0, 99, 46},
    {MainControl::imgSeasonAboutOn, 129, 0, 103, 51},
    {MainControl::imgNoSpace, 134, 58, 96, 104},
    {MainControl::imgSpringOn, 247, 51, 48, 90},
    {MainControl::imgSeasonCessnaOn, 7, 109, 169, 86},
};

inline const ControlPlace& PlaceOf(MainControl control) {
  for (const ControlPlace& place : kMainLayout) {
    if (place.control == control) return place;
  }
  return kMainLayout[0];
}

}  // namespace mirel

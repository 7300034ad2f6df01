#include "app/FrmMain.h"

#include "app/MainLayout.h"
#include "app/ResourceIds.h"
#include "platform/Process.h"
#include "platform/Win32Error.h"
#include "ui/Screen.h"

namespace mirel {
namespace {

int BitmapOf(MainControl control) {
  switch (control) {
    case MainControl::ImgInstCessnaOn: return IDB_INSTCESSNA;
    case MainControl::imgWinterOn: return IDB_WINTER;
    case MainControl::imgSummerOn: return IDB_SUMMER;
    case MainControl::imgFallOn: return IDB_FALL;
    case MainControl::imgTrashcanOn: return IDB_TRASHCAN;
    case MainControl::imgInstAboutOn: return IDB_INSTABOUT;
    case MainControl::imgSeasonAboutOn: return IDB_SEASONABOUT;
    case MainControl::imgNoSpace: return IDB_NOSPACE;
    case MainControl::imgSpringOn: return IDB_SPRING;
    case MainControl::imgSeasonCessnaOn: return IDB_SEASONCESSNA;
    case MainControl::lblSeason: break;
  }
  return 0;
}

// Arial 10.5 point bold as the design screen of 96 pixels per inch draws
// it: 14 pixels, at every DPI. The label lies on the background picture,
// which stays at its own pixels on any screen; a font that grew with the
// DPI would run past the plate drawn for it and out of the picture.
constexpr int kSeasonFontPixels = 14;

UniqueFont SeasonFont() {
  UniqueFont font(CreateFontA(-kSeasonFontPixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
  if (!font) ThrowLastError("making the season label's font");
  return font;
}

// The platform places a control at its design twips over the screen's
// current twips per pixel; only ScaleControlPosition brings it back.
float PlacedX(int designPixels) {
  return static_cast<float>(designPixels) * ui::kDesignTwipsPerPixel / ui::TwipsPerPixelX();
}
float PlacedY(int designPixels) {
  return static_cast<float>(designPixels) * ui::kDesignTwipsPerPixel / ui::TwipsPerPixelY();
}

}  // namespace

FrmMain::FrmMain()
    : lblSeason_(PlaceOf(MainControl::lblSeason).width, PlaceOf(MainControl::lblSeason).height,
                 SeasonFont(), RGB(255, 255, 255)) {
  CreateForm("MirelMain", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0,
             "Scenario CORVANE launcher program", 5535, 6810, nullptr);
  picSfondo_.Create(Handle(), 30, 15, 5475, 6750, true);
  for (const ControlPlace& place : kMainLayout) {
    ui::LightControl& control = Control(place.control);
    if (place.control != MainControl::lblSeason) {
      images_[static_cast<int>(place.control)].SetBitmap(ui::LoadBitmapResource(BitmapOf(place.control)));
    }
    control.SetPosition(PlacedX(place.left), PlacedY(place.top));
    control.SetVisible(false);
    picSfondo_.AddControl(control);
  }
}

ui::LightControl& FrmMain::Control(MainControl control) {
  if (control == MainControl::lblSeason) return lblSeason_;
  return images_[static_cast<int>(control)];
}

void FrmMain::OnClose() {
  if (progress_.Busy()) {
    progress_.AskToStop();
    return;
  }
  EndProcess(0);
}

LRESULT FrmMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = 0;
  if (accessible_.Handle(Handle(), message, wParam, lParam, answer)) return answer;
  return Form::HandleMessage(message, wParam, lParam);
}

}  // namespace mirel

// Shows the main window as start-up lays it out (centred, its eleven
// controls scaled for the screen, fitted to its picture and centred on
// that size), with one named control made visible
// over the background given, for a test to photograph.
// Usage: layout_harness.exe BACKGROUND.bmp CONTROL [LABELTEXT]
#include <windows.h>

#include <string>

#include "app/FrmMain.h"
#include "app/MainLayout.h"
#include "app/MainWindowView.h"

namespace {

const char* const kNames[mirel::kMainControlCount] = {
    "ImgInstCessnaOn", "imgWinterOn", "imgSummerOn",      "imgFallOn",
    "imgTrashcanOn",   "lblSeason",   "imgInstAboutOn",   "imgSeasonAboutOn",
    "imgNoSpace",      "imgSpringOn", "imgSeasonCessnaOn"};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  mirel::FrmMain frmMain;
  mirel::MainWindowView view(frmMain);
  view.SetCaption("layout harness");
  view.CentreFormOnScreen();
  for (const mirel::ControlPlace& place : mirel::kMainLayout) view.ScaleControlPosition(place.control);
  view.LoadBackground(argv[1]);
  view.FitFormToPicture();
  view.CentreFormOnScreen();
  for (int i = 0; i < mirel::kMainControlCount; ++i) {
    if (std::string(argv[2]) == kNames[i]) view.SetVisible(static_cast<mirel::MainControl>(i), true);
  }
  if (argc > 3) view.SetSeasonLabel(argv[3]);
  frmMain.Show();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

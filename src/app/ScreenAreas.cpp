#include "app/ScreenAreas.h"

#include "i18n/MessageNumbers.h"

namespace mirel {

// Install comes first for the keyboard, as the screen's purpose; the
// warning, while shown, stands between it and the credits, since it is
// what keeps the install from running.
const ScreenTable& InstallScreenTable() {
  static const ScreenTable table{
      {
          {MainControl::ImgInstCessnaOn, HoverRule::ImageThenCaption, msg::InstallHover, AreaCommand::Install, 1, 0,
           msg::InstallDescription},
          {MainControl::imgInstAboutOn, HoverRule::CaptionThenImage, msg::CreditsHover, AreaCommand::ShowCredits, 3,
           0, 0},
          {MainControl::imgNoSpace, HoverRule::OwnHandler, msg::NoSpaceCaption, AreaCommand::ChooseInstallFolder, 2,
           0, 0},
      },
      {MainControl::imgInstAboutOn, MainControl::ImgInstCessnaOn},
  };
  return table;
}

// The seasons are one stop, as a group of options is: Tab reaches them
// once and the arrow keys move among them. Then what the screen is for
// beyond them, the simulator's start, then the uninstall, then the
// credits.
const ScreenTable& SeasonScreenTable() {
  static const ScreenTable table{
      {
          {MainControl::imgWinterOn, HoverRule::ShowSeason, msg::SeasonCaption, AreaCommand::SwitchSeason, 1, 1,
           msg::SeasonDescription},
          {MainControl::imgSpringOn, HoverRule::ShowSeason, msg::SeasonCaption, AreaCommand::SwitchSeason, 1, 2,
           msg::SeasonDescription},
          {MainControl::imgSummerOn, HoverRule::ShowSeason, msg::SeasonCaption, AreaCommand::SwitchSeason, 1, 3,
           msg::SeasonDescription},
          {MainControl::imgFallOn, HoverRule::ShowSeason, msg::SeasonCaption, AreaCommand::SwitchSeason, 1, 4,
           msg::SeasonDescription},
          {MainControl::imgTrashcanOn, HoverRule::ImageThenCaption, msg::Uninstall, AreaCommand::Uninstall, 3, 0,
           msg::UninstallDescription},
          {MainControl::imgSeasonCessnaOn, HoverRule::ImageThenCaption, msg::Launch, AreaCommand::LaunchSimulator, 2,
           0, msg::LaunchDescription},
          {MainControl::imgSeasonAboutOn, HoverRule::CaptionThenImage, msg::CreditsHover, AreaCommand::ShowCredits, 4,
           0, 0},
      },
      {MainControl::imgSeasonAboutOn, MainControl::imgTrashcanOn, MainControl::imgSeasonCessnaOn},
  };
  return table;
}

const ScreenTable& ScreenTableOf(bool installed) { return installed ? SeasonScreenTable() : InstallScreenTable(); }

const ScreenArea* FindArea(const ScreenTable& screen, MainControl image) {
  for (const ScreenArea& area : screen.areas) {
    if (area.image == image) return &area;
  }
  return nullptr;
}

}  // namespace mirel

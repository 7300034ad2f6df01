#include "commands/SeasonCommand.h"

#include "commands/CopyFileList.h"
#include "common/MessageStyle.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "seasons/Seasons.h"
#include "settings/RegistryLayout.h"

namespace mirel {
namespace {

bool IsSeason(int16_t s) { return s >= 1 && s <= 4; }

}  // namespace

void InstallSeasonFiles(SharedState& state, MainView& view, const std::string& d, int16_t s) {
  view.SetPointer(PointerShape::Hourglass);
  std::string lastName;
  if (IsSeason(s)) {
    const FileList& list = state.Files.ByIndex(s);
    CopyFileList(state, view, list, state.SourceDir + SeasonSourceFolder(s), d + "\\TEXTURE\\");
    if (!list.empty()) lastName = list.back();
  }
  view.SetPointer(PointerShape::Default);
  // Whatever the last percentage was: a season switch counts against the
  // whole install's total.
  view.SetCaption(state.Lang.Message(31) + " " + lastName + " 100%");
}

void InstallASeason(SharedState& state, MainView& view) {
  const std::string title = state.Lang.Message(24);
  int answer = view.ShowMessage(state.Lang.Message(25) + " " + state.SeasonText + " ?", BoxStyle::YesNo, title);
  if (answer != Answer::Yes) return;

  state.Files.FilesCopied = 0;
  InstallSeasonFiles(state, view, state.InstallDir, state.SelectedSeason);
  // As everywhere, the result of a registry write is not looked at.
  RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason,
                 std::to_string(state.SelectedSeason));
  state.RecordedSeason = state.SelectedSeason;
  view.ShowMessage(state.Lang.Message(26), BoxStyle::Ok, title);
}

}  // namespace mirel

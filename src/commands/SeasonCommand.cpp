#include "commands/SeasonCommand.h"

#include "commands/TakenBack.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "i18n/MessageNumbers.h"
#include "platform/Clock.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "seasons/Seasons.h"
#include "settings/RegistryLayout.h"

namespace mirel {
namespace {

bool IsSeason(int16_t s) { return s >= 1 && s <= 4; }

std::string SeasonSource(const SharedState& state, int16_t s) {
  return JoinPath(state.SourceDir, SeasonSourceFolder(s));
}

// The add-on's folder or its SCENERY folder when either is gone, else
// empty. Without them the add-on is not there to be given textures; a
// missing TEXTURE folder is only made again.
std::string MissingAddOnFolder(const std::string& installDir) {
  for (const std::string& folder : {installDir, JoinPath(installDir, "SCENERY")}) {
    if (!ListingFinds(folder, ListKind::WithFolders)) return folder;
  }
  return std::string();
}

std::string MissingFolderText(const std::string& folder) {
  return "The folder " + folder +
         " of Scenery Mirel is missing, so no textures can be switched. Please install Scenery Mirel again.";
}

}  // namespace

void InstallSeasonFiles(SharedState& state, FileTransaction& transaction, CopyProgress& progress,
                        const std::string& d, int16_t s, Placing placing) {
  std::string lastName;
  if (IsSeason(s)) {
    const FileList& list = state.Files.ByIndex(s);
    CopyFileList(state, list, SeasonSource(state, s), JoinPath(d, "TEXTURE"), transaction, progress,
                 Replaced::Discarded, placing);
    if (!list.empty()) lastName = list.back();
  }
  // Whatever the last percentage was: a season switch counts against the
  // whole install's total.
  progress.SetCaption(state.Lang.Message(msg::Copying) + " " + lastName + " 100%");
}

void InstallASeason(SharedState& state, MainView& view) {
  const std::string title = state.Lang.Message(24);
  const std::string missing = MissingAddOnFolder(state.InstallDir);
  if (!missing.empty()) {
    view.ShowMessage(MissingFolderText(missing), BoxStyle::Critical | BoxStyle::Ok, title);
    return;
  }
  int answer = view.ShowMessage(state.Lang.Message(25) + " " + state.SeasonText + " ?", BoxStyle::YesNo, title);
  if (answer != Answer::Yes) return;

  state.Files.FilesCopied = 0;
  const int16_t s = state.SelectedSeason;
  // The textures of two seasons never stay mixed, and the recorded season
  // is always the one whose textures are in place: every file is staged,
  // then all go in, then the season is recorded, or none of it.
  FileTransaction transaction(JournalPath(state));
  try {
    view.RunWithProgress(ProgressTextsFor(state.Lang, StoppableWork::SeasonSwitch), [&](ProgressSink& sink) {
      CopyProgress progress(sink, IsSeason(s) ? BytesToCopy(state.Files.ByIndex(s), SeasonSource(state, s)) : 0);
      const std::string textures = JoinPath(state.InstallDir, "TEXTURE");
      AtStep("making the folder " + textures, [&] { transaction.MakeFolder(textures); });
      AtStep("copying the season's textures",
             [&] { InstallSeasonFiles(state, transaction, progress, state.InstallDir, s); });
    });
    AtStep("putting the copied textures in place", [&] { transaction.Commit(); });
    transaction.SaveRegistryKey(registry::kProductKey);
    if (!RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, std::to_string(s))) {
      throw Failure(ErrorCode::PermissionDenied, std::string("recording the season in the registry: HKEY_LOCAL_MACHINE\\") +
                                                     registry::kProductKey + "\\" + registry::kSeason);
    }
    transaction.Finish();
  } catch (const CopyCancelled&) {
    transaction.RollBack();
    ReportStopped(state.Lang, view, StoppableWork::SeasonSwitch);
    return;
  } catch (const Failure& failure) {
    TakeBackAndThrow(transaction, failure, "season switch");
  }
  state.RecordedSeason = s;
  view.ShowMessage(state.Lang.Message(26), BoxStyle::Ok, title);
}

}  // namespace mirel

#include "commands/SeasonCommand.h"

#include "commands/RunRecovery.h"
#include "commands/TakenBack.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "common/Paths.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/PreCheck.h"
#include "install/RecordPaths.h"
#include "platform/Clock.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "seasons/Seasons.h"
#include "settings/RegistryLayout.h"

namespace mirel {
namespace {

bool IsSeason(int16_t s) { return s >= 1 && s <= 4; }

constexpr unsigned kRefusal = BoxStyle::Critical | BoxStyle::Ok;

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

// Before anything changes: a texture held by the simulator, or a link
// where a texture goes, stops the switch here rather than half-way.
bool NothingInTheWay(SharedState& state, MainView& view, const std::string& title, int16_t s) {
  const Languages& lang = state.Lang;
  const RecordRoots roots{state.SimDir, state.InstallDir, state.ProgramPlace};
  if (!AreRecordRoots(roots)) {
    view.ShowMessage(FillIn(lang.Message(msg::NotOnADrive), {state.InstallDir}), kRefusal, title);
    return false;
  }
  std::vector<PlannedFile> files;
  if (IsSeason(s)) {
    for (const std::string& name : state.Files.ByIndex(s)) {
      files.push_back({JoinPath(JoinPath(state.InstallDir, "TEXTURE"), name), true});
    }
  }
  for (;;) {
    HeldFolders folders(roots);
    const Trouble trouble = FindTrouble(folders, files);
    switch (trouble.kind) {
      case Trouble::Kind::None:
        return true;
      case Trouble::Kind::InUse:
      case Trouble::Kind::Denied: {
        const int text = trouble.kind == Trouble::Kind::InUse ? msg::FileInUse : msg::FileLocked;
        if (view.ShowMessage(FillIn(lang.Message(text), {trouble.path}), BoxStyle::RetryCancel | BoxStyle::Exclamation,
                             title) == Answer::Retry) {
          continue;
        }
        return false;
      }
      case Trouble::Kind::Link:
        view.ShowMessage(FillIn(lang.Message(msg::NoLinks), {trouble.path}), kRefusal, title);
        return false;
      case Trouble::Kind::NameTooLong:
        view.ShowMessage(FillIn(lang.Message(msg::KeptNameTooLong), {trouble.path}), kRefusal, title);
        return false;
    }
  }
}

}  // namespace

void InstallSeasonFiles(SharedState& state, FileTransaction& transaction, CopyProgress& progress,
                        const std::string& d, int16_t s, Placing placing) {
  std::string lastName;
  if (IsSeason(s)) {
    const FileList& list = state.Files.ByIndex(s);
    CopyFileList(state, list, SeasonSource(state, s), JoinPath(d, "TEXTURE"), transaction, progress,
                 Replaced::ByRecord, placing);
    if (!list.empty()) lastName = list.back();
  }
  // Whatever the last percentage was: a season switch counts against the
  // whole install's total.
  progress.SetCaption(state.Lang.Message(msg::Copying) + " " + lastName + " 100%");
}

void InstallASeason(SharedState& state, MainView& view) {
  const std::string title = state.Lang.Message(msg::SeasonTitle);
  const std::string missing = MissingAddOnFolder(state.InstallDir);
  if (!missing.empty()) {
    view.ShowMessage(FillIn(state.Lang.Message(msg::MissingAddOnFolder), {missing}), kRefusal, title);
    return;
  }
  int answer = view.ShowMessage(state.Lang.Message(msg::SeasonQuestion) + " " + state.SeasonText + " ?",
                                BoxStyle::YesNo, title);
  if (answer != Answer::Yes) return;
  const int16_t s = state.SelectedSeason;
  if (!RecoverBeforeRun(state, view, RunKind::Season) || !NothingInTheWay(state, view, title, s)) return;

  state.Files.FilesCopied = 0;
  // The textures of two seasons never stay mixed, and the recorded season
  // is always the one whose textures are in place: every file is staged,
  // then all go in, then the season is recorded, or none of it.
  // The season screen is shown only for a recorded installation: one
  // without a record of its files was made by an earlier release.
  const InstalledRecord installed = ReadInstalledRecord(state.ProgramPlace);
  const RunStart start{state.ProgramPlace, "season", {state.SimDir, state.InstallDir, std::string()},
                       state.Lang.CurrentLanguage, installed.Empty()};
  FileTransaction transaction(start, installed);
  try {
    view.RunWithProgress(ProgressTextsFor(state.Lang, Run::Season), [&](ProgressSink& sink) {
      CopyProgress progress(sink, IsSeason(s) ? BytesToCopy(state.Files.ByIndex(s), SeasonSource(state, s)) : 0);
      const std::string textures = JoinPath(state.InstallDir, "TEXTURE");
      AtStep("making the folder " + textures, [&] { transaction.MakeFolder(textures); });
      AtStep("copying the season's textures",
             [&] { InstallSeasonFiles(state, transaction, progress, state.InstallDir, s, Placing::AtCommit); });
    });
    AtStep("putting the copied textures in place", [&] { transaction.Commit(); });
    transaction.SaveRegistryKey(registry::kProductKey);
    if (!RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, std::to_string(s))) {
      throw Failure(ErrorCode::PermissionDenied, std::string("recording the season in the registry: HKEY_LOCAL_MACHINE\\") +
                                                     registry::kProductKey + "\\" + registry::kSeason);
    }
    RunStepDone("registry value", registry::kSeason);
    InstalledRecord after;
    transaction.Finish(after);
  } catch (const CopyCancelled&) {
    TakeBackAfterCancel(state, view, transaction, Run::Season);
    return;
  } catch (const Failure& failure) {
    TakeBackAndThrow(state, transaction, failure, Run::Season);
  }
  state.RecordedSeason = s;
  view.ShowMessage(state.Lang.Message(msg::SeasonSwitched), BoxStyle::Ok, title);
}

}  // namespace mirel

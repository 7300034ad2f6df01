/*
 * Takes back what an unfinished run left behind and tells the user in at most one box. Both entry
 * points go through Recover, which first lets TakeBackUnfinishedRun do the work, then picks a
 * language and has TextOf put the outcome into words; an empty text means no box. RecoverBeforeRun
 * hands the result on, while RecoverAtStartUp drops it.
 */
#include "commands/RunRecovery.h"

#include "commands/TakenBack.h"
#include "common/MessageStyle.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/FileTransaction.h"

namespace mirel {
namespace {

constexpr const char* kProductTitle = "Scenery Mirel";

std::string TextOf(const Languages& lang, const Recovery& recovery) {
  using What = Recovery::What;
  std::string text;
  switch (recovery.what) {
    case What::Nothing:
      return std::string();
    case What::TakenBack:
      // With files in use the sentence is left out, so the text is what LeftLines gives, without a
      // leading line break.
      if (recovery.report.inUse.empty()) {
        text = lang.Message(recovery.run == "season" ? msg::StoppedSeasonTakenBack : msg::StoppedInstallTakenBack);
      }
      break;
    case What::Finished:
      text = lang.Message(msg::StoppedRunFinished);
      break;
    case What::UninstallStopped:
      text = lang.Message(msg::StoppedUninstall);
      break;
    case What::Damaged:
      // Returns at once, as Stuck does, so no LeftLines are added.
      return recovery.setAsideAt.empty() ? lang.Message(msg::DamagedJournalDropped)
                                         : FillIn(lang.Message(msg::DamagedJournal), {recovery.setAsideAt});
    case What::Stuck:
      return FillIn(lang.Message(msg::StuckJournal), {recovery.setAsideAt});
  }
  const std::string left = LeftLines(lang, recovery.report);
  if (!left.empty()) text += (text.empty() ? "" : "\r\n") + left;
  return text;
}

// The box speaks the language of the run it tells of, when its file was
// read; the choice of this run is not made yet at start-up.
bool Recover(SharedState& state, MessagePort& port, bool atStartUp, RunKind run) {
  Recovery recovery = TakeBackUnfinishedRun(state.ProgramPlace);
  // Must come before TextOf and Clear, which both go by the outcome set here.
  if (run == RunKind::Uninstall && recovery.what == Recovery::What::UninstallStopped) {
    recovery.what = Recovery::What::Nothing;
  }
  // A copy, so that the run's language holds for this box and state.Lang keeps its own.
  Languages lang = state.Lang;
  // The range is tested before the value serves as an index: -1 stops here and the current
  // language stays.
  if (atStartUp && recovery.language >= 0 && recovery.language < kLanguageCount &&
      lang.LanguagePresent[static_cast<size_t>(recovery.language)]) {
    lang.CurrentLanguage = static_cast<int16_t>(recovery.language);
  }
  const std::string text = TextOf(lang, recovery);
  if (!text.empty()) {
    const bool left = !recovery.Clear();
    port.ShowMessage(text, (left ? BoxStyle::Exclamation : BoxStyle::Information) | BoxStyle::Ok, kProductTitle);
  }
  return recovery.Clear();
}

}  // namespace

void RecoverAtStartUp(SharedState& state, MessagePort& port, RunKind run) { Recover(state, port, true, run); }

bool RecoverBeforeRun(SharedState& state, MessagePort& port, RunKind run) {
  return Recover(state, port, false, run);
}

}  // namespace mirel

/*
 * Undoes a file transaction after a failure or a cancel and puts into words what became of the
 * files. Both ways roll back first, since the report of the rollback decides the text, and
 * LeftLines turns that report into lines. After a failure the text travels in the detail of a new
 * Failure with the old code; after a cancel it is shown in a box here.
 */
#include "commands/TakenBack.h"

#include "common/MessageStyle.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"

namespace mirel {

Failure WithDetail(const Failure& failure, const std::string& detail) {
  if (!FailureText(failure.Code()).empty()) return Failure(failure.Code(), detail);
  // A system error described in the system's own words keeps them.
  const std::string what = failure.what();
  const std::string& old = failure.Detail();
  // The text of what() is taken to end with two separator characters and the old detail: a detail
  // of 10 characters cuts the last 12. Without a detail there is no such tail, and the cut would
  // eat into the description.
  const std::string description = old.empty() ? what : what.substr(0, what.size() - old.size() - 2);
  return Failure(failure.Code(), description, detail);
}

std::string LeftLines(const Languages& lang, const TakeBackReport& report) {
  std::string lines;
  // The break goes before each line but the first, so a report with nothing in it gives empty
  // text, which both callers test for.
  auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\r\n") + line; };
  for (const std::string& path : report.changed) add(FillIn(lang.Message(msg::LeftChanged), {path}));
  for (const std::string& path : report.keptAside) add(FillIn(lang.Message(msg::LeftKeptAside), {path}));
  for (const std::string& path : report.refused) add(FillIn(lang.Message(msg::RecordRefused), {path}));
  for (const std::string& path : report.holdsOthers) add(FillIn(lang.Message(msg::UninstallKeptHolds), {path}));
  if (!report.inUse.empty()) {
    add(lang.Message(msg::NotAllTakenBack));
    for (const std::string& path : report.inUse) add(path);
    add(lang.Message(msg::CloseAndRestart));
  }
  return lines;
}

void TakeBackAndThrow(const SharedState& state, FileTransaction& transaction, const Failure& failure, Run run) {
  const Languages& lang = state.Lang;
  std::string after;
  try {
    const TakeBackReport report = transaction.RollBack();
    // Held files leave this empty because LeftLines then brings the NotAllTakenBack line itself.
    after = report.inUse.empty()
                ? lang.Message(run == Run::Install ? msg::InstallTakenBack : msg::SeasonTakenBack)
                : std::string();
    const std::string left = LeftLines(lang, report);
    if (!left.empty()) after += (after.empty() ? "" : "\r\n") + left;
  } catch (const Failure& undo) {
    after = lang.Message(msg::NotAllTakenBack) + "\r\n" + undo.Detail() + "\r\n" + lang.Message(msg::CloseAndRestart);
  }
  // Thrown outside the try, so the first failure keeps its code even when the rollback failed too;
  // that second failure adds only its detail.
  throw WithDetail(failure, failure.Detail() + ".\r\n" + after);
}

ProgressTexts ProgressTextsFor(const Languages& lang, Run run) {
  const bool install = run == Run::Install;
  // Matched by position: swapped texts would still compile.
  return {
      lang.Message(install ? msg::InstallProgressName : msg::SeasonProgressName),
      lang.Message(msg::ProgressCancel),
      lang.Message(install ? msg::StopInstallQuestion : msg::StopSeasonQuestion),
      lang.Message(install ? msg::InstallTitle : msg::SeasonTitle),
      lang.Message(msg::DoneOfTotal),
      lang.Message(msg::SecondsLeft),
      lang.Message(msg::OneMinuteLeft),
      lang.Message(msg::MinutesLeft),
  };
}

void TakeBackAfterCancel(const SharedState& state, MainView& view, FileTransaction& transaction, Run run) {
  const TakeBackReport report = transaction.RollBack();
  view.SetPointer(PointerShape::Default);
  const Languages& lang = state.Lang;
  view.SetCaption(lang.Message(msg::StandingCaption));
  const std::string title = lang.Message(run == Run::Install ? msg::InstallTitle : msg::SeasonTitle);
  const std::string left = LeftLines(lang, report);
  // Anything left replaces the plain "stopped" text instead of following it.
  if (left.empty()) {
    view.ShowMessage(lang.Message(run == Run::Install ? msg::InstallStopped : msg::SeasonStopped), BoxStyle::Ok,
                     title);
  } else {
    view.ShowMessage(left, BoxStyle::Exclamation | BoxStyle::Ok, title);
  }
}

}  // namespace mirel

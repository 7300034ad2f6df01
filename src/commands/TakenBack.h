#pragma once
// What the install and the season switch share around their transaction:
// a failure names the step it stopped at and says, in the user's language,
// what was taken back and what is left.
#include <string>
#include <utility>

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "common/Failure.h"
#include "install/FileTransaction.h"

namespace mirel {

enum class Run { Install, Season };

// The same failure (code and description) with another detail.
Failure WithDetail(const Failure& failure, const std::string& detail);

// Runs one step of a command; a failure leaves it with the step's name
// before its own detail ("copying the add-on's files: copying D:\...").
template <typename Work>
void AtStep(const std::string& step, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const Failure& failure) {
    throw WithDetail(failure, step + ": " + failure.Detail());
  }
}

// A line for each thing a take-back left and why, then what to do about
// the files another program holds; empty when everything was taken back.
std::string LeftLines(const Languages& lang, const TakeBackReport& report);

// Takes the transaction back after the failure and throws the failure
// again, saying what was taken back and what is left.
[[noreturn]] void TakeBackAndThrow(const SharedState& state, FileTransaction& transaction, const Failure& failure,
                                   Run run);

// The texts of the long work's panel, and of the box that tells that it was
// stopped.
ProgressTexts ProgressTextsFor(const Languages& lang, Run run);

// Takes the transaction back after Cancel and puts the screen's standing
// caption back: the box must not stand under a caption that still names a
// file being copied. Then says that the run was stopped and nothing
// changed, or what is left and why.
void TakeBackAfterCancel(const SharedState& state, MainView& view, FileTransaction& transaction, Run run);

}  // namespace mirel

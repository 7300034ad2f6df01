#pragma once
// What the install and the season switch share around their transaction:
// a failure names the step it stopped at, and says whether every change
// was taken back.
#include <string>
#include <utility>

#include "common/Failure.h"
#include "install/FileTransaction.h"

namespace mirel {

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

// Takes the transaction back after the failure and throws the failure
// again, saying so; a change that could not be taken back is named
// instead, and left to the next run's reading of the journal.
[[noreturn]] void TakeBackAndThrow(FileTransaction& transaction, const Failure& failure, const std::string& command);

}  // namespace mirel

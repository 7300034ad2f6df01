/*
 * Rewrites a failure's detail while keeping its code, and ends a failed command by rolling back
 * before rethrowing.
 */
#include "commands/TakenBack.h"

namespace mirel {

Failure WithDetail(const Failure& failure, const std::string& detail) {
  if (!FailureText(failure.Code()).empty()) return Failure(failure.Code(), detail);
  // A system error described in the system's own words keeps them.
  const std::string what = failure.what();
  const std::string& old = failure.Detail();
  // Cuts the old detail and the two characters before it: 30 characters with a detail of 10 keep
  // the first 18.
  const std::string description = old.empty() ? what : what.substr(0, what.size() - old.size() - 2);
  return Failure(failure.Code(), description, detail);
}

void TakeBackAndThrow(FileTransaction& transaction, const Failure& failure, const std::string& command) {
  std::string after = ". The " + command + " took back every change it had made.";
  // A rollback's own Failure is caught so that the original one still reaches the caller.
  try {
    transaction.RollBack();
  } catch (const Failure& undo) {
    after = ". The " + command + " could not take back every change (" + undo.Detail() +
            "); the next install or season switch will.";
  }
  throw WithDetail(failure, failure.Detail() + after);
}

}  // namespace mirel

/*
 * Runs a call and turns the Failure it raises into a plain value, whose code stays 0 when none was
 * raised.
 */
#include "FailureCode.h"

#include "common/Failure.h"

namespace mirel::testing {

RaisedFailure FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return {failure.Code(), failure.Detail(), failure.what()};
  }
  return {};
}

int FailureCodeOf(const std::function<void()>& call) { return FailureOf(call).code; }

}  // namespace mirel::testing

#pragma once
// What a call raised, for the tests that check a failure's code and text.
#include <functional>
#include <string>

namespace mirel::testing {

struct RaisedFailure {
  int code = 0;        // 0: the call raised no Failure
  std::string detail;  // what was being done
  std::string text;    // the whole text, as a box shows it
};

// Runs call and catches the mirel::Failure it raises; any other exception
// goes on to the test.
RaisedFailure FailureOf(const std::function<void()>& call);

// FailureOf(call).code.
int FailureCodeOf(const std::function<void()>& call);

}  // namespace mirel::testing

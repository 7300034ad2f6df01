#pragma once
#include <cstdint>
#include <string>

#include "common/MessagePort.h"

namespace mirel {

// What the disk error dialog's answer tells the handler that called it.
namespace DiskErrorResult {
constexpr int16_t Retry = 0;     // repeat the statement that failed
constexpr int16_t Resume = 1;    // go on with the next statement
constexpr int16_t GiveUp = 2;
constexpr int16_t Other = 3;     // the answer was none of the above
}  // namespace DiskErrorResult

// Explains a file failure in a modal box titled "Disk Error" and turns the
// user's answer into a DiskErrorResult. The failures the dialog knows get
// its own fixed texts; any other failure is described by failureText, or by
// its code's standard text when failureText is empty, so that the user
// never faces an empty box (see FailureBoxText).
int16_t ShowDiskError(MessagePort& port, int failureCode, const std::string& failureText = std::string());

}  // namespace mirel

/*
 * Turns a failure code into a fixed text and a set of buttons, shows them in one modal box and
 * translates the button pressed into a DiskErrorResult. A code without a fixed text borrows its
 * words from FailureBoxText.
 */
#include "common/DiskError.h"

#include <string>

#include "common/BoxText.h"
#include "common/Failure.h"
#include "common/MessageStyle.h"

namespace mirel {
namespace {

struct DiskErrorBox {
  const char* text;
  unsigned buttons;
};

DiskErrorBox BoxFor(int code) {
  switch (code) {
    case ErrorCode::DeviceUnavailable: return {"Device unavailable", BoxStyle::YesNo};
    case ErrorCode::DeviceIoError: return {"Insert disk in drive", BoxStyle::YesNo};
    case ErrorCode::DiskFull: return {"Disk full, continue?", BoxStyle::YesNoCancel};
    case ErrorCode::BadFileName:
    case ErrorCode::BadFileNameOrNumber: return {"Illegal file name", BoxStyle::Ok};
    case ErrorCode::PathFileAccessError: return {"Path/File access error", BoxStyle::Ok};
    case ErrorCode::PathNotFound: return {"Path doesn't exist", BoxStyle::Ok};
    case ErrorCode::InputPastEndOfFile: return {"Input past End of File", BoxStyle::Ok};
    // The empty text is a marker, not something to show: ShowDiskError tests its first character
    // and then falls back on failureText.
    default: return {"", BoxStyle::Ok};
  }
}

}  // namespace

int16_t ShowDiskError(MessagePort& port, int failureCode, const std::string& failureText) {
  DiskErrorBox box = BoxFor(failureCode);
  std::string text = *box.text ? std::string(box.text) : FailureBoxText(failureText, failureCode);
  // Icon and buttons occupy separate hex digits, so the sum keeps both: 0x30 + 0x04 gives 0x34.
  int answer = port.ShowMessage(text, BoxStyle::Exclamation + box.buttons, "Disk Error");
  switch (answer) {
    case Answer::Ok:
    case Answer::Retry: return DiskErrorResult::Retry;
    case Answer::Ignore: return DiskErrorResult::Resume;
    case Answer::Cancel:
    case Answer::Abort: return DiskErrorResult::GiveUp;
    default: return DiskErrorResult::Other;
  }
}

}  // namespace mirel

#pragma once
// Message box styles and answers by their Win32 numbers, so that the
// commands can compose boxes without including <windows.h>.

namespace mirel {

namespace BoxStyle {
constexpr unsigned Ok = 0x00;
constexpr unsigned OkCancel = 0x01;
constexpr unsigned AbortRetryIgnore = 0x02;
constexpr unsigned YesNoCancel = 0x03;
constexpr unsigned YesNo = 0x04;
constexpr unsigned RetryCancel = 0x05;
constexpr unsigned Critical = 0x10;
constexpr unsigned Question = 0x20;
constexpr unsigned Exclamation = 0x30;
constexpr unsigned Information = 0x40;
// The second button is the default: No, for a question whose Yes cannot
// be undone.
constexpr unsigned SecondIsDefault = 0x100;
}  // namespace BoxStyle

namespace Answer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace Answer

}  // namespace mirel

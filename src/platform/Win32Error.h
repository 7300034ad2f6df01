#pragma once
#include <string>

namespace mirel {

// The one place where Win32 error codes become the program's failure codes.
// An error outside the table becomes ErrorCode::SystemErrorBase plus its
// own number.
int FailureCodeFromWin32(unsigned long win32Error);

// The system's description of an error, with its number.
std::string SystemErrorText(unsigned long win32Error);

// Throws a Failure for a Win32 error; detail names what was being done.
[[noreturn]] void ThrowWin32Error(unsigned long win32Error, const std::string& detail);
[[noreturn]] void ThrowLastError(const std::string& detail);

}  // namespace mirel

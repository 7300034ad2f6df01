#pragma once
// The program's one failure type. Codes follow the classic BASIC runtime's
// numbering: the disk error dialog tells its failures apart by them, and
// users and support notes know a failure by its number ("error 75").
#include <stdexcept>
#include <string>

namespace mirel {

namespace ErrorCode {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int InternalError = 51;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIoError = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int BadFileName = 64;
constexpr int TooManyFiles = 67;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPicture = 481;
// A system error that no code above stands for is numbered from here, so
// that it never takes the fixed text of a failure it is not: 10000 plus the
// system's own error number.
constexpr int SystemErrorBase = 10000;
}  // namespace ErrorCode

// The standard text of a code; empty for a code the table does not know.
std::string FailureText(int code);

class Failure : public std::runtime_error {
 public:
  // detail says what was being done ("copying D:\SCENERY\a.bgl"); it is
  // shown after the code's standard text.
  explicit Failure(int code, const std::string& detail = std::string());
  // A failure with a description of its own, for a code the table has no
  // text for (a system error described in the system's words).
  Failure(int code, const std::string& description, const std::string& detail);

  int Code() const { return code_; }
  const std::string& Detail() const { return detail_; }

 private:
  int code_;
  std::string detail_;
};

// The code and the whole text of any exception, as a failure box shows
// them: a Failure as it is, running out of memory as "Out of memory", any
// other exception as an internal error with its own text.
struct FailureReport {
  int code;
  std::string text;
};
FailureReport ReportOf(const std::exception& exception);

}  // namespace mirel

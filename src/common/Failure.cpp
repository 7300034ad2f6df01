/*
 * Builds the text of every Failure from a code, a description and a detail, and reduces other
 * exceptions to the same pair of code and text. The table serves both paths, so a code reads the
 * same wherever it is reported.
 */
#include "common/Failure.h"

#include <new>

namespace mirel {
namespace {

struct CodeText {
  int code;
  const char* text;
};

constexpr CodeText kTexts[] = {
    {ErrorCode::InvalidCall, "Invalid procedure call or argument"},
    {ErrorCode::Overflow, "Overflow"},
    {ErrorCode::OutOfMemory, "Out of memory"},
    {ErrorCode::SubscriptOutOfRange, "Subscript out of range"},
    {ErrorCode::TypeMismatch, "Type mismatch"},
    {ErrorCode::InternalError, "Internal error"},
    {ErrorCode::BadFileNameOrNumber, "Bad file name or number"},
    {ErrorCode::FileNotFound, "File not found"},
    {ErrorCode::FileAlreadyOpen, "File already open"},
    {ErrorCode::DeviceIoError, "Device I/O error"},
    {ErrorCode::FileAlreadyExists, "File already exists"},
    {ErrorCode::DiskFull, "Disk full"},
    {ErrorCode::InputPastEndOfFile, "Input past end of file"},
    {ErrorCode::BadFileName, "Bad file name"},
    {ErrorCode::TooManyFiles, "Too many files"},
    {ErrorCode::DeviceUnavailable, "Device unavailable"},
    {ErrorCode::PermissionDenied, "Permission denied"},
    {ErrorCode::DiskNotReady, "Disk not ready"},
    {ErrorCode::PathFileAccessError, "Path/File access error"},
    {ErrorCode::PathNotFound, "Path not found"},
    {ErrorCode::InvalidPicture, "Invalid picture"},
};

// Failure(53, "a.bgl") becomes "File not found: a.bgl"; a code without a description, such as
// 10005, becomes "Error 10005", so the text is never empty.
std::string Compose(const std::string& description, int code, const std::string& detail) {
  std::string text = description.empty() ? "Error " + std::to_string(code) : description;
  if (!detail.empty()) text += ": " + detail;
  return text;
}

}  // namespace

std::string FailureText(int code) {
  for (const CodeText& entry : kTexts) {
    if (entry.code == code) return entry.text;
  }
  return std::string();
}

// The base class is constructed before code_ and detail_, so Compose must be given the parameters,
// not the members.
Failure::Failure(int code, const std::string& detail)
    : std::runtime_error(Compose(FailureText(code), code, detail)), code_(code), detail_(detail) {}

Failure::Failure(int code, const std::string& description, const std::string& detail)
    : std::runtime_error(Compose(description, code, detail)), code_(code), detail_(detail) {}

// The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so each test
// falls through to the next. The last line takes whatever is left, and its what() is the only clue
// to the cause.
FailureReport ReportOf(const std::exception& exception) {
  if (const auto* failure = dynamic_cast<const Failure*>(&exception)) {
    return {failure->Code(), failure->what()};
  }
  if (dynamic_cast<const std::bad_alloc*>(&exception)) {
    return {ErrorCode::OutOfMemory, FailureText(ErrorCode::OutOfMemory)};
  }
  return {ErrorCode::InternalError, FailureText(ErrorCode::InternalError) + ": " + exception.what()};
}

}  // namespace mirel

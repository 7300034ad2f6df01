#include "common/Failure.h"

namespace mirel {
namespace {

struct CodeText {
  int code;
  const char* text;
};

constexpr CodeText kTexts[] = {
    {ErrorCode::InvalidCall, "Invalid procedure call or argument"},
    {ErrorCode::Overflow, "Overflow"},
    {ErrorCode::SubscriptOutOfRange, "Subscript out of range"},
    {ErrorCode::TypeMismatch, "Type mismatch"},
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

std::string Compose(int code, const std::string& detail) {
  std::string text = FailureText(code);
  if (text.empty()) text = "Error " + std::to_string(code);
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

Failure::Failure(int code, const std::string& detail)
    : std::runtime_error(Compose(code, detail)), code_(code), detail_(detail) {}

}  // namespace mirel

#include <windows.h>

#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

TEST(FailureCodeFromWin32, MapsTheErrorsTheDialogExplains) {
  const struct {
    DWORD win32;
    int code;
  } cases[] = {
      {ERROR_PATH_NOT_FOUND, 76},  {ERROR_DISK_FULL, 61},       {ERROR_HANDLE_DISK_FULL, 61},
      {ERROR_NOT_READY, 71},       {ERROR_ACCESS_DENIED, 75},   {ERROR_SHARING_VIOLATION, 70},
      {ERROR_FILE_NOT_FOUND, 53},  {ERROR_INVALID_NAME, 64},    {ERROR_HANDLE_EOF, 62},
      {ERROR_INVALID_DRIVE, 68},   {ERROR_CRC, 57},             {ERROR_CALL_NOT_IMPLEMENTED, 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win32);
    EXPECT_EQ(FailureCodeFromWin32(c.win32), c.code);
  }
}

TEST(ThrowWin32Error, CarriesCodeAndDetail) {
  const testing::RaisedFailure failure = testing::FailureOf([&] { ThrowWin32Error(ERROR_PATH_NOT_FOUND, "changing to X:\\nowhere"); });
  EXPECT_EQ(failure.code, 76);
  EXPECT_EQ(failure.text, "Path not found: changing to X:\\nowhere");
}

}  // namespace
}  // namespace mirel

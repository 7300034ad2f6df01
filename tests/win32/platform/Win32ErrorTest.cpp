/*
 * Checks how Windows error numbers turn into the program's failure codes and texts. An error in
 * the table gets a fixed code, and others get ErrorCode::SystemErrorBase plus their own number.
 * ThrowWin32Error follows the same split for its wording, which testing::FailureOf hands back
 * together with the code.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

// Several errors may share a code, as both disk-full errors do with 61, so the code does not lead
// back to one Windows error.
TEST(FailureCodeFromWin32, MapsTheErrorsTheDialogExplains) {
  const struct {
    DWORD win32;
    int code;
  } cases[] = {
      {ERROR_PATH_NOT_FOUND, 76},  {ERROR_DISK_FULL, 61},       {ERROR_HANDLE_DISK_FULL, 61},
      {ERROR_NOT_READY, 71},       {ERROR_ACCESS_DENIED, 75},   {ERROR_SHARING_VIOLATION, 70},
      {ERROR_FILE_NOT_FOUND, 53},  {ERROR_INVALID_NAME, 64},    {ERROR_HANDLE_EOF, 62},
      {ERROR_INVALID_DRIVE, 68},   {ERROR_CRC, 57},             {ERROR_WRITE_PROTECT, 70},
      {ERROR_LOCK_VIOLATION, 70},  {ERROR_DIR_NOT_EMPTY, 75},   {ERROR_BAD_NETPATH, 68},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win32);
    EXPECT_EQ(FailureCodeFromWin32(c.win32), c.code);
  }
}

TEST(FailureCodeFromWin32, AnErrorOutsideTheTableKeepsItsOwnNumber) {
  // A bad program or a lost network is no device error: it must not get
  // the "Insert disk in drive" box.
  for (DWORD win32 : {DWORD{ERROR_BAD_EXE_FORMAT}, DWORD{ERROR_UNEXP_NET_ERR}, DWORD{ERROR_CALL_NOT_IMPLEMENTED}}) {
    SCOPED_TRACE(win32);
    EXPECT_EQ(FailureCodeFromWin32(win32), ErrorCode::SystemErrorBase + static_cast<int>(win32));
  }
}

TEST(ThrowWin32Error, AnErrorOutsideTheTableIsToldInTheSystemsWords) {
  const testing::RaisedFailure failure =
      testing::FailureOf([] { ThrowWin32Error(ERROR_BAD_EXE_FORMAT, "starting C:\\FS6\\fltsim95"); });
  EXPECT_EQ(failure.code, ErrorCode::SystemErrorBase + ERROR_BAD_EXE_FORMAT);
  char system[512] = "";
  // Asked for at run time because the wording depends on the system's language. Ignoring inserts
  // matters, as this message contains a %1 for which no argument is passed.
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_BAD_EXE_FORMAT, 0,
                 system, sizeof system, nullptr);
  std::string words(system);
  // Drops the closing period and line break, since the failure text goes on after the words.
  words = words.substr(0, words.find_first_of(".\r\n"));
  ASSERT_FALSE(words.empty());
  // With start position 0, rfind can match only at the very beginning.
  EXPECT_EQ(failure.text.rfind(words, 0), 0u) << failure.text;
  EXPECT_NE(failure.text.find("(system error 193): starting C:\\FS6\\fltsim95"), std::string::npos) << failure.text;
}

TEST(ThrowWin32Error, CarriesCodeAndDetail) {
  const testing::RaisedFailure failure =
      testing::FailureOf([&] { ThrowWin32Error(ERROR_PATH_NOT_FOUND, "changing to X:\\nowhere"); });
  EXPECT_EQ(failure.code, 76);
  EXPECT_EQ(failure.text, "Path not found: changing to X:\\nowhere");
}

}  // namespace
}  // namespace mirel

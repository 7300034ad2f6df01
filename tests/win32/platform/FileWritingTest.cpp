#include "platform/FileWriting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Failure.h"
#include "FailureCode.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// A close that lets the handle go, as the system does however the close
// ends, and reports what a network drive reports for a write it could not
// finish.
int closes = 0;
BOOL WINAPI FailingClose(HANDLE file) {
  ++closes;
  CloseHandle(file);
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

class FailedClose : public ::testing::Test {
 protected:
  void SetUp() override {
    closes = 0;
    CloseAfterWriting = FailingClose;
  }
  void TearDown() override { CloseAfterWriting = CloseHandle; }
  std::vector<std::string> Files(const std::string& below) const {
    return ListDirectory(folder / below + "\\", ListKind::PlainFiles);
  }

  TempFolder folder;
};

// Every way the program writes a file of its own: a close that fails is a
// failure that names the file, and the file written goes again; what was
// there before stays as it was.
TEST_F(FailedClose, IsAFailureAndLeavesNoFile) {
  folder.WriteFile("disc\\scenery.bgl", std::string(3000, 's'));
  folder.WriteFile("sim\\world.vis", "old library");
  CopyBuffer buffer;
  const struct {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"the library's safe write", [&] { WriteFileAtomically(folder / "sim\\world.vis", "new library"); }},
      {"a copy under a temporary name",
       [&] {
         CopyToTemporaryBeside(folder / "disc\\scenery.bgl", folder / "sim\\scenery.bgl", buffer,
                               [](const std::string&) {}, [](uint64_t) {});
       }},
      {"bytes under a temporary name",
       [&] { WriteTemporaryBeside(folder / "sim\\munich.bgl", "patched", [](const std::string&) {}, buffer.Sum()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = closes;
    const testing::RaisedFailure failure = testing::FailureOf(c.write);
    EXPECT_EQ(closes, before + 1);
    EXPECT_EQ(failure.code, ErrorCode::DiskFull);
    EXPECT_NE(failure.detail.find("closing " + folder.Path() + "\\sim\\"), std::string::npos) << failure.detail;
    EXPECT_EQ(Files("sim"), (std::vector<std::string>{"world.vis"}));
    EXPECT_EQ(ReadFileBytes(folder / "sim\\world.vis"), "old library");
  }
}

}  // namespace
}  // namespace mirel

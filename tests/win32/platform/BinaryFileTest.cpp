#include "platform/BinaryFile.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Failure.h"
#include "FailureCode.h"
#include "TempFolder.h"

namespace mirel {
namespace {

// A read takes exactly what it asks for, or fails: a file cut short is
// never read as if it were whole.
TEST(BinaryFile, AReadGetsEveryByteAskedForOrIsInputPastEndOfFile) {
  testing::TempFolder folder;
  folder.WriteFile("ten.bin", "0123456789");
  const struct {
    int64_t at;
    uint32_t count;
    std::string read;  // empty: the read fails
    uint32_t left;
  } cases[] = {
      {0, 10, "0123456789", 10}, {6, 4, "6789", 4}, {9, 1, "9", 1}, {0, 11, "", 10},
      {6, 5, "", 4},             {10, 1, "", 0},    {12, 3, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " bytes at " + std::to_string(c.at));
    BinaryFile file(folder / "ten.bin", FileAccess::Read);
    file.Seek(c.at);
    std::string buffer(c.count, '-');
    const testing::RaisedFailure failure = testing::FailureOf([&] { file.Read(&buffer[0], c.count); });
    if (c.read.empty()) {
      EXPECT_EQ(failure.code, ErrorCode::InputPastEndOfFile);
      EXPECT_NE(failure.detail.find("only " + std::to_string(c.left) + " were left"), std::string::npos)
          << failure.detail;
    } else {
      EXPECT_EQ(failure.code, 0) << failure.detail;
      EXPECT_EQ(buffer, c.read);
    }
  }
}

}  // namespace
}  // namespace mirel

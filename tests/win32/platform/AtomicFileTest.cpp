/*
 * Checks that a file is replaced whole or kept as it was. The write flushes its temporary file
 * through the pointer FlushBeforeReplacing, and the fixture points it at an observer for the
 * length of each test. The observer runs after the bytes are written and before the target is
 * replaced, and notes in a global what both files hold at that moment, so the order of the steps
 * can be checked as well as the outcome. Temporary names are tested apart, with chosen starting
 * numbers in place of the clock.
 */
#include "platform/AtomicFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Failure.h"
#include "FailureCode.h"
#include "platform/Listing.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// What the flush's stand-in saw: how many bytes the temporary file held
// and what the target held at the moment of the flush.
struct FlushSeen {
  int calls = 0;
  // Stays -1 when no size was obtained, which cannot be mistaken for an empty file.
  int64_t temporaryBytes = -1;
  std::string target;
  std::string targetThen;
  DWORD failWith = 0;  // a flush that fails with this error, when not 0
};
// Global because the flush is called with nothing but a file handle, leaving no way to pass it a
// test's own object.
FlushSeen seen;

BOOL WINAPI ObservingFlush(HANDLE file) {
  ++seen.calls;
  LARGE_INTEGER size;
  if (GetFileSizeEx(file, &size)) seen.temporaryBytes = size.QuadPart;
  seen.targetThen = ReadFileBytes(seen.target);
  if (seen.failWith != 0) {
    // Set last, after the calls above that may change the error code themselves; the write turns
    // this code into its failure.
    SetLastError(seen.failWith);
    return FALSE;
  }
  // The real flush still happens, so apart from the notes the write runs as usual.
  return FlushFileBuffers(file);
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what the test before left. The target is set after this, since the reset empties it
    // too.
    seen = FlushSeen{};
    seen.target = Target();
    FlushBeforeReplacing = ObservingFlush;
  }
  // The pointer outlives the fixture, so the real function has to go back for whatever runs next.
  void TearDown() override { FlushBeforeReplacing = FlushFileBuffers; }
  std::string Target() const { return folder / "world.vis"; }
  std::vector<std::string> Files() const { return ListDirectory(folder.Path() + "\\", ListKind::PlainFiles); }

  TempFolder folder;
};

TEST_F(AtomicFile, TheBytesAreFlushedWholeWhileTheOldFileIsStillThere) {
  folder.WriteFile("world.vis", "old bytes");
  const std::string bytes(5000, 'n');
  WriteFileAtomically(Target(), bytes);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.temporaryBytes, 5000);
  EXPECT_EQ(seen.targetThen, "old bytes");
  EXPECT_EQ(ReadFileBytes(Target()), bytes);
  EXPECT_EQ(Files(), (std::vector<std::string>{"world.vis"}));
}

TEST_F(AtomicFile, AFailedFlushLeavesTheOldFileAndNoTemporaryFile) {
  folder.WriteFile("world.vis", "old bytes");
  seen.failWith = ERROR_DISK_FULL;
  const testing::RaisedFailure failure = testing::FailureOf([&] { WriteFileAtomically(Target(), "new"); });
  EXPECT_EQ(failure.code, ErrorCode::DiskFull);
  // The search stops after "vis" because the number that follows in the temporary name is not
  // known beforehand.
  EXPECT_NE(failure.detail.find("flushing " + folder.Path() + "\\vis"), std::string::npos) << failure.detail;
  EXPECT_EQ(ReadFileBytes(Target()), "old bytes");
  EXPECT_EQ(Files(), (std::vector<std::string>{"world.vis"}));
}

// Windows refuses to rename onto a read-only file; Wine does not, and the
// library would come out writable. The write refuses it itself.
TEST_F(AtomicFile, AReadOnlyFileIsRefusedAndKeepsItsBytesAndAttribute) {
  folder.WriteFile("world.vis", "old bytes");
  folder.SetAttributes("world.vis", FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(IsReadOnlyTarget(Target()));
  const testing::RaisedFailure failure = testing::FailureOf([&] { WriteFileAtomically(Target(), "new"); });
  EXPECT_EQ(failure.code, ErrorCode::PathFileAccessError);
  EXPECT_NE(failure.detail.find(Target() + ": the file is read-only"), std::string::npos) << failure.detail;
  EXPECT_EQ(seen.calls, 0) << "refused before a temporary file is made";
  EXPECT_EQ(ReadFileBytes(Target()), "old bytes");
  EXPECT_NE(GetFileAttributesA(Target().c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(Files(), (std::vector<std::string>{"world.vis"}));
  folder.SetAttributes("world.vis", FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(IsReadOnlyTarget(Target()));
}

TEST_F(AtomicFile, AFileThatIsNoLinkIsReplacedAsNamed) {
  folder.WriteFile("world.vis", "old");
  for (const std::string& path : {Target(), folder.Path() + "\\.\\world.vis", folder / "missing.vis"}) {
    SCOPED_TRACE(path);
    // The path comes back exactly as given: the "\.\" is not tidied away, and a file that does not
    // exist is no error.
    EXPECT_EQ(ReplacementTargetOf(path), path);
  }
}

// The temporary file's number starts from the clock; a name already taken
// in the folder is passed over, and the file of that name kept as it was.
TEST_F(AtomicFile, ATemporaryNameAlreadyTakenIsPassedOverAndItsFileKept) {
  // Only the low 16 bits of the number go into the name. After FFFF comes 0000, and 2ABCD gives
  // ABCD; with 0005 and 0006 taken, the third try makes 0007.
  const struct {
    unsigned start;
    std::vector<std::string> taken;
    std::string made;
  } cases[] = {
      {0x0005, {}, "vis0005.tmp"},
      {0x0005, {"vis0005.tmp", "vis0006.tmp"}, "vis0007.tmp"},
      {0xFFFF, {"visFFFF.tmp"}, "vis0000.tmp"},
      {0x2ABCD, {}, "visABCD.tmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.made);
    TempFolder beside;
    for (const std::string& name : c.taken) beside.WriteFile(name, "taken " + name);
    {
      // Declared before the handle, so it is destroyed after it: the file is closed first and then
      // deleted.
      PendingFile temporary;
      unsigned start = c.start;
      UniqueFile file = MakeTemporaryNumbered(beside / "world.vis", "vis", start, temporary);
      ASSERT_TRUE(file.Valid());
      EXPECT_EQ(temporary.Path(), beside / c.made);
    }
    for (const std::string& name : c.taken) EXPECT_EQ(ReadFileBytes(beside / name), "taken " + name);
    EXPECT_EQ(ListDirectory(beside.Path() + "\\", ListKind::PlainFiles).size(), c.taken.size())
        << "the temporary file was not deleted";
  }
}

}  // namespace
}  // namespace mirel

#include <windows.h>

#include <gtest/gtest.h>

#include "common/Failure.h"
#include "FailureCode.h"
#include "install/PatchFile.h"
#include "PatchBytes.h"
#include "platform/BinaryFile.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "SavedCurrentDirectory.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::FileExists;
using testing::OpenedByNobody;
using testing::PatternBytes;
using testing::ReadFileBytes;
using testing::TempFolder;

// The target as it must be after the patch: every byte outside the written
// range kept, a gap past the old end filled with zeros.
std::string Patched(std::string target, const std::string& patch, size_t offset) {
  // The resize must come first, because std::string::replace throws when the offset lies past the
  // end. For a 50-byte target, a 100-byte patch and offset 200, the string grows to 300 bytes: 50
  // kept, 150 zeros, then the patch.
  if (target.size() < offset + patch.size()) target.resize(offset + patch.size(), '\0');
  target.replace(offset, patch.size(), patch);
  return target;
}

// GoogleTest builds a new fixture for each test, so disc starts empty and neither path exists
// until the test writes it.
class PatchFile : public ::testing::Test {
 protected:
  std::string PatchPath() const { return disc / "mun_ptc.bin"; }
  std::string TargetPath() const { return disc / "scenery\\munich.bgl"; }
  TempFolder disc;
};

TEST_F(PatchFile, WritesThePatchOverTheTargetAtTheOffset) {
  // The sizes sit around the 1,024-byte block: one byte short of it, exactly one, and 2 * 1024 +
  // 452 = 2500. The last two rows make the target grow, to 600 + 1500 = 2100 and to 200 + 100 =
  // 300 bytes.
  const struct {
    const char* what;
    size_t patchSize;
    size_t targetSize;
    int32_t offset;
  } cases[] = {
      {"empty patch", 0, 3000, 0},
      {"less than a block", 1023, 4000, 0},
      {"one block and nothing more", 1024, 4000, 0},
      {"two blocks and 452 bytes", 2500, 4000, 0},
      {"within the target", 2500, 6000, 1500},
      {"longer than the target", 2500, 1000, 0},
      {"past the target's end from an offset", 1500, 1000, 600},
      {"beyond the end", 100, 50, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string patch = PatternBytes(c.patchSize, 1);
    // Another seed than the patch's: at equal positions the two patterns differ by 31 modulo 256,
    // so at offset 0 a byte that was not overwritten cannot pass for a patched one.
    std::string target = PatternBytes(c.targetSize, 2);
    disc.WriteFile("mun_ptc.bin", patch);
    disc.WriteFile("scenery\\munich.bgl", target);

    ApplyPatchFile(PatchPath(), TargetPath(), c.offset);

    EXPECT_EQ(ReadFileBytes(TargetPath()), Patched(target, patch, static_cast<size_t>(c.offset)));
    EXPECT_EQ(ReadFileBytes(PatchPath()), patch);
    EXPECT_TRUE(OpenedByNobody(PatchPath()));
    EXPECT_TRUE(OpenedByNobody(TargetPath()));
  }
}

// Proves that OpenedByNobody can answer false at all; without this, the checks for closed files in
// the other tests could pass for nothing.
TEST_F(PatchFile, AnOpenFileIsSeenAsOpen) {
  disc.WriteFile("scenery\\munich.bgl", "x");
  {
    BinaryFile held(TargetPath(), FileAccess::Read);
    EXPECT_FALSE(OpenedByNobody(TargetPath()));
    EXPECT_FALSE(MoveFileA(TargetPath().c_str(), (disc / "moved.bgl").c_str()));
  }
  EXPECT_TRUE(OpenedByNobody(TargetPath()));
}

TEST_F(PatchFile, FilesCanBeRenamedAndDeletedAfterThePatch) {
  disc.WriteFile("mun_ptc.bin", PatternBytes(2500, 1));
  disc.WriteFile("scenery\\munich.bgl", PatternBytes(4000, 2));
  ApplyPatchFile(PatchPath(), TargetPath(), 0);
  EXPECT_TRUE(MoveFileA(TargetPath().c_str(), (disc / "moved.bgl").c_str()));
  EXPECT_TRUE(DeleteFileA(PatchPath().c_str()));
}

// Hidden and system files are treated as if they were missing: the call returns without a failure,
// an existing target keeps its bytes and an absent one is not created.
TEST_F(PatchFile, MissingPatchOrTargetTouchesNothing) {
  const std::string target = PatternBytes(3000, 2);
  const struct {
    const char* what;
    bool writePatch, writeTarget;
    unsigned long patchAttributes, targetAttributes;
  } cases[] = {
      {"no patch", false, true, FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL},
      {"no target", true, false, FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL},
      {"neither", false, false, FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_NORMAL},
      {"hidden target", true, true, FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN},
      {"system patch", true, true, FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_NORMAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder of its own for every row, since a file left by an earlier row would make "no patch"
    // or "no target" untrue.
    TempFolder scratch;
    if (c.writePatch) {
      scratch.WriteFile("mun_ptc.bin", PatternBytes(1500, 1));
      scratch.SetAttributes("mun_ptc.bin", c.patchAttributes);
    }
    if (c.writeTarget) {
      scratch.WriteFile("scenery\\munich.bgl", target);
      scratch.SetAttributes("scenery\\munich.bgl", c.targetAttributes);
    }
    ApplyPatchFile(scratch / "mun_ptc.bin", scratch / "scenery\\munich.bgl", 0);
    if (c.writeTarget) {
      EXPECT_EQ(ReadFileBytes(scratch / "scenery\\munich.bgl"), target);
    } else {
      EXPECT_FALSE(FileExists(scratch / "scenery\\munich.bgl"));
    }
  }
}

// What the install knew when it began decides what a missing patch means:
// one the disc never had is left out, one that was there and is gone now
// is a failure, and the target is not opened for it.
TEST_F(PatchFile, APatchThatWasThereWhenTheInstallBeganMustBeRead) {
  const std::string target = PatternBytes(3000, 2);
  const std::string patch = PatternBytes(1200, 1);
  const struct {
    const char* what;
    bool patchThere;
    bool targetThere;
    bool patchWasThere;
    bool patches;
    int code;
  } cases[] = {
      {"there, and was", true, true, true, true, 0},
      {"there, and was not", true, true, false, true, 0},
      {"gone since the install began", false, true, true, false, ErrorCode::FileNotFound},
      {"never there", false, true, false, false, 0},
      {"no target", true, false, true, false, 0},
      {"no target, and the patch gone", false, false, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder scratch;
    if (c.patchThere) scratch.WriteFile("mun_ptc.bin", patch);
    if (c.targetThere) scratch.WriteFile("scenery\\munich.bgl", target);
    EXPECT_EQ(PatchFileThere(scratch / "mun_ptc.bin"), c.patchThere);
    std::string patched = "untouched";
    bool result = false;
    EXPECT_EQ(testing::FailureCodeOf([&] {
                result = PatchedTarget(scratch / "mun_ptc.bin", scratch / "scenery\\munich.bgl", 0, c.patchWasThere,
                                       patched);
              }),
              c.code);
    EXPECT_EQ(result, c.patches);
    EXPECT_EQ(patched, c.patches ? Patched(target, patch, 0) : "untouched");
    if (c.targetThere) {
      EXPECT_EQ(ReadFileBytes(scratch / "scenery\\munich.bgl"), target);
    }
  }
}

TEST_F(PatchFile, RelativePathsFollowTheCurrentFolder) {
  std::string patch = PatternBytes(1100, 1);
  std::string target = PatternBytes(2000, 2);
  disc.WriteFile("mun_ptc.bin", patch);
  disc.WriteFile("scenery\\munich.bgl", target);
  {
    // Windows does not remove a folder that is some process's current one, so the change is
    // confined to this block and saved is made before it.
    testing::SavedCurrentDirectory saved;
    SetCurrentDirectoryTo(disc.Path());
    ApplyPatchFile("mun_ptc.bin", "scenery\\munich.bgl", 0);
  }
  EXPECT_EQ(ReadFileBytes(TargetPath()), Patched(target, patch, 0));
}

// Makes a patch of a given size quickly: zeros with a pattern in its last
// 1,500 bytes, so that the final, partial block is checked too.
std::string WriteLargePatch(const std::string& path, int64_t size) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make " + path);
  std::string tail = PatternBytes(1500, 3);
  LARGE_INTEGER at;
  // Seeking past the end and writing there makes the file its full size with one short write. The
  // size must be at least 1,500, or the position is negative and the seek fails.
  at.QuadPart = size - static_cast<int64_t>(tail.size());
  DWORD written = 0;
  bool ok = SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
            WriteFile(file, tail.data(), static_cast<DWORD>(tail.size()), &written, nullptr);
  // Closed before the throw below, so that a failed write does not leave the file held open.
  CloseHandle(file);
  if (!ok) throw std::runtime_error("cannot write " + path);
  return tail;
}

TEST_F(PatchFile, PatchOfThirtyTwoMebibytesIsRefusedBeforeTheTargetIsTouched) {
  WriteLargePatch(PatchPath(), 33554432);
  std::string target = PatternBytes(4000, 2);
  disc.WriteFile("scenery\\munich.bgl", target);
  const testing::RaisedFailure failure = testing::FailureOf([&] { ApplyPatchFile(PatchPath(), TargetPath(), 0); });
  EXPECT_EQ(failure.code, ErrorCode::Overflow);
  // The detail must name the size that was refused, not just the kind of failure.
  EXPECT_NE(failure.detail.find("33554432"), std::string::npos) << failure.detail;
  EXPECT_EQ(ReadFileBytes(TargetPath()), target);
  EXPECT_TRUE(OpenedByNobody(PatchPath()));
  EXPECT_TRUE(OpenedByNobody(TargetPath()));
}

// The largest patch accepted: 32,767 whole blocks and a last one of 1,023 bytes.
TEST_F(PatchFile, PatchOneByteBelowThirtyTwoMebibytesIsCopiedWhole) {
  const int64_t size = 33554431;
  std::string tail = WriteLargePatch(PatchPath(), size);
  disc.WriteFile("scenery\\munich.bgl", PatternBytes(4000, 2));
  ApplyPatchFile(PatchPath(), TargetPath(), 0);
  std::string result = ReadFileBytes(TargetPath());
  // Fatal on a mismatch, because the subtraction below would wrap round if the result were shorter
  // than the tail.
  ASSERT_EQ(static_cast<int64_t>(result.size()), size);
  EXPECT_EQ(result.substr(result.size() - tail.size()), tail);
  // The tail's first byte is 3 * 31 = 93, not zero, so the first non-zero byte must sit at
  // 33554431 - 1500 = 33552931. This also shows that the target's old 4,000 bytes were
  // overwritten.
  EXPECT_EQ(result.find_first_not_of('\0'), result.size() - tail.size());
}

}  // namespace
}  // namespace mirel

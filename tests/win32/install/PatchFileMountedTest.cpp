// Patch and copy failures that need a drive of their own: run by
// mounted_patch_test.sh, which mounts a read-only drive, a full one and a
// disc scratched part-way and names them in MIREL_READONLY_DIR,
// MIREL_FULL_DIR and MIREL_SCRATCHED_DIR.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/CopyFileList.h"
#include "common/Failure.h"
#include "FailureCode.h"
#include "install/FileTransaction.h"
#include "ScratchRun.h"
#include "install/PatchFile.h"
#include "PatchBytes.h"
#include "ScriptedView.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::OpenedByNobody;
using testing::PatternBytes;
using testing::ReadFileBytes;
using testing::TempFolder;

std::string FolderFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    throw std::runtime_error(std::string(name) + " is not set: run this through mounted_patch_test.sh");
  }
  return value;
}

// Both files were open or being opened when the failure came; neither may
// stay open, and the patch, on a writable drive, can then be deleted.
void ExpectBothClosed(const std::string& patch, const std::string& target) {
  EXPECT_TRUE(OpenedByNobody(target));
  EXPECT_TRUE(OpenedByNobody(patch));
  EXPECT_TRUE(DeleteFileA(patch.c_str())) << GetLastError();
}

TEST(MountedPatchFile, ReadOnlyTargetIsAFailureAndLeavesNothingOpen) {
  const std::string target = FolderFromEnvironment("MIREL_READONLY_DIR") + "\\munich.bgl";
  const std::string before = ReadFileBytes(target);
  TempFolder disc;
  disc.WriteFile("mun_ptc.bin", PatternBytes(2500, 1));
  const testing::RaisedFailure failure = testing::FailureOf([&] { ApplyPatchFile(disc / "mun_ptc.bin", target, 0); });
  // Wine gives ERROR_ACCESS_DENIED for a write open on a read-only mount.
  EXPECT_EQ(failure.code, ErrorCode::PathFileAccessError) << failure.text;
  EXPECT_EQ(ReadFileBytes(target), before);
  ExpectBothClosed(disc / "mun_ptc.bin", target);
}

TEST(MountedPatchFile, FullDriveStopsTheWriteAndLeavesNothingOpen) {
  const std::string target = FolderFromEnvironment("MIREL_FULL_DIR") + "\\munich.bgl";
  const size_t targetSize = ReadFileBytes(target).size();
  TempFolder disc;
  // Longer than the room left beside the target, so that the target must
  // grow past what the drive holds.
  disc.WriteFile("mun_ptc.bin", PatternBytes(targetSize + 64 * 1024, 1));
  const testing::RaisedFailure failure = testing::FailureOf([&] { ApplyPatchFile(disc / "mun_ptc.bin", target, 0); });
  EXPECT_EQ(failure.code, ErrorCode::DiskFull) << failure.text;
  ExpectBothClosed(disc / "mun_ptc.bin", target);
  EXPECT_TRUE(MoveFileA(target.c_str(), (target + ".moved").c_str())) << GetLastError();
}

TEST(MountedPatchFile, APatchWhoseReadFailsPartWayLeavesTheTargetUntouched) {
  const char* scratched = std::getenv("MIREL_SCRATCHED_DIR");
  if (scratched == nullptr || *scratched == '\0') GTEST_SKIP() << "this machine cannot mount FUSE file systems";
  const std::string patch = std::string(scratched) + "\\mun_ptc.bin";
  TempFolder simulator;
  const std::string target = PatternBytes(4000, 2);
  simulator.WriteFile("munich.bgl", target);
  const testing::RaisedFailure failure =
      testing::FailureOf([&] { ApplyPatchFile(patch, simulator / "munich.bgl", 0); });
  EXPECT_NE(failure.code, 0) << "the scratch was read";
  EXPECT_TRUE(ReadFileBytes(simulator / "munich.bgl") == target) << "the target was changed";
  EXPECT_TRUE(OpenedByNobody(simulator / "munich.bgl"));
  EXPECT_TRUE(OpenedByNobody(patch));
}

TEST(MountedCopyFiles, FullDriveStopsTheCopyWithDiskFullAndLeavesNoHalfFile) {
  const std::string simulator = FolderFromEnvironment("MIREL_FULL_DIR");
  const std::string full = simulator + "\\PILOTS\\";
  const std::vector<std::string> before = testing::TreeBelow(simulator);
  TempFolder place;
  TempFolder disc;
  disc.WriteFile("empty.bin", "");  // needs no room for its bytes
  disc.WriteFile("big.bin", PatternBytes(256 * 1024, 2));
  disc.WriteFile("after.bin", "");
  SharedState state;
  state.Lang.Messages.Set(31, 0, "Copying");
  state.Files.FilesTotal = 4;
  testing::ScriptedView view;
  const FileList list = {"empty.bin", "big.bin", "after.bin"};
  const testing::RaisedFailure failure = testing::FailureOf([&] {
    FileTransaction transaction(testing::RunIn(place.Path(), simulator), InstalledRecord());
    view.RunWithProgress({}, [&](ProgressSink& sink) {
      CopyProgress progress(sink, BytesToCopy(list, disc.Path()));
      CopyFileList(state, list, disc.Path() + "\\", full, transaction, progress, Replaced::ByRecord,
                   Placing::AtCommit);
    });
  });
  EXPECT_EQ(failure.code, ErrorCode::DiskFull) << failure.text;
  EXPECT_EQ(view.LastCaption(), "Copying big.bin 50%");
  // The run is taken back: no half copy, no temporary file, and not even
  // the empty file copied before.
  EXPECT_EQ(testing::TreeBelow(simulator), before);
  EXPECT_TRUE(OpenedByNobody(disc / "big.bin"));
}

// The copy fails while it reads; what the target was before stays, and
// the temporary file begun beside it goes.
TEST(MountedCopyFiles, ACopyWhoseReadFailsLeavesTheTargetAndNoTemporaryFile) {
  const char* scratched = std::getenv("MIREL_SCRATCHED_DIR");
  if (scratched == nullptr || *scratched == '\0') GTEST_SKIP() << "this machine cannot mount FUSE file systems";
  TempFolder simulator;
  const std::string before = PatternBytes(4000, 3);
  simulator.WriteFile("PILOTS\\mun_ptc.bin", before);
  SharedState state;
  testing::ScriptedView view;
  const FileList list = {"mun_ptc.bin"};
  const testing::RaisedFailure failure = testing::FailureOf([&] {
    TempFolder place;
    FileTransaction transaction(testing::RunIn(place.Path(), simulator.Path()), InstalledRecord());
    view.RunWithProgress({}, [&](ProgressSink& sink) {
      CopyProgress progress(sink, BytesToCopy(list, scratched));
      CopyFileList(state, list, scratched, simulator / "PILOTS", transaction, progress, Replaced::ByRecord,
                   Placing::AtCommit);
    });
    transaction.Commit();
    InstalledRecord installed;
    transaction.Finish(installed);
  });
  EXPECT_NE(failure.code, 0) << "the scratch was read";
  EXPECT_TRUE(ReadFileBytes(simulator / "PILOTS\\mun_ptc.bin") == before) << "the target was changed";
  EXPECT_EQ(testing::TreeBelow(simulator.Path()), (std::vector<std::string>{"PILOTS\\", "PILOTS\\mun_ptc.bin"}));
  EXPECT_TRUE(OpenedByNobody(std::string(scratched) + "\\mun_ptc.bin"));
}

}  // namespace
}  // namespace mirel

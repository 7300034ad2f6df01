#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "commands/CopyFileList.h"
#include "common/Failure.h"
#include "FailureCode.h"
#include "install/SourceLists.h"
#include "platform/Listing.h"
#include "ScriptedView.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::ScriptedView;
using testing::TempFolder;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Notes, at each KeepAlive, the caption and what the target folder holds.
class WatchingView : public ScriptedView {
 public:
  struct Moment {
    std::string caption;
    std::vector<std::string> targetFiles;
  };
  std::string targetFolder;
  std::vector<Moment> moments;

  void KeepAlive() override {
    ScriptedView::KeepAlive();
    moments.push_back({LastCaption(), Sorted(ListDirectory(targetFolder + "*.*", ListKind::PlainFiles))});
  }
};

class CopyFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Lang.Messages.Set(31, 0, "Copying");
    source = disc / "SCENERY\\";
    target = disc / "Mirel\\SCENERY\\";
    disc.MakeFolder("Mirel\\SCENERY");
    view.targetFolder = target;
  }
  unsigned long TargetAttributes(const std::string& name) { return GetFileAttributesA((target + name).c_str()); }

  TempFolder disc;
  SharedState state;
  WatchingView view;
  std::string source, target;
};

TEST_F(CopyFiles, CaptionNamesEachFileBeforeItsCopy) {
  disc.WriteFile("SCENERY\\a.bgl", "first");
  disc.WriteFile("SCENERY\\b.bgl", "second");
  disc.WriteFile("SCENERY\\c.bgl", "third");
  state.Files.FilesTotal = 8;
  state.Files.FilesCopied = 2;  // the run goes on from an earlier list

  CopyFileList(state, view, {"a.bgl", "b.bgl", "c.bgl"}, source, target);

  EXPECT_EQ(view.captions,
            (std::vector<std::string>{"Copying a.bgl 38%", "Copying b.bgl 50%", "Copying c.bgl 62%"}));
  // The caption is on the screen, and the system has seen the program
  // alive, before the copy of the file it names begins.
  ASSERT_EQ(view.moments.size(), 3u);
  EXPECT_EQ(view.moments[0].caption, "Copying a.bgl 38%");
  EXPECT_EQ(view.moments[0].targetFiles, (std::vector<std::string>{}));
  EXPECT_EQ(view.moments[1].caption, "Copying b.bgl 50%");
  EXPECT_EQ(view.moments[1].targetFiles, (std::vector<std::string>{"a.bgl"}));
  EXPECT_EQ(view.moments[2].caption, "Copying c.bgl 62%");
  EXPECT_EQ(view.moments[2].targetFiles, (std::vector<std::string>{"a.bgl", "b.bgl"}));
  EXPECT_EQ(ReadFileBytes(target + "a.bgl"), "first");
  EXPECT_EQ(ReadFileBytes(target + "c.bgl"), "third");
  EXPECT_EQ(state.Files.FilesCopied, 5);
}

TEST_F(CopyFiles, EmptyListChangesNothing) {
  state.Files.FilesTotal = 8;
  state.Files.FilesCopied = 3;
  view.SetCaption("before");
  CopyFileList(state, view, {}, source, target);
  EXPECT_EQ(view.captions, (std::vector<std::string>{"before"}));
  EXPECT_EQ(view.keepAlives, 0);
  EXPECT_EQ(state.Files.FilesCopied, 3);
}

TEST_F(CopyFiles, ReadOnlySourceArrivesWithNormalAttributes) {
  const struct {
    const char* name;
    unsigned long attributes;
  } cases[] = {
      {"readonly.bgl", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE},
      // Never listed, but a list given by hand still arrives plain.
      {"all.bgl", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    disc.WriteFile(std::string("SCENERY\\") + c.name, c.name);
    disc.SetAttributes(std::string("SCENERY\\") + c.name, c.attributes);
    CopyFileList(state, view, {c.name}, source, target);
    // Not the archive attribute: Wine reports it on every file.
    const unsigned long cleared = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    EXPECT_EQ(TargetAttributes(c.name) & cleared, 0u);
    EXPECT_EQ(ReadFileBytes(target + c.name), c.name);
    EXPECT_EQ(GetFileAttributesA((source + c.name).c_str()) & cleared, c.attributes & cleared)
        << "the source keeps its attributes";
  }
}

TEST_F(CopyFiles, ExistingTargetFileIsReplaced) {
  disc.WriteFile("SCENERY\\b.bgl", "new");
  disc.WriteFile("Mirel\\SCENERY\\b.bgl", "an older and longer content");
  CopyFileList(state, view, {"b.bgl"}, source, target);
  EXPECT_EQ(ReadFileBytes(target + "b.bgl"), "new");
}

TEST_F(CopyFiles, HiddenAndSystemFilesAreNeitherListedNorCopied) {
  disc.WriteFile("SCENERY\\plain.bgl", "p");
  disc.WriteFile("SCENERY\\hidden.bgl", "h");
  disc.WriteFile("SCENERY\\system.bgl", "s");
  disc.SetAttributes("SCENERY\\hidden.bgl", FILE_ATTRIBUTE_HIDDEN);
  disc.SetAttributes("SCENERY\\system.bgl", FILE_ATTRIBUTE_SYSTEM);
  BuildFileList(state.Files, disc / "SCENERY", 5);
  CopyFileList(state, view, state.Files.SceneryList, source, target);
  EXPECT_EQ(ListDirectory(target + "*.*", ListKind::WithFolders).size(), 3u);  // ".", ".." and one
  EXPECT_EQ(ListDirectory(target + "*.*", ListKind::PlainFiles), (std::vector<std::string>{"plain.bgl"}));
  EXPECT_FALSE(testing::FileExists(target + "hidden.bgl"));
  EXPECT_FALSE(testing::FileExists(target + "system.bgl"));
}

TEST_F(CopyFiles, FailedCopyStopsAtThatFile) {
  disc.WriteFile("SCENERY\\a.bgl", "a");
  disc.WriteFile("SCENERY\\c.bgl", "c");
  state.Files.FilesTotal = 4;
  // "gone.bgl" was listed, then taken off the disc.
  const testing::RaisedFailure failure = testing::FailureOf([&] { CopyFileList(state, view, {"a.bgl", "gone.bgl", "c.bgl"}, source, target); });
  EXPECT_EQ(failure.code, ErrorCode::FileNotFound);
  EXPECT_EQ(ReadFileBytes(target + "a.bgl"), "a");
  EXPECT_FALSE(testing::FileExists(target + "c.bgl"));
  EXPECT_EQ(view.LastCaption(), "Copying gone.bgl 50%");
  EXPECT_EQ(state.Files.FilesCopied, 2);
}

TEST_F(CopyFiles, MissingTargetFolderFailsAtTheFirstFile) {
  disc.WriteFile("SCENERY\\a.bgl", "a");
  const testing::RaisedFailure failure = testing::FailureOf([&] { CopyFileList(state, view, {"a.bgl"}, source, disc / "PILOTS\\"); });
  EXPECT_EQ(failure.code, ErrorCode::PathNotFound);
  EXPECT_EQ(view.captions, (std::vector<std::string>{"Copying a.bgl 100%"}));
}

}  // namespace
}  // namespace mirel

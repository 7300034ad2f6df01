#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "commands/CopyFileList.h"
#include "install/FileTransaction.h"
#include "ScratchRun.h"
#include "common/Failure.h"
#include "FailureCode.h"
#include "install/SourceLists.h"
#include "PatchBytes.h"
#include "platform/Checksum.h"
#include "platform/FileSystem.h"
#include "platform/Handles.h"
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

// Notes, at each caption the copy tells, the caption, the bytes told so far and what the
// target folder holds.
class WatchingView : public ScriptedView {
 public:
  struct Moment {
    std::string caption;
    std::vector<std::string> progressSeen;
    std::vector<std::string> targetFiles;
  };
  std::string targetFolder;
  std::vector<Moment> moments;

  void CaptionTold(const std::string& caption) override {
    moments.push_back({caption, progress, Sorted(ListDirectory(targetFolder + "*.*", ListKind::PlainFiles))});
  }
};

bool IsTemporaryName(const std::string& name) {
  return name.size() == 11 && name.rfind("mir", 0) == 0 && name.substr(7) == ".tmp";
}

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

  // Copies a list as the commands do: in a transaction of its own, staged
  // and then put in place, or each file put in place at once. A failure
  // takes the transaction back.
  void Copy(const FileList& list, const std::string& to, Placing placing = Placing::AtCommit,
            Replaced replaced = Replaced::Discarded) {
    FileTransaction transaction(testing::RunIn(place.Path(), disc.Path()), InstalledRecord());
    view.RunWithProgress({}, [&](ProgressSink& sink) {
      CopyProgress progress(sink, BytesToCopy(list, source));
      CopyFileList(state, list, source, to, transaction, progress, replaced, placing);
    });
    transaction.Commit();
    InstalledRecord installed;
    transaction.Finish(installed);
  }

  TempFolder disc;
  TempFolder place;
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

  Copy({"a.bgl", "b.bgl", "c.bgl"}, target);

  EXPECT_EQ(view.captions,
            (std::vector<std::string>{"Copying a.bgl 38%", "Copying b.bgl 50%", "Copying c.bgl 62%"}));
  // The caption is told before the copy of the file it names begins; the
  // files before it are staged under temporary names, and none is in its
  // place yet.
  ASSERT_EQ(view.moments.size(), 3u);
  EXPECT_EQ(view.moments[0].caption, "Copying a.bgl 38%");
  EXPECT_EQ(view.moments[0].progressSeen, (std::vector<std::string>{}));
  EXPECT_EQ(view.moments[0].targetFiles, (std::vector<std::string>{}));
  EXPECT_EQ(view.moments[1].caption, "Copying b.bgl 50%");
  EXPECT_EQ(view.moments[1].progressSeen, (std::vector<std::string>{"a.bgl 5"}));
  ASSERT_EQ(view.moments[1].targetFiles.size(), 1u);
  EXPECT_TRUE(IsTemporaryName(view.moments[1].targetFiles[0])) << view.moments[1].targetFiles[0];
  EXPECT_EQ(view.moments[2].caption, "Copying c.bgl 62%");
  EXPECT_EQ(view.moments[2].progressSeen, (std::vector<std::string>{"a.bgl 5", "b.bgl 11"}));
  EXPECT_EQ(view.moments[2].targetFiles.size(), 2u);
  EXPECT_EQ(view.progress, (std::vector<std::string>{"a.bgl 5", "b.bgl 11", "c.bgl 16"}));
  EXPECT_EQ(view.progressTotal, 16u);
  EXPECT_EQ(view.calls.front(), "BeginProgress");
  EXPECT_EQ(view.calls.back(), "EndProgress");
  EXPECT_EQ(Sorted(ListDirectory(target + "*.*", ListKind::PlainFiles)),
            (std::vector<std::string>{"a.bgl", "b.bgl", "c.bgl"}));
  EXPECT_EQ(ReadFileBytes(target + "a.bgl"), "first");
  EXPECT_EQ(ReadFileBytes(target + "c.bgl"), "third");
  EXPECT_EQ(state.Files.FilesCopied, 5);
}

TEST_F(CopyFiles, EmptyListChangesNothing) {
  state.Files.FilesTotal = 8;
  state.Files.FilesCopied = 3;
  view.SetCaption("before");
  Copy({}, target);
  EXPECT_EQ(view.captions, (std::vector<std::string>{"before"}));
  EXPECT_EQ(view.progress, (std::vector<std::string>{}));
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
    Copy({c.name}, target);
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
  Copy({"b.bgl"}, target);
  EXPECT_EQ(ReadFileBytes(target + "b.bgl"), "new");
}

TEST_F(CopyFiles, HiddenAndSystemFilesAreNeitherListedNorCopied) {
  disc.WriteFile("SCENERY\\plain.bgl", "p");
  disc.WriteFile("SCENERY\\hidden.bgl", "h");
  disc.WriteFile("SCENERY\\system.bgl", "s");
  disc.SetAttributes("SCENERY\\hidden.bgl", FILE_ATTRIBUTE_HIDDEN);
  disc.SetAttributes("SCENERY\\system.bgl", FILE_ATTRIBUTE_SYSTEM);
  BuildFileList(state.Files, disc / "SCENERY", 5);
  Copy(state.Files.SceneryList, target);
  EXPECT_EQ(ListDirectory(target + "*.*", ListKind::WithFolders).size(), 3u);  // ".", ".." and one
  EXPECT_EQ(ListDirectory(target + "*.*", ListKind::PlainFiles), (std::vector<std::string>{"plain.bgl"}));
  EXPECT_FALSE(testing::FileExists(target + "hidden.bgl"));
  EXPECT_FALSE(testing::FileExists(target + "system.bgl"));
}

// Both ways of placing copied files: all at the commit (the season
// switch), each right after its copy (the install).
const struct {
  const char* what;
  Placing placing;
} kPlacings[] = {{"at commit", Placing::AtCommit}, {"at once", Placing::AtOnce}};

// Staged or each put in place at once, a run that fails part-way is taken
// back whole: the file it replaced is back with its bytes.
TEST_F(CopyFiles, FailedCopyStopsAtThatFileAndTakesTheRunBack) {
  for (const auto& c : kPlacings) {
    SCOPED_TRACE(c.what);
    disc.WriteFile("SCENERY\\a.bgl", "a");
    disc.WriteFile("SCENERY\\c.bgl", "c");
    disc.WriteFile("Mirel\\SCENERY\\a.bgl", "the old a");
    state.Files.FilesTotal = 4;
    state.Files.FilesCopied = 0;
    // "gone.bgl" was listed, then taken off the disc.
    const testing::RaisedFailure failure =
        testing::FailureOf([&] { Copy({"a.bgl", "gone.bgl", "c.bgl"}, target, c.placing); });
    EXPECT_EQ(failure.code, ErrorCode::FileNotFound);
    // Nothing went in, and nothing staged is left.
    EXPECT_EQ(testing::TreeBelow(target), (std::vector<std::string>{"a.bgl"}));
    EXPECT_EQ(ReadFileBytes(target + "a.bgl"), "the old a");
    EXPECT_EQ(view.LastCaption(), "Copying gone.bgl 50%");
    EXPECT_EQ(state.Files.FilesCopied, 2);
    EXPECT_FALSE(testing::FileExists(testing::JournalIn(place.Path())));
  }
}

// Put in place at once, each file is under its own name as soon as the
// next one is copied (its sum is computed meanwhile): the folder never
// holds more than the one copy whose sum is awaited, and the last is in
// place when the list is.
TEST_F(CopyFiles, PlacedAtOnceEachFileIsInPlaceOnceTheNextIsCopied) {
  disc.WriteFile("SCENERY\\a.bgl", "first");
  disc.WriteFile("SCENERY\\b.bgl", "second");
  disc.WriteFile("SCENERY\\c.bgl", "third");
  disc.WriteFile("Mirel\\SCENERY\\b.bgl", "the add-on's older b");
  state.Files.FilesTotal = 3;

  const FileList list{"a.bgl", "b.bgl", "c.bgl"};
  FileTransaction transaction(testing::RunIn(place.Path(), disc.Path()), InstalledRecord());
  view.RunWithProgress({}, [&](ProgressSink& sink) {
    CopyProgress progress(sink, BytesToCopy(list, source));
    CopyFileList(state, list, source, target, transaction, progress, Replaced::Discarded, Placing::AtOnce);
  });
  // The last is in place when the list is; the older b waits aside, under
  // a name of the run's own, until the end.
  const std::vector<std::string> listed = testing::TreeBelow(target);
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 3),
            (std::vector<std::string>{"a.bgl", "b.bgl", "c.bgl"}));
  EXPECT_EQ(listed[3].rfind("mia", 0), 0u) << listed[3];
  InstalledRecord installed;
  transaction.Finish(installed);

  auto isCopy = [](const std::string& name) { return name.rfind("mir", 0) == 0 && name.size() == 11; };
  ASSERT_EQ(view.moments.size(), 3u);
  EXPECT_EQ(view.moments[0].targetFiles, (std::vector<std::string>{"b.bgl"}));
  // As b's copy begins, a's waits for its sum.
  ASSERT_EQ(view.moments[1].targetFiles.size(), 2u);
  EXPECT_EQ(view.moments[1].targetFiles[0], "b.bgl");
  EXPECT_TRUE(isCopy(view.moments[1].targetFiles[1])) << view.moments[1].targetFiles[1];
  // As c's begins, a is in place, and b's copy waits beside the older b.
  ASSERT_EQ(view.moments[2].targetFiles.size(), 3u);
  EXPECT_EQ(view.moments[2].targetFiles[0], "a.bgl");
  EXPECT_EQ(view.moments[2].targetFiles[1], "b.bgl");
  EXPECT_TRUE(isCopy(view.moments[2].targetFiles[2])) << view.moments[2].targetFiles[2];
  EXPECT_EQ(testing::TreeBelow(target), (std::vector<std::string>{"a.bgl", "b.bgl", "c.bgl"}));
  EXPECT_EQ(ReadFileBytes(target + "a.bgl"), "first");
  EXPECT_EQ(ReadFileBytes(target + "b.bgl"), "second");
  EXPECT_EQ(ReadFileBytes(target + "c.bgl"), "third");
  EXPECT_FALSE(testing::FileExists(testing::JournalIn(place.Path())));
}

// The user's own file of a disc's name in another letter case ("Pilot.MDL"
// for "pilot.mdl"), however the files are placed: kept under its own name
// with the kept ending beside the add-on's, never replaced by it; and back
// in its place, bytes and name, when the run fails later.
TEST_F(CopyFiles, TheUsersFileInAnotherLetterCaseIsKeptNotReplaced) {
  for (const auto& c : kPlacings) {
    SCOPED_TRACE(c.what);
    disc.WriteFile("SCENERY\\pilot.mdl", "the add-on's pilot");
    disc.WriteFile("Mirel\\SCENERY\\Pilot.MDL", "the user's own pilot");
    Copy({"pilot.mdl"}, target, c.placing, Replaced::ByRecord);
    EXPECT_EQ(testing::TreeBelow(target), (std::vector<std::string>{"Pilot.MDL.mirel-original", "pilot.mdl"}));
    EXPECT_EQ(ReadFileBytes(target + "Pilot.MDL.mirel-original"), "the user's own pilot");
    EXPECT_EQ(ReadFileBytes(target + "pilot.mdl"), "the add-on's pilot");

    // Back as it was, and the same again with a file that fails after it.
    DeleteOneFile(target + "pilot.mdl");
    ASSERT_TRUE(MoveFileA((target + "Pilot.MDL.mirel-original").c_str(), (target + "Pilot.MDL").c_str()));
    const testing::RaisedFailure failure =
        testing::FailureOf([&] { Copy({"pilot.mdl", "gone.bgl"}, target, c.placing, Replaced::ByRecord); });
    EXPECT_EQ(failure.code, ErrorCode::FileNotFound);
    EXPECT_EQ(testing::TreeBelow(target), (std::vector<std::string>{"Pilot.MDL"}));
    EXPECT_EQ(ReadFileBytes(target + "Pilot.MDL"), "the user's own pilot");
    DeleteOneFile(target + "Pilot.MDL");
  }
}

// Puts a file of the user's at a name the copy will write, once the copy
// has begun and the target folder has been listed.
class ArrivingView : public WatchingView {
 public:
  std::string arriving;
  void CaptionTold(const std::string& caption) override {
    WatchingView::CaptionTold(caption);
    if (moments.size() == 2) testing::WriteFileAt(arriving, "the user's, put here meanwhile");
  }
};

// A file put at a name after the run listed its folder is met by the
// rename, which will not replace it: kept as any file found there, never
// lost and never a failure of the run.
TEST_F(CopyFiles, AFileThatAppearsDuringTheCopyIsKept) {
  for (const auto& c : kPlacings) {
    SCOPED_TRACE(c.what);
    disc.WriteFile("SCENERY\\a.bgl", "a");
    disc.WriteFile("SCENERY\\b.bgl", "b");
    ArrivingView arriving;
    arriving.targetFolder = target;
    arriving.arriving = target + "b.bgl";
    FileTransaction transaction(testing::RunIn(place.Path(), disc.Path()), InstalledRecord());
    arriving.RunWithProgress({}, [&](ProgressSink& sink) {
      CopyProgress progress(sink, BytesToCopy({"a.bgl", "b.bgl"}, source));
      CopyFileList(state, {"a.bgl", "b.bgl"}, source, target, transaction, progress, Replaced::ByRecord,
                   c.placing);
    });
    transaction.Commit();
    InstalledRecord installed;
    transaction.Finish(installed);
    EXPECT_EQ(testing::TreeBelow(target), (std::vector<std::string>{"a.bgl", "b.bgl", "b.bgl.mirel-original"}));
    EXPECT_EQ(ReadFileBytes(target + "b.bgl"), "b");
    EXPECT_EQ(ReadFileBytes(target + "b.bgl.mirel-original"), "the user's, put here meanwhile");
    ASSERT_EQ(installed.KeptFor(target + "b.bgl").size(), 1u);
    for (const char* name : {"a.bgl", "b.bgl", "b.bgl.mirel-original"}) DeleteOneFile(target + name);
  }
}

// Every length arrives byte for byte, and the record's sum of each file is
// the sum of its bytes, summed afresh from the file: the sums are computed
// on a thread of their own while the next file is copied, from two blocks
// in turn, so a sum given to the wrong file, a block summed twice or left
// out, or a block reused before it was summed, shows here.
TEST_F(CopyFiles, EveryLengthArrivesByteForByteWithItsOwnSum) {
  // Empty, one byte, the copy's buffer and one byte either side of it, and
  // several buffers' worth; each pattern its own.
  const size_t buffer = CopyBuffer::kBytes;
  const size_t lengths[] = {0, 1, buffer - 1, buffer, 17, buffer + 1, 3 * buffer + 12345, 2 * buffer, 5};
  FileList names;
  for (size_t length : lengths) {
    std::string name = "f" + std::to_string(length) + ".bgl";
    disc.WriteFile("SCENERY\\" + name, testing::PatternBytes(length, static_cast<unsigned>(length % 97)));
    names.push_back(name);
  }
  for (const auto& c : kPlacings) {
    SCOPED_TRACE(c.what);
    FileTransaction transaction(testing::RunIn(place.Path(), disc.Path()), InstalledRecord());
    view.RunWithProgress({}, [&](ProgressSink& sink) {
      CopyProgress progress(sink, BytesToCopy(names, source));
      CopyFileList(state, names, source, target, transaction, progress, Replaced::ByRecord, c.placing);
    });
    transaction.Commit();
    InstalledRecord installed;
    transaction.Finish(installed);
    Checksum sum;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const std::string bytes = ReadFileBytes(target + name);
      EXPECT_EQ(bytes, ReadFileBytes(source + name));
      const PlacedFile* placed = installed.PlacedAt(target + name);
      ASSERT_NE(placed, nullptr);
      EXPECT_EQ(placed->size, bytes.size());
      sum.Add(bytes.data(), bytes.size());
      EXPECT_EQ(placed->sum, sum.Text());
      DeleteOneFile(target + name);
    }
    DeleteOneFile(place / kInstalledFileName);
  }
}

TEST_F(CopyFiles, TheCopyKeepsTheSourcesTimeOfLastChange) {
  disc.WriteFile("SCENERY\\old.bgl", "from 1998");
  FILETIME old;
  SYSTEMTIME day{1998, 6, 0, 15, 12, 30, 0, 0};
  ASSERT_TRUE(SystemTimeToFileTime(&day, &old));
  {
    UniqueFile file(CreateFileA((source + "old.bgl").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file.Valid());
    ASSERT_TRUE(SetFileTime(file.Get(), nullptr, nullptr, &old));
  }
  Copy({"old.bgl"}, target);
  WIN32_FILE_ATTRIBUTE_DATA copied;
  ASSERT_TRUE(GetFileAttributesExA((target + "old.bgl").c_str(), GetFileExInfoStandard, &copied));
  EXPECT_EQ(CompareFileTime(&copied.ftLastWriteTime, &old), 0);
}

// A file that another program holds open without sharing it, as the
// source or as the target: the copy stops there with "Permission denied",
// a target that was there keeps its bytes, and nothing stays open.
TEST_F(CopyFiles, AFileHeldOpenElsewhereStopsTheCopyWithPermissionDenied) {
  const struct {
    const char* name;
    bool holdTarget;
  } cases[] = {{"source held", false}, {"target held", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    disc.WriteFile("SCENERY\\a.bgl", "a");
    disc.WriteFile("SCENERY\\c.bgl", "c");
    disc.WriteFile("SCENERY\\held.bgl", "new bytes");
    disc.WriteFile("Mirel\\SCENERY\\held.bgl", "old bytes");
    std::string held = (c.holdTarget ? target : source) + "held.bgl";
    {
      UniqueFile holder(CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
      ASSERT_TRUE(holder.Valid());
      const testing::RaisedFailure failure = testing::FailureOf([&] { Copy({"a.bgl", "held.bgl", "c.bgl"}, target); });
      EXPECT_EQ(failure.code, ErrorCode::PermissionDenied) << failure.text;
    }
    // A held target stops the run where it is to be replaced, once all is
    // staged; either way every change is taken back.
    EXPECT_EQ(testing::TreeBelow(target), (std::vector<std::string>{"held.bgl"}));
    EXPECT_EQ(ReadFileBytes(target + "held.bgl"), "old bytes");
    EXPECT_TRUE(testing::OpenedByNobody(source + "held.bgl"));
    EXPECT_TRUE(testing::OpenedByNobody(target + "held.bgl"));
    EXPECT_EQ(view.LastCaption().rfind(c.holdTarget ? "Copying c.bgl" : "Copying held.bgl", 0), 0u);
  }
}

TEST_F(CopyFiles, MissingTargetFolderFailsAtTheFirstFile) {
  disc.WriteFile("SCENERY\\a.bgl", "a");
  const testing::RaisedFailure failure = testing::FailureOf([&] { Copy({"a.bgl"}, disc / "PILOTS\\"); });
  EXPECT_EQ(failure.code, ErrorCode::PathNotFound);
  EXPECT_EQ(view.captions, (std::vector<std::string>{"Copying a.bgl 100%"}));
  EXPECT_EQ(testing::TreeBelow(disc.Path()), (std::vector<std::string>{"Mirel\\", "Mirel\\SCENERY\\", "SCENERY\\",
                                                                      "SCENERY\\a.bgl"}));
}

}  // namespace
}  // namespace mirel

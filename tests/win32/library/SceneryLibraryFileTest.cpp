/*
 * Runs the reading, editing and writing of a scenery library against real files, with a fresh
 * temporary folder for each test. A test usually lays out a file, calls the operation, then
 * compares the bytes on disk, the image in memory and the list of files left in the folder, where
 * a forgotten temporary file would show. Disk errors reach the user as boxes, and the view answers
 * them from a list set beforehand: Ok tries again, with the failure raised after the third box,
 * while Ignore gives up quietly and leaves image and file as they were.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "library/LibraryCodec.h"
#include "library/LibraryEntries.h"
#include "library/SceneryLibraryFile.h"
#include "LibraryFixture.h"
#include "platform/Handles.h"
#include "platform/Listing.h"
#include "ScriptedView.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::BuildLibraryFile;
using testing::ImageWithTitles;
using testing::ProgramEnded;
using testing::ReadFileBytes;
using testing::SampleImage;
using testing::ScriptedView;
using testing::TempFolder;
using testing::TitlesOf;
using Titles = std::vector<std::string>;

// Entries are matched by title: the tests below plant this title with another path and still
// expect it to be found. Active is 1 here, so overwriting an entry that has 0 can be seen.
const LibraryEntry kAddOnEntry{30, 1, "C:\\FS6\\Mirel\\*.bgl", "Scenery Mirel V1.00"};

// A ScriptedView that also runs a hook when a box is shown, as if the user
// did something before answering.
class HookedView : public ScriptedView {
 public:
  // Left empty, the view acts as a plain ScriptedView. The hooks set below capture locals of the
  // test by reference, so the view must not be used after those locals are gone.
  std::function<void()> beforeAnswer;
  int ShowMessage(const std::string& text, unsigned style, const std::string& title) override {
    // The hook runs before the scripted answer is given, so what it changes on disk is in place by
    // the time an Ok makes the operation try again.
    if (beforeAnswer) beforeAnswer();
    return ScriptedView::ShowMessage(text, style, title);
  }
};

// The backslash makes the listing show what the folder holds and not the folder itself. Subfolders
// and hidden or system files are left out of it.
std::vector<std::string> FilesIn(const TempFolder& folder, const std::string& relative = "") {
  return ListDirectory(folder.Path() + "\\" + relative, ListKind::PlainFiles);
}

// The image comes by value, so whatever the layout writes into it stays in the copy, and a
// temporary can be passed as well.
std::string LaidOut(LibraryImage image) { return LayOutSceneryLibrary(image); }

// Titles that no library file in these tests holds. An image that still has them after a call was
// neither cleared nor read into.
LibraryImage Sentinel() { return ImageWithTitles({"left", "as", "it was"}); }

class SceneryLibraryFile : public ::testing::Test {
 protected:
  // Only names the file: a test that needs it to exist has to write it first.
  std::string WorldVis() const { return folder / "world.vis"; }
  TempFolder folder;
  ScriptedView view;  // any box without a scripted answer fails the test
};

TEST_F(SceneryLibraryFile, AFileInTheWritersLayoutIsWrittenBackByteForByte) {
  folder.WriteFile("world.vis", BuildLibraryFile());
  LibraryImage library;
  ReadSceneryLibrary(library, WorldVis(), view);
  // Compared before writing back, because a mistake in reading that the writer happened to undo
  // would not show in the bytes.
  testing::ExpectSameContents(library, SampleImage());
  WriteSceneryLibrary(library, WorldVis(), view);
  EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(SceneryLibraryFile, AFileInAnotherLayoutIsWrittenInTheWritersLayout) {
  testing::FileShape shape;
  // Every departure at once: parts out of order, filler between them, stray flags and bytes after
  // the end. None may survive, since the result must equal the file built with the default shape.
  shape.order = {4, 6, 5, 2, 3, 1};
  shape.gap = "gap";
  shape.strayFlags = true;
  shape.trailing = "after the end";
  folder.WriteFile("world.vis", BuildLibraryFile(shape));
  LibraryImage library;
  ReadSceneryLibrary(library, WorldVis(), view);
  WriteSceneryLibrary(library, WorldVis(), view);
  EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
}

TEST_F(SceneryLibraryFile, WritingMakesAFileWhereThereWasNone) {
  LibraryImage library = SampleImage();
  WriteSceneryLibrary(library, WorldVis(), view);
  EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
  // The image is brought in line with the disk too: after the write its FileLength is the size of
  // the file just made.
  EXPECT_EQ(library.FileLength, static_cast<int32_t>(BuildLibraryFile().size()));
}

// The temporary file is made in the target's own folder, whichever way the
// path names it, so that the replacement stays a rename in one folder.
TEST_F(SceneryLibraryFile, APathWithoutAFolderIsWrittenInTheCurrentFolder) {
  char before[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, before), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
  // The first two characters are the drive and its colon. With "C:" the second path becomes
  // "C:world.vis", which has no backslash and so means the current folder of that drive, not its
  // root.
  const std::string drive = folder.Path().substr(0, 2);
  for (const std::string& path : {std::string("world.vis"), drive + "world.vis"}) {
    SCOPED_TRACE(path);
    LibraryImage library = SampleImage();
    WriteSceneryLibrary(library, path, view);
    EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
    // Each path must make the file itself; one left from the first round would let the second pass
    // without writing anything.
    ASSERT_TRUE(DeleteFileA(WorldVis().c_str()));
  }
  // The current directory belongs to the whole process, so later tests would inherit it, and
  // Windows does not remove a folder that is still current.
  ASSERT_TRUE(SetCurrentDirectoryA(before));
}

TEST_F(SceneryLibraryFile, AddAndRemoveLeaveTheImageAloneWithoutAPlainFile) {
  folder.MakeFolder("folder.vis");
  // The hidden and the system file hold a complete library, so only their attributes can be the
  // reason they are passed over.
  folder.WriteFile("hidden.vis", BuildLibraryFile());
  folder.SetAttributes("hidden.vis", FILE_ATTRIBUTE_HIDDEN);
  folder.WriteFile("system.vis", BuildLibraryFile());
  folder.SetAttributes("system.vis", FILE_ATTRIBUTE_SYSTEM);
  // Besides those made above, the names cover a missing file, a missing folder and a character
  // Windows does not allow in names. All count as no library there, which is no error and shows no
  // box.
  for (const char* name : {"missing.vis", "folder.vis", "hidden.vis", "system.vis", "nofolder\\world.vis",
                           "bad|name.vis"}) {
    SCOPED_TRACE(name);
    LibraryImage library = Sentinel();
    AddLibraryEntry(library, folder / name, kAddOnEntry, view);
    EXPECT_EQ(TitlesOf(library), TitlesOf(Sentinel()));
    RemoveLibraryEntry(library, folder / name, kAddOnEntry, view);
    EXPECT_EQ(TitlesOf(library), TitlesOf(Sentinel()));
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(SceneryLibraryFile, AReadOnlyOrArchivedLibraryIsAPlainFileAndIsRead) {
  for (unsigned long attributes : {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_ARCHIVE}) {
    SCOPED_TRACE(attributes);
    folder.WriteFile("world.vis", LaidOut(ImageWithTitles({"A"})));
    folder.SetAttributes("world.vis", attributes);
    LibraryImage library = Sentinel();
    AddLibraryEntry(library, WorldVis(), kAddOnEntry, view);
    // "A" shows that the file took the place of the sentinel, and the add-on's title before it
    // that the entry went in on top.
    EXPECT_EQ(TitlesOf(library), (Titles{kAddOnEntry.Title, "A"}));
    // Back to normal, so that the next round can write the file again: a read-only file cannot be
    // opened for writing.
    folder.SetAttributes("world.vis", FILE_ATTRIBUTE_NORMAL);
  }
}

// Wine's rename would replace it anyway and leave a writable file; the
// write refuses it as Windows does, so that the user's choice stands.
TEST_F(SceneryLibraryFile, AReadOnlyLibraryIsNotReplacedAndStaysReadOnly) {
  const std::string old = LaidOut(ImageWithTitles({"A"}));
  folder.WriteFile("world.vis", old);
  EXPECT_FALSE(IsLibraryReadOnly(WorldVis()));
  EXPECT_FALSE(IsLibraryReadOnly(folder / "missing.vis"));
  // Two attributes together, so the check has to look for the read-only bit and cannot compare the
  // whole value.
  folder.SetAttributes("world.vis", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_TRUE(IsLibraryReadOnly(WorldVis()));

  // One answer for each try. The third Ok brings no fourth box: the failure is raised instead.
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  LibraryImage library = SampleImage();
  const testing::RaisedFailure failure = testing::FailureOf([&] { WriteSceneryLibrary(library, WorldVis(), view); });
  EXPECT_EQ(failure.code, ErrorCode::PathFileAccessError);
  EXPECT_NE(failure.detail.find(WorldVis() + ": the file is read-only"), std::string::npos) << failure.detail;
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[0].text, "Path/File access error");
  EXPECT_EQ(ReadFileBytes(WorldVis()), old);
  // The bit is tested by itself because the archive attribute was set along with it.
  EXPECT_NE(GetFileAttributesA(WorldVis().c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
}

TEST_F(SceneryLibraryFile, AddPutsANewEntryAtTheTopOfTheFilesList) {
  folder.WriteFile("world.vis", LaidOut(ImageWithTitles({"A", "B", "C"})));
  // The add reads the file before it puts the entry in, so the sentinel's titles must not turn up
  // in the result.
  LibraryImage library = Sentinel();
  AddLibraryEntry(library, WorldVis(), kAddOnEntry, view);
  WriteSceneryLibrary(library, WorldVis(), view);
  // Parsed again from the disk, so the test judges what the file holds and not what the image in
  // memory says.
  LibraryImage written = ParseSceneryLibrary(ReadFileBytes(WorldVis()));
  EXPECT_EQ(TitlesOf(written), (Titles{kAddOnEntry.Title, "A", "B", "C"}));
  EXPECT_EQ(written.Entries[0].Path, kAddOnEntry.Path);
}

TEST_F(SceneryLibraryFile, AddOverwritesAnEarlierInstallationsEntryInPlace) {
  LibraryImage old = ImageWithTitles({"A", "B", "C", "D", kAddOnEntry.Title, "F"});
  // Same title, but another path and Active 0, as the fifth of six entries. Adding must change
  // this one where it stands: the count stays 6 and the order of titles is kept.
  old.Entries[4] = {12, 0, "D:\\Elsewhere\\*.bgl", kAddOnEntry.Title};
  folder.WriteFile("world.vis", LaidOut(old));
  LibraryImage library;
  AddLibraryEntry(library, WorldVis(), kAddOnEntry, view);
  // Stops the test if the count is wrong, before the entry at index 4 is looked at.
  ASSERT_EQ(library.EntryCount, 6);
  EXPECT_EQ(library.Entries[4].Path, kAddOnEntry.Path);
  EXPECT_EQ(library.Entries[4].Active, 1);
  EXPECT_EQ(TitlesOf(library), TitlesOf(old));
}

TEST_F(SceneryLibraryFile, RemoveTakesOutTheLaterOfTwoEntriesOnly) {
  // The title stands at index 1 and index 3. The order left behind tells which one went: without
  // the later it is A, title, C, while without the earlier it would be A, C, title.
  LibraryImage old = ImageWithTitles({"A", kAddOnEntry.Title, "C", kAddOnEntry.Title});
  folder.WriteFile("world.vis", LaidOut(old));
  LibraryImage library;
  RemoveLibraryEntry(library, WorldVis(), kAddOnEntry, view);
  EXPECT_EQ(TitlesOf(library), (Titles{"A", kAddOnEntry.Title, "C"}));
  EXPECT_EQ(library.Entries[1].Path, old.Entries[1].Path);
}

TEST_F(SceneryLibraryFile, RemoveWithoutAMatchWritesTheFileBackUnchanged) {
  folder.WriteFile("world.vis", BuildLibraryFile());
  LibraryImage library;
  RemoveLibraryEntry(library, WorldVis(), kAddOnEntry, view);
  WriteSceneryLibrary(library, WorldVis(), view);
  // The bytes can match only because the file began in the writer's own layout; one in another
  // layout would be laid out anew.
  EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
}

TEST_F(SceneryLibraryFile, ACutShortFileIsShownAsInputPastEndOfFileAndNeverTaken) {
  std::string file = BuildLibraryFile();
  // Only the last five bytes are missing, so nearly all of the library is there to be read. Even
  // so, nothing of it may reach the image.
  folder.WriteFile("world.vis", file.substr(0, file.size() - 5));
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  LibraryImage library = Sentinel();
  const testing::RaisedFailure failure = testing::FailureOf([&] { AddLibraryEntry(library, WorldVis(), kAddOnEntry, view); });
  EXPECT_EQ(failure.code, ErrorCode::InputPastEndOfFile);
  EXPECT_NE(failure.detail.find(WorldVis()), std::string::npos) << failure.detail;
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[0].text, "Input past End of File");
  EXPECT_EQ(TitlesOf(library), TitlesOf(Sentinel()));
}

TEST_F(SceneryLibraryFile, RepeatingAReadTakesTheFileAfresh) {
  std::string file = BuildLibraryFile();
  folder.WriteFile("world.vis", file.substr(0, 20));
  HookedView hooked;
  // The first try meets 20 bytes and fails; the hook then puts the whole file in place while the
  // box is up. The second try succeeds only if it starts over from the file as it now is, and a
  // single box proves there was no third.
  hooked.beforeAnswer = [&] { folder.WriteFile("world.vis", file); };
  hooked.messageAnswers = {Answer::Ok};
  LibraryImage library;
  ReadSceneryLibrary(library, WorldVis(), hooked);
  testing::ExpectSameContents(library, SampleImage());
  EXPECT_EQ(hooked.messages.size(), 1u);
}

TEST_F(SceneryLibraryFile, AReadPassedOverLeavesTheImageAsItWas) {
  folder.WriteFile("world.vis", "short");
  // Ignore ends the read without raising anything, so the call returns normally and the untouched
  // image is the only trace.
  view.messageAnswers = {Answer::Ignore};
  LibraryImage library = Sentinel();
  ReadSceneryLibrary(library, WorldVis(), view);
  EXPECT_EQ(TitlesOf(library), TitlesOf(Sentinel()));
}

TEST_F(SceneryLibraryFile, AnEntryIsNotPutInWhenTheReadIsPassedOver) {
  folder.WriteFile("world.vis", "short");
  // One answer for the add and one for the remove, as each reads the file for itself.
  view.messageAnswers = {Answer::Ignore, Answer::Ignore};
  LibraryImage library = Sentinel();
  // No failure is raised here, so the false result is what tells the caller that the entry was not
  // put in.
  EXPECT_FALSE(AddLibraryEntry(library, WorldVis(), kAddOnEntry, view));
  EXPECT_FALSE(RemoveLibraryEntry(library, WorldVis(), kAddOnEntry, view));
  EXPECT_EQ(TitlesOf(library), TitlesOf(Sentinel()));
}

// A folder of the length given below the test's own, made one level at a
// time so that no single name is too long for the file system.
std::string FolderOfLength(const TempFolder& base, size_t length) {
  std::string path = base.Path();
  while (path.size() < length) {
    // Room for the next name after its backslash. From a base of 40 characters to 247 the names
    // are 60, 60, 60 and 23 long, and the path grows to 101, 162, 223 and 247.
    size_t room = length - path.size() - 1;
    path += "\\" + std::string(room > 60 ? 60 : room, 'd');
    if (!CreateDirectoryA(path.c_str(), nullptr)) throw std::runtime_error("cannot make " + path);
  }
  return path;
}

// The longest folder leaves a temporary path of 259 characters, a
// backslash and "visXXXX.tmp" after its 247: one more and the path would be
// 260, past what a path can hold.
TEST_F(SceneryLibraryFile, AFolderTooLongForTheTemporaryFileIsRefusedAndNothingIsLeft) {
  const std::string longest = FolderOfLength(folder, 247);
  // The letter lengthens the last name, so this is a second folder beside the longest one and not
  // inside it.
  const std::string tooLong = longest + "e";
  ASSERT_TRUE(CreateDirectoryA(tooLong.c_str(), nullptr));
  const std::string old = LaidOut(ImageWithTitles({"A"}));
  // The library's own path fits in both places, at 257 and 258 characters. Only the temporary
  // file's longer name makes the second folder too long.
  for (const std::string& place : {longest, tooLong}) testing::WriteFileAt(place + "\\world.vis", old);

  LibraryImage library = SampleImage();
  WriteSceneryLibrary(library, longest + "\\world.vis", view);
  EXPECT_EQ(ReadFileBytes(longest + "\\world.vis"), BuildLibraryFile());

  const testing::RaisedFailure failure =
      testing::FailureOf([&] { WriteSceneryLibrary(library, tooLong + "\\world.vis", view); });
  EXPECT_EQ(failure.code, ErrorCode::BadFileName);
  EXPECT_NE(failure.detail.find(tooLong + " is 248 characters"), std::string::npos)
      << failure.detail;
  EXPECT_TRUE(view.messages.empty()) << "trying again cannot help, so nothing is asked";
  EXPECT_EQ(ReadFileBytes(tooLong + "\\world.vis"), old);
  EXPECT_EQ(ListDirectory(tooLong + "\\", ListKind::PlainFiles), (std::vector<std::string>{"world.vis"}));
  // The write into the longest folder really made a temporary file, so this looks for one left
  // over there.
  EXPECT_EQ(ListDirectory(longest + "\\*.tmp", ListKind::PlainFiles), (std::vector<std::string>{}));
}

TEST_F(SceneryLibraryFile, AnImageTooLongForTheFileIsRefusedBeforeTheDiskIsTouched) {
  folder.WriteFile("world.vis", BuildLibraryFile());
  LibraryImage library = SampleImage();
  library.Entries[0].Path.assign(65535, 'p');
  const testing::RaisedFailure failure = testing::FailureOf([&] { WriteSceneryLibrary(library, WorldVis(), view); });
  EXPECT_EQ(failure.code, ErrorCode::Overflow);
  // Unlike a disk error, an image that does not fit is not put to the user: the failure is raised
  // at once.
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
}

TEST_F(SceneryLibraryFile, AMissingFolderIsShownAndNothingIsMade) {
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  LibraryImage library = SampleImage();
  const testing::RaisedFailure failure = testing::FailureOf([&] { WriteSceneryLibrary(library, folder / "nofolder\\world.vis", view); });
  EXPECT_EQ(failure.code, ErrorCode::PathNotFound);
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[0].text, "Path doesn't exist");
  // Looks in the folder above the missing one, where a temporary file would show had the write
  // fallen back to it.
  EXPECT_TRUE(FilesIn(folder).empty());
}

// Another program holding the file open without sharing its deletion keeps
// it from being replaced, on Windows and under Wine alike.
UniqueFile HoldOpen(const std::string& path) {
  // The caller owns the handle, and the file stays held until Reset or the end of the handle's
  // scope. Reading by others is still shared, so only replacing, writing and deleting are blocked.
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_TRUE(file.Valid());
  return file;
}

TEST_F(SceneryLibraryFile, AFileThatCannotBeReplacedStaysByteForByte) {
  std::string old = LaidOut(ImageWithTitles({"A", "B"}));
  folder.WriteFile("world.vis", old);
  UniqueFile held = HoldOpen(WorldVis());
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  LibraryImage library = SampleImage();
  EXPECT_THROW(WriteSceneryLibrary(library, WorldVis(), view), Failure);
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[0].title, "Disk Error");
  EXPECT_EQ(view.messages[0].text, "Path/File access error");
  // Let go first, so that reading the file back does not depend on what the handle allows.
  held.Reset();
  EXPECT_EQ(ReadFileBytes(WorldVis()), old);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
}

TEST_F(SceneryLibraryFile, RepeatingTheWriteSucceedsOnceTheFileIsLetGo) {
  folder.WriteFile("world.vis", LaidOut(ImageWithTitles({"A", "B"})));
  UniqueFile held = HoldOpen(WorldVis());
  HookedView hooked;
  // Closing the handle while the box is up clears the obstacle, so the try that follows the Ok
  // goes through and no second box is needed.
  hooked.beforeAnswer = [&] { held.Reset(); };
  hooked.messageAnswers = {Answer::Ok};
  LibraryImage library = SampleImage();
  WriteSceneryLibrary(library, WorldVis(), hooked);
  EXPECT_EQ(hooked.messages.size(), 1u);
  EXPECT_EQ(ReadFileBytes(WorldVis()), BuildLibraryFile());
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
}

TEST_F(SceneryLibraryFile, AWritePassedOverLeavesTheOldFile) {
  std::string old = LaidOut(ImageWithTitles({"A"}));
  folder.WriteFile("world.vis", old);
  UniqueFile held = HoldOpen(WorldVis());
  view.messageAnswers = {Answer::Ignore};
  LibraryImage library = SampleImage();
  // Must return without a failure, although nothing was written: the user chose to go on without
  // the write.
  WriteSceneryLibrary(library, WorldVis(), view);
  held.Reset();
  EXPECT_EQ(ReadFileBytes(WorldVis()), old);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
}

}  // namespace
}  // namespace mirel

// Writes onto drives that refuse them for real: library_drives.sh mounts
// them, puts a library file on each, links them into the Wine prefix and
// names their folders in the environment.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "library/LibraryEntries.h"
#include "library/SceneryLibraryFile.h"
#include "LibraryFixture.h"
#include "platform/Listing.h"
#include "ScriptedView.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ProgramEnded;
using testing::ReadFileBytes;
using testing::ScriptedView;

const LibraryEntry kAddOnEntry{30, 1, "C:\\FS6\\Mirel\\*.bgl", "Scenery Mirel V1.00"};

// Reports an unset variable as a test failure and returns an empty string, because a function with
// a result cannot use the fatal ASSERT macros. Callers must stop on an empty result, or they would
// work on paths at the root of the current drive.
std::string FolderFromEnvironment(const char* name) {
  char value[MAX_PATH] = "";
  DWORD length = GetEnvironmentVariableA(name, value, MAX_PATH);
  // Zero means unset or empty. When the buffer is too small the call returns the size it needs, so
  // a length of MAX_PATH or more means that value holds no usable path.
  if (length == 0 || length >= MAX_PATH) {
    ADD_FAILURE() << name << " is not set: run this program through library_drives.sh";
    return std::string();
  }
  return value;
}

// Used after a failed write to show that no temporary file stays beside the library.
std::vector<std::string> FilesIn(const std::string& folder) {
  return ListDirectory(folder + "\\", ListKind::PlainFiles);
}

// One way for a drive to refuse writing: variable names the environment variable holding its
// folder, and why becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
struct RefusingDrive {
  const char* variable;
  const char* why;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusingDrive; otherwise failures would print the raw bytes of the struct.
void PrintTo(const RefusingDrive& drive, std::ostream* out) { *out << drive.why; }

class LibraryOnRefusingDrive : public ::testing::TestWithParam<RefusingDrive> {};

TEST_P(LibraryOnRefusingDrive, AFailedWriteLeavesTheOldFileByteForByte) {
  std::string folder = FolderFromEnvironment(GetParam().variable);
  ASSERT_FALSE(folder.empty());
  std::string worldVis = folder + "\\world.vis";
  std::string old = ReadFileBytes(worldVis);

  ScriptedView view;
  // One answer for each of the three message boxes that the write is expected to show before it
  // throws.
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  LibraryImage library;
  AddLibraryEntry(library, worldVis, kAddOnEntry, view);
  ASSERT_EQ(FindLibraryEntry(library, kAddOnEntry), 1);
  // Nothing has been shown up to here, so the three messages counted below all come from the
  // write.
  ASSERT_TRUE(view.messages.empty());
  EXPECT_THROW(WriteSceneryLibrary(library, worldVis, view), Failure);

  ASSERT_EQ(view.messages.size(), 3u);
  for (const testing::ShownMessage& shown : view.messages) {
    EXPECT_EQ(shown.title, "Disk Error");
    EXPECT_EQ(shown.style, BoxStyle::Exclamation + BoxStyle::Ok);
  }
  EXPECT_EQ(ReadFileBytes(worldVis), old);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
}

INSTANTIATE_TEST_SUITE_P(Drives, LibraryOnRefusingDrive,
                         ::testing::Values(RefusingDrive{"MIREL_READONLY_FOLDER", "ReadOnlyFolder"},
                                           RefusingDrive{"MIREL_READONLY_FILE_FOLDER", "ReadOnlyFile"}),
                         [](const ::testing::TestParamInfo<RefusingDrive>& info) {
                           return std::string(info.param.why);
                         });

TEST(LibraryOnFullDrive, AWriteThatDoesNotFitLeavesTheOldFileByteForByte) {
  std::string folder = FolderFromEnvironment("MIREL_FULL_FOLDER");
  ASSERT_FALSE(folder.empty());
  std::string worldVis = folder + "\\world.vis";
  std::string old = ReadFileBytes(worldVis);

  for (int answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
    SCOPED_TRACE(answer);
    ScriptedView view;
    view.messageAnswers = {answer};
    LibraryImage library;
    AddLibraryEntry(library, worldVis, kAddOnEntry, view);
    // Far more than the drive has left, so the temporary file fills it.
    for (int i = 0; i < 40; ++i) {
      PutLibraryEntry(library, {1, 1, std::string(1000, 'p'), "area " + std::to_string(i)});
    }
    // Every answer of the dialog gives up here: the failure goes on to the
    // command, which takes its run back before the program ends.
    EXPECT_EQ(testing::FailureOf([&] { WriteSceneryLibrary(library, worldVis, view); }).code, ErrorCode::DiskFull);
    EXPECT_FALSE(view.ended);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "Disk full, continue?");
    EXPECT_EQ(ReadFileBytes(worldVis), old);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"world.vis"}));
  }
}

}  // namespace
}  // namespace mirel

// Serves two uses: with --write-library and a path it writes the library file and leaves without
// running a test, and otherwise it runs the tests. The switch is looked at before GoogleTest reads
// the arguments, and the exit code tells the script about a failed write.
int main(int argc, char** argv) {
  // The script asks for the file it puts on its drives before they are
  // made read-only.
  if (argc == 3 && std::string(argv[1]) == "--write-library") {
    // Binary mode keeps Windows from turning each newline byte into two, which would change the
    // library's bytes.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << mirel::testing::BuildLibraryFile();
    return out ? 0 : 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A library file that is a symbolic link: library_links.sh makes the links
// and names their folder in MIREL_LINKS_FOLDER; the files they lead to are
// made here. The script checks afterwards that every link is still one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Failure.h"
#include "common/MessageStyle.h"
#include "FailureCode.h"
#include "library/LibraryCodec.h"
#include "library/SceneryLibraryFile.h"
#include "LibraryFixture.h"
#include "platform/Listing.h"
#include "ScriptedView.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::BuildLibraryFile;
using testing::ImageWithTitles;
using testing::ReadFileBytes;
using testing::SampleImage;
using testing::ScriptedView;
using testing::WriteFileAt;

std::string LinksFolder() {
  char value[MAX_PATH] = "";
  DWORD length = GetEnvironmentVariableA("MIREL_LINKS_FOLDER", value, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    ADD_FAILURE() << "MIREL_LINKS_FOLDER is not set: run this program through library_links.sh";
    return std::string();
  }
  return value;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  return ListDirectory(folder + "\\", ListKind::PlainFiles);
}

std::string LaidOut(LibraryImage image) { return LayOutSceneryLibrary(image); }

// The link stays and leads where it led; the file it leads to takes the
// new bytes, and nothing else appears beside either.
TEST(LibraryLink, TheFileALinkLeadsToIsWrittenAndTheLinkStays) {
  const std::string links = LinksFolder();
  ASSERT_FALSE(links.empty());
  const struct {
    const char* link;
    const char* target;
  } cases[] = {
      {"relative", "world.vis"},
      {"absolute", "world.vis"},
      {"chain", "world.vis"},
      {"renamed", "other.vis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string link = links + "\\" + c.link + "\\world.vis";
    const std::string target = links + "\\real\\" + c.target;
    WriteFileAt(target, LaidOut(ImageWithTitles({"A"})));
    ASSERT_EQ(ReadFileBytes(link), LaidOut(ImageWithTitles({"A"})));

    ScriptedView view;
    LibraryImage library = SampleImage();
    WriteSceneryLibrary(library, link, view);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(ReadFileBytes(target), BuildLibraryFile());
    EXPECT_EQ(FilesIn(links + "\\" + c.link), (std::vector<std::string>{"world.vis"}));

    // Still a link to that file: what the file holds next, the link shows.
    WriteFileAt(target, "changed");
    EXPECT_EQ(ReadFileBytes(link), "changed");
  }
  EXPECT_EQ(FilesIn(links + "\\real"), (std::vector<std::string>{"other.vis", "world.vis"}));
}

TEST(LibraryLink, ALinkToAReadOnlyFileIsRefusedAndTheFileKept) {
  const std::string links = LinksFolder();
  ASSERT_FALSE(links.empty());
  const std::string link = links + "\\readonly\\world.vis";
  const std::string target = links + "\\real\\readonly.vis";
  const std::string old = LaidOut(ImageWithTitles({"A"}));
  WriteFileAt(target, old);
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(IsLibraryReadOnly(link));

  ScriptedView view;
  view.messageAnswers = {Answer::Ok, Answer::Ok, Answer::Ok};
  LibraryImage library = SampleImage();
  const testing::RaisedFailure failure = testing::FailureOf([&] { WriteSceneryLibrary(library, link, view); });
  EXPECT_EQ(failure.code, ErrorCode::PathFileAccessError);
  EXPECT_NE(failure.detail.find("read-only"), std::string::npos) << failure.detail;
  EXPECT_EQ(ReadFileBytes(target), old);
  EXPECT_NE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL));
}

}  // namespace
}  // namespace mirel

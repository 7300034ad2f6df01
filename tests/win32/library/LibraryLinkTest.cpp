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

// A library that is a link, whatever it leads to (the simulator's folder is
// the user's, and the program runs with administrator rights), is never
// written through: the write is refused before anything is written, the
// file it leads to keeps its bytes and attributes, and the link stays.
TEST(LibraryLink, NoFileIsWrittenThroughALink) {
  const std::string links = LinksFolder();
  ASSERT_FALSE(links.empty());
  const struct {
    const char* link;
    const char* target;
    bool readOnly;
  } cases[] = {
      {"relative", "world.vis", false}, {"absolute", "world.vis", false}, {"chain", "world.vis", false},
      {"renamed", "other.vis", false},  {"readonly", "readonly.vis", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string link = links + "\\" + c.link + "\\world.vis";
    const std::string target = links + "\\real\\" + c.target;
    const std::string old = LaidOut(ImageWithTitles({"A"}));
    WriteFileAt(target, old);
    if (c.readOnly) {
      ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ASSERT_EQ(ReadFileBytes(link), old);
    EXPECT_TRUE(IsLibraryLink(link));

    ScriptedView view;
    LibraryImage library = SampleImage();
    const testing::RaisedFailure failure = testing::FailureOf([&] { WriteSceneryLibrary(library, link, view); });
    EXPECT_EQ(failure.code, ErrorCode::PathFileAccessError);
    EXPECT_NE(failure.detail.find("is a link"), std::string::npos) << failure.detail;
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_EQ((GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_READONLY) != 0, c.readOnly);
    EXPECT_EQ(FilesIn(links + "\\" + c.link), (std::vector<std::string>{"world.vis"}));
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  EXPECT_EQ(FilesIn(links + "\\real"), (std::vector<std::string>{"other.vis", "readonly.vis", "world.vis"}));
}

// The library's own file in a folder that is no link is the library, not a
// link.
TEST(LibraryLink, APlainLibraryIsNoLink) {
  testing::TempFolder folder;
  folder.WriteFile("world.vis", LaidOut(ImageWithTitles({"A"})));
  EXPECT_FALSE(IsLibraryLink(folder / "world.vis"));
}

}  // namespace
}  // namespace mirel

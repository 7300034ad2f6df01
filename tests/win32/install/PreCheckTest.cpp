// The look before a run at the names a user's file would be kept under:
// the longest that fits is 259 characters, counted with the number a taken
// name gets.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "install/PreCheck.h"
#include "platform/Handles.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

TEST(PreCheck, AKeptNameFitsUpTo259Characters) {
  TempFolder sim;
  // A folder long enough that the names below reach the bound, short
  // enough that the files themselves are no trouble.
  const std::string folder = sim / std::string(200 - sim.Path().size() - 1, 'f');
  sim.MakeFolder(folder.substr(sim.Path().size() + 1));
  const std::string ending = ".mirel-original";
  const struct {
    size_t keptLength;  // of the name the file would be kept under
    bool firstTaken;    // "name.mirel-original" is there already: "-2"
    bool fits;
  } cases[] = {{259, false, true}, {260, false, false}, {259, true, true}, {260, true, false}};
  for (const auto& c : cases) {
    const size_t suffix = ending.size() + (c.firstTaken ? 2 : 0);
    const std::string name(c.keptLength - folder.size() - 1 - suffix, 'n');
    const std::string path = folder + "\\" + name;
    SCOPED_TRACE(std::to_string(c.keptLength) + (c.firstTaken ? ", the first taken" : ""));
    testing::WriteFileAt(path, "the user's");
    if (c.firstTaken) testing::WriteFileAt(path + ending, "kept by an earlier install");
    HeldFolders folders({sim.Path(), sim / "Mirel", std::string()});
    const std::string kept = KeptNameFor(folders, path);
    EXPECT_EQ(kept, c.fits ? path + ending + (c.firstTaken ? "-2" : "") : std::string());
    const Trouble trouble = FindTrouble(folders, {{path, true}, {path + ".other", true}});
    EXPECT_EQ(trouble.kind, c.fits ? Trouble::Kind::None : Trouble::Kind::NameTooLong);
    // A file the run only replaces, never keeps, needs no such name.
    EXPECT_EQ(FindTrouble(folders, {{path, false}}).kind, Trouble::Kind::None);
    DeleteFileA(path.c_str());
    DeleteFileA((path + ending).c_str());
  }
}

// The uninstall's look asks only whether each file can be held: a file
// held by another program is found wherever it stands in the list, and
// nothing the look passes over for the removal to name (here a kept name
// too long, in the install's look a link) stops it before the held one.
TEST(PreCheck, TheHeldOnlyLookFindsAHeldFilePastWhatTheFullLookStopsAt) {
  TempFolder sim;
  const std::string folder = sim / std::string(230 - sim.Path().size() - 1, 'f');
  sim.MakeFolder(folder.substr(sim.Path().size() + 1));
  const std::string longName = folder + "\\" + std::string(259 - folder.size() - 1, 'n');
  const std::string held = sim / "held.bgl";
  testing::WriteFileAt(longName, "the user's");
  testing::WriteFileAt(held, "the simulator's");
  UniqueFile holder(CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(holder);
  HeldFolders folders({sim.Path(), sim / "Mirel", std::string()});
  const std::vector<PlannedFile> files{{longName, true}, {held, false}};

  EXPECT_EQ(FindTrouble(folders, files).kind, Trouble::Kind::NameTooLong);
  const Trouble trouble = FindTrouble(folders, files, TroubleLook::HeldOnly);
  EXPECT_EQ(trouble.kind, Trouble::Kind::InUse);
  EXPECT_EQ(trouble.path, held);
  holder.Reset();
  EXPECT_EQ(FindTrouble(folders, files, TroubleLook::HeldOnly).kind, Trouble::Kind::None);
}

}  // namespace
}  // namespace mirel

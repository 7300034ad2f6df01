// The uninstall over links that linked_uninstall_test.sh makes (see there):
// nothing is deleted, changed or removed through a link, nor is a link
// itself; the uninstall still finishes and names each link it left; and a
// link that leads nowhere gives way to the folder a later install makes.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "commands/InstallCommand.h"
#include "commands/UninstallCommand.h"
#include "common/Failure.h"
#include "FailureCode.h"
#include "install/FileTransaction.h"
#include "install/SourceLists.h"
#include "platform/FileSystem.h"
#include "ScratchRun.h"
#include "common/MessageStyle.h"
#include "InstalledLayout.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "LibraryFixture.h"
#include "platform/Links.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedRegistryKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::ScriptedView;

std::string Case(const std::string& name) {
  const char* links = std::getenv("MIREL_LINKS_DIR");
  return std::string(links ? links : "") + "\\" + name;
}

// The three folders the install makes, as an earlier release made them:
// through a link to a folder, and in place of one that leads nowhere.
void MakeAddOnFolders(const std::string& installDir) {
  for (const std::string& folder : {installDir, installDir + "\\SCENERY", installDir + "\\TEXTURE"}) {
    if (!ListingFinds(folder, ListKind::FoldersOnly)) MakeFolderReplacingDeadLink(folder);
  }
}

const char* const kAddOnFiles[] = {"SCENERY\\a.bgl", "SCENERY\\b.bgl", "TEXTURE\\t1.bmp", "TEXTURE\\t2.bmp",
                                   "m1.bgl", "m2.bgl"};

class LinkedUninstall : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("MIREL_LINKS_DIR")) GTEST_SKIP() << "run by linked_uninstall_test.sh";
  }

  // Installs into the case's FS6, as the install would: its folders, then
  // the add-on's files, except where a link bearing the name stands (which
  // the install would have written through, into the user's file).
  void InstallInto(const std::string& name) {
    sim_ = Case(name) + "\\FS6";
    state.SimDir = sim_;
    state.InstallDir = sim_ + "\\Mirel";
    state.ProgramPlace = place.Path();
    PrepareLibraryEntry(state);
    state.Files.SceneryList = {"a.bgl", "b.bgl"};
    state.Files.TextureList = {"t1.bmp"};
    state.Files.WinterList = {"t2.bmp"};
    state.Files.BglList = {"m1.bgl", "m2.bgl"};
    ASSERT_NO_THROW(MakeAddOnFolders(state.InstallDir));
    for (const char* file : kAddOnFiles) {
      const std::string path = state.InstallDir + "\\" + file;
      if (!IsLink(path)) testing::WriteFileAt(path, file);
    }
    CreateDirectoryA((sim_ + "\\scenery").c_str(), nullptr);
    std::vector<LibraryEntry> entries = testing::OtherAreas();
    entries.insert(entries.begin(), state.NewLibraryEntry);
    testing::WriteFileAt(sim_ + "\\scenery\\world.vis", testing::LibraryFileWithEntries(entries));
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, state.InstallDir));
    ASSERT_TRUE(RegWriteString(LocalMachine(), registry::kUninstallKey, registry::kDisplayName,
                               registry::kDisplayNameText));
    state.Lang.Messages.Set(27, 0, "Remove Scenery Mirel");
    state.Lang.Messages.Set(32, 0, "Scenery Mirel is removed.");
  }

  // A confirmed uninstall to its end: the keys and the library entry are
  // gone; gives the final report.
  std::string UninstallToTheEnd() {
    view.messageAnswers = {Answer::Yes, Answer::Ok};
    EXPECT_THROW(UninstallScenery(state, view), testing::ProgramEnded);
    EXPECT_TRUE(view.ended);
    EXPECT_FALSE(testing::KeyExists(registry::kProductKey));
    EXPECT_FALSE(testing::KeyExists(registry::kUninstallKey));
    EXPECT_EQ(ReadFileBytes(sim_ + "\\scenery\\world.vis"),
              testing::LibraryFileWithEntries(testing::OtherAreas()));
    return view.messages.size() == 2 ? view.messages[1].text : std::string();
  }

  // A later install makes its folders again, and can write into them.
  void InstallAgainWorks() {
    ASSERT_NO_THROW(MakeAddOnFolders(state.InstallDir));
    for (const char* folder : {"", "\\SCENERY", "\\TEXTURE"}) {
      EXPECT_TRUE(ListingFinds(state.InstallDir + folder, ListKind::FoldersOnly)) << folder;
    }
    ASSERT_NO_THROW(testing::WriteFileAt(state.InstallDir + "\\SCENERY\\again.bgl", "again"));
    EXPECT_EQ(ReadFileBytes(state.InstallDir + "\\SCENERY\\again.bgl"), "again");
  }

  SharedState state;
  ScriptedView view;
  testing::TempFolder place;
  std::string sim_;

 private:
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
  testing::SavedRegistryKey savedUninstall_{registry::kUninstallKey};
};

TEST_F(LinkedUninstall, NothingIsRemovedThroughAFolderLink) {
  const struct {
    const char* name;
    const char* linked;     // below the add-on's folder; "" for the folder itself
    const char* userFile;   // in the user's folder; nullptr for none
    const char* ownFolder;  // what the link leads to, below the case
  } cases[] = {
      {"folder", "", "notes.txt", "own"},
      {"scenery", "\\SCENERY", "notes.txt", "own"},
      {"texture", "\\TEXTURE", "repaint.bmp", "own"},
      {"bare", "", nullptr, "own"},
      {"baretexture", "\\TEXTURE", nullptr, "own"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state = SharedState();
    view = ScriptedView();
    InstallInto(c.name);
    if (HasFatalFailure()) return;
    const std::string link = state.InstallDir + c.linked;
    EXPECT_TRUE(IsLink(link));
    const std::string own = Case(c.name) + "\\" + c.ownFolder;
    const std::string userBytes = c.userFile ? ReadFileBytes(own + "\\" + c.userFile) : std::string();

    const std::string report = UninstallToTheEnd();

    // Behind the link nothing is the add-on's to remove, whatever the
    // disc's names: the files an earlier release wrote through it stay
    // with the user's, the folder and the link too; the rest is removed.
    for (const char* file : kAddOnFiles) {
      const std::string path = state.InstallDir + "\\" + file;
      const bool behindTheLink = !*c.linked || std::string(file).compare(0, std::strlen(c.linked) - 1, c.linked + 1) == 0;
      EXPECT_EQ(testing::FileExists(path), behindTheLink) << file;
    }
    if (c.userFile) {
      EXPECT_EQ(ReadFileBytes(own + "\\" + c.userFile), userBytes);
    }
    EXPECT_TRUE(ListingFinds(own, ListKind::FoldersOnly));
    // A linked add-on's folder keeps what the install made in it.
    if (!*c.linked) {
      EXPECT_TRUE(ListingFinds(own + "\\SCENERY", ListKind::FoldersOnly));
      EXPECT_TRUE(ListingFinds(own + "\\TEXTURE", ListKind::FoldersOnly));
    }
    EXPECT_TRUE(IsLink(link));
    EXPECT_NE(report.find("\r\n" + FillIn(BuiltInText(msg::UninstallKeptFolderLink), {link})), std::string::npos)
        << report;
  }
}

TEST_F(LinkedUninstall, AFileLinkBearingADiscNameIsNeverDeletedThrough) {
  InstallInto("files");
  if (HasFatalFailure()) return;
  const std::string own = Case("files") + "\\own\\";
  const std::string links[] = {state.InstallDir + "\\m1.bgl", state.InstallDir + "\\SCENERY\\a.bgl",
                               state.InstallDir + "\\TEXTURE\\t1.bmp"};
  for (const std::string& link : links) EXPECT_TRUE(IsLink(link)) << link;
  EXPECT_FALSE(IsLink(state.InstallDir + "\\m2.bgl"));

  const std::string report = UninstallToTheEnd();

  for (const char* target : {"one.bgl", "two.bgl", "three.bmp"}) {
    EXPECT_EQ(ReadFileBytes(own + target), std::string("the user's own ") + target);
  }
  for (const char* file : {"m2.bgl", "SCENERY\\b.bgl", "TEXTURE\\t2.bmp"}) {
    EXPECT_FALSE(testing::FileExists(state.InstallDir + "\\" + file)) << file;
  }
  // Each link is told once, though TEXTURE's names come from two lists.
  for (const std::string& link : links) {
    const std::string line = "\r\n" + FillIn(BuiltInText(msg::UninstallKeptLink), {link});
    EXPECT_NE(report.find(line), std::string::npos) << report;
    EXPECT_EQ(report.find(line), report.rfind(line)) << report;
  }
  // The folders that hold the links stay.
  EXPECT_TRUE(ListingFinds(state.InstallDir + "\\SCENERY", ListKind::FoldersOnly));
}

// A link put at a name the run writes after the look before the run (the
// simulator's folders are often anyone's to change) is met by the copy
// itself: the run fails there and is taken back, and neither the link nor
// the file it leads to moves or changes, staged or placed at once.
TEST_F(LinkedUninstall, ACopyNeverPutsItsFileInThePlaceOfALink) {
  const std::string sim = Case("copy") + "\\FS6";
  const std::string link = sim + "\\PILOTS\\pilot.mdl";
  ASSERT_TRUE(IsLink(link));
  testing::TempFolder disc;
  disc.WriteFile("pilot.mdl", "the add-on's pilot");
  for (bool staged : {false, true}) {
    SCOPED_TRACE(staged ? "staged" : "at once");
    FileTransaction run(testing::RunIn(place.Path(), sim), InstalledRecord());
    const auto none = [](uint64_t) {};
    const testing::RaisedFailure failure = testing::FailureOf([&] {
      if (staged) {
        run.StageCopy(disc / "pilot.mdl", link, none);
        run.Commit();
      } else {
        run.CopyInPlace(disc / "pilot.mdl", link, none);
        run.SettleCopy();
      }
    });
    EXPECT_EQ(failure.code, ErrorCode::PathFileAccessError) << failure.text;
    EXPECT_TRUE(run.RollBack().Complete());
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(testing::TreeBelow(sim + "\\PILOTS"), std::vector<std::string>{"pilot.mdl"});
    EXPECT_EQ(ReadFileBytes(link), "the user's own pilot.mdl");
  }
}

// The same link found by the install's look before it changes anything:
// a box names it, and nothing is copied, written or recorded.
TEST_F(LinkedUninstall, TheInstallRefusesALinkAtANameItWritesBeforeAnythingChanges) {
  const std::string sim = Case("copy") + "\\FS6";
  const std::string link = sim + "\\PILOTS\\pilot.mdl";
  ASSERT_TRUE(IsLink(link));
  for (const char* folder : {"\\scenery", "\\VIDEOS", "\\ADV", "\\ADV\\WAV"}) {
    CreateDirectoryA((sim + folder).c_str(), nullptr);
  }
  testing::WriteFileAt(sim + "\\scenery\\munich.bgl", "0123456789");
  testing::WriteFileAt(sim + "\\scenery\\world.vis", testing::LibraryFileWithEntries(testing::OtherAreas()));
  testing::TempFolder disc;
  disc.WriteFile("SCENERY\\area.bgl", "area");
  disc.WriteFile("MOD\\pilot.mdl", "the add-on's pilot");
  disc.WriteFile("mun_ptc.bin", "PATCH");
  RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
  const std::vector<std::string> before = testing::TreeBelow(sim);
  state.SourceDir = disc.Path() + "\\";
  state.SimDir = sim;
  state.InstallDir = sim + "\\Mirel";
  state.ProgramPlace = place.Path();
  ListSourceFolders(state.Files, state.SourceDir);
  PrepareLibraryEntry(state);
  view.messageAnswers = {Answer::Yes, Answer::Ok};

  RunInstallCommand(state, view, {2027, 4, 15}, [] {});

  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[1].text, FillIn(BuiltInText(msg::NoLinks), {link}));
  EXPECT_EQ(testing::TreeBelow(sim), before);
  EXPECT_EQ(ReadFileBytes(sim + "\\scenery\\munich.bgl"), "0123456789");
  EXPECT_FALSE(testing::KeyExists(registry::kProductKey));
  EXPECT_TRUE(testing::TreeBelow(place.Path()).empty());
  EXPECT_FALSE(state.IsInstalled);
}

TEST_F(LinkedUninstall, ALinkThatLeadsNowhereGivesWayToTheFolder) {
  for (const char* name : {"dead", "deadsub"}) {
    SCOPED_TRACE(name);
    state = SharedState();
    state.InstallDir = Case(name) + "\\FS6\\Mirel";
    InstallAgainWorks();
  }
}

}  // namespace
}  // namespace mirel

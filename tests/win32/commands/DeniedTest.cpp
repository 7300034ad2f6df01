// The install against a file the system will not let it change, run by
// denied_test.sh, which names the simulator in MIREL_DENIED_SIM: the file
// is named before anything changes, and Cancel leaves everything so.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/InstallCommand.h"
#include "common/MessageStyle.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "install/SourceLists.h"
#include "LibraryFixture.h"
#include "RegistryProbe.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"
#include "WholeState.h"

namespace mirel {
namespace {

// Drives one whole install, with its answers scripted, against a simulator folder prepared outside
// the test, then compares folder, registry and state with what they were. The test adds only the
// library and the file to be patched; the file that refuses change must already be there.
TEST(Denied, AFileTheSystemWillNotLetGoIsNamedBeforeAnythingChanges) {
  const char* simulator = std::getenv("MIREL_DENIED_SIM");
  if (simulator == nullptr) GTEST_SKIP() << "run by denied_test.sh";
  const std::string sim = simulator;
  testing::WriteFileAt(sim + "\\scenery\\munich.bgl", "0123456789");
  testing::WriteFileAt(sim + "\\scenery\\world.vis",
                       testing::LibraryFileWithEntries({{20, 1, "C:\\FS6\\SCENERY\\*.bgl", "Chicago"}}));
  testing::TempFolder disc;
  testing::TempFolder place;
  disc.WriteFile("SCENERY\\area.bgl", "area");
  disc.WriteFile("MOD\\pilot.mdl", "the add-on's pilot");
  disc.WriteFile("mun_ptc.bin", "PATCH");
  SharedState state;
  state.SourceDir = disc.Path() + "\\";
  state.SimDir = sim;
  state.InstallDir = sim + "\\Mirel";
  state.ProgramPlace = place.Path();
  // Reads the disc's folders, so it has to follow the WriteFile calls above.
  ListSourceFolders(state.Files, state.SourceDir);
  PrepareLibraryEntry(state);
  // Taken after the test's own two files went in, so that they count as unchanged.
  const std::vector<std::string> before = testing::TreeWithBytes(sim);
  testing::ScriptedView view;
  // Yes starts the install, Retry makes it look again and ask a second time, Cancel gives up:
  // three messages.
  view.messageAnswers = {Answer::Yes, Answer::Retry, Answer::Cancel};

  RunInstallCommand(state, view, {2027, 4, 15}, [] {});

  // The disc's MOD files go into PILOTS, so this is the target in the way.
  const std::string locked = sim + "\\PILOTS\\pilot.mdl";
  ASSERT_EQ(view.messages.size(), 3u);
  for (size_t i : {1u, 2u}) {
    // A file merely held open by another program gets msg::FileInUse instead.
    EXPECT_EQ(view.messages[i].text, FillIn(BuiltInText(msg::FileLocked), {locked}));
    EXPECT_EQ(view.messages[i].style, BoxStyle::RetryCancel | BoxStyle::Exclamation);
  }
  EXPECT_EQ(testing::TreeWithBytes(sim), before);
  EXPECT_FALSE(testing::KeyExists(registry::kProductKey));
  // A finished install would have left its launcher here.
  EXPECT_TRUE(testing::TreeBelow(place.Path()).empty());
  EXPECT_FALSE(state.IsInstalled);
}

}  // namespace
}  // namespace mirel

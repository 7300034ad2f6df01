/*
 * Runs the launch and the choice of another install folder against a scripted view, which hands
 * out queued answers and records what was asked, shown and started. The fixture fills in the two
 * message texts and the simulator folder that the commands read from the shared state. Answers are
 * taken in the order they were queued, so each test queues them all before its first call.
 */
#include <gtest/gtest.h>

#include "app/MainCommands.h"
#include "common/MessageStyle.h"
#include "ScriptedView.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ScriptedView;

class MainCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Lang.Messages.Set(20, 0, "Choose the folder");
    state.Lang.Messages.Set(28, 0, "Start the simulator");
    state.SimDir = "C:\\FS6";
  }
  SharedState state;
  ScriptedView view;
};

TEST_F(MainCommands, TheSimulatorStartsOnlyOnYes) {
  view.messageAnswers = {Answer::No, Answer::Yes};
  LaunchSimulator(state, view);
  // The first call has used up the No, so the next one takes the Yes.
  EXPECT_TRUE(view.startedPrograms.empty());
  EXPECT_EQ(view.captions.size(), 0u);
  LaunchSimulator(state, view);
  EXPECT_EQ(view.startedPrograms, std::vector<std::string>{"C:\\FS6\\fltsim95"});
  ASSERT_EQ(view.messages.size(), 2u);
  EXPECT_EQ(view.messages[0].text, "Start the simulator ? ");
  EXPECT_EQ(view.messages[0].title, "Scenery Mirel FS Launcher");
  EXPECT_EQ(view.messages[0].style, BoxStyle::YesNo);
}

TEST_F(MainCommands, AnotherInstallFolderWithRoomTakesTheWarningAway) {
  testing::TempFolder roomy;  // on C:, which has far more than 65 MB free here
  view.visible[static_cast<size_t>(MainControl::imgNoSpace)] = true;
  view.directoryAnswers = {"", roomy.Path()};

  ChooseAnotherInstallDir(state, view);  // Cancel: no drive, no room
  // The folder name is joined even to an empty answer.
  EXPECT_EQ(state.InstallDir, "\\Mirel");
  EXPECT_TRUE(view.IsVisible(MainControl::imgNoSpace));

  ChooseAnotherInstallDir(state, view);
  EXPECT_EQ(state.InstallDir, roomy / "Mirel");
  EXPECT_FALSE(view.IsVisible(MainControl::imgNoSpace));
  EXPECT_EQ(view.directoryCaptions, (std::vector<std::string>{"Choose the folder", "Choose the folder"}));
}

}  // namespace
}  // namespace mirel

// What a start says of a run that did not end, and whether a run may begin
// after it: one box, in words for what was found, that names what is left
// and what to do about it.
#include "commands/RunRecovery.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/MessageStyle.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "platform/Handles.h"
#include "ScratchRun.h"
#include "ScriptedView.h"
#include "SumOf.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ScriptedView;
using testing::SumOf;
using testing::TempFolder;

class RunRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.MakeFolder("PILOTS");
    state.ProgramPlace = place.Path();
  }
  // A journal of the run that placed PILOTS\pilot.mdl (whose bytes are
  // there), and ended so.
  void WriteJournal(const char* run, const char* end) const {
    const std::string s = sim.Path();
    sim.WriteFile("PILOTS\\pilot.mdl", "pilot");
    testing::WriteFileAt(testing::JournalIn(place.Path()),
                         "mrlaunch journal 2\nbegin\t" + std::string(run) + "\t" + s + "\t" + s + "\\Mirel\t0\n" +
                             "create\t" + s + "\\PILOTS\\pilot.mdl\t" + s + "\\PILOTS\\mir00C1.tmp\t5\t" +
                             SumOf("pilot") + "\n" + end);
  }
  std::string Pilot() const { return sim / "PILOTS\\pilot.mdl"; }

  TempFolder sim;
  TempFolder place;
  SharedState state;
};

TEST_F(RunRecovery, AStartSaysInOneBoxWhatItFoundOfAnUnfinishedRun) {
  const struct {
    const char* what;
    const char* run;
    const char* end;
    int message;
    bool pilotStays;
  } cases[] = {
      {"an install killed half-way", "install", "", msg::StoppedInstallTakenBack, false},
      {"a season switch killed half-way", "season", "", msg::StoppedSeasonTakenBack, false},
      {"a run killed once it had made every change", "install", "done\n", msg::StoppedRunFinished, true},
      {"an uninstall stopped half-way", "uninstall", "", msg::StoppedUninstall, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteJournal(c.run, c.end);
    ScriptedView view;
    view.messageAnswers = {Answer::Ok};
    RecoverAtStartUp(state, view, RunKind::Install);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, BuiltInText(c.message));
    EXPECT_EQ(view.messages[0].style, BoxStyle::Information | BoxStyle::Ok);
    EXPECT_EQ(testing::FileExists(Pilot()), c.pilotStays);
    EXPECT_FALSE(testing::FileExists(testing::JournalIn(place.Path())));
    DeleteFileA(Pilot().c_str());
  }
}

// The uninstall that follows a stopped one finishes it: nothing to say
// before it goes on.
TEST_F(RunRecovery, AnUninstallGoesOnWithAStoppedOneWithoutABox) {
  WriteJournal("uninstall", "");
  ScriptedView view;
  EXPECT_TRUE(RecoverBeforeRun(state, view, RunKind::Uninstall));
  EXPECT_TRUE(view.messages.empty());
}

// What another program holds cannot be taken back yet: the box names it
// and says what to do, and no run begins until it is.
TEST_F(RunRecovery, WhatIsHeldIsNamedAndNoRunBeginsBeforeItIsTakenBack) {
  WriteJournal("install", "");
  {
    UniqueFile held(CreateFileA(Pilot().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.Valid());
    for (RunKind run : {RunKind::Install, RunKind::Season, RunKind::Uninstall}) {
      ScriptedView view;
      view.messageAnswers = {Answer::Ok};
      EXPECT_FALSE(RecoverBeforeRun(state, view, run));
      ASSERT_EQ(view.messages.size(), 1u);
      EXPECT_EQ(view.messages[0].text, std::string(BuiltInText(msg::NotAllTakenBack)) + "\r\n" + Pilot() + "\r\n" +
                                           BuiltInText(msg::CloseAndRestart));
      EXPECT_EQ(view.messages[0].style, BoxStyle::Exclamation | BoxStyle::Ok);
      EXPECT_TRUE(testing::FileExists(Pilot()));
    }
  }
  ScriptedView view;
  view.messageAnswers = {Answer::Ok};
  EXPECT_TRUE(RecoverBeforeRun(state, view, RunKind::Install));
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, BuiltInText(msg::StoppedInstallTakenBack));
  EXPECT_FALSE(testing::FileExists(Pilot()));
}

}  // namespace
}  // namespace mirel

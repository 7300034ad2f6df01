#include "common/CommandRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedView.h"
#include "common/MessageStyle.h"

namespace mirel {
namespace {

using testing::ProgramEnded;
using testing::ScriptedView;

// An event handled in the middle of a command (a long copy lets the window
// answer between its blocks) runs nothing, and the next one after the
// command runs as usual.
TEST(CommandRunner, NoCommandStartsInsideAnother) {
  ScriptedView view;
  std::vector<std::string> ran;
  RunCommand(view, [&] {
    ran.push_back("install");
    RunCommand(view, [&] { ran.push_back("click during the copy"); });
    ran.push_back("install goes on");
  });
  RunCommand(view, [&] { ran.push_back("next click"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"install", "install goes on", "next click"}));
}

// However a command ends, the runner is free again: by a failure that is
// reported (the scripted end of the program comes back as an exception) or
// by leaving through an exception of its own.
TEST(CommandRunner, FreeAgainAfterEveryWayOut) {
  ScriptedView view;
  view.messageAnswers = {Answer::Ok};
  EXPECT_THROW(RunCommand(view, [] { throw std::runtime_error("disc gone"); }), ProgramEnded);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_THROW(RunCommand(view, [&] { view.EndProgram(); }), ProgramEnded);
  bool ran = false;
  RunCommand(view, [&] { ran = true; });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace mirel

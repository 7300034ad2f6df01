// The uninstall's two parts: the first starts the second and takes the
// code it reports as its own; a second that ends without a report is a
// failure; handles that a process did not inherit from a first are none.
#include "platform/HandOver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Handles.h"

namespace mirel {
namespace {

// The second is this program started again with MIREL_HAND_OVER_SECOND
// set: "report" takes the handles from its command line and reports the
// number after the switch's arguments; "silent" ends at once without a
// report.
constexpr const char* kSecondVariable = "MIREL_HAND_OVER_SECOND";
constexpr int kFailed = 99;

std::string Variable(const char* name) {
  char value[64] = "";
  DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

// Runs before the tests do, in the second only.
const bool kIsSecond = [] {
  const std::string mode = Variable(kSecondVariable);
  if (mode.empty()) return false;
  if (mode == "silent") ExitProcess(5);
  FirstPhase first;
  const std::string arguments = GetCommandLineA();
  if (!first.Take(arguments)) ExitProcess(3);
  first.Report(std::atoi(arguments.substr(arguments.rfind(' ') + 1).c_str()));
  ExitProcess(0);
}();

int RunAsSecond(const char* mode, const std::string& after) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  SetEnvironmentVariableA(kSecondVariable, mode);
  const int code = RunSecondPhase(self, "--gtest_filter=none", after, kFailed);
  SetEnvironmentVariableA(kSecondVariable, nullptr);
  return code;
}

TEST(HandOver, TheFirstTakesTheCodeTheSecondReports) {
  for (int code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(RunAsSecond("report", std::to_string(code)), code);
  }
}

// A second that crashes, or never gets as far as its report, must not
// leave the first (and the list of installed programs that waits for it)
// waiting for ever.
TEST(HandOver, ASecondThatEndsWithoutAReportIsAFailure) { EXPECT_EQ(RunAsSecond("silent", "0"), kFailed); }

// Typed by hand, or naming handles of this process that are no pipe and
// no process: never a second part.
TEST(HandOver, HandlesThisProcessDidNotInheritAreNoFirstsHandles) {
  UniqueKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  const std::string own = std::to_string(reinterpret_cast<uintptr_t>(event.Get()));
  for (const std::string& arguments :
       {std::string("/UNINSTALL /INSTALLDIRC:\\"), std::string("/SECONDPHASE /INSTALLDIRC:\\"),
        std::string("/SECONDPHASE1234:5678 /INSTALLDIRC:\\"), "/SECONDPHASE" + own + ":" + own + " /INSTALLDIRC:\\"}) {
    SCOPED_TRACE(arguments);
    FirstPhase first;
    EXPECT_FALSE(first.Take(arguments));
  }
}

}  // namespace
}  // namespace mirel

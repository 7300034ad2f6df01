// The store must agree with the system's own registry tool, which reads
// and writes the same registry through its own code.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Handles.h"
#include "platform/Registry.h"
#include "ScratchKey.h"

namespace mirel {
namespace {

struct ToolRun {
  DWORD exitCode = 0;
  std::string output;
};

// Runs a command line, waits for it and gives its exit code and output.
ToolRun RunTool(std::string commandLine) {
  SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
  HANDLE readRaw = nullptr;
  HANDLE writeRaw = nullptr;
  if (!CreatePipe(&readRaw, &writeRaw, &inheritable, 0)) throw std::runtime_error("CreatePipe");
  UniqueFile readEnd(readRaw);
  UniqueFile writeEnd(writeRaw);
  SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd.Get();
  startup.hStdError = writeEnd.Get();
  PROCESS_INFORMATION process = {};
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    throw std::runtime_error("cannot start " + commandLine);
  }
  UniqueFile processHandle(process.hProcess);
  UniqueFile threadHandle(process.hThread);
  writeEnd.Reset();  // so that the read ends when the tool does

  ToolRun run;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(readEnd.Get(), buffer, sizeof buffer, &got, nullptr) && got != 0) {
    run.output.append(buffer, got);
  }
  WaitForSingleObject(processHandle.Get(), INFINITE);
  GetExitCodeProcess(processHandle.Get(), &run.exitCode);
  return run;
}

// The text that "reg query" shows for a string value, from its line
// "    name    REG_SZ    text".
std::string ShownText(const std::string& output, const std::string& valueName) {
  std::istringstream lines(output);
  std::string line;
  const std::string marker = "    " + valueName + "    REG_SZ    ";
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, marker.size(), marker) == 0) return line.substr(marker.size());
  }
  ADD_FAILURE() << "no REG_SZ line for " << valueName << " in:\n" << output;
  return std::string();
}

TEST(RegistryTool, ReadsWhatTheStoreWritesAndTheStoreReadsWhatItWrites) {
  testing::ScratchKey scratch;
  const std::string key = "HKLM\\" + scratch.Path();
  const std::string text = "C:\\Program Files\\Flight Simulator 6";

  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch.Path(), "InstalledTo", text));
  ToolRun query = RunTool("reg.exe query \"" + key + "\" /v InstalledTo");
  ASSERT_EQ(query.exitCode, 0u) << query.output;
  EXPECT_EQ(ShownText(query.output, "InstalledTo"), text);

  ToolRun add = RunTool("reg.exe add \"" + key + "\" /v Fs6InstalledTo /t REG_SZ /d \"" + text +
                        "\" /f");
  ASSERT_EQ(add.exitCode, 0u) << add.output;
  std::string read = "untouched";
  EXPECT_TRUE(RegReadString(LocalMachine(), scratch.Path(), "Fs6InstalledTo", read));
  EXPECT_EQ(read, text);
}

}  // namespace
}  // namespace mirel

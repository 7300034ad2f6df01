/*
 * Checks how LocateSimulator finds the simulator's directory: from the registry when a usable
 * record is there, otherwise by asking with the directory chooser. The tests put the registry
 * value into a chosen state with Register or Unregister, set SimDir to a known old value, and
 * compare both the returned text and SimDir. ScriptedView supplies the chooser's answer and shows
 * whether a window was opened at all.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "commands/SharedState.h"
#include "commands/SimulatorLocation.h"
#include "common/MessageStyle.h"
#include "SavedRegistryKey.h"
#include "ScratchKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"

namespace mirel {
namespace {

using testing::CreateKey;
using testing::KeyExists;
using testing::QueryRawValue;
using testing::ScriptedView;
using testing::SetRawValue;

constexpr const char* kGames = "SOFTWARE\\Microsoft\\Games";
constexpr int16_t kGerman = 3;

// Works on the simulator's real key, and puts back what was there.
class SimulatorLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before a test creates the key itself; afterwards nothing would tell a key that was
    // already there from the test's own.
    keyExisted_ = KeyExists(registry::kSimulatorKey);
    state.Lang.CurrentLanguage = kGerman;
    // Both languages get texts, so a message taken from language 0 by mistake would show as
    // "Warning". The zero is written as int16_t because the braced list needs a single element
    // type.
    for (int16_t language : {int16_t{0}, kGerman}) {
      state.Lang.Messages.Set(4, language, language == kGerman ? "Achtung" : "Warning");
      state.Lang.Messages.Set(5, language, language == kGerman ? "Kein Simulator." : "No simulator.");
    }
  }

  // Writes the bytes exactly as given, so the caller supplies the terminating null: C:\FS6 is 6
  // characters and is passed as 7 bytes.
  void Register(DWORD type, const std::string& bytes) {
    CreateKey(registry::kSimulatorKey);
    SetRawValue(registry::kSimulatorKey, registry::kSimulatorInstalledTo, type, bytes.data(),
                static_cast<DWORD>(bytes.size()));
  }
  void RemoveValue() {
    HKEY raw = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, registry::kSimulatorKey, 0, KEY_SET_VALUE, &raw) ==
        ERROR_SUCCESS) {
      RegDeleteValueA(raw, registry::kSimulatorInstalledTo);
      RegCloseKey(raw);
    }
  }
  // Leaves the simulator unregistered in one of the ways it can be.
  enum class Unregistered { NoKey, NoValue, ValueWithoutData };
  void Unregister(Unregistered how) {
    switch (how) {
      case Unregistered::NoKey:
        if (keyExisted_) GTEST_SKIP() << "the simulator key was there before the test";
        // RegDeleteKeyA cannot remove a key that still has subkeys, so the tree is deleted first.
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, registry::kSimulatorKey);
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, registry::kSimulatorKey);
        return;
      case Unregistered::NoValue:
        // Creating the key first makes sure that only the value is missing, which keeps this case
        // apart from NoKey.
        CreateKey(registry::kSimulatorKey);
        RemoveValue();
        return;
      case Unregistered::ValueWithoutData:
        // Zero bytes of data count as unregistered. A lone null, one byte, is a registered empty
        // text and brings up no chooser.
        Register(REG_SZ, std::string());
        return;
    }
  }

  SharedState state;
  ScriptedView view;

 private:
  bool keyExisted_ = false;
  testing::SavedRegistryKey savedGames_{kGames};
};

TEST_F(SimulatorLocation, RegisteredSimulatorIsTakenAsItStandsWithNoWindowShown) {
  const struct {
    const char* what;
    DWORD type;
    std::string data;
    const char* expected;
  } cases[] = {
      {"a directory", REG_SZ, std::string("C:\\FS6\0", 7), "C:\\FS6"},
      {"a missing directory, backslash kept", REG_SZ, std::string("Q:\\No Such\\FS6\\\0", 16),
       "Q:\\No Such\\FS6\\"},
      {"blanks kept", REG_SZ, std::string(" C:\\Flight Simulator 6 \0", 25),
       " C:\\Flight Simulator 6 "},
      {"empty text", REG_SZ, std::string("\0", 1), ""},
      {"a number, read as empty text", REG_DWORD, std::string("\x06\0\0\0", 4), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Register(c.type, c.data);
    state.SimDir = "E:\\Old";
    EXPECT_EQ(LocateSimulator(state, view), c.expected);
    EXPECT_EQ(state.SimDir, c.expected);
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(view.calls.empty()) << view.calls.front();
}

TEST_F(SimulatorLocation, UnregisteredSimulatorIsAskedForWithTheChooser) {
  // NoKey comes last. If the key existed beforehand, the skip returns from Unregister alone, and
  // the rest of that pass runs with the value without data still in place.
  for (Unregistered how :
       {Unregistered::NoValue, Unregistered::ValueWithoutData, Unregistered::NoKey}) {
    SCOPED_TRACE(static_cast<int>(how));
    Unregister(how);
    ScriptedView chooser;
    chooser.directoryAnswers = {"D:\\Flight Simulator"};
    state.SimDir = "E:\\Old";
    EXPECT_EQ(LocateSimulator(state, chooser), "D:\\Flight Simulator");
    EXPECT_EQ(state.SimDir, "D:\\Flight Simulator");
    EXPECT_EQ(chooser.directoryCaptions,
              std::vector<std::string>{"Choose Flight Simulator directory"});
    EXPECT_TRUE(chooser.messages.empty());
  }
}

TEST_F(SimulatorLocation, ARecordTooLongToBeAPathCountsAsNoRecord) {
  const struct {
    size_t length;
    // Windows' MAX_PATH of 260 includes the terminating null, so 259 characters are the longest
    // path that fits and 260 are one too many.
    bool taken;
  } cases[] = {{259, true}, {260, false}, {100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " characters");
    const std::string recorded = "C:\\" + std::string(c.length - 3, 'f');
    Register(REG_SZ, recorded + std::string(1, '\0'));
    ScriptedView chooser;
    chooser.directoryAnswers = {"D:\\Flight Simulator"};
    state.SimDir = "E:\\Old";
    const std::string expected = c.taken ? recorded : "D:\\Flight Simulator";
    EXPECT_EQ(LocateSimulator(state, chooser), expected);
    EXPECT_EQ(state.SimDir, expected);
    EXPECT_EQ(chooser.directoryCaptions.size(), c.taken ? 0u : 1u);
    EXPECT_TRUE(chooser.messages.empty());
  }
}

TEST_F(SimulatorLocation, CancelledChooserShowsTheRefusalAndLeavesSimDirAsItWas) {
  Unregister(Unregistered::NoValue);
  // Two starting values are needed: with an empty one alone, a SimDir that was cleared would look
  // the same as one left untouched. The refusal shows in the returned text, not in SimDir.
  for (const char* before : {"", "E:\\Old"}) {
    SCOPED_TRACE(before);
    ScriptedView chooser;
    chooser.directoryAnswers = {""};
    chooser.messageAnswers = {Answer::Ok};
    state.SimDir = before;
    EXPECT_EQ(LocateSimulator(state, chooser), "");
    EXPECT_EQ(state.SimDir, before);
    ASSERT_EQ(chooser.messages.size(), 1u);
    EXPECT_EQ(chooser.messages[0].text, "Kein Simulator. ");
    EXPECT_EQ(chooser.messages[0].title, "Achtung");
    EXPECT_EQ(chooser.messages[0].style, BoxStyle::Critical | BoxStyle::Ok);
    // Pins the order as well: the chooser comes first, and the refusal only after it was
    // cancelled.
    EXPECT_EQ(chooser.calls,
              (std::vector<std::string>{"ChooseDirectory Choose Flight Simulator directory",
                                        "ShowMessage Achtung: Kein Simulator. "}));
  }
}

}  // namespace
}  // namespace mirel

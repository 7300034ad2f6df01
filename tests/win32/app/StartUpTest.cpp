/*
 * Runs start-up as a user would cause it: from a chosen current directory and with a chosen
 * command line. Start-up settles the source folder, reads the language files there, sets the
 * caption, places the controls, refreshes the window and centres it again; the tests follow that
 * path and the points where it breaks off. A scripted view records each call in order, which lets
 * a test check the sequence as well as the result. Failures inside start-up are expected to become
 * a dialog followed by the end of the program, seen here as ProgramEnded.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/StartUp.h"
#include "common/MessageStyle.h"
#include "platform/CurrentDirectory.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "SavedCurrentDirectory.h"
#include "SavedRegistryKey.h"
#include "ScriptedView.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ProgramEnded;
using testing::ScriptedView;
using testing::TempFolder;

// A small language file: the name line, then one message per line as number, blank and text.
// Message 6 is the caption the window gets first, and message 22 stands before the season's name
// on the season screen.
const char kEnglish[] = "LanguageName = English\r\n6 Standing caption\r\n22 Season:\r\n";

// Each test gets three separate folders, so that a check on a path tells whether the disc, the
// current directory or the simulator was used.
class StartUpTest : public ::testing::Test {
 protected:
  // Start-up normally reaches the refresh, which asks for a language when nothing is installed.
  // The registered simulator keeps the folder chooser closed, and its queued answer serves only
  // the cases where that record is not usable.
  void SetUp() override {
    RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
    RegWriteString(LocalMachine(), registry::kSimulatorKey, registry::kSimulatorInstalledTo,
                   simulator.Path());
    view.languageAnswers = {0, 0};
    view.directoryAnswers = {simulator.Path()};
  }

  // Runs start-up from a current directory, as the user starts the program.
  void StartFrom(const TempFolder& folder, const std::string& arguments) {
    // The current directory has to be set before start-up runs, as it is the source folder when no
    // switch names another.
    SetCurrentDirectoryTo(folder.Path());
    state.CommandLine = arguments;
    StartUp(state, view);
  }

  SharedState state;
  ScriptedView view;
  TempFolder disc;
  TempFolder elsewhere;
  TempFolder simulator;

 private:
  // These are destroyed before the folders above, so the current directory has left them by the
  // time they are removed.
  testing::SavedCurrentDirectory savedDirectory_;
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
  testing::SavedRegistryKey savedSimulator_{registry::kSimulatorKey};
};

TEST_F(StartUpTest, EndsAtOnceAndShowsNothingWithoutSwitchOrWinter) {
  elsewhere.WriteFile("mrlaunch.eng", kEnglish);
  EXPECT_THROW(StartFrom(elsewhere, ""), ProgramEnded);
  // The end is the only call: no caption, no message box. The language file lies ready in the
  // folder but is not read, as the next check shows.
  EXPECT_EQ(view.calls, std::vector<std::string>{"EndProgram"});
  EXPECT_EQ(state.Lang.LanguagePresent[0], false);
}

TEST_F(StartUpTest, AWinterFolderOrFileMakesTheCurrentDirectoryTheSource) {
  // Any entry named WINTER is enough; start-up does not ask whether it is a folder.
  for (bool asFile : {false, true}) {
    SCOPED_TRACE(asFile ? "WINTER file" : "WINTER folder");
    TempFolder here;
    if (asFile) {
      here.WriteFile("WINTER", "x");
    } else {
      here.MakeFolder("WINTER");
    }
    here.WriteFile("mrlaunch.eng", kEnglish);
    SharedState fresh;
    state = fresh;
    view = ScriptedView();
    view.languageAnswers = {0};
    view.directoryAnswers = {simulator.Path()};
    StartFrom(here, "");
    // No switch was given, yet the position is set to 1, as if one stood at the start of the
    // arguments.
    EXPECT_EQ(state.InstallDirSwitch, 1);
    EXPECT_EQ(state.SourceDir, here.Path() + "\\");
    EXPECT_TRUE(state.Lang.LanguagePresent[0]);
    ASSERT_FALSE(view.captions.empty());
    EXPECT_EQ(view.captions.front(), "Standing caption");
  }
}

TEST_F(StartUpTest, RunsItsStepsInOrder) {
  disc.MakeFolder("WINTER");
  disc.WriteFile("mrlaunch.eng", kEnglish);
  StartFrom(disc, "");
  // The caption comes from the language file, so the languages must have been read before the
  // first of these calls.
  std::vector<std::string> expected = {
      "SetCaption Standing caption",
      "CentreFormOnScreen",
      "ScaleControlPosition imgInstAboutOn",
      "ScaleControlPosition imgNoSpace",
      "ScaleControlPosition ImgInstCessnaOn",
      "ScaleControlPosition imgSeasonCessnaOn",
      "ScaleControlPosition imgWinterOn",
      "ScaleControlPosition imgSpringOn",
      "ScaleControlPosition imgSummerOn",
      "ScaleControlPosition imgFallOn",
      "ScaleControlPosition imgTrashcanOn",
      "ScaleControlPosition imgSeasonAboutOn",
      "ScaleControlPosition lblSeason",
  };
  // Must stop the test, not just fail it: the range below and the index after it would otherwise
  // run past the recorded calls.
  ASSERT_GT(view.calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(view.calls.begin(), view.calls.begin() + expected.size()), expected);
  // Then the refresh: it hides the controls and asks for the language.
  EXPECT_EQ(view.calls[expected.size()], "Hide imgWinterOn");
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "ChooseLanguage"), view.calls.end());
}

TEST_F(StartUpTest, CentresTheWindowAgainOnceTheRefreshHasFittedItToItsPicture) {
  disc.MakeFolder("WINTER");
  disc.WriteFile("mrlaunch.eng", kEnglish);
  StartFrom(disc, "");
  // Searched from the back, to make sure that the refresh really fitted the window before the
  // closing call is judged.
  auto fit = std::find(view.calls.rbegin(), view.calls.rend(), "FitFormToPicture");
  ASSERT_NE(fit, view.calls.rend());
  // The window is shown at the size the refresh gave it: the last thing
  // start-up does is to centre it on that size.
  EXPECT_EQ(view.calls.back(), "CentreFormOnScreen");
  // Once before the controls are placed and once after the refresh.
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "CentreFormOnScreen"), 2);
}

TEST_F(StartUpTest, TheSwitchInAnyLetterCaseFindsTheDisc) {
  disc.WriteFile("mrlaunch.eng", kEnglish);
  elsewhere.MakeFolder("WINTER");  // the switch wins over a WINTER folder
  // The position counts from one: "/REINSTALL" fills places 1 to 10 and the blank is the 11th, so
  // the second switch starts at 12. The disc has no WINTER entry, because the switch alone is
  // enough to name a source.
  const struct {
    std::string arguments;
    int16_t position;
  } cases[] = {
      {"/installdir" + disc.Path(), 1},
      {"/REINSTALL /InstallDir" + disc.Path(), 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    state = SharedState();
    view = ScriptedView();
    view.languageAnswers = {0};
    view.directoryAnswers = {simulator.Path()};
    StartFrom(elsewhere, c.arguments);
    EXPECT_EQ(state.InstallDirSwitch, c.position);
    EXPECT_EQ(state.SourceDir, disc.Path() + "\\");
    // Only the disc has a language file, so this caption also proves that the files were read from
    // there.
    EXPECT_EQ(view.captions.front(), "Standing caption");
  }
}

TEST_F(StartUpTest, ADirectoryThatIsNotFoundLeavesTheCurrentOne) {
  elsewhere.WriteFile("mrlaunch.eng", kEnglish);
  // The two files differ in their caption, so the check below tells which folder was read. The
  // current directory has no WINTER entry: the switch being present is enough to go on, even when
  // its directory is not found.
  disc.WriteFile("mrlaunch.eng", "LanguageName = Disc\r\n6 Disc caption\r\n");
  // A blank typed after the switch belongs to the directory text, which
  // then names no folder.
  for (const std::string& arguments :
       {std::string("/INSTALLDIRX:\\no\\such\\folder"), "/INSTALLDIR " + disc.Path()}) {
    SCOPED_TRACE(arguments);
    state = SharedState();
    view = ScriptedView();
    view.languageAnswers = {0};
    view.directoryAnswers = {simulator.Path()};
    StartFrom(elsewhere, arguments);
    EXPECT_EQ(state.SourceDir, elsewhere.Path() + "\\");
    EXPECT_EQ(view.captions.front(), "Standing caption");
  }
}

TEST_F(StartUpTest, AFailureShowsTheDiskErrorDialogAndEnds) {
  elsewhere.WriteFile("afile.txt", "not a folder");
  view.messageAnswers = {Answer::Ok};
  // The name exists but is no folder. Unlike a missing directory, which leaves the current one in
  // force, this raises a failure.
  EXPECT_THROW(StartFrom(elsewhere, "/INSTALLDIR" + (elsewhere / "afile.txt")), ProgramEnded);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "Disk Error");
  EXPECT_EQ(view.messages[0].style, BoxStyle::Exclamation | BoxStyle::Ok);
  EXPECT_EQ(view.calls.back(), "EndProgram");
  // The failure comes while the source folder is being settled, before the window has been given a
  // caption.
  EXPECT_TRUE(view.captions.empty());
}

TEST_F(StartUpTest, ABadLanguageFileEndsTheProgramAfterTheDialog) {
  disc.MakeFolder("WINTER");
  // The load fails on the line whose text begins with a digit right after the message number.
  disc.WriteFile("mrlaunch.eng", "LanguageName = English\r\n13 2 disks\r\n");
  view.messageAnswers = {Answer::Ok};
  EXPECT_THROW(StartFrom(disc, ""), ProgramEnded);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "Disk Error");
  // The name line before the bad one has already been taken over, so a failed load can leave part
  // of a language in the state.
  EXPECT_EQ(state.Lang.LanguageNames[0], "English");
}

TEST_F(StartUpTest, ARecordedLanguageWithoutItsFileStillShowsTheSeasonScreen) {
  disc.MakeFolder("WINTER");
  disc.WriteFile("mrlaunch.eng", kEnglish);
  simulator.WriteFile("scenery\\world.vis", "library");
  // No simulator folder is recorded with the add-on; the simulator's own key, set by the fixture,
  // supplies it.
  RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, simulator / "Mirel");
  RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, "3");
  RegWriteString(LocalMachine(), registry::kProductKey, registry::kLanguage, "7");
  StartFrom(disc, "");
  EXPECT_TRUE(view.messages.empty());
  EXPECT_TRUE(state.IsInstalled);
  EXPECT_EQ(state.Lang.CurrentLanguage, 0);
  // The language file has no text for season 3, so the season's name is empty and only message 22
  // and the blank remain.
  EXPECT_EQ(view.LastCaption(), "Season: ");
}

TEST_F(StartUpTest, AnExceptionThatIsNoFailureIsExplainedBeforeTheEnd) {
  disc.MakeFolder("WINTER");
  disc.WriteFile("mrlaunch.eng", kEnglish);
  // The stand-in has no answer for the language window: it throws a
  // standard exception that is no Failure.
  view.languageAnswers.clear();
  view.messageAnswers = {Answer::Ok};
  EXPECT_THROW(StartFrom(disc, ""), ProgramEnded);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "Disk Error");
  // Finding the text at position 0 makes this a check of the beginning only; what follows is the
  // exception's own wording.
  EXPECT_EQ(view.messages[0].text.rfind("Internal error: ", 0), 0u) << view.messages[0].text;
}


// A record of any length, at start-up and from the uninstall entry: one
// too long to be a path counts as none, and no box is shown for it, least
// of all an empty one.
TEST_F(StartUpTest, ARecordTooLongToBeAPathCountsAsNoRecord) {
  enum class Record { InstalledTo, Fs6InstalledTo, InstalledFrom, Simulator };
  // The simulator's record has to come last. Its rows overwrite the value that the fixture wrote
  // once, and the earlier rows rely on that value to find the simulator.
  const struct {
    Record record;
    const char* name;
  } records[] = {{Record::InstalledTo, "InstalledTo"},
                 {Record::Fs6InstalledTo, "Fs6InstalledTo"},
                 {Record::InstalledFrom, "InstalledFrom"},
                 {Record::Simulator, "the simulator's InstalledTo"}};
  disc.MakeFolder("WINTER");
  disc.WriteFile("mrlaunch.eng", kEnglish + std::string("27 Remove\r\n"));
  simulator.WriteFile("scenery\\world.vis", "library");
  for (const auto& r : records) {
    // The longest text that counts as a path, the first that does not, and one far beyond it. The
    // path built below spends nine characters on "C:\" and "\Mirel", so a length of 259 gets 250
    // letters between them.
    for (size_t length : {size_t{259}, size_t{260}, size_t{100000}}) {
      for (const char* arguments : {"", "/UNINSTALL"}) {
        // Windows' MAX_PATH of 260 includes the closing null, which leaves 259 characters for the
        // path itself.
        const bool taken = length <= 259;
        SCOPED_TRACE(std::string(r.name) + " of " + std::to_string(length) + " characters, arguments \"" +
                     arguments + "\"");
        // A folder the install could have made, as long as asked for.
        const std::string longPath = "C:\\" + std::string(length - 9, 'x') + "\\Mirel";
        RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
        // For the simulator's record nothing is installed, so that the install screen, which reads
        // it, is built.
        if (r.record != Record::Simulator) {
          RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledTo, simulator / "Mirel");
          RegWriteString(LocalMachine(), registry::kProductKey, registry::kFs6InstalledTo, simulator.Path());
          RegWriteString(LocalMachine(), registry::kProductKey, registry::kInstalledFrom, disc.Path() + "\\");
          RegWriteString(LocalMachine(), registry::kProductKey, registry::kSeason, "2");
        }
        const char* valueName = r.record == Record::InstalledTo      ? registry::kInstalledTo
                                : r.record == Record::Fs6InstalledTo ? registry::kFs6InstalledTo
                                : r.record == Record::InstalledFrom  ? registry::kInstalledFrom
                                                                     : registry::kSimulatorInstalledTo;
        // Written after the good records, so that exactly one of them is replaced by the long
        // text.
        RegWriteString(LocalMachine(),
                       r.record == Record::Simulator ? registry::kSimulatorKey : registry::kProductKey, valueName,
                       longPath);
        state = SharedState();
        view = ScriptedView();
        view.languageAnswers = {0, 0};
        view.directoryAnswers = {simulator.Path()};
        // Serves the uninstall question if it comes. A No removes nothing, so the simulator's
        // folder and library stay intact for the next row.
        view.messageAnswers = {Answer::No};

        // Ending is a normal outcome for some rows, so it is noted here and compared below.
        // Another exception still fails the test.
        bool ended = false;
        try {
          StartFrom(disc, arguments);
        } catch (const ProgramEnded&) {
          ended = true;
        }

        for (const testing::ShownMessage& message : view.messages) {
          EXPECT_FALSE(message.text.empty()) << message.title;
          // The printed text is cut to 200 characters, as a message could quote a record of
          // 100000.
          EXPECT_NE(message.title, "Disk Error") << message.text.substr(0, 200);
        }
        // Only the InstalledTo record decides whether there is an installation: when it is too
        // long the add-on counts as not installed, while a long text in either of the other two
        // product records changes nothing about that.
        const bool installed = r.record != Record::Simulator && (r.record != Record::InstalledTo || taken);
        // The question needs both an installation and the switch. In the row with a too long
        // InstalledTo the switch is ignored and the install screen is built.
        const bool asked = installed && *arguments != '\0';
        EXPECT_EQ(ended, asked);
        ASSERT_EQ(view.messages.size(), asked ? 1u : 0u);
        if (asked) {
          EXPECT_EQ(view.messages[0].text, "Remove ?");
        } else {
          EXPECT_EQ(state.IsInstalled, installed);
        }
        switch (r.record) {
          case Record::InstalledTo:
            // When the record does not count, the folder is worked out from the registered
            // simulator instead.
            EXPECT_EQ(state.InstallDir, taken ? longPath : simulator / "Mirel");
            break;
          case Record::Fs6InstalledTo:
            // A recorded folder without the library is looked for again.
            EXPECT_EQ(state.SimDir, simulator.Path());
            break;
          case Record::InstalledFrom:
            // The source is the current directory with its WINTER folder, whatever the record says
            // and however long it is.
            EXPECT_EQ(state.SourceDir, disc.Path() + "\\");
            break;
          case Record::Simulator:
            // A text of 259 characters is taken although no such folder exists. A longer one
            // counts as no registration, so the chooser is opened once and its queued answer
            // becomes the simulator's folder.
            EXPECT_EQ(state.SimDir, taken ? longPath : simulator.Path());
            EXPECT_EQ(view.directoryCaptions.size(), taken ? 0u : 1u);
            break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirel

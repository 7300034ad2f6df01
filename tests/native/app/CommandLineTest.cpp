/*
 * Checks the three steps that turn a raw command line into an install directory: cut off the
 * program name, find a switch, take what follows it. The last test chains the second and third,
 * handing the position found to InstallDirArgument.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace mirel {
namespace {

// Blanks inside a quoted program name do not end it, a tab counts as a blank, and trailing blanks
// of the arguments are kept.
TEST(ArgumentsOf, DropsTheProgramNameAndTheBlanksAfterIt) {
  const struct {
    const char* commandLine;
    const char* arguments;
  } cases[] = {
      {"mrlaunch", ""},
      {"mrlaunch   /REINSTALL", "/REINSTALL"},
      {"D:\\mrlaunch /UNINSTALL /INSTALLDIRD:\\", "/UNINSTALL /INSTALLDIRD:\\"},
      {"\"C:\\Program Files\\Mirel\\mrlaunch.exe\" /INSTALLDIR C:\\x ", "/INSTALLDIR C:\\x "},
      {"\"unterminated", ""},
      {"mrlaunch\t/x", "/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    EXPECT_EQ(ArgumentsOf(c.commandLine), c.arguments);
  }
}

TEST(SwitchPosition, FindsTheSwitchInAnyLetterCase) {
  EXPECT_EQ(SwitchPosition("/installdirD:\\", "/INSTALLDIR"), 1);
  // Positions count from 1, with 0 for absent: "/UNINSTALL " is 11 characters long, so the next
  // switch starts at 12.
  EXPECT_EQ(SwitchPosition("/UNINSTALL /InstallDirD:\\", "/INSTALLDIR"), 12);
  EXPECT_EQ(SwitchPosition("/REINSTALL", "/INSTALLDIR"), 0);
  EXPECT_EQ(SwitchPosition("/REINSTALL /UNINSTALL", "/UNINSTALL"), 12);
}

TEST(InstallDirArgument, TakesEverythingAfterTheSwitchAsTyped) {
  const struct {
    const char* arguments;
    const char* directory;
  } cases[] = {
      {"/INSTALLDIRD:\\", "D:\\"},
      {"/installdirD:\\Mirel Disc", "D:\\Mirel Disc"},
      {"/INSTALLDIR D:\\", " D:\\"},                       // a typed blank stays
      {"/INSTALLDIRD:\\ /REINSTALL", "D:\\ /REINSTALL"},  // later switches join it
      {"/UNINSTALL /INSTALLDIRE:\\Disc", "E:\\Disc"},
      {"/INSTALLDIR", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(InstallDirArgument(c.arguments, SwitchPosition(c.arguments, "/INSTALLDIR")), c.directory);
  }
}

}  // namespace
}  // namespace mirel

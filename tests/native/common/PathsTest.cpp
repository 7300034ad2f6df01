/*
 * Pins down the path and text helpers by tables of input and expected result. The first tests
 * cover joining folders and names, the middle ones the conversion of full paths to and from the
 * system's prefixed forms, and the last ones trimming and letter case. The helpers work on plain
 * strings, so the paths named here need not exist.
 */
#include <gtest/gtest.h>

#include "common/Paths.h"

namespace mirel {
namespace {

TEST(WithTrailingBackslash, LooksOnlyAtTheLastCharacter) {
  EXPECT_EQ(WithTrailingBackslash(""), "\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\"), "C:\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\FS6"), "C:\\FS6\\");
  // A doubled backslash at the end stays doubled here, whereas JoinPath reduces it to one.
  EXPECT_EQ(WithTrailingBackslash("C:\\FS6\\\\"), "C:\\FS6\\\\");
  EXPECT_EQ(WithTrailingBackslash("D:"), "D:\\");
}

// Forward slashes in the folder come out as backslashes, and exactly one backslash stands at the
// seam, whether the folder, the name or neither brings its own. The pair that opens a share is
// kept, and an empty folder gives a path from the root, "\Mirel".
TEST(JoinPath, NeverDoublesOrDropsABackslash) {
  const struct {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"C:\\FS6", "Mirel", "C:\\FS6\\Mirel"},
      {"C:\\FS6\\", "Mirel", "C:\\FS6\\Mirel"},
      {"C:\\FS6\\\\", "Mirel", "C:\\FS6\\Mirel"},
      {"C:/FS6", "Mirel", "C:\\FS6\\Mirel"},
      {"C:/FS6/", "Mirel", "C:\\FS6\\Mirel"},
      {"E:\\", "Mirel", "E:\\Mirel"},
      {"E:/", "Mirel", "E:\\Mirel"},
      {"E:", "Mirel", "E:\\Mirel"},
      {"\\\\server\\share\\", "Mirel", "\\\\server\\share\\Mirel"},
      {"C:\\FS6", "\\scenery\\world.vis", "C:\\FS6\\scenery\\world.vis"},
      {"C:\\FS6", "ADV\\WAV", "C:\\FS6\\ADV\\WAV"},
      {"", "Mirel", "\\Mirel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
    EXPECT_EQ(JoinPath(c.folder, c.name), c.joined);
  }
}

// A drive alone does not make a path absolute: "c:world.vis" passes although it is relative to the
// drive's current folder. The byte C9 is a letter in Windows-1252 but lies outside ASCII, so it is
// refused.
TEST(BeginsWithDrive, NeedsAnAsciiLetterAndAColon) {
  for (const char* path : {"C:", "c:world.vis", "Z:\\FS6"}) EXPECT_TRUE(BeginsWithDrive(path)) << path;
  for (const char* path : {"", "C", "\\\\server\\share", "1:\\", "\xC9:\\", ":C"}) {
    EXPECT_FALSE(BeginsWithDrive(path)) << path;
  }
}

TEST(NtFormOfFullPath, PutsTheSystemsPrefixBeforeADriveOrAShare) {
  const struct {
    const char* full;
    const char* nt;
  } cases[] = {
      {"C:\\FS6\\PILOTS\\mirel.air", "\\??\\C:\\FS6\\PILOTS\\mirel.air"},
      {"C:\\", "\\??\\C:\\"},
      {"d:\\a", "\\??\\d:\\a"},
      // A share's leading pair gives way to "UNC", and no character more.
      {"\\\\server\\share\\FS6\\mirel.air", "\\??\\UNC\\server\\share\\FS6\\mirel.air"},
      {"\\\\s\\x\\y", "\\??\\UNC\\s\\x\\y"},
      {"\\\\server\\share", "\\??\\UNC\\server\\share"},
      {"\\\\fileserver\\fs6$\\a", "\\??\\UNC\\fileserver\\fs6$\\a"},
      // Already in the system's own form: only its prefix changes.
      {"\\\\?\\C:\\FS6\\a", "\\??\\C:\\FS6\\a"},
      {"\\\\?\\UNC\\server\\share\\a", "\\??\\UNC\\server\\share\\a"},
      {"\\\\.\\C:\\FS6\\a", "\\??\\C:\\FS6\\a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    EXPECT_EQ(NtFormOfFullPath(c.full), c.nt);
  }
}

// What the system reports for a handle, back in the form the program
// compares: a share keeps its leading pair of backslashes, and no more nor
// fewer of its name. (Wine reports a share's files by their drive path, so
// only this table shows the share's form.)
TEST(FromFinalPathForm, GivesTheFormTheProgramCompares) {
  const struct {
    const char* final;
    const char* plain;
  } cases[] = {
      {"\\\\?\\C:\\FS6\\PILOTS\\mirel.air", "C:\\FS6\\PILOTS\\mirel.air"},
      {"\\\\?\\C:\\", "C:\\"},
      {"\\\\?\\UNC\\server\\share\\FS6\\mirel.air", "\\\\server\\share\\FS6\\mirel.air"},
      {"\\\\?\\UNC\\s\\x", "\\\\s\\x"},
      {"C:\\FS6", "C:\\FS6"},
      {"", ""},
  };
  // Paths without the "\\?\" prefix, the empty one included, come back unchanged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.final);
    EXPECT_EQ(FromFinalPathForm(c.final), c.plain);
  }
}

TEST(TrimBlanks, RemovesBlanksOnlyAndKeepsInnerOnes) {
  EXPECT_EQ(TrimBlanks("  two  words  "), "two  words");
  // A tab does not count as a blank and stays at both ends.
  EXPECT_EQ(TrimBlanks("\tname\t"), "\tname\t");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

TEST(UpperAscii, KeepsBytesAboveAsciiInPlace) {
  // E9 is a small letter in Windows-1252, yet it keeps its value because only a to z are changed.
  EXPECT_EQ(UpperAscii("/installdir\xE9"), "/INSTALLDIR\xE9");
  EXPECT_EQ(LowerAscii("Scenery MIREL"), "scenery mirel");
}

TEST(ContainsAsciiCaseless, FindsTheWordInAnyLetterCaseOfAsciiOnly) {
  const struct {
    const char* text;
    bool found;
  } cases[] = {
      {"Scenery MIREL V0.9", true}, {"  Lago di Mirel ", true}, {"mirel", true},   {"MiReL", true},
      {"Mire", false},              {"Mi rel", false},          {"", false},       {"MÍREL", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The accented letter in the last row is not folded to a plain I, so that text does not match.
    EXPECT_EQ(ContainsAsciiCaseless(c.text, "mirel"), c.found);
  }
}

}  // namespace
}  // namespace mirel

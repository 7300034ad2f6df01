// What a record may name before the program acts on it.
#include <gtest/gtest.h>

#include <string>

#include "install/RecordPaths.h"
#include "settings/RegistryLayout.h"

namespace mirel {
namespace {

// A refusal comes back as an empty string, not as an exception. The second row shows the whole
// rewriting: "c:/FS6//Mirel\" gets an upper-case drive letter, backslashes for slashes, one
// separator for two and no separator at the end. "C:\" keeps its backslash, since "C:" alone would
// mean the drive's current directory. Paths with "." or ".." are refused and not resolved.
TEST(RecordPaths, OnlyFullDrivePathsHaveACanonicalForm) {
  const struct {
    const char* path;
    const char* canonical;
  } cases[] = {
      {"C:\\FS6", "C:\\FS6"},
      {"c:/FS6//Mirel\\", "C:\\FS6\\Mirel"},
      {"C:\\FS6\\\\Mirel", "C:\\FS6\\Mirel"},
      {"C:\\", "C:\\"},
      {"C:\\FS6\\..\\victim", ""},
      {"C:\\FS6\\.\\Mirel", ""},
      {"\\\\?\\C:\\victim\\g.txt", ""},
      {"\\\\.\\C:\\victim", ""},
      {"\\\\server\\share\\FS6", ""},
      {"\\FS6", ""},
      {"C:FS6", ""},
      {"FS6\\Mirel", ""},
      {"", ""},
      {"C:\\FS6\\a*b", ""},
      {"C:\\FS6\\a:b", ""},
      {"C:\\FS6\\a\x01", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CanonicalDrivePath(c.path), c.canonical) << c.path;
  // The limit is on the whole path: 3 characters of "C:\" and 256 more make 259, which with the
  // final zero fill MAX_PATH (260). One character more is refused, not cut.
  EXPECT_EQ(CanonicalDrivePath("C:\\" + std::string(256, 'a')), "C:\\" + std::string(256, 'a'));
  EXPECT_EQ(CanonicalDrivePath("C:\\" + std::string(257, 'a')), "");
}

// The three fields are the simulator's folder, the add-on's folder and the program's place, which
// is empty here. The add-on's folder has to be called "Mirel" in upper or lower case, but it may
// lie on another drive than the simulator.
TEST(RecordPaths, RootsAreASimulatorFolderAndAMirelFolder) {
  EXPECT_TRUE(AreRecordRoots({"C:\\FS6", "C:\\FS6\\Mirel", ""}));
  EXPECT_TRUE(AreRecordRoots({"C:\\FS6", "E:\\mirel", ""}));
  EXPECT_FALSE(AreRecordRoots({"C:\\FS6", "C:\\FS6", ""}));
  // "C:\" is a canonical path, yet the root of a drive is refused as the simulator's folder.
  EXPECT_FALSE(AreRecordRoots({"C:\\", "C:\\Mirel", ""}));
  EXPECT_FALSE(AreRecordRoots({"C:\\FS6", "C:\\Mirel\\..", ""}));
  EXPECT_FALSE(AreRecordRoots({"C:\\FS6\\", "C:\\FS6\\Mirel", ""})) << "not in canonical form";
  EXPECT_FALSE(AreRecordRoots({"\\\\server\\FS6", "C:\\FS6\\Mirel", ""}));
  EXPECT_FALSE(AreRecordRoots({"", "C:\\FS6\\Mirel", ""}));
}

// The three answers are independent, so each row states all of them. A file in TEXTURE named
// mir00A1.tmp is both a file the install may write and a temporary one, while vis0F0F.tmp in the
// simulator's scenery folder is temporary only. A temporary name needs exactly four hexadecimal
// digits after its prefix: mirXYZW.tmp and mir12345.tmp in PILOTS pass only as ordinary files.
TEST(RecordPaths, OnlyTheNamesTheProgramWritesWhereItWritesThem) {
  const RecordRoots roots{"C:\\FS6", "E:\\Mirel", ""};
  const struct {
    const char* path;
    bool folder;
    bool file;
    bool temporary;
  } cases[] = {
      {"E:\\Mirel", true, false, false},
      {"E:\\MIREL\\scenery", true, false, false},
      {"E:\\Mirel\\TEXTURE", true, false, false},
      {"E:\\Mirel\\other", false, true, false},
      {"E:\\Mirel\\SCENERY\\area.bgl", false, true, false},
      {"E:\\Mirel\\TEXTURE\\mir00A1.tmp", false, true, true},
      {"E:\\Mirel\\TEXTURE\\sub\\a.r8", false, false, false},
      {"E:\\Mirel\\SCENERY\\..\\..\\victim\\a.txt", false, false, false},
      {"C:\\FS6\\PILOTS\\Mirel.Cfg", false, true, false},
      {"C:\\FS6\\pilots\\mia1234.TMP", false, true, true},
      {"C:\\FS6\\ADV\\WAV\\voice.wav", false, true, false},
      {"C:\\FS6\\VIDEOS\\intro.vid", false, true, false},
      {"C:\\FS6\\scenery\\world.vis", false, true, false},
      {"C:\\FS6\\SCENERY\\MUNICH.BGL", false, true, false},
      {"C:\\FS6\\scenery\\vis0F0F.tmp", false, false, true},
      {"C:\\FS6\\scenery\\chicago.bgl", false, false, false},
      {"C:\\FS6\\fltsim95.exe", false, false, false},
      {"C:\\FS6\\Mirel\\SCENERY\\area.bgl", false, false, false},  // not where this add-on is
      {"C:\\FS6\\PILOTS\\mirXYZW.tmp", false, true, false},
      {"C:\\FS6\\PILOTS\\mir12345.tmp", false, true, false},
      {"C:\\victim\\a.txt", false, false, false},
      {"\\\\?\\C:\\FS6\\PILOTS\\a.air", false, false, false},
      {"C:/FS6/PILOTS/a.air", false, false, false},  // named otherwise than the program writes
      {"C:\\FS6\\PILOTS", false, false, false},
      {"C:\\FS6", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsFolderTheInstallMakes(roots, c.path), c.folder);
    EXPECT_EQ(IsFileTheInstallWrites(roots, c.path), c.file);
    EXPECT_EQ(IsTemporaryTheProgramMakes(roots, c.path), c.temporary);
  }
  // Roots that are none allow nothing.
  EXPECT_FALSE(IsFileTheInstallWrites({"C:\\", "C:\\Mirel", ""}, "C:\\PILOTS\\a.air"));
  // The path equals the add-on's root, which the table above accepts as a folder. It is refused
  // here because the two roots are the same, so the roots are judged before the path.
  EXPECT_FALSE(IsFolderTheInstallMakes({"C:\\FS6", "C:\\FS6", ""}, "C:\\FS6"));
}

// A kept name is the original's full path with ".mirel-original", and after that either nothing or
// a hyphen and a number. Numbers start at 2 and have no leading zero, so "-1" and "-02" are
// refused; "-99" passes and "-1000" does not. The folder has to match too, and case does not
// count.
TEST(RecordPaths, KeptNamesBelongToTheirOriginal) {
  const std::string original = "C:\\FS6\\PILOTS\\Mirel.Cfg";
  const struct {
    std::string kept;
    bool belongs;
  } cases[] = {
      {original + ".mirel-original", true},
      {"C:\\FS6\\PILOTS\\MIREL.CFG.MIREL-ORIGINAL", true},
      {original + ".mirel-original-2", true},
      {original + ".mirel-original-99", true},
      {original + ".mirel-original-1", false},
      {original + ".mirel-original-02", false},
      {original + ".mirel-original-", false},
      {original + ".mirel-original-x", false},
      {original + ".mirel-original-1000", false},
      {original + ".mirel-originalx", false},
      {"C:\\FS6\\VIDEOS\\Mirel.Cfg.mirel-original", false},
      {"C:\\victim\\x.txt", false},
      {original, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsKeptNameOf(original, c.kept), c.belongs) << c.kept;
}

// A key has to match in full, apart from case. Parents such as "SOFTWARE" and the Uninstall key
// are shared with other programs, and even a subkey of the product's own key is refused.
TEST(RecordPaths, OnlyTheProductsKeyAndItsUninstallEntryAreItsOwn) {
  const struct {
    std::string key;
    bool own;
  } cases[] = {
      {registry::kProductKey, true},
      {"software\\brem\\scenery mirel", true},
      {registry::kUninstallKey, true},
      {"SOFTWARE\\Brem", false},
      {"SOFTWARE", false},
      {std::string(registry::kProductKey) + "\\Sub", false},
      {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", false},
      {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOwnKey(c.key), c.own) << c.key;
}

// The program's place holds the launcher that uninstalls, its language
// files and the temporary files of their copies, and nothing else the
// record may name.
TEST(RecordPaths, TheProgramsPlaceHoldsOnlyTheKeptLauncher) {
  // The third root is filled in here, unlike in the tests above, and that is what opens the
  // program's place to a record at all.
  const RecordRoots roots{"C:\\FS6", "C:\\FS6\\Mirel", "C:\\Program Files\\Scenery Mirel"};
  const struct {
    const char* path;
    bool launcher;
    bool temporary;
  } cases[] = {
      {"C:\\Program Files\\Scenery Mirel\\mrlaunch.exe", true, false},
      {"C:\\Program Files\\Scenery Mirel\\MRLAUNCH.DEU", true, false},
      {"C:\\Program Files\\Scenery Mirel\\mrlaunch.xyz", false, false},
      {"C:\\Program Files\\Scenery Mirel\\mir0001.tmp", false, true},
      {"C:\\Program Files\\Scenery Mirel\\installed.rec", false, false},
      {"C:\\Program Files\\mrlaunch.exe", false, false},
      {"C:\\Program Files\\Scenery Mirel\\sub\\mrlaunch.exe", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsKeptLauncherFile(roots, c.path), c.launcher);
    // The launcher column serves two checks: in this folder a file may be written only if it is a
    // kept launcher file. So mir0001.tmp is temporary without being a file of the install, unlike
    // a temporary file in TEXTURE.
    EXPECT_EQ(IsFileTheInstallWrites(roots, c.path), c.launcher);
    EXPECT_EQ(IsTemporaryTheProgramMakes(roots, c.path), c.temporary);
  }
}

}  // namespace
}  // namespace mirel

// The one function that takes back a run left unfinished, on real files
// and the real registry: a journal written by hand, as someone who can
// write the program's place would write it, never harms a file or key that
// is not the program's; what the program did is taken back, and only while
// it is still what the program left.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Paths.h"
#include "install/FileTransaction.h"
#include "install/RecordFiles.h"
#include "install/RecordFormat.h"
#include "platform/Handles.h"
#include "platform/Listing.h"
#include "platform/Registry.h"
#include "RegistryProbe.h"
#include "SavedRegistryKey.h"
#include "ScratchKey.h"
#include "ScratchRun.h"
#include "settings/RegistryLayout.h"
#include "SumOf.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::ReadFileBytes;
using testing::SumOf;
using testing::TempFolder;
using testing::TreeBelow;

// Every file below a folder with its bytes and its read-only mark.
std::vector<std::string> Files(const std::string& root) {
  std::vector<std::string> files;
  for (const std::string& entry : TreeBelow(root)) {
    files.push_back(entry);
    if (entry.back() == '\\') continue;
    files.push_back(ReadFileBytes(root + "\\" + entry));
    files.push_back((GetFileAttributesA((root + "\\" + entry).c_str()) & FILE_ATTRIBUTE_READONLY) ? "read-only" : "");
  }
  return files;
}

std::vector<std::string> Values(const std::string& key) {
  std::vector<std::string> values{testing::KeyExists(key) ? "there" : "gone"};
  for (const char* name : {"Evil", "Value", "InstalledTo"}) {
    std::string text = "(none)";
    RegReadString(LocalMachine(), key, name, text);
    values.push_back(std::string(name) + "=" + text);
  }
  return values;
}

// A simulator whose folder holds the user's own files, victims outside it
// (a file of each kind, a read-only one, an empty folder), keys of other
// programs, and the program's place.
class TakeBack : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.WriteFile("PILOTS\\users-plane.air", "the user's plane");
    sim.WriteFile("PILOTS\\mir0001.tmp", "the user's file of a temporary's name");
    sim.WriteFile("scenery\\world.vis", "the library");
    victim.WriteFile("a.txt", "a");
    victim.WriteFile("b.txt", "b, read-only");
    victim.SetAttributes("b.txt", FILE_ATTRIBUTE_READONLY);
    victim.WriteFile("c.txt", "c");
    victim.WriteFile("mir0002.tmp", "d, named like a temporary");
    victim.MakeFolder("empty");
    testing::CreateKey(victimKey.Path() + "\\Sub");
    RegWriteString(LocalMachine(), victimKey.Path(), "Value", "the other program's");
    RegWriteString(LocalMachine(), kRun, "Value", "C:\\their.exe");
    RegWriteString(LocalMachine(), kOtherEntry, "Value", "another program");
    RegWriteString(LocalMachine(), kSibling, "Value", "the publisher's other product");
    simBefore = Files(sim.Path());
    victimBefore = Files(victim.Path());
    keysBefore = Keys();
  }
  void TearDown() override {
    victim.SetAttributes("b.txt", FILE_ATTRIBUTE_NORMAL);
    RegDeleteKeyTree(LocalMachine(), kOtherEntry);
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const std::string& key : {victimKey.Path(), victimKey.Path() + "\\Sub", std::string(kRun),
                                   std::string(kOtherEntry), std::string(registry::kProductKey),
                                   std::string(kSibling)}) {
      for (const std::string& value : Values(key)) keys.push_back(key + ": " + value);
    }
    return keys;
  }

  std::string Begin() const {
    return "mrlaunch journal 2\nbegin\tinstall\t" + sim.Path() + "\t" + sim / "Mirel" + "\t0\n";
  }
  void WriteJournal(const std::string& text) const { testing::WriteFileAt(testing::JournalIn(place.Path()), text); }

  // Nothing of anyone's was touched, and the journal's name is free for
  // the next run.
  void ExpectNothingHarmed() const {
    EXPECT_EQ(Files(sim.Path()), simBefore);
    EXPECT_EQ(Files(victim.Path()), victimBefore);
    EXPECT_EQ(Keys(), keysBefore);
    EXPECT_FALSE(testing::FileExists(testing::JournalIn(place.Path())));
    EXPECT_NO_THROW(FileTransaction run(testing::RunIn(place.Path(), sim.Path()), InstalledRecord()));
  }

  static constexpr const char* kRun = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  static constexpr const char* kOtherEntry =
      "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Another Program";
  // Beside the product's key, below the publisher's.
  static constexpr const char* kSibling = "SOFTWARE\\Brem\\Another Product";
  TempFolder sim;
  TempFolder victim;
  TempFolder place;
  testing::ScratchKey victimKey;
  std::vector<std::string> simBefore, victimBefore, keysBefore;

 private:
  testing::SavedRegistryKey savedRun_{kRun};
  testing::SavedRegistryKey savedBrem_{"SOFTWARE\\Brem"};
};

// A file's size and time of last change, as a journal names what it set
// aside: "SIZE\tTIME".
std::string IdentityOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  const uint64_t time = (uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
  return std::to_string(data.nFileSizeLow) + "\t" + std::to_string(time);
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// Lines of the program's own format that name what the program never
// writes: each is refused, and the rest of the journal still taken back.
TEST_F(TakeBack, ARecordOfAnotherPlaceIsNeverActedOn) {
  const std::string v = victim.Path();
  const std::string s = sim.Path();
  const std::string sumOfC = SumOf("c");
  const std::string sumOfPlane = SumOf("the user's plane");
  const struct {
    const char* what;
    std::string lines;
  } cases[] = {
      {"temporaries outside", "temporary\t" + v + "\\a.txt\ntemporary\t" + v + "\\b.txt\ntemporary\t" + v +
                                  "\\mir0002.tmp\n"},
      {"a create outside, with the victim's own size and checksum",
       "create\t" + v + "\\c.txt\t" + v + "\\mir0003.tmp\t1\t" + sumOfC + "\n"},
      {"a folder outside", "folder\t" + v + "\\empty\n"},
      {"a way out of the simulator's folder",
       "create\t" + s + "\\PILOTS\\..\\..\\" + LastName(v) + "\\c.txt\t" + s + "\\PILOTS\\mir0004.tmp\t1\t" +
           sumOfC + "\n"},
      {"the system's own form of a path", "temporary\t\\\\?\\" + v + "\\a.txt\n"},
      // Named as it is, its size and time and all: only its name, which is
      // no kept name of the program's, keeps it where it is.
      {"the user's file set aside under a name the program never gives",
       "replace\t" + s + "\\PILOTS\\mirel.cfg\t" + s + "\\PILOTS\\users-plane.air\t" +
           IdentityOf(s + "\\PILOTS\\users-plane.air") + "\t" + s + "\\PILOTS\\mir0005.tmp\t16\t" + sumOfPlane +
           "\tkept\n"},
      {"a file of the user's named like a temporary, not the copy the journal says",
       "create\t" + s + "\\PILOTS\\mirel.cfg\t" + s + "\\PILOTS\\mir0001.tmp\t8\t" + SumOf("settings") + "\n"},
      {"a file of the user's named like a placeholder, not the file the run set aside there",
       "replace\t" + s + "\\PILOTS\\mirel.cfg\t" + s + "\\PILOTS\\mir0001.tmp\t8\t1\t" + s +
           "\\PILOTS\\mir0008.tmp\t8\t" + SumOf("settings") + "\tdiscarded\n"},
      {"the user's file taken for one the program placed",
       "create\t" + s + "\\PILOTS\\users-plane.air\t" + s + "\\PILOTS\\mir0006.tmp\t16\t" + std::string(64, 'A') +
           "\n"},
      {"a simulator's file the program never changes",
       "create\t" + s + "\\scenery\\other.bgl\t" + s + "\\scenery\\mir0007.tmp\t1\t" + sumOfC + "\n"},
      {"keys of others",
       "key\t" + Hex(victimKey.Path()) + "\t1\t0\t" + Hex(victimKey.Path()) + "\nkey\t" + Hex(kOtherEntry) +
           "\t1\t0\t" + Hex(kOtherEntry) + "\nkey\t" + Hex(kRun) + "\t1\t1\t\t" + Hex(std::string("E\0v\0i\0l\0", 8)) +
           "\t1\t" + Hex(std::string("C:\\evil.exe", 12)) + "\n"},
      {"the publisher's key above the product's, as made by the run or as it was",
       "key\t" + Hex("SOFTWARE\\Brem") + "\t1\t0\t" + Hex("SOFTWARE\\Brem") + "\nkey\t" + Hex("SOFTWARE\\Brem") +
           "\t1\t1\t\n"},
      {"the product's key, made to take its parents with it",
       "key\t" + Hex(registry::kProductKey) + "\t1\t0\t" + Hex("SOFTWARE") + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool finished : {false, true}) {
      SCOPED_TRACE(finished ? "finished" : "killed");
      WriteJournal(Begin() + c.lines + (finished ? "done\n" : ""));
      const Recovery recovery = TakeBackUnfinishedRun(place.Path());
      EXPECT_EQ(recovery.what, finished ? Recovery::What::Finished : Recovery::What::TakenBack);
      ExpectNothingHarmed();
      DeleteRecordFile(place.Path(), kInstalledFileName);
    }
  }
}

// A temporary file of the user's own that bears a name the program gives,
// in a folder it writes into, goes only while a journal says the program
// made it and no copy of its was placed there: a finished run's
// temporaries that became files are never looked for again.
TEST_F(TakeBack, ATemporaryThatWasPlacedIsNeverDeletedByItsName) {
  const std::string s = sim.Path();
  WriteJournal(Begin() + "temporary\t" + s + "\\PILOTS\\mir0001.tmp\ncreate\t" + s + "\\PILOTS\\mirel.cfg\t" + s +
               "\\PILOTS\\mir0001.tmp\t8\t" + SumOf("settings") + "\ndone\n");
  TakeBackUnfinishedRun(place.Path());
  ExpectNothingHarmed();
}

// What stands at the journal's name and is no journal of this program is
// set aside under a name that says so, and nothing in it is acted on.
TEST_F(TakeBack, AJournalThatIsNoneIsSetAsideAndNothingInItIsDone) {
  const std::string v = victim.Path();
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"junk after the first line", Begin() + "temporary\t" + v + "\\a.txt\njunk\n"},
      {"saved with CR LF", "mrlaunch journal 2\r\nbegin\tinstall\t" + sim.Path() + "\t" + sim / "Mirel" +
                               "\t0\r\ntemporary\t" + v + "\\a.txt\r\n"},
      {"the earlier release's journal", "mrlaunch journal 1\ntemporary\t" + v + "\\a.txt\ndone\n"},
      {"a kind the program never writes", Begin() + "saved\t" + v + "\\c.txt\t" + v + "\\a.txt\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteJournal(c.text);
    const Recovery recovery = TakeBackUnfinishedRun(place.Path());
    EXPECT_EQ(recovery.what, Recovery::What::Damaged);
    EXPECT_EQ(recovery.setAsideAt, testing::JournalIn(place.Path()) + ".damaged");
    EXPECT_EQ(ReadFileBytes(recovery.setAsideAt), c.text);
    ExpectNothingHarmed();
    DeleteFileA(recovery.setAsideAt.c_str());
  }
  // A folder in its place goes aside too, whole.
  place.WriteFile("run.jnl\\inside.txt", "inside");
  const Recovery recovery = TakeBackUnfinishedRun(place.Path());
  EXPECT_EQ(recovery.what, Recovery::What::Damaged);
  EXPECT_EQ(ReadFileBytes(recovery.setAsideAt + "\\inside.txt"), "inside");
  ExpectNothingHarmed();
  // A journal made and killed before its first line holds nothing to do.
  WriteJournal("mrlaunch jour");
  EXPECT_EQ(TakeBackUnfinishedRun(place.Path()).what, Recovery::What::Nothing);
  ExpectNothingHarmed();
}

// A run's own changes are taken back only while they are what it left: a
// file changed since, or a user's file put where the program's was, stays,
// and is named.
TEST_F(TakeBack, WhatChangedSinceTheRunStaysAndIsNamed) {
  const std::string s = sim.Path();
  sim.WriteFile("PILOTS\\mirel.cfg", "the user's own, put here since");
  sim.WriteFile("PILOTS\\pilot.mdl", "the add-on's pilot");
  sim.MakeFolder("Mirel");
  sim.WriteFile("Mirel\\notes.txt", "the user's notes");
  WriteJournal(Begin() + "folder\t" + s + "\\Mirel\ntemporary\t" + s + "\\PILOTS\\mir00A1.tmp\ncreate\t" + s +
               "\\PILOTS\\mirel.cfg\t" + s + "\\PILOTS\\mir00A1.tmp\t8\t" + SumOf("settings") + "\ntemporary\t" + s +
               "\\PILOTS\\mir00A2.tmp\ncreate\t" + s + "\\PILOTS\\pilot.mdl\t" + s + "\\PILOTS\\mir00A2.tmp\t18\t" +
               SumOf("the add-on's pilot") + "\n");
  const Recovery recovery = TakeBackUnfinishedRun(place.Path());
  EXPECT_EQ(recovery.what, Recovery::What::TakenBack);
  EXPECT_EQ(recovery.report.changed, std::vector<std::string>{s + "\\PILOTS\\mirel.cfg"});
  EXPECT_EQ(recovery.report.holdsOthers, std::vector<std::string>{s + "\\Mirel"});
  EXPECT_EQ(ReadFileBytes(s + "\\PILOTS\\mirel.cfg"), "the user's own, put here since");
  EXPECT_FALSE(testing::FileExists(s + "\\PILOTS\\pilot.mdl"));
  EXPECT_EQ(ReadFileBytes(s + "\\Mirel\\notes.txt"), "the user's notes");
}

// Killed after a change was announced but before its rename: the copy is
// still under its temporary name, and the file at the target's name is
// what was there before, whatever its bytes (here the user's own copy of
// the add-on's file). Only the copy goes.
TEST_F(TakeBack, AChangeAnnouncedButNeverMadeLeavesTheFileAtItsName) {
  const std::string s = sim.Path();
  const std::string bytes = "the add-on's pilot";
  for (const char* kind : {"replace", "create"}) {
    SCOPED_TRACE(kind);
    sim.WriteFile("PILOTS\\pilot.mdl", bytes);
    sim.WriteFile("PILOTS\\mir00B1.tmp", bytes);
    const std::string target = s + "\\PILOTS\\pilot.mdl";
    const std::string temporary = s + "\\PILOTS\\mir00B1.tmp";
    const std::string copy = temporary + "\t" + std::to_string(bytes.size()) + "\t" + SumOf(bytes);
    WriteJournal(Begin() + "temporary\t" + temporary + "\n" +
                 (std::string(kind) == "replace"
                      ? "replace\t" + target + "\t" + target + ".mirel-original\t" + IdentityOf(target) + "\t" + copy +
                            "\tkept\n"
                      : "create\t" + target + "\t" + copy + "\n"));
    const Recovery recovery = TakeBackUnfinishedRun(place.Path());
    EXPECT_EQ(recovery.what, Recovery::What::TakenBack);
    EXPECT_TRUE(recovery.Clear());
    ASSERT_TRUE(testing::FileExists(target)) << "the file at the target's name was deleted";
    EXPECT_EQ(ReadFileBytes(target), bytes);
    EXPECT_FALSE(testing::FileExists(temporary));
    EXPECT_FALSE(testing::FileExists(target + ".mirel-original"));
    DeleteFileA(target.c_str());
  }
  ExpectNothingHarmed();
}

// A step that cannot be undone now (another program holds the file) stops
// no other; the journal keeps that step alone, and the next try finishes.
TEST_F(TakeBack, AHeldFileIsLeftForTheNextTryAndEverythingElseIsUndone) {
  const std::string s = sim.Path();
  sim.WriteFile("PILOTS\\mirel.cfg", "settings");
  sim.WriteFile("PILOTS\\pilot.mdl", "the add-on's pilot");
  const std::string journal =
      Begin() + "create\t" + s + "\\PILOTS\\mirel.cfg\t" + s + "\\PILOTS\\mir00A1.tmp\t8\t" + SumOf("settings") +
      "\ncreate\t" + s + "\\PILOTS\\pilot.mdl\t" + s + "\\PILOTS\\mir00A2.tmp\t18\t" + SumOf("the add-on's pilot") + "\n";
  WriteJournal(journal);
  {
    UniqueFile held(CreateFileA((s + "\\PILOTS\\mirel.cfg").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.Valid());
    const Recovery recovery = TakeBackUnfinishedRun(place.Path());
    EXPECT_EQ(recovery.report.inUse, std::vector<std::string>{s + "\\PILOTS\\mirel.cfg"});
    EXPECT_FALSE(recovery.Clear());
    EXPECT_FALSE(testing::FileExists(s + "\\PILOTS\\pilot.mdl"));
    EXPECT_TRUE(testing::FileExists(s + "\\PILOTS\\mirel.cfg"));
    // Only the held step is left to do.
    EXPECT_EQ(ReadFileBytes(testing::JournalIn(place.Path())),
              Begin() + "create\t" + s + "\\PILOTS\\mirel.cfg\t" + s + "\\PILOTS\\mir00A1.tmp\t8\t" +
                  SumOf("settings") + "\n");
  }
  const Recovery again = TakeBackUnfinishedRun(place.Path());
  EXPECT_TRUE(again.Clear());
  ExpectNothingHarmed();
}

// A key the registry will not let the take-back put back now is left for
// the next try, as a held file is; the next try puts it back.
TEST_F(TakeBack, AKeyThatCannotBePutBackNowIsLeftForTheNextTry) {
  const std::string product = registry::kProductKey;
  RegDeleteKeyTree(LocalMachine(), product);
  keysBefore = Keys();
  RegWriteString(LocalMachine(), product, "InstalledTo", "written by the killed run");
  testing::CreateKey(product + "\\Held\\Deeper");
  WriteJournal(Begin() + "key\t" + Hex(product) + "\t1\t0\t" + Hex(product) + "\n");
  {
    // Wine deletes a locked key that has no subkeys all the same.
    testing::KeyLock lock(product + "\\Held");
    const Recovery recovery = TakeBackUnfinishedRun(place.Path());
    EXPECT_EQ(recovery.report.inUse, std::vector<std::string>{"HKEY_LOCAL_MACHINE\\" + product});
    EXPECT_FALSE(recovery.Clear());
    EXPECT_TRUE(testing::FileExists(testing::JournalIn(place.Path())));
  }
  const Recovery again = TakeBackUnfinishedRun(place.Path());
  EXPECT_TRUE(again.Clear());
  EXPECT_FALSE(testing::KeyExists(product));
  ExpectNothingHarmed();
}

// A finished run whose tidy meets a file it set aside held by another
// program stays finished: the journal keeps only that deletion, and the
// next start makes it and takes nothing back.
TEST_F(TakeBack, WhatAFinishedRunCouldNotTidyIsTidiedAtTheNextStart) {
  const std::string scenery = sim / "scenery";
  std::string aside;
  {
    FileTransaction run(testing::RunIn(place.Path(), sim.Path()), InstalledRecord());
    run.StageBytes(scenery + "\\world.vis", "the new library");
    run.Commit();
    const std::vector<std::string> set = ListDirectory(scenery + "\\mia*.tmp", ListKind::PlainFiles);
    ASSERT_EQ(set.size(), 1u);
    aside = scenery + "\\" + set[0];
    UniqueFile held(CreateFileA(aside.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.Valid());
    InstalledRecord installed;
    run.Finish(installed);
    EXPECT_TRUE(testing::FileExists(testing::JournalIn(place.Path()))) << "the deletion left for the next start";
  }
  EXPECT_EQ(ReadFileBytes(aside), "the library");
  const Recovery recovery = TakeBackUnfinishedRun(place.Path());
  EXPECT_EQ(recovery.what, Recovery::What::Finished);
  EXPECT_TRUE(recovery.Clear());
  EXPECT_EQ(testing::TreeBelow(scenery), std::vector<std::string>{"world.vis"});
  EXPECT_EQ(ReadFileBytes(scenery + "\\world.vis"), "the new library");
  EXPECT_FALSE(testing::FileExists(testing::JournalIn(place.Path())));
}

// The product's own keys come back exactly, every value's type and bytes,
// names beyond any code page and a string without its final zero.
TEST_F(TakeBack, TheProductsKeyComesBackExactly) {
  const std::string name = std::string("\xC4\0r\0g\0e\0r\0 \0\xE5\x65\x2C\x67\xA9\x03", 18);
  const std::string bytes = std::string("x\0y\0", 4);
  const std::string keyLine = "key\t" + Hex(registry::kProductKey) + "\t1\t1\t\t" + Hex(name) + "\t1\t" + Hex(bytes) +
                              "\t" + Hex(std::string("B\0", 2)) + "\t3\t" + Hex(std::string("\0\x01\xFF", 3)) + "\n";
  RegWriteString(LocalMachine(), registry::kProductKey, "InstalledTo", "written by the killed run");
  WriteJournal(Begin() + keyLine);
  TakeBackUnfinishedRun(place.Path());
  std::string added;
  EXPECT_FALSE(RegReadString(LocalMachine(), registry::kProductKey, "InstalledTo", added)) << "a value the run added stays";
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, registry::kProductKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  const std::wstring wide(reinterpret_cast<const wchar_t*>(name.data()), name.size() / 2);
  BYTE data[16] = {};
  DWORD size = sizeof data, type = 0;
  EXPECT_EQ(RegQueryValueExW(key, wide.c_str(), nullptr, &type, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, 1u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), bytes);
  size = sizeof data;
  EXPECT_EQ(RegQueryValueExW(key, L"B", nullptr, &type, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("\0\x01\xFF", 3));
  RegCloseKey(key);
}

}  // namespace
}  // namespace mirel

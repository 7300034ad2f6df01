/*
 * Checks which access list the program's folders are made with, and what happens when a name is
 * taken. The fixture puts ObservingCreate behind CreateProtectedDirectory; each call notes its
 * path and descriptor in the global record, then makes the folder or acts as if the name were in
 * use. ExpectTheProtectedList judges that record, so a test has to make its folder first. SetUp
 * empties the record, and TearDown puts the system's own call back.
 */
#include "platform/ProtectedFolder.h"

#include <windows.h>
#include <aclapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Failure.h"
#include "FailureCode.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

// One allowed entry of a folder's list, as the system reads it.
struct Entry {
  std::string who;  // the account's well-known short name: "SY", "BA", "BU"
  DWORD mask = 0;
  BYTE flags = 0;
};

// What the folder-making stand-in was given, read back through the
// system's own calls rather than compared as text.
struct Made {
  std::vector<std::string> paths;
  bool descriptorGiven = false;
  bool protectedList = false;
  // Starts at the answer the tests reject, so only a call that really passed attributes can turn
  // it to false.
  bool inheritHandle = true;
  std::vector<Entry> entries;
  int otherEntries = 0;   // entries that are not plain allowances
  // Set by a test before the call; ObservingCreate counts it down to 0.
  int refuseFirst = 0;    // as many calls as this find their name taken
};
Made made;

std::string ShortNameOf(PSID sid) {
  const std::pair<WELL_KNOWN_SID_TYPE, const char*> known[] = {
      {WinLocalSystemSid, "SY"}, {WinBuiltinAdministratorsSid, "BA"}, {WinBuiltinUsersSid, "BU"},
      {WinWorldSid, "WD"}, {WinAuthenticatedUserSid, "AU"}, {WinCreatorOwnerSid, "CO"}};
  for (const auto& [type, name] : known) {
    if (IsWellKnownSid(sid, type)) return name;
  }
  // A name ExpectTheProtectedList rejects, so an entry for an account outside the table fails the
  // test.
  return "other";
}

// Replaces the entries noted before, so after several calls the list is the last one's. A failed
// ASSERT leaves only this function: ObservingCreate still goes on to make the folder.
void ReadDescriptor(PSECURITY_DESCRIPTOR descriptor) {
  made.descriptorGiven = true;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
  made.protectedList = (control & SE_DACL_PROTECTED) != 0;
  BOOL present = FALSE, defaulted = FALSE;
  PACL list = nullptr;
  ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted));
  // A null list grants everyone full access, while an empty one grants nothing; the empty one
  // passes here and is caught by the count of entries.
  ASSERT_TRUE(present && list != nullptr) << "no list means everyone may do anything";
  made.entries.clear();
  made.otherEntries = 0;
  for (DWORD i = 0; i < list->AceCount; ++i) {
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(list, i, &ace));
    auto* header = static_cast<ACE_HEADER*>(ace);
    // The type is looked at before the cast below, since other kinds of entry may be laid out
    // differently.
    if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) {
      ++made.otherEntries;
      continue;
    }
    auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    // The SID lies inside the entry itself and SidStart is its first part, so that field's address
    // is the SID. Name, mask and flags are copied, as the descriptor need not outlive the call.
    made.entries.push_back({ShortNameOf(&allowed->SidStart), allowed->Mask, header->AceFlags});
  }
}

BOOL WINAPI ObservingCreate(LPCSTR path, LPSECURITY_ATTRIBUTES attributes) {
  made.paths.push_back(path);
  if (attributes == nullptr || attributes->lpSecurityDescriptor == nullptr) {
    made.descriptorGiven = false;
  } else {
    made.inheritHandle = attributes->bInheritHandle != FALSE;
    ReadDescriptor(attributes->lpSecurityDescriptor);
  }
  // Comes after the path is noted, so refused names stand in the record too. The error set is the
  // one CreateDirectoryA gives for a name in use.
  if (made.refuseFirst > 0) {
    --made.refuseFirst;
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  return CreateDirectoryA(path, attributes);
}

class ProtectedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    made = Made{};
    CreateProtectedDirectory = ObservingCreate;
  }
  void TearDown() override {
    CreateProtectedDirectory = CreateDirectoryA;
    // These folders lie outside the test's own folder. RemoveDirectoryA takes away only an empty
    // one.
    for (const std::string& path : temporaries) RemoveDirectoryA(path.c_str());
  }

  // The list must be the program's own and nothing more: SYSTEM and
  // Administrators full control, Users reading and running, each for the
  // folder, its folders and its files, and nothing inherited from above.
  static void ExpectTheProtectedList() {
    ASSERT_TRUE(made.descriptorGiven) << "the folder was made with the default descriptor of its parent";
    EXPECT_TRUE(made.protectedList) << "the entries of the folder above would be inherited";
    EXPECT_FALSE(made.inheritHandle);
    EXPECT_EQ(made.otherEntries, 0);
    ASSERT_EQ(made.entries.size(), 3u);
    const BYTE inherit = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
    for (const Entry& entry : made.entries) {
      SCOPED_TRACE(entry.who);
      // An exact match also rules out INHERIT_ONLY_ACE, with which the entry would not apply to
      // the folder itself, and INHERITED_ACE, which marks an entry from above.
      EXPECT_EQ(entry.flags, inherit);
      if (entry.who == "SY" || entry.who == "BA") {
        EXPECT_EQ(entry.mask, static_cast<DWORD>(FILE_ALL_ACCESS));
      } else {
        EXPECT_EQ(entry.who, "BU");
        EXPECT_EQ(entry.mask, static_cast<DWORD>(FILE_GENERIC_READ | FILE_GENERIC_EXECUTE));
        // The rights are named one by one because FILE_GENERIC_WRITE shares READ_CONTROL and
        // SYNCHRONIZE with the reading mask, so a test against it could not give 0.
        const DWORD changing = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES |
                               FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER;
        EXPECT_EQ(entry.mask & changing, 0u) << "users could change what the folder holds";
      }
    }
  }

  TempFolder folder;
  std::vector<std::string> temporaries;
};

TEST_F(ProtectedFolder, TheProgramsFolderIsMadeWithTheProtectedList) {
  const std::string path = folder / "Scenery Mirel";
  MakeProtectedFolder(path);
  ExpectTheProtectedList();
  ASSERT_EQ(made.paths, std::vector<std::string>{path});
  const DWORD found = GetFileAttributesA(path.c_str());
  ASSERT_NE(found, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(found & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(ProtectedFolder, TheUninstallCopysFolderIsMadeWithTheProtectedListBelowTheSystemsTemporaryFolder) {
  const std::string path = MakeProtectedTemporaryFolder();
  // Noted before the checks, so that TearDown removes the folder even when an ASSERT ends the test
  // early.
  temporaries.push_back(path);
  ExpectTheProtectedList();
  char windows[MAX_PATH];
  ASSERT_NE(GetWindowsDirectoryA(windows, sizeof windows), 0u);
  const std::string below = std::string(windows) + "\\Temp\\Scenery Mirel uninstall ";
  // Searching backwards from position 0 can match only at the start, so this asks whether the path
  // begins with the prefix; four more characters must follow it.
  ASSERT_EQ(path.rfind(below, 0), 0u) << path;
  EXPECT_EQ(path.size(), below.size() + 4);
  EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A folder of that name may be anyone's: the program takes the next name
// and never uses the one it did not make.
TEST_F(ProtectedFolder, ATakenTemporaryNameIsPassedOver) {
  // Calls one and two are refused and the third makes the folder, so paths[2] must be the path
  // returned.
  made.refuseFirst = 2;
  const std::string path = MakeProtectedTemporaryFolder();
  temporaries.push_back(path);
  ASSERT_EQ(made.paths.size(), 3u);
  EXPECT_EQ(path, made.paths[2]);
  EXPECT_NE(made.paths[0], made.paths[1]);
  EXPECT_NE(made.paths[1], made.paths[2]);
  // The count of refusals is used up and the first folder still exists, so this call has to arrive
  // at another name by itself.
  const std::string again = MakeProtectedTemporaryFolder();
  temporaries.push_back(again);
  EXPECT_NE(again, path);
}

TEST_F(ProtectedFolder, AFolderAlreadyThereIsLeftAsItIs) {
  folder.WriteFile("Scenery Mirel\\installed.rec", "kept");
  EXPECT_NO_THROW(MakeProtectedFolder(folder / "Scenery Mirel"));
  EXPECT_EQ(testing::ReadFileBytes(folder / "Scenery Mirel\\installed.rec"), "kept");
}

TEST_F(ProtectedFolder, AFileInTheFoldersPlaceOrAMissingParentIsAFailure) {
  folder.WriteFile("Scenery Mirel", "a file");
  try {
    MakeProtectedFolder(folder / "Scenery Mirel");
    FAIL() << "a file was taken for the folder";
  } catch (const Failure& failure) {
    // Any code but 0 will do; which error the system reports is left open.
    EXPECT_NE(failure.Code(), 0);
  }
  EXPECT_EQ(testing::ReadFileBytes(folder / "Scenery Mirel"), "a file");
  // Only the last folder of a path is made: a missing parent is a failure and is not filled in.
  EXPECT_THROW(MakeProtectedFolder(folder / "missing\\Scenery Mirel"), Failure);
}

TEST_F(ProtectedFolder, TheProgramsPlaceIsItsOwnFolderInTheSystemsFolderForPrograms) {
  const std::string programs = ProgramFilesFolder();
  ASSERT_FALSE(programs.empty());
  EXPECT_NE(GetFileAttributesA(programs.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ProgramPlace(), programs + "\\Scenery Mirel");
}

}  // namespace
}  // namespace mirel

/*
 * Checks the registry store against the live registry: texts written, read back and refused,
 * missing keys created, and whole trees deleted. The fixture tests work below the path of a
 * ScratchKey under HKEY_LOCAL_MACHINE. They set a state up through RegWriteString or, for data the
 * store would not write itself, through SetRawValue, and then look at the result with a read,
 * QueryRawValue or KeyExists. A KeyLock makes a key refuse to open for as long as the lock is in
 * scope, so checks of what is left behind come after that scope has ended.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "HandleCount.h"
#include "platform/Registry.h"
#include "ScratchKey.h"

namespace mirel {
namespace {

using testing::CreateKey;
using testing::KeyExists;
using testing::KeyLock;
using testing::OwnHandleCount;
using testing::QueryRawValue;
using testing::ScratchKey;
using testing::SetRawValue;

// No test stores this text, so finding it after a read proves that the read did not write to its
// output.
constexpr const char* kUntouched = "caller's text \xE9";

// GoogleTest builds a new fixture object for each test, so the tests share no scratch object and
// can reuse names such as "Tree" or "Value".
class RegistryStore : public ::testing::Test {
 protected:
  // Reads with a text the caller filled beforehand.
  bool Read(const std::string& path, const std::string& valueName, std::string& text) {
    // Whatever the caller passed in is replaced here. Afterwards kUntouched means "nothing read"
    // and an empty text means "read, but empty"; starting from an empty text, the two would look
    // the same.
    text = kUntouched;
    return RegReadString(LocalMachine(), path, valueName, text);
  }
  ScratchKey scratch;
};

// False with the text left alone lets a caller put a default into the text before reading.
TEST_F(RegistryStore, MissingKeyOrValueGivesFalseAndLeavesTheTextUntouched) {
  // Makes the scratch key exist and gives "Present" a value there, so the first two cases can fail
  // only because of their key and the third only because of its value name.
  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch.Path(), "Present", "x"));
  const struct {
    const char* what;
    std::string path;
    const char* valueName;
  } cases[] = {
      {"missing key", scratch / "Missing", "Present"},
      {"missing parent and key", scratch / "Missing\\Deeper", "Present"},
      {"missing value in an existing key", scratch.Path(), "Absent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    EXPECT_FALSE(Read(c.path, c.valueName, text));
    EXPECT_EQ(text, kUntouched);
  }
  EXPECT_FALSE(KeyExists(scratch / "Missing")) << "a read must never create a key";
}

// Blanks at both ends, a trailing backslash and bytes above 0x7F must survive the round trip. The
// 2000 characters would show a read that cuts at a smaller fixed buffer. The empty text must read
// as true with "", not as a missing value.
TEST_F(RegistryStore, EveryTextReadsBackUnchanged) {
  const std::string texts[] = {
      "",
      " ",
      "  C:\\Program Files\\Flight Simulator 6  ",
      "D:\\",
      "tab\there",
      "V1.00",
      "M\xFCnchen \xC4\xD6\xDC",  // single-byte text of the system's code page
      std::string(2000, 'w'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE("\"" + text + "\"");
    ASSERT_TRUE(RegWriteString(LocalMachine(), scratch.Path(), "Value", text));
    std::string read;
    EXPECT_TRUE(Read(scratch.Path(), "Value", read));
    EXPECT_EQ(read, text);
  }
}

TEST_F(RegistryStore, WriteStoresTheCharactersAndOneZeroAsAStringValue) {
  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch.Path(), "Season", "3"));
  testing::RawValue value = QueryRawValue(scratch.Path(), "Season");
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ));
  // The length is given because a string built from the pointer alone would end before the zero:
  // "3" is stored as two bytes, and the empty text below as one.
  EXPECT_EQ(value.bytes, std::string("3\0", 2));

  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch.Path(), "Empty", ""));
  value = QueryRawValue(scratch.Path(), "Empty");
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(value.bytes, std::string("\0", 1));
}

// The type changes along with the data: four bytes of REG_DWORD become the two bytes of a REG_SZ.
TEST_F(RegistryStore, WriteReplacesAValueOfAnyType) {
  const DWORD number = 7;
  SetRawValue(scratch.Path(), "Language", REG_DWORD, &number, sizeof number);
  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch.Path(), "Language", "2"));
  testing::RawValue value = QueryRawValue(scratch.Path(), "Language");
  EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(value.bytes, std::string("2\0", 2));
}

// The value exists, so the answer is true, but its data is not passed on as text. That holds even
// for REG_EXPAND_SZ and REG_MULTI_SZ, which do contain characters.
TEST_F(RegistryStore, ValueOfAnotherTypeWithDataGivesEmptyTextAndTrue) {
  const DWORD number = 42;
  const char binary[] = {'a', 'b', 'c'};
  const char expandable[] = "%WINDIR%";
  // The literal's own closing zero follows the written one, so sizeof gives 9 bytes and the list
  // ends in the two zeros that REG_MULTI_SZ requires.
  const char multi[] = "one\0two\0";
  const struct {
    const char* what;
    DWORD type;
    const void* data;
    DWORD size;
  } cases[] = {
      {"REG_DWORD", REG_DWORD, &number, sizeof number},
      {"REG_BINARY", REG_BINARY, binary, sizeof binary},
      {"REG_EXPAND_SZ", REG_EXPAND_SZ, expandable, sizeof expandable},
      {"REG_MULTI_SZ", REG_MULTI_SZ, multi, sizeof multi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetRawValue(scratch.Path(), "Other", c.type, c.data, c.size);
    std::string text;
    EXPECT_TRUE(Read(scratch.Path(), "Other", text));
    EXPECT_EQ(text, "");
  }
}

// The stored size does not decide the length of the text: eight bytes "abc", zero, "def", zero
// read as "abc". Where no zero is stored, the size is the only limit, and the three bytes of "abc"
// must come back without anything read past them.
TEST_F(RegistryStore, ZeroInsideTheDataCutsTheText) {
  const struct {
    const char* what;
    std::string data;
    const char* expected;
  } cases[] = {
      {"zero in the middle", std::string("abc\0def\0", 8), "abc"},
      {"zero first", std::string("\0abc\0", 5), ""},
      {"two zeros", std::string("C:\\FS6\0\0", 8), "C:\\FS6"},
      {"no terminating zero", "abc", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetRawValue(scratch.Path(), "Cut", REG_SZ, c.data.data(), static_cast<DWORD>(c.data.size()));
    std::string text;
    EXPECT_TRUE(Read(scratch.Path(), "Cut", text));
    EXPECT_EQ(text, c.expected);
  }
}

// Zero bytes of data count as no value, whatever the type. An empty text written by the store
// differs from this: it has one byte, its zero, and reads as true.
TEST_F(RegistryStore, ValueWithoutAnyDataGivesFalseAndLeavesTheTextUntouched) {
  for (DWORD type : {REG_SZ, REG_BINARY, REG_DWORD}) {
    SCOPED_TRACE("type " + std::to_string(type));
    SetRawValue(scratch.Path(), "NoData", type, nullptr, 0);
    std::string text;
    EXPECT_FALSE(Read(scratch.Path(), "NoData", text));
    EXPECT_EQ(text, kUntouched);
  }
}

TEST_F(RegistryStore, WriteCreatesEveryMissingKeyOnThePath) {
  const std::string product = scratch / "Brem\\Scenery Mirel";
  // Without this check the later ones would not prove that the write made the parent key.
  ASSERT_FALSE(KeyExists(scratch / "Brem"));
  EXPECT_TRUE(RegWriteString(LocalMachine(), product, "InstalledTo", "C:\\FS6\\Mirel"));
  EXPECT_TRUE(KeyExists(scratch / "Brem"));
  EXPECT_TRUE(KeyExists(product));
  std::string text;
  EXPECT_TRUE(Read(product, "InstalledTo", text));
  EXPECT_EQ(text, "C:\\FS6\\Mirel");
}

TEST_F(RegistryStore, WriteIntoAKeyThatCannotBeOpenedGivesFalseAndChangesNothing) {
  const std::string locked = scratch / "Locked";
  ASSERT_TRUE(RegWriteString(LocalMachine(), locked, "Season", "1"));
  {
    // The lock ends with this block. The read after it needs the key open again to show that the
    // refused write left "1" in place.
    KeyLock lock(locked);
    EXPECT_FALSE(RegWriteString(LocalMachine(), locked, "Season", "4"));
    std::string text;
    EXPECT_FALSE(Read(locked, "Season", text));
    EXPECT_EQ(text, kUntouched);
  }
  std::string text;
  EXPECT_TRUE(Read(locked, "Season", text));
  EXPECT_EQ(text, "1");
}

// The key goes together with its values, while the parent stays although nothing is left in it.
TEST_F(RegistryStore, DeletingTheProductKeyLeavesItsParent) {
  const std::string product = scratch / "Brem\\Scenery Mirel";
  ASSERT_TRUE(RegWriteString(LocalMachine(), product, "InstalledTo", "C:\\FS6\\Mirel"));
  ASSERT_TRUE(RegWriteString(LocalMachine(), product, "Season", "2"));
  EXPECT_TRUE(RegDeleteKeyTree(LocalMachine(), product));
  EXPECT_FALSE(KeyExists(product));
  EXPECT_TRUE(KeyExists(scratch / "Brem"));
}

TEST_F(RegistryStore, DeletingATreeRemovesSubkeysWithSubkeysOfTheirOwn) {
  const std::string tree = scratch / "Tree";
  // The tree has three subkeys, and "a" and "c" have two each. A deletion that steps its index on
  // while the remaining subkeys move up would skip one of them and then fail on the parent.
  for (const char* leaf : {"a\\x\\deep\\deeper", "a\\y", "b", "c\\z", "c\\z2\\w"}) {
    ASSERT_TRUE(RegWriteString(LocalMachine(), tree + "\\" + leaf, "Value", leaf));
  }
  ASSERT_TRUE(RegWriteString(LocalMachine(), tree, "Value", "top"));
  CreateKey(scratch / "Sibling");
  // The platform's plain deletion refuses such a key, so the tree is only
  // gone if the deletion went down through it.
  ASSERT_NE(RegDeleteKeyA(HKEY_LOCAL_MACHINE, tree.c_str()), ERROR_SUCCESS);

  EXPECT_TRUE(RegDeleteKeyTree(LocalMachine(), tree));
  EXPECT_FALSE(KeyExists(tree));
  EXPECT_TRUE(KeyExists(scratch / "Sibling"));
  EXPECT_TRUE(KeyExists(scratch.Path()));
}

TEST_F(RegistryStore, DeletingAMissingKeyGivesFalseAndChangesNothing) {
  CreateKey(scratch / "Sibling");
  // The scratch key exists here but the last part of the path does not; in the next call the
  // parent is missing as well.
  EXPECT_FALSE(RegDeleteKeyTree(LocalMachine(), scratch / "Missing"));
  EXPECT_FALSE(RegDeleteKeyTree(LocalMachine(), scratch / "Missing\\Deeper"));
  EXPECT_TRUE(KeyExists(scratch / "Sibling"));
  EXPECT_TRUE(KeyExists(scratch.Path()));
}

// The deletion is not undone when it fails: what was removed before the refusal stays removed, and
// the key at the top remains.
TEST_F(RegistryStore, SubkeyThatCannotBeDeletedStopsTheTreeDeletion) {
  const std::string tree = scratch / "Tree";
  // Subkeys are enumerated in name order: "a" goes first, "b" stops the
  // deletion, and "c" is never reached. "b" has a subkey of its own: Wine
  // lets a locked key without subkeys be deleted all the same.
  for (const char* leaf : {"a\\x", "b\\y", "c\\z"}) {
    ASSERT_TRUE(RegWriteString(LocalMachine(), tree + "\\" + leaf, "Value", leaf));
  }
  {
    KeyLock lock(tree + "\\b");
    EXPECT_FALSE(RegDeleteKeyTree(LocalMachine(), tree));
  }
  EXPECT_TRUE(KeyExists(tree));
  EXPECT_FALSE(KeyExists(tree + "\\a"));
  // Looked up only after the lock is gone, because the path leads through the locked key.
  EXPECT_TRUE(KeyExists(tree + "\\b\\y"));
  EXPECT_TRUE(KeyExists(tree + "\\c\\z"));
  std::string text;
  EXPECT_TRUE(Read(tree + "\\c\\z", "Value", text));
  EXPECT_EQ(text, "c\\z");
}

TEST_F(RegistryStore, EveryKeyOpenedIsClosedOnEveryPath) {
  const DWORD number = 1;
  SetRawValue(scratch.Path(), "Number", REG_DWORD, &number, sizeof number);
  SetRawValue(scratch.Path(), "NoData", REG_SZ, nullptr, 0);
  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch / "Locked", "Season", "1"));
  ASSERT_TRUE(RegWriteString(LocalMachine(), scratch / "Stuck\\a\\b", "Season", "1"));
  // Both locks are taken before the first count and held past the second, so their own handles
  // cancel out.
  KeyLock locked(scratch / "Locked");
  KeyLock stuck(scratch / "Stuck\\a");

  // Results are ignored, since only the handles matter. The calls leave the store by different
  // ways: success, a locked key, another type, no data, a missing value, a missing key and a
  // deletion stopped halfway. "Tree" is written first and deleted later, so the next round has to
  // create it again.
  auto everyPath = [&] {
    std::string text;
    RegWriteString(LocalMachine(), scratch / "Tree\\a\\b", "Value", "x");
    RegWriteString(LocalMachine(), scratch / "Locked", "Season", "2");
    RegReadString(LocalMachine(), scratch / "Tree\\a\\b", "Value", text);
    RegReadString(LocalMachine(), scratch.Path(), "Number", text);
    RegReadString(LocalMachine(), scratch.Path(), "NoData", text);
    RegReadString(LocalMachine(), scratch.Path(), "Absent", text);
    RegReadString(LocalMachine(), scratch / "Locked", "Season", text);
    RegDeleteKeyTree(LocalMachine(), scratch / "Tree");
    RegDeleteKeyTree(LocalMachine(), scratch / "Missing");
    RegDeleteKeyTree(LocalMachine(), scratch / "Stuck");
  };
  everyPath();  // the system may keep a handle of its own from the first use
  const int before = OwnHandleCount();
  // One handle lost per round would raise the count by 20.
  for (int round = 0; round < 20; ++round) everyPath();
  EXPECT_EQ(OwnHandleCount(), before);
}

// Only the first zero counts: the five characters a, zero, b, zero, c give "a". A text without a
// zero comes back whole.
TEST(TextBeforeNul, CutsAtTheFirstZeroCharacter) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"Scenery Mirel", "Scenery Mirel"},
      {std::string("6.0\0junk", 8), "6.0"},
      {std::string("\0", 1), ""},
      {std::string("a\0b\0c", 5), "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(TextBeforeNul(c.text), c.expected);
  }
}

}  // namespace
}  // namespace mirel

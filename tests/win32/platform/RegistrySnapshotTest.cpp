/*
 * Checks that a key's snapshot can undo whatever was done to the key after it was taken. The tests
 * share one path: build a state below the fixture's scratch key, call TakeKeySnapshot, change the
 * key, call RestoreKeySnapshot and look at what is left. Values are written and listed here
 * through wide registry calls of the test's own, so that a name or byte lost by the snapshot code
 * cannot be lost in the comparison as well. The later tests turn on two flags: existed tells an
 * empty key from a missing one, and readable tells a missing key from one that refused access.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/Failure.h"
#include "platform/Handles.h"
#include "platform/Registry.h"
#include "platform/RegistrySnapshot.h"
#include "SavedRegistryKey.h"
#include "ScratchKey.h"

namespace mirel {
namespace {

using testing::CreateKey;
using testing::KeyExists;
using testing::KeyLock;
using testing::ScratchKey;

// A value as the wide calls see it, compared whole.
struct WideValue {
  // Built from a counted length, without a final zero.
  std::wstring name;
  DWORD type;
  // The raw data, a final zero included if one is stored; its size counts bytes, not characters.
  std::string bytes;
  // Both strings compare by length and content, so zeros inside count: "abc" stored in 6 bytes
  // differs from "abc" with its zero in 8.
  bool operator==(const WideValue& other) const {
    return name == other.name && type == other.type && bytes == other.bytes;
  }
};

// Lets a failed expectation print the value. The name appears as a length because a narrow stream
// cannot show wide text.
std::ostream& operator<<(std::ostream& out, const WideValue& value) {
  out << "{name of " << value.name.size() << " characters, type " << value.type << ", bytes";
  // The unsigned type keeps a byte such as 0xFF from being widened to a negative number and
  // printed as ffffffff.
  for (unsigned char byte : value.bytes) out << ' ' << std::hex << static_cast<int>(byte) << std::dec;
  return out << '}';
}

// Widens char by char without a code page, so it is right for ASCII paths alone.
std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Adds no final zero: L"abc" gives the 6 bytes 61 00 62 00 63 00. A caller that wants the zero
// stored puts it into the text.
std::string Utf16Bytes(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

UniqueKey OpenWide(const std::string& path, REGSAM access) {
  HKEY raw = nullptr;
  LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(path).c_str(), 0, access, &raw);
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
  // failure the test runs on.
  EXPECT_EQ(result, ERROR_SUCCESS) << "opening " << path;
  return UniqueKey(raw);
}

// Stores exactly these bytes: with a character other than zero after them
// in memory, so that the system counts no zero of its own in.
void SetWide(const std::string& path, const WideValue& value) {
  // The four spare bytes also give an empty value a real pointer to pass along with its size of 0.
  std::vector<BYTE> padded(value.bytes.size() + 4, 0xFF);
  std::memcpy(padded.data(), value.bytes.data(), value.bytes.size());
  UniqueKey key = OpenWide(path, KEY_SET_VALUE);
  // The size leaves the padding out. A failed ASSERT leaves this helper but not the test that
  // called it.
  ASSERT_EQ(RegSetValueExW(key.Get(), value.name.c_str(), 0, value.type, padded.data(),
                           static_cast<DWORD>(value.bytes.size())),
            ERROR_SUCCESS);
}

// Every value of the key, in the registry's order.
std::vector<WideValue> ValuesOf(const std::string& path) {
  std::vector<WideValue> values;
  UniqueKey key = OpenWide(path, KEY_READ);
  for (DWORD i = 0;; ++i) {
    wchar_t name[16384];
    // The registry allows names of 16383 characters, plus the zero. The length is set anew on each
    // turn because the call replaces it with the length of the name found.
    DWORD nameLength = 16384;
    DWORD type = 0;
    DWORD size = 0;
    // Without a data buffer the call gives the name, type and size; the size then sets the buffer
    // for the second read.
    LONG result = RegEnumValueW(key.Get(), i, name, &nameLength, nullptr, &type, nullptr, &size);
    if (result == ERROR_NO_MORE_ITEMS) return values;
    EXPECT_EQ(result, ERROR_SUCCESS);
    if (result != ERROR_SUCCESS) return values;
    std::string bytes(size, '\0');
    result = RegQueryValueExW(key.Get(), name, nullptr, &type, size ? reinterpret_cast<BYTE*>(&bytes[0]) : nullptr,
                              &size);
    EXPECT_EQ(result, ERROR_SUCCESS);
    bytes.resize(size);
    values.push_back({std::wstring(name, nameLength), type, bytes});
  }
}

class RegistrySnapshot : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so no test sees the keys of another.
  ScratchKey scratch;
};

// Names and data that no code page holds, a string stored without its
// final zero, data of odd lengths and none: each comes back exactly, after
// every value was changed, deleted or joined by another.
TEST_F(RegistrySnapshot, EveryValueComesBackWithItsExactNameTypeAndBytes) {
  const std::wstring mixed = L"\u00C4rger \u65E5\u672C\u8A9E \u03A9";
  const DWORD number = 0x01020304;
  // The explicit counts keep zeros that a plain literal would end at: 9 covers "one", a zero,
  // "two" and the two zeros that close the list. "Odd" holds 3 bytes, which is no whole number of
  // UTF-16 characters.
  const std::vector<WideValue> original = {
      {mixed, REG_SZ, Utf16Bytes(mixed + L'\0')},
      {L"NoZero", REG_SZ, Utf16Bytes(L"abc")},
      {L"Odd", REG_SZ, std::string("a\0b", 3)},
      {L"Empty", REG_SZ, std::string()},
      {L"", REG_SZ, Utf16Bytes(std::wstring(L"default") + L'\0')},
      {L"Number", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number)},
      {L"Binary", REG_BINARY, std::string("\x00\xFF\x00", 3)},
      {L"Multi", REG_MULTI_SZ, Utf16Bytes(std::wstring(L"one\0two\0\0", 9))},
      {L"Lone \xD800 surrogate", REG_EXPAND_SZ, Utf16Bytes(std::wstring(L"%WINDIR%\0", 9))},
  };
  const std::string key = scratch / "Key";
  CreateKey(key);
  for (const WideValue& value : original) SetWide(key, value);
  // The restore is measured against what the registry really holds now, not against the list
  // above.
  const std::vector<WideValue> stored = ValuesOf(key);
  ASSERT_EQ(stored.size(), original.size());
  for (const WideValue& value : stored) {
    if (value.name == L"NoZero") {
      ASSERT_EQ(value.bytes.size(), 6u) << "the test could not store it without its zero";
    }
  }

  const RegistryKeySnapshot snapshot = TakeKeySnapshot(LocalMachine(), key);
  EXPECT_TRUE(snapshot.readable);
  EXPECT_TRUE(snapshot.existed);
  ASSERT_EQ(snapshot.values.size(), original.size());
  bool named = false;
  // Snapshot names are UTF-16 bytes in a std::string, so the wide name is converted before it is
  // compared.
  for (const RegistryValue& value : snapshot.values) named = named || value.name == Utf16Bytes(mixed);
  EXPECT_TRUE(named) << "the snapshot holds no value of the name as UTF-16 bytes";

  // What a run might do to the key before it is put back.
  SetWide(key, {mixed, REG_DWORD, std::string(4, '\x7F')});
  // Grows the data from 6 bytes to 14, so the restore must bring back the shorter length too.
  SetWide(key, {L"NoZero", REG_SZ, Utf16Bytes(std::wstring(L"abcdef\0", 7))});
  SetWide(key, {L"Added \u00E9", REG_SZ, Utf16Bytes(std::wstring(L"x\0", 2))});
  {
    // The block closes this handle before the restore begins.
    UniqueKey open = OpenWide(key, KEY_SET_VALUE);
    ASSERT_EQ(RegDeleteValueW(open.Get(), L"Binary"), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValueW(open.Get(), L""), ERROR_SUCCESS);
  }

  RestoreKeySnapshot(LocalMachine(), snapshot);
  std::vector<WideValue> restored = ValuesOf(key);
  // Nine values, one added and two deleted leave eight before the restore. Names are unique within
  // a key, so equal counts and every stored value found mean that the added one is gone.
  EXPECT_EQ(restored.size(), stored.size());
  for (const WideValue& value : stored) {
    bool found = false;
    for (const WideValue& now : restored) found = found || now == value;
    EXPECT_TRUE(found) << value << " did not come back exactly";
  }
}

// An empty snapshot of an existing key must clear the values written since, yet keep the key and
// any subkey.
TEST_F(RegistrySnapshot, AKeyThatWasThereKeepsItsSubkeysAndComesBackEmptyWhenItWas) {
  const std::string key = scratch / "Key";
  CreateKey(key);
  const RegistryKeySnapshot snapshot = TakeKeySnapshot(LocalMachine(), key);
  EXPECT_TRUE(snapshot.existed);
  EXPECT_TRUE(snapshot.values.empty());
  ASSERT_TRUE(RegWriteString(LocalMachine(), key, "InstalledTo", "C:\\FS6\\Mirel"));
  CreateKey(key + "\\Other");

  RestoreKeySnapshot(LocalMachine(), snapshot);
  EXPECT_TRUE(KeyExists(key));
  EXPECT_TRUE(ValuesOf(key).empty());
  EXPECT_TRUE(KeyExists(key + "\\Other")) << "a subkey of a key that was there is not the snapshot's";
}

// A key that was not there goes again, with every parent made on the way
// up to the first that was missing, and none above it.
TEST_F(RegistrySnapshot, AMissingKeyGoesWithTheParentsMadeForIt) {
  // With Brem there, a snapshot of Brem\Missing\Deeper\Scenery Mirel names Brem\Missing as first
  // missing. Checking that this key is gone is enough, since no key can exist below a deleted one.
  const struct {
    const char* what;
    std::string path;
    std::string firstMissing;
    std::vector<std::string> stay;
    std::vector<std::string> go;
  } cases[] = {
      {"its parent there", scratch / "Brem\\Scenery Mirel", scratch / "Brem\\Scenery Mirel",
       {scratch / "Brem"}, {scratch / "Brem\\Scenery Mirel"}},
      {"two parents missing", scratch / "Brem\\Missing\\Deeper\\Scenery Mirel", scratch / "Brem\\Missing",
       {scratch / "Brem"}, {scratch / "Brem\\Missing"}},
      {"one parent missing", scratch / "Brem\\Missing\\Scenery Mirel", scratch / "Brem\\Missing",
       {scratch / "Brem"}, {scratch / "Brem\\Missing"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CreateKey(scratch / "Brem");
    const RegistryKeySnapshot snapshot = TakeKeySnapshot(LocalMachine(), c.path);
    EXPECT_TRUE(snapshot.readable);
    EXPECT_FALSE(snapshot.existed);
    EXPECT_EQ(snapshot.firstMissing, c.firstMissing);
    EXPECT_TRUE(snapshot.values.empty());

    ASSERT_TRUE(RegWriteString(LocalMachine(), c.path, "Season", "4"));
    RestoreKeySnapshot(LocalMachine(), snapshot);
    for (const std::string& path : c.stay) EXPECT_TRUE(KeyExists(path)) << path << " went";
    for (const std::string& path : c.go) EXPECT_FALSE(KeyExists(path)) << path << " stayed";
    // Each case creates Brem again, so it must start without leftovers from the one before.
    EXPECT_TRUE(testing::DeleteKeyTree(scratch / "Brem"));
  }
}

// Brem is the first missing key here, but by the time of the restore it holds a key the snapshot
// knows nothing of. Deleting it as a whole tree would take that key along.
TEST_F(RegistrySnapshot, AParentMadeForTheKeyStaysWhileItHoldsAnotherKey) {
  const std::string path = scratch / "Brem\\Scenery Mirel";
  const RegistryKeySnapshot snapshot = TakeKeySnapshot(LocalMachine(), path);
  EXPECT_EQ(snapshot.firstMissing, scratch / "Brem");
  ASSERT_TRUE(RegWriteString(LocalMachine(), path, "Season", "4"));
  CreateKey(scratch / "Brem\\Another Add-on");

  RestoreKeySnapshot(LocalMachine(), snapshot);
  EXPECT_FALSE(KeyExists(path));
  EXPECT_TRUE(KeyExists(scratch / "Brem\\Another Add-on"));
}

// A key that cannot be read cannot be written either: nothing of it is
// kept, and nothing is put back, even once it can be read again.
TEST_F(RegistrySnapshot, AKeyThatCannotBeReadIsNeverTouched) {
  const std::string key = scratch / "Locked";
  ASSERT_TRUE(RegWriteString(LocalMachine(), key, "Season", "1"));
  // Declared outside the block so that it outlives the lock, which must be gone before the next
  // write.
  RegistryKeySnapshot snapshot;
  {
    KeyLock lock(key);
    snapshot = TakeKeySnapshot(LocalMachine(), key);
  }
  EXPECT_FALSE(snapshot.readable);
  EXPECT_TRUE(snapshot.values.empty());
  // This value gives a wrong restore away: treating the snapshot as that of an empty key would
  // delete both values, and treating it as that of a missing key would delete the key.
  ASSERT_TRUE(RegWriteString(LocalMachine(), key, "Language", "2"));

  RestoreKeySnapshot(LocalMachine(), snapshot);
  std::string text;
  EXPECT_TRUE(RegReadString(LocalMachine(), key, "Season", text));
  EXPECT_EQ(text, "1");
  EXPECT_TRUE(RegReadString(LocalMachine(), key, "Language", text));
  EXPECT_EQ(text, "2");
  EXPECT_TRUE(KeyExists(scratch.Path()));
}

}  // namespace
}  // namespace mirel

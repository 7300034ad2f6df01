/*
 * Copies a registry key into memory when the object is made and writes it back when the object
 * goes. Take walks the open key recursively into a KeySnapshot. The destructor deletes the whole
 * tree before Put rebuilds it, so values and subkeys added in between do not survive.
 */
#include "SavedRegistryKey.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

namespace mirel::testing {

struct KeySnapshot {
  struct Value {
    std::string name;
    DWORD type;
    std::string bytes;
  };
  std::vector<Value> values;
  std::vector<std::pair<std::string, KeySnapshot>> subkeys;
};

namespace {

KeySnapshot Take(HKEY key) {
  KeySnapshot snapshot;
  for (DWORD i = 0;; ++i) {
    // Value names may have 16,383 characters, and one more byte is needed for the closing zero.
    char name[16384];
    DWORD nameLength = sizeof name;
    DWORD type = 0;
    DWORD size = 0;
    LONG result = RegEnumValueA(key, i, name, &nameLength, nullptr, &type, nullptr, &size);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS) throw std::runtime_error("cannot list the values of a saved key");
    std::string bytes(size, '\0');
    // The first call replaced nameLength with the length it found, without the closing zero. Left
    // at 4 for a name of four letters, it would make the second call fail for lack of room.
    nameLength = sizeof name;
    result = RegEnumValueA(key, i, name, &nameLength, nullptr, &type,
                           size ? reinterpret_cast<BYTE*>(&bytes[0]) : nullptr, &size);
    if (result != ERROR_SUCCESS) throw std::runtime_error("cannot read a value of a saved key");
    bytes.resize(size);
    snapshot.values.push_back({std::string(name, nameLength), type, bytes});
  }
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD nameLength = sizeof name;
    LONG result = RegEnumKeyExA(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS) throw std::runtime_error("cannot list the subkeys of a saved key");
    HKEY subkey = nullptr;
    if (RegOpenKeyExA(key, name, 0, KEY_READ, &subkey) != ERROR_SUCCESS) {
      throw std::runtime_error(std::string("cannot open the saved subkey ") + name);
    }
    snapshot.subkeys.emplace_back(name, Take(subkey));
    RegCloseKey(subkey);
  }
  return snapshot;
}

// Values are written first, then each subkey relative to the handle just opened, which therefore
// has to stay open until the loop ends. A key that cannot be created is skipped with everything
// below it.
void Put(HKEY parent, const std::string& path, const KeySnapshot& snapshot) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return;  // a destructor cannot report; the next test's own checks will
  }
  for (const KeySnapshot::Value& value : snapshot.values) {
    RegSetValueExA(key, value.name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                   static_cast<DWORD>(value.bytes.size()));
  }
  for (const auto& subkey : snapshot.subkeys) Put(key, subkey.first, subkey.second);
  RegCloseKey(key);
}

}  // namespace

// The second delete takes care of a key that is still there, now empty, after its tree was
// cleared. Not finding the key counts as success at either step.
bool DeleteKeyTree(const std::string& path) {
  LONG result = RegDeleteTreeA(HKEY_LOCAL_MACHINE, path.c_str());
  if (result == ERROR_FILE_NOT_FOUND) return true;
  if (result != ERROR_SUCCESS) return false;
  result = RegDeleteKeyA(HKEY_LOCAL_MACHINE, path.c_str());
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

SavedRegistryKey::SavedRegistryKey(std::string path) : path_(std::move(path)) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    saved_ = std::make_unique<KeySnapshot>(Take(key));
    RegCloseKey(key);
  }
}

SavedRegistryKey::~SavedRegistryKey() {
  DeleteKeyTree(path_);
  if (saved_) Put(HKEY_LOCAL_MACHINE, path_, *saved_);
}

}  // namespace mirel::testing

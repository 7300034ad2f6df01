/*
 * Records one registry key's values, or its absence, and later undoes what was done to it in
 * between. The snapshot is taken before the key is changed and carries all that the restore needs
 * to know. One enumeration helper serves both directions: with data when recording, and with names
 * only when looking for values added since.
 */
#include "platform/RegistrySnapshot.h"

#include <windows.h>

#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

HKEY AsKey(RegistryRoot root) { return reinterpret_cast<HKEY>(root); }

std::string Named(const std::string& path) { return "HKEY_LOCAL_MACHINE\\" + path; }

std::string ParentOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The names of every value of an open key, in the order the registry gives.
std::vector<RegistryValue> ValuesOf(HKEY key, const std::string& path, bool withData) {
  std::vector<RegistryValue> values;
  for (DWORD i = 0;; ++i) {
    // A value name holds at most 16,383 characters.
    char name[16384];
    // Reset on every round, because the call overwrites it with the length of the name it found.
    DWORD nameLength = sizeof name;
    DWORD type = 0;
    DWORD size = 0;
    LONG result = RegEnumValueA(key, i, name, &nameLength, nullptr, &type, nullptr, &size);
    if (result == ERROR_NO_MORE_ITEMS) return values;
    if (result != ERROR_SUCCESS) ThrowWin32Error(result, "reading the values of " + Named(path));
    RegistryValue value{std::string(name, nameLength), type, std::string()};
    if (withData && size > 0) {
      value.bytes.assign(size, '\0');
      // The data may have changed since the enumeration: if it shrank, the resize below cuts the
      // surplus; if it grew, the call fails and that throws.
      result = RegQueryValueExA(key, value.name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value.bytes[0]),
                                &size);
      if (result != ERROR_SUCCESS) ThrowWin32Error(result, "reading " + Named(path) + "\\" + value.name);
      value.bytes.resize(size);
      value.type = type;
    }
    values.push_back(std::move(value));
  }
}

}  // namespace

RegistryKeySnapshot TakeKeySnapshot(RegistryRoot root, const std::string& path) {
  RegistryKeySnapshot snapshot;
  snapshot.path = path;
  HKEY raw = nullptr;
  LONG result = RegOpenKeyExA(AsKey(root), path.c_str(), 0, KEY_READ, &raw);
  if (result == ERROR_SUCCESS) {
    UniqueKey key(raw);
    snapshot.existed = true;
    snapshot.values = ValuesOf(key.Get(), path, true);
    return snapshot;
  }
  // existed stays false here too, so readable is what tells a refused key from an absent one.
  if (result != ERROR_FILE_NOT_FOUND) {
    snapshot.readable = false;
    return snapshot;
  }
  snapshot.firstMissing = path;
  // Climbs until a parent exists or the path runs out. For A\B\C with only A present, firstMissing
  // goes from A\B\C to A\B.
  for (std::string parent = ParentOf(path); !parent.empty() && !RegKeyExists(root, parent);
       parent = ParentOf(parent)) {
    snapshot.firstMissing = parent;
  }
  return snapshot;
}

void RestoreKeySnapshot(RegistryRoot root, const RegistryKeySnapshot& snapshot) {
  // Must come before the test of existed, which is false for an unreadable key as well and would
  // lead to its deletion.
  if (!snapshot.readable) return;
  if (!snapshot.existed) {
    if (RegKeyExists(root, snapshot.path) && !RegDeleteKeyTree(root, snapshot.path)) {
      ThrowWin32Error(ERROR_ACCESS_DENIED, "removing " + Named(snapshot.path));
    }
    // Parents made on the way go only while they are empty: RegDeleteKey
    // refuses a key with subkeys.
    for (std::string parent = ParentOf(snapshot.path);
         snapshot.firstMissing.size() < snapshot.path.size() && parent.size() >= snapshot.firstMissing.size();
         parent = ParentOf(parent)) {
      // With A\B\C recorded and firstMissing A\B, this removes A\B and stops before A, whose path
      // is shorter. The first refusal ends the climb, since a key that stays keeps its parents
      // from being empty.
      if (RegDeleteKeyA(AsKey(root), parent.c_str()) != ERROR_SUCCESS) break;
    }
    return;
  }
  HKEY raw = nullptr;
  LONG result = RegCreateKeyExA(AsKey(root), snapshot.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &raw,
                                nullptr);
  if (result != ERROR_SUCCESS) ThrowWin32Error(result, "opening " + Named(snapshot.path));
  UniqueKey key(raw);
  // The names are gathered in full before the first deletion, since deleting while enumerating by
  // index would skip values.
  for (const RegistryValue& now : ValuesOf(key.Get(), snapshot.path, false)) {
    bool kept = false;
    for (const RegistryValue& before : snapshot.values) kept = kept || before.name == now.name;
    if (kept) continue;
    result = RegDeleteValueA(key.Get(), now.name.c_str());
    if (result != ERROR_SUCCESS) ThrowWin32Error(result, "deleting " + Named(snapshot.path) + "\\" + now.name);
  }
  for (const RegistryValue& before : snapshot.values) {
    result = RegSetValueExA(key.Get(), before.name.c_str(), 0, before.type,
                            reinterpret_cast<const BYTE*>(before.bytes.data()),
                            static_cast<DWORD>(before.bytes.size()));
    if (result != ERROR_SUCCESS) ThrowWin32Error(result, "putting back " + Named(snapshot.path) + "\\" + before.name);
  }
}

}  // namespace mirel

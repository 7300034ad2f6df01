#include "platform/RegistrySnapshot.h"

#include <windows.h>

#include <cstring>
#include <vector>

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

// The key paths are the program's own, in the ANSI code page like every
// other text of it.
std::wstring WidePath(const std::string& path) {
  if (path.empty()) return std::wstring();
  int length = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  if (length <= 0) ThrowLastError("naming the registry key " + Named(path));
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), &wide[0], length);
  return wide;
}

std::string NameBytes(const wchar_t* name, DWORD length) {
  return std::string(reinterpret_cast<const char*>(name), length * sizeof(wchar_t));
}

std::wstring NameOf(const RegistryValue& value) {
  std::wstring name(value.name.size() / sizeof(wchar_t), L'\0');
  if (!name.empty()) std::memcpy(&name[0], value.name.data(), name.size() * sizeof(wchar_t));
  return name;
}

// For the messages only: the name as the code page can show it.
std::string Shown(const RegistryValue& value) {
  const std::wstring name = NameOf(value);
  if (name.empty()) return "(default)";
  int length = WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr,
                                   nullptr);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), &text[0], length, nullptr,
                        nullptr);
  }
  return text;
}

// The names of every value of an open key, in the order the registry gives.
std::vector<RegistryValue> ValuesOf(HKEY key, const std::string& path, bool withData) {
  std::vector<RegistryValue> values;
  for (DWORD i = 0;; ++i) {
    // A value name holds at most 16,383 characters.
    wchar_t name[16384];
    DWORD nameLength = sizeof name / sizeof name[0];
    DWORD type = 0;
    DWORD size = 0;
    LONG result = RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size);
    if (result == ERROR_NO_MORE_ITEMS) return values;
    if (result != ERROR_SUCCESS) ThrowWin32Error(result, "reading the values of " + Named(path));
    RegistryValue value{NameBytes(name, nameLength), type, std::string()};
    if (withData && size > 0) {
      value.bytes.assign(size, '\0');
      result = RegQueryValueExW(key, NameOf(value).c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(&value.bytes[0]), &size);
      if (result != ERROR_SUCCESS) ThrowWin32Error(result, "reading " + Named(path) + "\\" + Shown(value));
      value.bytes.resize(size);
      value.type = type;
    }
    values.push_back(std::move(value));
  }
}

// Windows and Wine alike take a string value whose last character is not
// a zero but whose next one in memory is for one that forgot to count its
// zero, and store one character more. The bytes go from a copy with no
// zero on either side, so that exactly they are stored.
LONG SetExactly(HKEY key, const RegistryValue& value) {
  constexpr size_t kMargin = sizeof(wchar_t);
  std::vector<BYTE> padded(kMargin + value.bytes.size() + kMargin, 0xFF);
  if (!value.bytes.empty()) std::memcpy(&padded[kMargin], value.bytes.data(), value.bytes.size());
  return RegSetValueExW(key, NameOf(value).c_str(), 0, value.type, &padded[kMargin],
                        static_cast<DWORD>(value.bytes.size()));
}

}  // namespace

RegistryKeySnapshot TakeKeySnapshot(RegistryRoot root, const std::string& path) {
  RegistryKeySnapshot snapshot;
  snapshot.path = path;
  HKEY raw = nullptr;
  LONG result = RegOpenKeyExW(AsKey(root), WidePath(path).c_str(), 0, KEY_READ, &raw);
  if (result == ERROR_SUCCESS) {
    UniqueKey key(raw);
    snapshot.existed = true;
    snapshot.values = ValuesOf(key.Get(), path, true);
    return snapshot;
  }
  if (result != ERROR_FILE_NOT_FOUND) {
    snapshot.readable = false;
    return snapshot;
  }
  snapshot.firstMissing = path;
  for (std::string parent = ParentOf(path); !parent.empty() && !RegKeyExists(root, parent);
       parent = ParentOf(parent)) {
    snapshot.firstMissing = parent;
  }
  return snapshot;
}

void RestoreKeySnapshot(RegistryRoot root, const RegistryKeySnapshot& snapshot) {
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
      if (RegDeleteKeyW(AsKey(root), WidePath(parent).c_str()) != ERROR_SUCCESS) break;
    }
    return;
  }
  HKEY raw = nullptr;
  LONG result = RegCreateKeyExW(AsKey(root), WidePath(snapshot.path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &raw, nullptr);
  if (result != ERROR_SUCCESS) ThrowWin32Error(result, "opening " + Named(snapshot.path));
  UniqueKey key(raw);
  for (const RegistryValue& now : ValuesOf(key.Get(), snapshot.path, false)) {
    bool kept = false;
    for (const RegistryValue& before : snapshot.values) kept = kept || before.name == now.name;
    if (kept) continue;
    result = RegDeleteValueW(key.Get(), NameOf(now).c_str());
    if (result != ERROR_SUCCESS) ThrowWin32Error(result, "deleting " + Named(snapshot.path) + "\\" + Shown(now));
  }
  for (const RegistryValue& before : snapshot.values) {
    result = SetExactly(key.Get(), before);
    if (result != ERROR_SUCCESS) {
      ThrowWin32Error(result, "putting back " + Named(snapshot.path) + "\\" + Shown(before));
    }
  }
}

}  // namespace mirel

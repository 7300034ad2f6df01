#include "platform/Registry.h"

#include <windows.h>

#include <vector>

#include "platform/Handles.h"

namespace mirel {
namespace {

HKEY AsKey(RegistryRoot root) { return reinterpret_cast<HKEY>(root); }

}  // namespace

RegistryRoot LocalMachine() { return reinterpret_cast<RegistryRoot>(HKEY_LOCAL_MACHINE); }

std::string TextBeforeNul(const std::string& text) { return text.substr(0, text.find('\0')); }

bool RegWriteString(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                    const std::string& text) {
  HKEY raw = nullptr;
  if (RegCreateKeyA(AsKey(root), keyPath.c_str(), &raw) != ERROR_SUCCESS) return false;
  UniqueKey key(raw);
  LONG result = RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(text.c_str()),
                               static_cast<DWORD>(text.size() + 1));
  return result == ERROR_SUCCESS;
}

bool RegWriteNumber(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                    uint32_t number) {
  HKEY raw = nullptr;
  if (RegCreateKeyA(AsKey(root), keyPath.c_str(), &raw) != ERROR_SUCCESS) return false;
  UniqueKey key(raw);
  DWORD data = number;
  return RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                        sizeof data) == ERROR_SUCCESS;
}

bool RegReadString(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                   std::string& text) {
  HKEY raw = nullptr;
  if (RegOpenKeyA(AsKey(root), keyPath.c_str(), &raw) != ERROR_SUCCESS) return false;
  UniqueKey key(raw);

  DWORD type = 0;
  DWORD size = 0;
  LONG result = RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size);
  std::vector<char> buffer;
  if (result == ERROR_SUCCESS && size != 0 && type == REG_SZ) {
    // One byte more than asked for, so that data stored without its
    // terminating zero still ends in one.
    buffer.assign(size + 1, '\0');
    result = RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(buffer.data()), &size);
  }
  if (result != ERROR_SUCCESS || size == 0) return false;
  // A value of another type was never read: its buffer is empty, and so is
  // the text it gives.
  text = TextBeforeNul(std::string(buffer.begin(), buffer.end()));
  return true;
}

bool RegReadPath(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                 std::string& text) {
  std::string read;
  if (!RegReadString(root, keyPath, valueName, read) || read.size() > kLongestPath) return false;
  text = read;
  return true;
}

bool RegDeleteKeyTree(RegistryRoot root, const std::string& keyPath) {
  if (RegDeleteKeyA(AsKey(root), keyPath.c_str()) == ERROR_SUCCESS) return true;

  HKEY raw = nullptr;
  if (RegOpenKeyExA(AsKey(root), keyPath.c_str(), 0, KEY_ALL_ACCESS, &raw) != ERROR_SUCCESS) {
    return false;
  }
  {
    UniqueKey key(raw);
    // Room for 260 characters and the zero after them; zero-filled, since
    // the enumeration writes only as far as the name's own zero.
    char name[261] = {};
    // Always index 0: each deletion moves the next subkey there.
    while (RegEnumKeyA(key.Get(), 0, name, sizeof name) == ERROR_SUCCESS) {
      std::string subkey = TextBeforeNul(std::string(name, sizeof name));
      if (!RegDeleteKeyTree(reinterpret_cast<RegistryRoot>(key.Get()), subkey)) break;
    }
  }
  return RegDeleteKeyA(AsKey(root), keyPath.c_str()) == ERROR_SUCCESS;
}

bool RegKeyExists(RegistryRoot root, const std::string& keyPath) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(AsKey(root), keyPath.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return false;
  UniqueKey key(raw);
  return true;
}

}  // namespace mirel

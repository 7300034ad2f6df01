/*
 * Reads HKEY_LOCAL_MACHINE through direct Win32 calls and keeps no state between them.
 */
#include "RegistryProbe.h"

#include <windows.h>

namespace mirel::testing {

bool KeyExists(const std::string& path) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return false;
  RegCloseKey(raw);
  return true;
}

long long NumberValue(const std::string& path, const std::string& name) {
  DWORD type = 0;
  DWORD number = 0;
  DWORD size = sizeof number;
  // The buffer holds four bytes, so a longer value fails the call and also ends in -1.
  if (RegGetValueA(HKEY_LOCAL_MACHINE, path.c_str(), name.c_str(), RRF_RT_ANY, &type, &number, &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD) {
    return -1;
  }
  return number;
}

}  // namespace mirel::testing

#include "RegistryProbe.h"

#include <windows.h>

namespace mirel::testing {

bool KeyExists(const std::string& path) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return false;
  RegCloseKey(raw);
  return true;
}

}  // namespace mirel::testing

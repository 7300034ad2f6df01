/*
 * Flattens a folder tree and a registry key into string vectors, so that two snapshots compare
 * with a single equality check.
 */
#include "WholeState.h"

#include <windows.h>

#include <algorithm>

#include "TempFolder.h"

namespace mirel::testing {

std::vector<std::string> TreeWithBytes(const std::string& root) {
  std::vector<std::string> tree;
  for (const std::string& entry : TreeBelow(root)) {
    tree.push_back(entry);
    // TreeBelow ends a folder's entry with a backslash; such entries have no bytes to read.
    if (entry.back() != '\\') tree.push_back(ReadFileBytes(root + "\\" + entry));
  }
  return tree;
}

std::vector<std::string> KeyValues(const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {"(no key)"};
  std::vector<std::string> values;
  for (DWORD i = 0;; ++i) {
    char name[16384];
    BYTE data[4096];
    DWORD nameLength = sizeof name, size = sizeof data, type = 0;
    if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    // A REG_DWORD named Count holding 1 becomes "Count 4 01000000".
    std::string text = std::string(name, nameLength) + " " + std::to_string(type) + " ";
    for (DWORD b = 0; b < size; ++b) {
      char hex[3];
      wsprintfA(hex, "%02X", data[b]);
      text += hex;
    }
    values.push_back(text);
  }
  RegCloseKey(key);
  // The registry promises no order of enumeration, so unsorted snapshots of equal keys could
  // differ.
  std::sort(values.begin(), values.end());
  return values;
}

}  // namespace mirel::testing

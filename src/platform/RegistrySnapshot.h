#pragma once
// What a registry key below a root held, kept so that it can be put back
// exactly: which values it had, with their types and bytes, or that it was
// not there at all.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace mirel {

// A value as the registry keeps it, through the wide calls: any name and
// any data come back exactly, whatever the code page. The name is its
// UTF-16 code units as bytes, little-endian, without a final zero (a name
// may hold what no code page can, even a lone surrogate); the bytes are the
// data as stored, a string's final zero only where it was stored with one.
struct RegistryValue {
  std::string name;
  uint32_t type = 0;
  std::string bytes;
};

struct RegistryKeySnapshot {
  std::string path;
  // Readable: the key could be opened for reading. One that cannot be read
  // cannot be opened by the writes either (they ask for all access), so
  // nothing in it can change and nothing is put back.
  bool readable = true;
  bool existed = false;
  // For a key that was not there: the highest of its parent keys that was
  // not there either (the key itself when its parent was), the one to go
  // again so that no key made on the way stays.
  std::string firstMissing;
  std::vector<RegistryValue> values;  // of a key that existed
};

// path is the program's own key path, in the ANSI code page. Throws a
// Failure when an existing, readable key's values cannot be read.
RegistryKeySnapshot TakeKeySnapshot(RegistryRoot root, const std::string& path);

// Puts the key back as the snapshot saw it: values that were not there are
// deleted, the others set to their types and bytes; a key that was not
// there goes, with the parents made for it as long as they hold nothing
// else. Subkeys of a key that existed are left alone. Throws a Failure when
// the registry refuses.
void RestoreKeySnapshot(RegistryRoot root, const RegistryKeySnapshot& snapshot);

}  // namespace mirel

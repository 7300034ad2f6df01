#pragma once
// What a registry key below a root held, kept so that it can be put back
// exactly: which values it had, with their types and bytes, or that it was
// not there at all.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace mirel {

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

// Throws a Failure when an existing, readable key's values cannot be read.
RegistryKeySnapshot TakeKeySnapshot(RegistryRoot root, const std::string& path);

// Puts the key back as the snapshot saw it: values that were not there are
// deleted, the others set to their types and bytes; a key that was not
// there goes, with the parents made for it as long as they hold nothing
// else. Subkeys of a key that existed are left alone. Throws a Failure when
// the registry refuses.
void RestoreKeySnapshot(RegistryRoot root, const RegistryKeySnapshot& snapshot);

}  // namespace mirel

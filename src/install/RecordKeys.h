#pragma once
// A registry key's snapshot as the record holds it, and back.
#include "install/RecordFormat.h"
#include "platform/RegistrySnapshot.h"

namespace mirel {

RecordKey RecordKeyOf(const RegistryKeySnapshot& snapshot);
RegistryKeySnapshot SnapshotOf(const RecordKey& key);

// The only keys a record may put back: the product's key and its uninstall
// entry.
bool IsOwnKey(const std::string& keyPath);

}  // namespace mirel

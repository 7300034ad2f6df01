#pragma once
// A registry key's snapshot as the record holds it, and back.
#include "install/RecordFormat.h"
#include "install/RecordPaths.h"
#include "platform/RegistrySnapshot.h"

namespace mirel {

RecordKey RecordKeyOf(const RegistryKeySnapshot& snapshot);
RegistryKeySnapshot SnapshotOf(const RecordKey& key);

}  // namespace mirel

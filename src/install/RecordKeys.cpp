/*
 * Copies a registry key's snapshot into the form a record holds and back, field by field; a field
 * added to either type must be copied in both functions, or the round trip drops it without an
 * error.
 */
#include "install/RecordKeys.h"

#include "common/Paths.h"
#include "settings/RegistryLayout.h"

namespace mirel {

RecordKey RecordKeyOf(const RegistryKeySnapshot& snapshot) {
  RecordKey key;
  key.path = snapshot.path;
  key.readable = snapshot.readable;
  key.existed = snapshot.existed;
  key.firstMissing = snapshot.firstMissing;
  for (const RegistryValue& value : snapshot.values) key.values.push_back({value.name, value.type, value.bytes});
  return key;
}

RegistryKeySnapshot SnapshotOf(const RecordKey& key) {
  RegistryKeySnapshot snapshot;
  snapshot.path = key.path;
  snapshot.readable = key.readable;
  snapshot.existed = key.existed;
  snapshot.firstMissing = key.firstMissing;
  for (const RecordValue& value : key.values) snapshot.values.push_back({value.name, value.type, value.bytes});
  return snapshot;
}

}  // namespace mirel

#pragma once
// Puts a registry key below HKEY_LOCAL_MACHINE back as it was when the
// test began: every value with its type and bytes, every subkey, or no key
// at all. It works behind the store's back, so that a fault in the store
// cannot leave the machine changed.
#include <memory>
#include <string>

namespace mirel::testing {

struct KeySnapshot;

class SavedRegistryKey {
 public:
  explicit SavedRegistryKey(std::string path);
  ~SavedRegistryKey();
  SavedRegistryKey(const SavedRegistryKey&) = delete;
  SavedRegistryKey& operator=(const SavedRegistryKey&) = delete;

 private:
  std::string path_;
  std::unique_ptr<KeySnapshot> saved_;  // null: the key was not there
};

// Deletes a key below HKEY_LOCAL_MACHINE with everything below it; true
// when it is gone (or was never there).
bool DeleteKeyTree(const std::string& path);

}  // namespace mirel::testing

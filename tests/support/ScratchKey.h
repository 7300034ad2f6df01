#pragma once
// A registry key of one test's own below HKEY_LOCAL_MACHINE, removed with
// everything below it when the test ends. The removal does not go through
// the store under test, so that a fault there cannot leave keys behind.
#include <windows.h>

#include <string>

#include "RegistryProbe.h"

namespace mirel::testing {

class ScratchKey {
 public:
  ScratchKey();  // SOFTWARE\MirelTest\<suite>.<test>-<pid>
  ~ScratchKey();
  ScratchKey(const ScratchKey&) = delete;
  ScratchKey& operator=(const ScratchKey&) = delete;

  // The key's path below HKEY_LOCAL_MACHINE.
  const std::string& Path() const { return path_; }
  // Path() + "\" + relative.
  std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

 private:
  std::string path_;
};

// Direct registry access for setting up and checking, by path below HKLM
// (KeyExists comes with RegistryProbe.h).
void CreateKey(const std::string& path);
// Sets a value with exactly the given type and bytes (data may be null).
void SetRawValue(const std::string& path, const std::string& valueName, DWORD type,
                 const void* data, DWORD size);
struct RawValue {
  DWORD type = 0;
  std::string bytes;
};
RawValue QueryRawValue(const std::string& path, const std::string& valueName);

// Keeps everyone from opening a key for anything but changing its
// security, as a key put there by an administrator might (Wine still lets
// such a key be deleted when it has no subkeys). The access comes back when
// the lock goes.
class KeyLock {
 public:
  explicit KeyLock(std::string path);
  ~KeyLock();
  KeyLock(const KeyLock&) = delete;
  KeyLock& operator=(const KeyLock&) = delete;

 private:
  std::string path_;
};

}  // namespace mirel::testing

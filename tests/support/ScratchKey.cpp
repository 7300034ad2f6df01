/*
 * Gives a test a registry key of its own and raw access to keys and values. The constructor
 * derives the path from the running test and the process id, clears what is there and creates the
 * key; the destructor removes it. The helpers pass their results to Check, which turns an error
 * code into a std::runtime_error. KeyLock switches a key's DACL between empty and null through
 * SetKeyDacl.
 */
#include "ScratchKey.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Handles.h"
#include "SavedRegistryKey.h"

namespace mirel::testing {
namespace {

void Check(LONG result, const std::string& what) {
  if (result != ERROR_SUCCESS) {
    throw std::runtime_error(what + " failed with error " + std::to_string(result));
  }
}

UniqueKey OpenKey(const std::string& path, REGSAM access) {
  HKEY raw = nullptr;
  Check(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, access, &raw), "opening " + path);
  return UniqueKey(raw);
}

constexpr const char* kTestRoot = "SOFTWARE\\MirelTest";

// A security descriptor whose DACL is either empty (nobody gets any access
// beyond what the owner always keeps) or null (everybody gets all).
void SetKeyDacl(const std::string& path, bool empty) {
  SECURITY_DESCRIPTOR descriptor;
  if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION)) {
    throw std::runtime_error("InitializeSecurityDescriptor failed");
  }
  ACL acl;
  // Room for the header alone makes a list without entries, which grants nothing. When unlocking,
  // acl stays unset and is not used.
  if (empty && !InitializeAcl(&acl, sizeof acl, ACL_REVISION)) {
    throw std::runtime_error("InitializeAcl failed");
  }
  if (!SetSecurityDescriptorDacl(&descriptor, TRUE, empty ? &acl : nullptr, FALSE)) {
    throw std::runtime_error("SetSecurityDescriptorDacl failed");
  }
  // WRITE_DAC is among the rights an owner keeps under an empty DACL, so this same open also works
  // for unlocking.
  UniqueKey key = OpenKey(path, WRITE_DAC);
  Check(RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &descriptor),
        "setting the security of " + path);
}

}  // namespace

ScratchKey::ScratchKey() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, and the name falls back to "scratch".
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
  for (char& c : name) {
    // A backslash would start a deeper key. Parameterised tests have slashes in their names: suite
    // "A/Store" and test "Reads/0" give "A_Store.Reads_0".
    if (c == '/' || c == '\\') c = '_';
  }
  path_ = std::string(kTestRoot) + "\\" + name + "-" + std::to_string(GetCurrentProcessId());
  // A key left by an earlier run that was killed must not show through.
  DeleteKeyTree(path_);
  CreateKey(path_);
}

ScratchKey::~ScratchKey() {
  DeleteKeyTree(path_);
  // Refused while another test's key is still below it, as it should be.
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kTestRoot);
}

void CreateKey(const std::string& path) {
  HKEY raw = nullptr;
  Check(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &raw, nullptr),
        "creating " + path);
  RegCloseKey(raw);
}

void SetRawValue(const std::string& path, const std::string& valueName, DWORD type,
                 const void* data, DWORD size) {
  // Opening does not create the key, so it must exist already.
  UniqueKey key = OpenKey(path, KEY_SET_VALUE);
  Check(RegSetValueExA(key.Get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data), size),
        "setting " + valueName);
}

RawValue QueryRawValue(const std::string& path, const std::string& valueName) {
  UniqueKey key = OpenKey(path, KEY_QUERY_VALUE);
  RawValue value;
  DWORD size = 0;
  Check(RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &value.type, nullptr, &size),
        "querying " + valueName);
  // The extra byte keeps the buffer pointer non-null for an empty value; only size bytes are
  // copied out. A REG_DWORD gets a buffer of 5 and returns 4 bytes.
  std::vector<BYTE> data(size + 1);
  Check(RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &value.type, data.data(), &size),
        "reading " + valueName);
  value.bytes.assign(data.begin(), data.begin() + size);
  return value;
}

KeyLock::KeyLock(std::string path) : path_(std::move(path)) { SetKeyDacl(path_, true); }

KeyLock::~KeyLock() {
  try {
    // An exception leaving a destructor would end the whole test program, so a failure is reported
    // to the test instead. The key is left with a null DACL, whatever it had before.
    SetKeyDacl(path_, false);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "could not unlock " << path_ << ": " << e.what();
  }
}

}  // namespace mirel::testing

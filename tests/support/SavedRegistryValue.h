#pragma once
// Puts a registry string value below HKEY_LOCAL_MACHINE back as it was
// when the test began: its text, or no value at all.
#include <string>

#include "platform/Registry.h"

namespace mirel::testing {

class SavedRegistryValue {
 public:
  SavedRegistryValue(std::string key, std::string value)
      : key_(std::move(key)), value_(std::move(value)) {
    existed_ = RegReadString(LocalMachine(), key_, value_, text_);
  }
  ~SavedRegistryValue() {
    if (existed_) {
      RegWriteString(LocalMachine(), key_, value_, text_);
    } else {
      RegDeleteKeyTree(LocalMachine(), key_);
    }
  }
  SavedRegistryValue(const SavedRegistryValue&) = delete;
  SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;

 private:
  std::string key_;
  std::string value_;
  std::string text_;
  bool existed_ = false;
};

}  // namespace mirel::testing

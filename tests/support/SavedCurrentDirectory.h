#pragma once
// Puts the process's current directory back when the test ends, so that a
// test that changes it cannot move the next one.
#include <string>

#include "platform/CurrentDirectory.h"

namespace mirel::testing {

class SavedCurrentDirectory {
 public:
  SavedCurrentDirectory() : saved_(CurrentDirectory()) {}
  ~SavedCurrentDirectory() { SetCurrentDirectoryTo(saved_); }
  SavedCurrentDirectory(const SavedCurrentDirectory&) = delete;
  SavedCurrentDirectory& operator=(const SavedCurrentDirectory&) = delete;

 private:
  std::string saved_;
};

}  // namespace mirel::testing

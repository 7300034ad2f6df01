#include "platform/InstanceLock.h"

namespace mirel {
namespace {

bool Taken(DWORD waited) { return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED; }

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
  mutex_.Reset(CreateMutexA(nullptr, TRUE, name.c_str()));
  DWORD error = GetLastError();
  if (!mutex_) {
    // Denied: it exists, made by another user's process. Any other refusal
    // leaves nothing to go by, and the program runs as if alone rather than
    // not at all.
    held_ = error != ERROR_ACCESS_DENIED;
    return;
  }
  // Made anew, it is this process's; found, it is only when its holder has
  // ended (abandoned) or let it go.
  held_ = error != ERROR_ALREADY_EXISTS || Taken(WaitForSingleObject(mutex_.Get(), 0));
}

bool InstanceLock::WaitHeld(unsigned milliseconds) {
  if (!held_ && mutex_) held_ = Taken(WaitForSingleObject(mutex_.Get(), milliseconds));
  return held_;
}

}  // namespace mirel

#include "platform/InstanceLock.h"

namespace mirel {
namespace {

// Abandoned: its holder ended while holding it, and the system hands it
// on; that holder runs no more.
bool Taken(DWORD waited) { return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED; }

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
  // Refused (an event or another object of that name gives
  // ERROR_INVALID_HANDLE, another user's mutex ERROR_ACCESS_DENIED): there
  // is no mutex to hold or to wait for.
  mutex_.Reset(CreateMutexA(nullptr, TRUE, name.c_str()));
  if (!mutex_) return;
  // Made anew, it is this process's; found, it is only when its holder has
  // ended (abandoned) or let it go.
  held_ = GetLastError() != ERROR_ALREADY_EXISTS || Taken(WaitForSingleObject(mutex_.Get(), 0));
}

bool InstanceLock::WaitHeld(unsigned milliseconds) {
  if (!held_ && mutex_) held_ = Taken(WaitForSingleObject(mutex_.Get(), milliseconds));
  return held_;
}

}  // namespace mirel

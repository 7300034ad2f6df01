#pragma once
// A lock by name that one process holds at a time, from its making to the
// end of the process: the system gives it up however the process ends.
#include <string>

#include "platform/Handles.h"

namespace mirel {

class InstanceLock {
 public:
  explicit InstanceLock(const std::string& name);

  // Whether this process holds it.
  bool Held() const { return held_; }
  // Whether waiting can tell anything: not for a lock that another user's
  // process made, which this one may not even open.
  bool CanWait() const { return static_cast<bool>(mutex_); }
  // Waits up to that long for the holder to end; true when this process
  // holds the lock then.
  bool WaitHeld(unsigned milliseconds);

 private:
  UniqueKernelHandle mutex_;
  bool held_ = false;
};

}  // namespace mirel

#pragma once
// A lock by name that one process holds at a time, from its making to the
// end of the process: the system gives it up however the process ends.
#include <string>

#include "platform/Handles.h"

namespace mirel {

// A mutex only. A name that another program took first, as a mutex of its
// own or as an object of another kind, is never held here: whoever uses
// the lock decides by other means whether a process of its own runs.
class InstanceLock {
 public:
  explicit InstanceLock(const std::string& name);

  // Whether this process holds it. A lock whose holder ended without
  // letting it go (killed, say) is taken: the holder is gone.
  bool Held() const { return held_; }
  // Whether waiting can tell anything: not for a name this process cannot
  // open as a mutex (another kind of object has it, or another user's
  // process made it).
  bool CanWait() const { return static_cast<bool>(mutex_); }
  // Waits up to that long for the holder to let it go or end; true when
  // this process holds the lock then.
  bool WaitHeld(unsigned milliseconds);

 private:
  UniqueKernelHandle mutex_;
  bool held_ = false;
};

}  // namespace mirel

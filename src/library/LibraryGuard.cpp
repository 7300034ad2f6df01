/*
 * Runs a step in a loop that ends on success, a Resume answer or a rethrow.
 */
#include "library/LibraryGuard.h"

#include "common/DiskError.h"
#include "common/Failure.h"

namespace mirel {

bool RunGuardedStep(MessagePort& port, const std::function<void()>& step) {
  for (int tries = 1;; ++tries) {
    try {
      step();
      return true;
    } catch (const Failure& failure) {
      int16_t result = ShowDiskError(port, failure.Code(), failure.what());
      if (result == DiskErrorResult::Resume) return false;
      // With the limit at 3, the third failure still shows the dialog, but then even Retry
      // rethrows it.
      if (result != DiskErrorResult::Retry || tries == kLibraryStepTries) throw;
    }
  }
}

}  // namespace mirel

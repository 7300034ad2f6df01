/*
 * Fills in a RunStart for tests and names its journal; place serves twice, as the record's folder
 * and as the third root.
 */
#include "ScratchRun.h"

#include "common/Paths.h"
#include "install/RecordFiles.h"

namespace mirel::testing {

RunStart RunIn(const std::string& place, const std::string& simulator, const char* run) {
  RunStart start;
  start.place = place;
  start.run = run;
  start.roots = {simulator, JoinPath(simulator, "Mirel"), place};
  return start;
}

std::string JournalIn(const std::string& place) { return JoinPath(place, kJournalFileName); }

}  // namespace mirel::testing

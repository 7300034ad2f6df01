#include "install/CopyFiles.h"

#include "common/Paths.h"
#include "install/Progress.h"
#include "platform/FileSystem.h"

namespace mirel {

void CopyListedFiles(FileLists& counters, const FileList& list, const std::string& source,
                     const std::string& target, FileTransaction& transaction, Replaced replaced,
                     const BeforeEachCopy& beforeEach, const AfterEachBlock& afterBlock, Placing placing) {
  if (list.empty()) return;
  for (const std::string& name : list) {
    std::string progress = Update_files_copied(counters);
    beforeEach(name, progress);
    const BlockCopied block = [&](uint64_t bytes) { afterBlock(name, bytes); };
    if (placing == Placing::AtOnce) {
      transaction.CopyInPlace(JoinPath(source, name), JoinPath(target, name), block, replaced);
    } else {
      transaction.StageCopy(JoinPath(source, name), JoinPath(target, name), block, replaced);
    }
  }
  // The last file is in place (or staged) when the list is: a caller may
  // look at it next.
  transaction.SettleCopy();
}

}  // namespace mirel

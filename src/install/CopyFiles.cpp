#include "install/CopyFiles.h"

#include "install/Progress.h"
#include "platform/FileSystem.h"

namespace mirel {

void CopyListedFiles(FileLists& counters, const FileList& list, const std::string& source,
                     const std::string& target, const BeforeEachCopy& beforeEach) {
  if (list.empty()) return;
  CopyBuffer buffer;
  for (const std::string& name : list) {
    std::string progress = Update_files_copied(counters);
    beforeEach(name, progress);
    CopyFileReplacing(source + name, target + name, buffer);
  }
}

}  // namespace mirel

#include "install/FileChecks.h"

#include "common/Failure.h"
#include "common/Paths.h"

namespace mirel {

Found FileChecks::Look(const std::string& path, HeldFile& file) {
  std::string final;
  try {
    if (!folders_.IsThere(ParentFolder(path))) return Found::Absent;
    final = folders_.FinalOf(ParentFolder(path));
    switch (HeldFile::Open(path, file)) {
      case Hold::Absent:
        return Found::Absent;
      case Hold::InUse:
        return Found::InUse;
      case Hold::Denied:
        return Found::Other;
      case Hold::Held:
        break;
    }
  } catch (const Failure&) {
    // A link on the way, or a folder the system will not open.
    return Found::Other;
  }
  if (file.IsReachedWithin(final)) return Found::Held;
  file.Close();
  return Found::Other;
}

bool FileChecks::IsOwn(HeldFile& file, uint64_t size, const std::string& sum) {
  return file.Size() == size && file.Sum(buffer_) == sum;
}

}  // namespace mirel

#include "install/PatchFile.h"

#include "common/Failure.h"
#include "platform/BinaryFile.h"
#include "platform/Listing.h"

namespace mirel {

void ApplyPatchFile(const std::string& patch, const std::string& target, int32_t offset) {
  if (!ListingFinds(target, ListKind::PlainFiles) || !ListingFinds(patch, ListKind::PlainFiles)) return;

  // The whole patch is read before the target is opened: a read that fails
  // part-way (a scratched disc) then leaves the target as it was, instead
  // of half patched.
  std::string bytes;
  {
    BinaryFile patchFile(patch, FileAccess::Read);
    int64_t length = patchFile.Length();
    if (length >= kPatchBytesLimit) {
      throw Failure(ErrorCode::Overflow, "the patch file " + patch + " is " + std::to_string(length) +
                                             " bytes; a patch must be shorter than " +
                                             std::to_string(kPatchBytesLimit) + " bytes (32 MiB)");
    }
    bytes = patchFile.ReadAll();
    patchFile.Close();
  }

  BinaryFile targetFile(target, FileAccess::ReadWrite);
  targetFile.Seek(offset);
  if (!bytes.empty()) targetFile.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
  targetFile.Close();
}

}  // namespace mirel

#include "install/PatchFile.h"

#include "common/Failure.h"
#include "platform/BinaryFile.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

constexpr int32_t kBlockSize = 1024;

[[noreturn]] void RefuseCount(int64_t count, const std::string& what) {
  throw Failure(ErrorCode::Overflow, what + " is " + std::to_string(count) +
                                         " bytes; a copy must be shorter than " +
                                         std::to_string(kCopyBytesLimit) + " bytes (32 MiB)");
}

}  // namespace

void CopyBytes(BinaryFile& source, BinaryFile& target, int32_t count) {
  if (count < 0 || count >= kCopyBytesLimit) RefuseCount(count, "the copy from " + source.Path());
  char block[kBlockSize];
  if (count >= kBlockSize) {
    auto blocks = static_cast<int16_t>(count / kBlockSize);
    count %= kBlockSize;
    for (int16_t i = 0; i < blocks; ++i) {
      source.Read(block, kBlockSize);
      target.Write(block, kBlockSize);
    }
  }
  source.Read(block, static_cast<uint32_t>(count));
  target.Write(block, static_cast<uint32_t>(count));
}

void ApplyPatchFile(const std::string& patch, const std::string& target, int32_t offset) {
  if (!ListingFinds(target, ListKind::PlainFiles) || !ListingFinds(patch, ListKind::PlainFiles)) return;

  BinaryFile patchFile(patch, FileAccess::Read);
  int64_t length = patchFile.Length();
  // Refused while only the patch is open, so that the target is never
  // touched by a patch that cannot be carried over whole.
  if (length >= kCopyBytesLimit) RefuseCount(length, "the patch file " + patch);

  BinaryFile targetFile(target, FileAccess::ReadWrite);
  targetFile.Seek(offset);
  CopyBytes(patchFile, targetFile, static_cast<int32_t>(length));
  patchFile.Close();
  targetFile.Close();
}

}  // namespace mirel

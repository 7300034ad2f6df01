#include "install/PatchFile.h"

#include <utility>

#include "common/Failure.h"
#include "platform/BinaryFile.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

bool BothThere(const std::string& patch, const std::string& target) {
  return ListingFinds(target, ListKind::PlainFiles) && PatchFileThere(patch);
}

// The whole patch is read before the target is opened: a read that fails
// part-way (a scratched disc) then leaves the target as it was, instead of
// half patched.
std::string ReadPatch(const std::string& patch) {
  BinaryFile patchFile(patch, FileAccess::Read);
  int64_t length = patchFile.Length();
  // Checked before ReadAll, so an oversized file is never loaded; the longest patch accepted is
  // 33,554,431 bytes.
  if (length >= kPatchBytesLimit) {
    throw Failure(ErrorCode::Overflow, "the patch file " + patch + " is " + std::to_string(length) +
                                           " bytes; a patch must be shorter than " +
                                           std::to_string(kPatchBytesLimit) + " bytes (32 MiB)");
  }
  std::string bytes = patchFile.ReadAll();
  patchFile.Close();
  return bytes;
}

}  // namespace

bool PatchFileThere(const std::string& patch) { return ListingFinds(patch, ListKind::PlainFiles); }

bool PatchedTarget(const std::string& patch, const std::string& target, int32_t offset, bool patchWasThere,
                   std::string& patched) {
  if (!ListingFinds(target, ListKind::PlainFiles)) return false;
  if (!patchWasThere && !PatchFileThere(patch)) return false;
  const std::string bytes = ReadPatch(patch);
  BinaryFile targetFile(target, FileAccess::ReadWrite);
  std::string result = targetFile.ReadAll();
  targetFile.Close();
  if (offset < 0) throw Failure(ErrorCode::InvalidCall, "patching " + target + " at " + std::to_string(offset));
  const size_t start = static_cast<size_t>(offset);
  if (result.size() < start + bytes.size()) result.resize(start + bytes.size(), '\0');
  result.replace(start, bytes.size(), bytes);
  patched = std::move(result);
  return true;
}

void ApplyPatchFile(const std::string& patch, const std::string& target, int32_t offset) {
  if (!BothThere(patch, target)) return;
  const std::string bytes = ReadPatch(patch);

  BinaryFile targetFile(target, FileAccess::ReadWrite);
  targetFile.Seek(offset);
  // The cast loses nothing, as ReadPatch keeps the size below 32 MiB.
  if (!bytes.empty()) targetFile.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
  targetFile.Close();
}

}  // namespace mirel

#pragma once
// Writing a patch file over the start (or any part) of a target file.
#include <cstdint>
#include <string>

namespace mirel {

// A patch is carried over in at most 32767 blocks of 1024 bytes (a 16-bit
// count): 33,554,432 bytes or more are refused.
constexpr int64_t kPatchBytesLimit = 32768LL * 1024;

// Writes the whole patch file into the target from a 0-based byte offset.
// The target keeps every byte outside that range, and grows when the patch
// reaches past its end. Either path may be relative to the current folder.
// A patch or target that is not there as a plain file is no failure:
// nothing is opened. The patch is read whole before the target is opened,
// so that a patch that cannot be read, or one of kPatchBytesLimit bytes or
// more (Failure(Overflow)), leaves the target untouched. Both files are
// closed on every path.
void ApplyPatchFile(const std::string& patch, const std::string& target, int32_t offset);

// Whether the patch file is there as a plain file, looked for as
// ApplyPatchFile looks. An install asks before it copies anything: a patch
// that the disc held then must be read at the end.
bool PatchFileThere(const std::string& patch);

// The target's bytes as ApplyPatchFile would leave them, without writing:
// false, with patched untouched, when the target is not there as a plain
// file, or the patch is not and was not there when the install began
// (patchWasThere). A patch that was there is read whatever a look finds
// now: one that is gone since (a disc taken out after the copies) is the
// failure of its read, never a patch left out. The target is opened for
// writing as well as reading, so that one the patch could not be written
// over (read-only, or held by another program) fails here, as the write
// would.
bool PatchedTarget(const std::string& patch, const std::string& target, int32_t offset, bool patchWasThere,
                   std::string& patched);

}  // namespace mirel

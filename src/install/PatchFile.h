#pragma once
// Writing a patch file over the start (or any part) of a target file.
#include <cstdint>
#include <string>

namespace mirel {

class BinaryFile;

// The block count of a copy is a 16-bit number, so a copy holds fewer than
// 32768 blocks of 1024 bytes: 33,554,432 bytes or more are refused.
constexpr int64_t kCopyBytesLimit = 32768LL * 1024;

// Writes the whole patch file into the target from a 0-based byte offset.
// The target keeps every byte outside that range, and grows when the patch
// reaches past its end. Either path may be relative to the current folder.
// A patch or target that is not there as a plain file is no failure:
// nothing is opened. A patch of kCopyBytesLimit bytes or more raises
// Failure(Overflow) before the target is opened. Both files are closed on
// every path.
void ApplyPatchFile(const std::string& patch, const std::string& target, int32_t offset);

// Copies count bytes from the current position of source to the current
// position of target, in whole blocks of 1024 bytes and then the rest. A
// count outside 0 .. kCopyBytesLimit - 1 raises Failure(Overflow).
void CopyBytes(BinaryFile& source, BinaryFile& target, int32_t count);

}  // namespace mirel

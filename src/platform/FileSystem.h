#pragma once
#include <cstdint>
#include <string>

namespace mirel {

// Thin checked wrappers: each throws a Failure when the system refuses.
void CopyFileReplacing(const std::string& source, const std::string& target);
void SetNormalAttributes(const std::string& path);
void DeleteOneFile(const std::string& path);
void MakeDirectory(const std::string& path);
void RemoveDirectoryAt(const std::string& path);

// Whether a plain file (no folder, not hidden, not system) stands at
// exactly this path. "*" and "?" are no wildcards here: a name that holds
// them can be no file's, and gives false.
bool IsPlainFile(const std::string& path);

// The size of a file in bytes; 0 for a path that names no file.
uint64_t FileSizeOf(const std::string& path);

}  // namespace mirel

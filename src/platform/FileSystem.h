#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace mirel {

// Room for the bytes of a copy, kept from file to file of a run. A megabyte
// takes the disc's files in one read each; its pages are only touched as
// far as the largest file reaches.
class CopyBuffer {
 public:
  static constexpr size_t kBytes = 1 << 20;
  CopyBuffer() : bytes_(new char[kBytes]) {}
  char* Data() const { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;
};

// Copies source to target, making the target or replacing a file there,
// and leaves the target with normal attributes (read-only, hidden, system
// and archive cleared) and the source's time of last change. A failure
// stops at once; a target that was begun is deleted again, so that no half
// file stays behind.
void CopyFileReplacing(const std::string& source, const std::string& target, CopyBuffer& buffer);

// Thin checked wrappers: each throws a Failure when the system refuses.
void DeleteOneFile(const std::string& path);
void MakeDirectory(const std::string& path);
void RemoveDirectoryAt(const std::string& path);

// The size of a file in bytes; 0 for a path that names no file.
uint64_t FileSizeOf(const std::string& path);

}  // namespace mirel

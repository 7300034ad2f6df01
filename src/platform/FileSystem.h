#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace mirel {

// Thin checked wrappers: each throws a Failure when the system refuses.
std::string CurrentDirectory();
void SetCurrentDirectoryTo(const std::string& path);
// Makes the drive of a path such as "D:" current, keeping that drive's
// current folder.
void SetCurrentDrive(const std::string& drive);

// Throws Failure(DiskNotReady) when the drive of a root such as "D:\"
// cannot be read: no disc in it, or nothing behind its letter.
void EnsureDriveReady(const std::string& root);

// True when path names a file that is neither a folder nor hidden nor
// system: what the plain-file listing finds for a path without wildcards,
// in one attribute query instead of a directory search, which under Wine
// costs some twenty times as much. A path that names nothing is false; a
// drive that cannot be read raises a Failure.
bool IsPlainFile(const std::string& path);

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
void SetNormalAttributes(const std::string& path);
void DeleteOneFile(const std::string& path);
void MakeDirectory(const std::string& path);
void RemoveDirectoryAt(const std::string& path);

}  // namespace mirel

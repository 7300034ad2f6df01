#pragma once
// An existing file opened for reading, or for reading and writing, at
// explicit positions. It is never created or truncated by opening, and it
// is closed on every path, failures included.
#include <cstdint>
#include <string>

#include "platform/Handles.h"

namespace mirel {

enum class FileAccess { Read, ReadWrite };

class BinaryFile {
 public:
  // Others may read the file while it is open, but not write it.
  BinaryFile(const std::string& path, FileAccess access);

  BinaryFile(BinaryFile&&) = default;
  BinaryFile& operator=(BinaryFile&&) = default;

  const std::string& Path() const { return path_; }
  int64_t Length() const;
  // Moves to a 0-based byte position; past the end is allowed, and a write
  // there makes the file longer.
  void Seek(int64_t position);
  // Reads exactly count bytes; fewer left in the file raises
  // Failure(InputPastEndOfFile).
  void Read(char* buffer, uint32_t count);
  // Reads the whole file from its start.
  std::string ReadAll();
  void Write(const char* buffer, uint32_t count);
  // Closes now, so that a failure to close is reported; the destructor
  // closes a file that is still open without a report.
  void Close();

 private:
  std::string path_;
  UniqueFile file_;
};

// Reads a whole file in one go; throws a Failure when it cannot.
std::string ReadWholeFile(const std::string& path);

}  // namespace mirel

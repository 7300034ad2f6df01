#pragma once
// A scratch folder for one test, removed with everything in it at the end.
#include <string>
#include <vector>

namespace mirel::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's full path, without a trailing backslash.
  const std::string& Path() const { return path_; }
  // Path() + "\" + relative.
  std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }

  // Writes a file (making its folders), with the given bytes.
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  void MakeFolder(const std::string& relative) const;
  // Sets the Win32 attributes of a file or folder (FILE_ATTRIBUTE_*).
  void SetAttributes(const std::string& relative, unsigned long attributes) const;

 private:
  std::string path_;
};

// Writes a file at a full path (its folder must exist); throws
// std::runtime_error when it cannot be written.
void WriteFileAt(const std::string& path, const std::string& bytes);

// Reads a whole file; throws std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Every file and folder below root, hidden and system ones included, as
// paths relative to root (folders end in a backslash), sorted.
std::vector<std::string> TreeBelow(const std::string& root);
bool FileExists(const std::string& path);

}  // namespace mirel::testing

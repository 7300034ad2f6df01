/*
 * Makes a scratch folder below the system's temporary path and offers helpers to fill, read and
 * list files. The constructor clears the chosen path before making it, and the destructor removes
 * the tree. Errors while making or removing folders are ignored, whereas a file that cannot be
 * written or opened for reading throws.
 */
#include "TempFolder.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mirel::testing {
namespace {

// Wide, so that a name the code page cannot spell (a test makes such files)
// is removed as well.
void RemoveTreeW(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      std::wstring child = path + L"\\" + name;
      // A read-only file could not be deleted. The test below still sees the original attributes,
      // because found was filled before this change.
      SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTreeW(child);
      } else {
        DeleteFileW(child.c_str());
      }
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  // Works only on an empty folder, so the children go first and the search handle is closed before
  // this.
  RemoveDirectoryW(path.c_str());
}

// The test folders' own names are ASCII.
void RemoveTree(const std::string& path) { RemoveTreeW(std::wstring(path.begin(), path.end())); }

void MakeFolders(const std::string& path) {
  // Starts after the drive's "C:\" and creates each prefix in turn: "C:\a\b" gives "C:\a" at 4 and
  // "C:\a\b" at 6. Folders that already exist make the call fail, which does no harm.
  for (std::string::size_type i = 3; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  }
}

// relative is empty or ends in a backslash, so names can be appended directly: with "a\", the file
// b.txt is listed as "a\b.txt".
void AddTree(const std::string& root, const std::string& relative, std::vector<std::string>& tree) {
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((root + "\\" + relative + "*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      tree.push_back(relative + name + "\\");
      AddTree(root, relative + name + "\\", tree);
    } else {
      tree.push_back(relative + name);
    }
  } while (FindNextFileA(find, &found));
  FindClose(find);
}

}  // namespace

TempFolder::TempFolder() {
  // Tells apart several folders of one process, as the process id tells apart processes running
  // side by side.
  static std::atomic<int> counter{0};
  char base[MAX_PATH];
  GetTempPathA(MAX_PATH, base);
  std::ostringstream name;
  name << base << "mirel-test-" << GetCurrentProcessId() << "-" << counter++;
  path_ = name.str();
  RemoveTree(path_);
  MakeFolders(path_);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

void TempFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::string full = *this / relative;
  // The / operator puts in a backslash, so one is always found.
  std::string::size_type slash = full.rfind('\\');
  MakeFolders(full.substr(0, slash));
  WriteFileAt(full, bytes);
}

void WriteFileAt(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one check covers both steps.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void TempFolder::MakeFolder(const std::string& relative) const { MakeFolders(*this / relative); }

void TempFolder::SetAttributes(const std::string& relative, unsigned long attributes) const {
  if (!SetFileAttributesA((*this / relative).c_str(), attributes)) {
    throw std::runtime_error("cannot set attributes of " + relative);
  }
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FileExists(const std::string& path) {
  // Folders have attributes too, so the answer is true for them as well.
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> TreeBelow(const std::string& root) {
  std::vector<std::string> tree;
  AddTree(root, "", tree);
  // The order of a directory search depends on the file system; sorting makes lists comparable.
  std::sort(tree.begin(), tree.end());
  return tree;
}

}  // namespace mirel::testing

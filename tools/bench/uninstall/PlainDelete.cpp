// The floor of the uninstall benchmark: deletes files and folders with the
// system's plain calls alone (FindFirstFile, DeleteFile, RemoveDirectory),
// asking nothing of what it deletes, built and started as mrlaunch.exe is.
// Usage: plain_delete (tree:FOLDER | files:FOLDER)...
//   tree:FOLDER   every file below the folder, its folders, and the folder
//   files:FOLDER  the plain files directly in the folder
// Prints the files deleted; exit status 1 when anything could not be.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int deleted = 0;
bool failed = false;

void DeleteIn(const std::string& folder, bool tree) {
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "\\" + name;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (tree) DeleteIn(path, true);
    } else if (DeleteFileA(path.c_str())) {
      ++deleted;
    } else {
      failed = true;
    }
  } while (FindNextFileA(find, &found));
  FindClose(find);
  if (tree && !RemoveDirectoryA(folder.c_str())) failed = true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("tree:", 0) == 0) {
      DeleteIn(argument.substr(5), true);
    } else if (argument.rfind("files:", 0) == 0) {
      DeleteIn(argument.substr(6), false);
    } else {
      std::fprintf(stderr, "usage: plain_delete (tree:FOLDER | files:FOLDER)...\n");
      return 2;
    }
  }
  std::printf("deleted %d\n", deleted);
  return failed ? 1 : 0;
}

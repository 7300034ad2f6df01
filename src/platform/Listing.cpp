#include "platform/Listing.h"

#include <string>

#include <windows.h>

#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

bool Matches(const WIN32_FIND_DATAA& found, ListKind kind) {
  std::string name = found.cFileName;
  bool dotEntry = name == "." || name == "..";
  if (kind == ListKind::Everything) return !dotEntry;
  DWORD attributes = found.dwFileAttributes;
  if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) return false;
  bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (folder && kind == ListKind::PlainFiles) return false;
  if (kind == ListKind::FoldersOnly) return folder && !dotEntry;
  return true;
}

bool IsNothingThere(DWORD error) {
  // A name with characters that no file can have cannot exist either.
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_NO_MORE_FILES || error == ERROR_INVALID_NAME ||
         error == ERROR_BAD_PATHNAME || error == ERROR_DIRECTORY;
}

// Lists until the first match when stopAtFirst, else to the end.
std::vector<std::string> List(const std::string& pattern, ListKind kind, bool stopAtFirst) {
  std::vector<std::string> names;
  if (pattern.empty()) return names;
  std::string query = pattern;
  if (query.back() == '\\') query += "*.*";

  WIN32_FIND_DATAA found;
  UniqueFind find(FindFirstFileA(query.c_str(), &found));
  if (!find) {
    DWORD error = GetLastError();
    if (IsNothingThere(error)) return names;
    ThrowWin32Error(error, "listing " + pattern);
  }
  for (;;) {
    if (Matches(found, kind)) {
      names.emplace_back(found.cFileName);
      if (stopAtFirst) return names;
    }
    if (!FindNextFileA(find.Get(), &found)) {
      DWORD error = GetLastError();
      if (error == ERROR_NO_MORE_FILES) return names;
      ThrowWin32Error(error, "listing " + pattern);
    }
  }
}

}  // namespace

std::vector<std::string> ListDirectory(const std::string& pattern, ListKind kind) {
  return List(pattern, kind, false);
}

bool ListingFinds(const std::string& pattern, ListKind kind) {
  return !List(pattern, kind, true).empty();
}

bool FolderHoldsAnything(const std::string& folder) {
  return ListingFinds(folder + "\\*", ListKind::Everything);
}

}  // namespace mirel

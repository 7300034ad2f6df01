#include "platform/Listing.h"

#include <string>

#include <windows.h>

#include "platform/Handles.h"
#include "platform/Win32Error.h"

namespace mirel {
namespace {

bool IsNothingThere(DWORD error) {
  // A name with characters that no file can have cannot exist either, nor
  // one longer than any path can be (a recorded folder of the longest
  // length with "\scenery\world.vis" after it).
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_NO_MORE_FILES || error == ERROR_INVALID_NAME ||
         error == ERROR_BAD_PATHNAME || error == ERROR_DIRECTORY || error == ERROR_FILENAME_EXCED_RANGE;
}

bool Matches(DWORD attributes, bool dotEntry, ListKind kind) {
  if (kind == ListKind::Everything) return !dotEntry;
  if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) return false;
  bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (folder && kind == ListKind::PlainFiles) return false;
  if (kind == ListKind::FoldersOnly) return folder && !dotEntry;
  return true;
}

bool Matches(const WIN32_FIND_DATAA& found, ListKind kind) {
  std::string name = found.cFileName;
  return Matches(found.dwFileAttributes, name == "." || name == "..", kind);
}

// A path that names one entry by its exact name, which an attribute query
// answers as the listing would, at a twentieth of a directory search's cost
// under Wine: no wildcard, no folder's contents (a final backslash), and no
// drive alone or "." and "..", which a search names otherwise.
bool NamesOneEntry(const std::string& path) {
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
  if (path.back() == '\\' || path.back() == '/' || path.back() == ':') return false;
  std::string::size_type slash = path.find_last_of("\\/:");
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  return last != "." && last != "..";
}

// The entry's attributes, or INVALID_FILE_ATTRIBUTES when nothing is there;
// a drive that cannot be read raises a Failure, as the listing does.
DWORD AttributesOf(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return attributes;
  DWORD error = GetLastError();
  if (IsNothingThere(error)) return INVALID_FILE_ATTRIBUTES;
  ThrowWin32Error(error, "looking for " + path);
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
  if (NamesOneEntry(pattern)) {
    DWORD attributes = AttributesOf(pattern);
    return attributes != INVALID_FILE_ATTRIBUTES && Matches(attributes, false, kind);
  }
  return !List(pattern, kind, true).empty();
}

bool IsPlainFile(const std::string& path) {
  return NamesOneEntry(path) && ListingFinds(path, ListKind::PlainFiles);
}

bool FolderHoldsAnything(const std::string& folder) {
  return ListingFinds(folder + "\\*", ListKind::Everything);
}

}  // namespace mirel

/*
 * Works on path and text strings in memory alone, never asking the disk, so a path need not exist.
 * The functions share no state and leave their inputs unchanged. Splitting looks for backslashes
 * only, and the two prefix conversions test a longer prefix before the shorter one it begins with.
 */
#include "common/Paths.h"

#include <algorithm>

namespace mirel {

std::string WithTrailingBackslash(const std::string& path) {
  if (!path.empty() && path.back() == '\\') return path;
  return path + '\\';
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  std::string joined = folder;
  // Done before the trimming, which knows only backslashes: "C:/FS6/" must lose its last separator
  // too.
  for (char& c : joined) {
    if (c == '/') c = '\\';
  }
  while (!joined.empty() && joined.back() == '\\') joined.pop_back();
  // An empty name, or one of separators alone, gives npos and leaves just the joining backslash:
  // "C:\FS6" gives "C:\FS6\".
  std::string::size_type start = name.find_first_not_of("\\/");
  joined += '\\';
  if (start != std::string::npos) joined += name.substr(start);
  return joined;
}

std::string ParentFolder(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('\\');
  if (slash == std::string::npos) return std::string();
  std::string folder = path.substr(0, slash);
  // "C:" alone would mean the drive's current directory, so a root gets back the backslash cut off
  // above.
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

// Without a backslash, npos + 1 wraps to 0 and the whole text is the name.
std::string LastName(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool BeginsWithDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool ContainsAsciiCaseless(const std::string& text, const std::string& lowerWord) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  auto found = std::search(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                           [&](char a, char b) { return lower(a) == b; });
  // An empty word counts as found even in an empty text, where the search's hit at begin() equals
  // end().
  return found != text.end() || lowerWord.empty();
}

std::string TrimBlanks(const std::string& text) {
  std::string::size_type first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  std::string::size_type last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string NtFormOfFullPath(const std::string& fullPath) {
  const std::string nt = "\\??\\";
  if (fullPath.rfind("\\\\?\\", 0) == 0 || fullPath.rfind("\\\\.\\", 0) == 0) return nt + fullPath.substr(4);
  if (fullPath.rfind("\\\\", 0) == 0) return nt + "UNC\\" + fullPath.substr(2);
  return nt + fullPath;
}

std::string FromFinalPathForm(const std::string& final) {
  // "\\?\UNC\" gives way to the share's own leading pair of backslashes.
  if (final.rfind("\\\\?\\UNC\\", 0) == 0) return "\\" + final.substr(7);
  if (final.rfind("\\\\?\\", 0) == 0) return final.substr(4);
  return final;
}

}  // namespace mirel

/*
 * Judges whether a recorded path is a full path ending in the add-on's folder. The path is
 * normalised, its drive or share root is taken off, and each name left is checked.
 */
#include "install/AddOnFolder.h"

#include <vector>

#include "common/Paths.h"
#include "settings/SimulatorLayout.h"

namespace mirel {
namespace {

bool IsFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Without the cast, bytes above 127 would be negative where char is signed and pass for
    // control characters.
    if (static_cast<unsigned char>(c) < 32) return false;
    if (std::string("/\\:*?\"<>|").find(c) != std::string::npos) return false;
  }
  return true;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type end = text.find('\\', start);
    // Empty parts are kept, and even an empty text gives one, so the result is never empty: "a\"
    // gives "a" and "".
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::string NormaliseFolderPath(const std::string& path) {
  std::string normal;
  normal.reserve(path.size());
  for (char c : path) {
    if (c == '/') c = '\\';
    // The network root's own two backslashes are the only pair kept.
    bool networkRoot = normal == "\\";
    // "//srv//a" becomes "\\srv\a": the second backslash is kept only while the result is exactly
    // one backslash.
    if (c == '\\' && !normal.empty() && normal.back() == '\\' && !networkRoot) continue;
    normal += c;
  }
  return normal;
}

bool IsAddOnFolder(const std::string& recorded) {
  const std::string path = NormaliseFolderPath(recorded);
  std::vector<std::string> folders;
  if (BeginsWithDrive(path) && path.size() >= 3 && path[2] == '\\') {
    folders = Split(path.substr(3));
  } else if (path.rfind("\\\\", 0) == 0) {
    std::vector<std::string> parts = Split(path.substr(2));
    // The server and the share name the root; folders follow them.
    if (parts.size() < 3 || !IsFolderName(parts[0]) || !IsFolderName(parts[1])) return false;
    folders.assign(parts.begin() + 2, parts.end());
  } else {
    return false;
  }
  // A bare "C:\" leaves one empty name and is refused here, as is a trailing backslash. At least
  // one folder is always present, which back() below needs.
  for (const std::string& folder : folders) {
    if (!IsFolderName(folder)) return false;
  }
  return LowerAscii(folders.back()) == LowerAscii(simulator::kAddOnFolder);
}

}  // namespace mirel

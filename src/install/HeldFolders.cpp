#include "install/HeldFolders.h"

#include "common/Failure.h"
#include "common/Paths.h"
#include "platform/Listing.h"

namespace mirel {
namespace {

bool IsAtOrBelow(const std::string& top, const std::string& folder) {
  const std::string a = UpperAscii(top);
  const std::string b = UpperAscii(folder);
  return a == b || (b.size() > a.size() && b.compare(0, a.size(), a) == 0 && (a.back() == '\\' || b[a.size()] == '\\'));
}

}  // namespace

HeldFolders::Entry& HeldFolders::Held(const std::string& path) {
  const std::string folder = CanonicalDrivePath(path);
  if (folder.empty()) throw Failure(ErrorCode::BadFileName, "the folder " + path);
  auto found = folders_.find(UpperAscii(folder));
  if (found != folders_.end()) return *found->second;

  auto entry = std::make_unique<Entry>();
  const std::string addOnTop = ParentFolder(CanonicalDrivePath(roots_.addOn));
  const std::string simulatorTop = CanonicalDrivePath(roots_.simulator);
  const std::string placeTop = CanonicalDrivePath(roots_.place);
  // The deepest of the tops that the folder lies at or below.
  std::string top;
  for (const std::string& candidate : {simulatorTop, addOnTop, placeTop}) {
    if (!candidate.empty() && IsAtOrBelow(candidate, folder) && candidate.size() > top.size()) top = candidate;
  }
  if (top.empty()) {
    throw Failure(ErrorCode::PathFileAccessError, "the folder " + folder + " lies outside the simulator's folder");
  }
  if (UpperAscii(top) == UpperAscii(folder)) {
    const Hold hold = HeldFolder::Open(folder, entry->held);
    if (hold == Hold::Absent) throw Failure(ErrorCode::PathNotFound, "opening the folder " + folder);
    if (hold != Hold::Held) throw Failure(ErrorCode::PermissionDenied, "opening the folder " + folder);
  } else {
    Entry& parent = Held(ParentFolder(folder));
    bool reached = false;
    const std::string name = LastName(folder);
    const Hold hold = HeldFolder::OpenBelow(parent.held, name, entry->held, reached);
    if (hold == Hold::Absent) throw Failure(ErrorCode::PathNotFound, "opening the folder " + folder);
    if (hold != Hold::Held) throw Failure(ErrorCode::PermissionDenied, "opening the folder " + folder);
    if (!reached) {
      throw Failure(ErrorCode::PathFileAccessError,
                    folder + " is a link (or lies behind one); Scenery Mirel writes nothing through links");
    }
  }
  return *folders_.emplace(UpperAscii(folder), std::move(entry)).first->second;
}

const std::string& HeldFolders::FinalOf(const std::string& folder) { return Held(folder).held.Final(); }

bool HeldFolders::IsThere(const std::string& folder) {
  try {
    Held(folder);
    return true;
  } catch (const Failure& failure) {
    if (failure.Code() == ErrorCode::PathNotFound) return false;
    throw;
  }
}

HeldFolders::Entry& HeldFolders::Listed(const std::string& folder) {
  Entry& entry = Held(folder);
  if (entry.listed) return entry;
  for (const std::string& name : ListDirectory(WithTrailingBackslash(entry.held.Path()), ListKind::Everything)) {
    entry.names[UpperAscii(name)] = name;
  }
  entry.listed = true;
  return entry;
}

std::string HeldFolders::StoredName(const std::string& folder, const std::string& name) {
  const Entry& entry = Listed(folder);
  auto found = entry.names.find(UpperAscii(name));
  return found == entry.names.end() ? std::string() : found->second;
}

void HeldFolders::Added(const std::string& folder, const std::string& name) {
  Listed(folder).names[UpperAscii(name)] = name;
}

void HeldFolders::Removed(const std::string& folder, const std::string& name) {
  Listed(folder).names.erase(UpperAscii(name));
}

void HeldFolders::Release(const std::string& folder) {
  const std::string key = UpperAscii(CanonicalDrivePath(folder));
  for (auto it = folders_.begin(); it != folders_.end();) {
    if (IsAtOrBelow(key, it->first)) {
      it = folders_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace mirel

#include "install/InstalledRecord.h"

#include <algorithm>

#include "common/Failure.h"
#include "common/Paths.h"

namespace mirel {
namespace {

std::string KeyOf(const std::string& path) { return UpperAscii(path); }

bool IsSimulatorsOwn(const RecordRoots& roots, const std::string& path) {
  const std::string scenery = UpperAscii(JoinPath(roots.simulator, "scenery") + "\\");
  return UpperAscii(path).compare(0, scenery.size(), scenery) == 0;
}

template <typename Item>
void AddOnce(std::vector<Item>& items, const Item& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

InstalledRecord InstalledRecord::FromRecords(const std::vector<Record>& records) {
  if (records.empty() || records.front().kind != RecordKind::Installed) {
    throw Failure(ErrorCode::BadFileName, "the record of the install does not begin as it should");
  }
  InstalledRecord installed;
  installed.roots = {records.front().path, records.front().aside, std::string()};
  for (const Record& r : records) {
    switch (r.kind) {
      case RecordKind::Folder:
        AddOnce(installed.folders_, r.path);
        break;
      case RecordKind::Placed:
        installed.placed_[KeyOf(r.path)] = {r.path, r.size, r.sum};
        break;
      case RecordKind::Kept:
        installed.kept_.push_back({r.path, r.aside, r.asideSize, r.asideTime});
        break;
      case RecordKind::Area:
        AddOnce(installed.areas_, r.path);
        break;
      case RecordKind::Key:
        AddOnce(installed.keys_, r.key.path);
        break;
      default:
        break;
    }
  }
  return installed;
}

std::vector<Record> InstalledRecord::ToRecords() const {
  std::vector<Record> records;
  Record head;
  head.kind = RecordKind::Installed;
  head.path = roots.simulator;
  head.aside = roots.addOn;
  records.push_back(head);
  for (const std::string& folder : folders_) {
    Record r;
    r.kind = RecordKind::Folder;
    r.path = folder;
    records.push_back(r);
  }
  for (const auto& entry : placed_) {
    Record r;
    r.kind = RecordKind::Placed;
    r.path = entry.second.path;
    r.size = entry.second.size;
    r.sum = entry.second.sum;
    records.push_back(r);
  }
  for (const KeptOriginal& kept : kept_) {
    Record r;
    r.kind = RecordKind::Kept;
    r.path = kept.path;
    r.aside = kept.aside;
    r.asideSize = kept.size;
    r.asideTime = kept.written;
    records.push_back(r);
  }
  for (const std::string& title : areas_) {
    Record r;
    r.kind = RecordKind::Area;
    r.path = title;
    records.push_back(r);
  }
  for (const std::string& key : keys_) {
    Record r;
    r.kind = RecordKind::Key;
    r.key.path = key;
    records.push_back(r);
  }
  return records;
}

void InstalledRecord::TakeIn(const std::vector<Record>& journal, const std::string& place) {
  // Only what the program can have written is ever the add-on's: a journal
  // that names anything else is believed for nothing of it.
  const RecordRoots checked{roots.simulator, roots.addOn, std::string()};
  for (const Record& r : journal) {
    switch (r.kind) {
      case RecordKind::Folder:
        if (IsFolderTheInstallMakes(checked, r.path)) AddOnce(folders_, r.path);
        break;
      case RecordKind::Create:
      case RecordKind::Replace:
        if (IsSimulatorsOwn(roots, r.path) || (!place.empty() && SamePath(ParentFolder(r.path), place))) break;
        if (!IsFileTheInstallWrites(checked, r.path)) break;
        if (r.kind == RecordKind::Replace && r.word == "kept" && !IsKeptNameOf(r.path, r.aside)) break;
        placed_[KeyOf(r.path)] = {r.path, r.size, r.sum};
        if (r.kind == RecordKind::Replace && r.word == "kept") {
          kept_.push_back({r.path, r.aside, r.asideSize, r.asideTime});
        }
        break;
      case RecordKind::Restore:
        placed_.erase(KeyOf(r.path));
        ForgetKept(r.aside);
        break;
      case RecordKind::Area:
        AddArea(r.path);
        break;
      case RecordKind::Key:
        if (IsOwnKey(r.key.path)) AddKey(r.key.path);
        break;
      default:
        break;
    }
  }
}

const PlacedFile* InstalledRecord::PlacedAt(const std::string& path) const {
  auto found = placed_.find(KeyOf(path));
  return found == placed_.end() ? nullptr : &found->second;
}

void InstalledRecord::Forget(const std::string& path) { placed_.erase(KeyOf(path)); }

std::vector<PlacedFile> InstalledRecord::Placed() const {
  std::vector<PlacedFile> files;
  for (const auto& entry : placed_) files.push_back(entry.second);
  return files;
}

std::vector<KeptOriginal> InstalledRecord::KeptFor(const std::string& path) const {
  std::vector<KeptOriginal> found;
  for (const KeptOriginal& kept : kept_) {
    if (KeyOf(kept.path) == KeyOf(path)) found.push_back(kept);
  }
  return found;
}

std::vector<KeptOriginal> InstalledRecord::Kept() const { return kept_; }

void InstalledRecord::ForgetKept(const std::string& aside) {
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                             [&](const KeptOriginal& kept) { return KeyOf(kept.aside) == KeyOf(aside); }),
              kept_.end());
}

void InstalledRecord::AddArea(const std::string& title) { AddOnce(areas_, title); }

void InstalledRecord::AddKey(const std::string& keyPath) { AddOnce(keys_, keyPath); }

}  // namespace mirel

#pragma once
// The folders a run works in, each held open for the whole run and checked
// once: from the top folder it lies below (the simulator's, the folder
// that holds the add-on's, or the program's place) down to it, every folder is the one its name
// says, no link. Names in each folder are listed once and kept in step with
// what the run itself adds and removes, so that no file needs a look of its
// own to tell whether its name is taken.
#include <map>
#include <memory>
#include <string>

#include "install/RecordPaths.h"
#include "platform/HeldFile.h"

namespace mirel {

class HeldFolders {
 public:
  explicit HeldFolders(const RecordRoots& roots) : roots_(roots) {}

  // The final path of folder, which is then held with the folders above it
  // up to its top. Throws Failure(PathNotFound) when a folder on the way is
  // not there, and Failure(PathFileAccessError) naming a link on the way,
  // or a folder that lies below neither top.
  const std::string& FinalOf(const std::string& folder);
  // Whether folder (held through FinalOf) is there, without a failure.
  bool IsThere(const std::string& folder);

  // The name as the folder stores it (its letter case), when an entry of
  // that name in any letter case is there; empty when none is.
  std::string StoredName(const std::string& folder, const std::string& name);
  void Added(const std::string& folder, const std::string& name);
  void Removed(const std::string& folder, const std::string& name);

  // Lets the folder go (and everything held below it), before it is
  // removed.
  void Release(const std::string& folder);
  // Lets every folder go: a folder held cannot be removed, by anyone.
  void ReleaseAll() { folders_.clear(); }

 private:
  struct Entry {
    HeldFolder held;
    bool listed = false;
    std::map<std::string, std::string> names;  // upper case to stored
  };
  Entry& Held(const std::string& folder);
  Entry& Listed(const std::string& folder);

  RecordRoots roots_;
  std::map<std::string, std::unique_ptr<Entry>> folders_;  // by path in upper case
};

}  // namespace mirel

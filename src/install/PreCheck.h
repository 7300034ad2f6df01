#pragma once
// What is looked at before a run changes anything, so that what would stop
// it half-way stops it before it begins: a file it will replace that
// another program holds open (the files-in-use question users know from
// installers), or may not be changed; a link where it would write; the
// name a kept original would need, too long for the system.
#include <string>
#include <vector>

#include "install/HeldFolders.h"

namespace mirel {

// A file the run will write, and whether what stands there now may have
// to be kept for the user under a longer name.
struct PlannedFile {
  std::string path;
  bool mayBeKept = true;
};

struct Trouble {
  enum class Kind {
    None,
    InUse,        // another program holds the file open
    Denied,       // the system refuses access to it
    Link,         // a link stands there, or on the way to it
    NameTooLong,  // the kept original's name would pass 259 characters
  };
  Kind kind = Kind::None;
  std::string path;
};

// The first trouble of the planned files, in their order; folders that are
// not there are passed over (the run makes them, or fails there and takes
// itself back). Each file is opened as the run will need it, with nothing
// shared, and closed again.
// HeldOnly asks only whether each file can be held (the uninstall's look,
// whose removal names links itself): no link or name is looked at, and no
// link stops the look before a held file further on.
enum class TroubleLook { Everything, HeldOnly };
Trouble FindTrouble(HeldFolders& folders, const std::vector<PlannedFile>& files,
                    TroubleLook look = TroubleLook::Everything);

// The name under which the user's file at path (its name as stored) would
// be kept: the first of "name.mirel-original", "...-2", ... that is free in
// its folder, or empty when the first free one passes 259 characters.
std::string KeptNameFor(HeldFolders& folders, const std::string& path);

}  // namespace mirel

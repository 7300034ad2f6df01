#pragma once
// What a record may name. The record of a run is kept where only
// administrators write, but it is still never trusted whole: before the
// program undoes or removes anything the record names, the path must be one
// it could have written itself. These are the checks of the path's text;
// what is on disk there (a link, a file changed since) is checked when the
// program acts.
#include <string>

namespace mirel {

// The two folders below which a run changes anything: the simulator's and
// the add-on's own (by default the simulator's "Mirel", but the low-space
// warning lets the user put it on another drive).
// The program's own place (ProgramPlace), where the record lies, holds the
// copy of the launcher that uninstalls without the disc.
struct RecordRoots {
  std::string simulator;
  std::string addOn;
  std::string place;
};

// The path as a full path on a drive, in one form: "/" read as "\", runs
// of separators as one, no trailing separator ("C:\" for a root). Empty
// for anything else: a relative path, a network path ("\\server\share"),
// the system's own forms ("\\?\C:\", "\\.\"), a "." or ".." name, an empty
// name, a character no file name holds, or more than 259 characters.
std::string CanonicalDrivePath(const std::string& path);

// Whether the roots are ones the program records: both canonical drive
// paths, the add-on's folder named "Mirel" and neither a drive's root.
bool AreRecordRoots(const RecordRoots& roots);

// The folders the install makes: the add-on's folder, its SCENERY and its
// TEXTURE.
bool IsFolderTheInstallMakes(const RecordRoots& roots, const std::string& path);

// A file the install or the season switch writes: any name in the add-on's
// folder, its SCENERY or TEXTURE, or the simulator's PILOTS, VIDEOS, ADV or
// ADV\WAV; of the simulator's scenery folder, only world.vis and
// munich.bgl; of the program's place, only the launcher and its language
// files (IsKeptLauncherFile).
bool IsFileTheInstallWrites(const RecordRoots& roots, const std::string& path);

// The launcher and its language files as the program's place keeps them.
bool IsKeptLauncherFile(const RecordRoots& roots, const std::string& path);

// A temporary file of the program's own: "mir", "mia" or "vis", four
// hexadecimal digits and ".tmp", in a folder where the install writes
// files.
bool IsTemporaryTheProgramMakes(const RecordRoots& roots, const std::string& path);

// Whether kept is a name the install gives the user's original of
// original: in the same folder, the original's name followed by
// KeptEnding() and, when that name was taken, a hyphen and a number from 2.
bool IsKeptNameOf(const std::string& original, const std::string& kept);
const char* KeptEnding();

// The only keys a record may name: the product's key and its uninstall
// entry.
bool IsOwnKey(const std::string& keyPath);

// The same path, in the form CanonicalDrivePath gives, compared without
// regard to the letter case of ASCII letters (as the file system does; a
// mismatch in other letters only makes the program leave a file alone).
bool SamePath(const std::string& a, const std::string& b);

}  // namespace mirel

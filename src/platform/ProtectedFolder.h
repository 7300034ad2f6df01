#pragma once
// The program's own place on the machine, where ordinary users cannot
// write: the record of what it did to the simulator's folder (which often
// every user may change) and the copy of the launcher that uninstalls
// without the disc. It lies below the system's folder for programs, in
// which only administrators can make a folder, so no user can have made
// one of that name before the program; and it is made with a security
// descriptor of its own that lets only Administrators and SYSTEM write,
// whatever the folder above it allows.
#include <windows.h>

#include <string>

namespace mirel {

// The descriptor, in the system's text form: a protected list (nothing
// inherited from above) giving full control to SYSTEM and Administrators
// and reading and running to Users, for the folder and all it holds.
const char* ProtectedFolderSddl();

// The system's folder for programs (for this 32-bit program on 64-bit
// Windows, "Program Files (x86)").
std::string ProgramFilesFolder();

// The program's own folder: ProgramFilesFolder's "Scenery Mirel".
std::string ProgramPlace();

// A new folder of the program's own, made with the protected descriptor
// below the system's own temporary folder (in the Windows folder, where
// ordinary users may make folders but not move or change those of
// others), named "Scenery Mirel uninstall" and four hexadecimal digits;
// its path.
std::string MakeProtectedTemporaryFolder();

// Makes the folder with the protected descriptor; its parent must exist.
// A folder already there is left as it is (only an administrator can have
// made one below ProgramFilesFolder). Anything else there, a link or a
// file, is a Failure.
void MakeProtectedFolder(const std::string& path);

// Both folders are made through this; Wine keeps no descriptor on its
// files, so the tests can see what the system was given only here.
extern BOOL(WINAPI* CreateProtectedDirectory)(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);

}  // namespace mirel

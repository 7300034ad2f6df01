#pragma once
#include <string>

namespace mirel {

// Only the last character is looked at: "" gives "\", "C:\" stays "C:\".
std::string WithTrailingBackslash(const std::string& path);

// The one way a name is put below a folder: "/" counts as a separator and
// becomes "\", trailing separators of the folder are dropped, and exactly one
// backslash joins the two. So "C:\FS6\", "C:/FS6" and "C:\FS6" all give
// "C:\FS6\Mirel", and a drive root "E:\" gives "E:\Mirel". A network root
// keeps its leading "\\". name may itself hold several levels ("ADV\WAV").
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder a path lies in ("C:\" for a drive's root, "" for a bare
// name) and its last name.
std::string ParentFolder(const std::string& path);
std::string LastName(const std::string& path);

// Whether a path begins with a drive: an ASCII letter and a colon, as in
// "C:", "C:\FS6" or "c:world.vis".
bool BeginsWithDrive(const std::string& path);

// Upper and lower case of the ASCII letters only; other bytes of the ANSI
// code page keep their place, so positions found in the result hold in the
// original text.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);

// Whether text holds a word of lower-case ASCII letters in any letter case,
// found without making a lower-cased copy of the text.
bool ContainsAsciiCaseless(const std::string& text, const std::string& lowerWord);

// The NT form of a full path, which a rename through a handle takes: a
// drive path "C:\x" as "\??\C:\x"; a share "\\server\share\x" as
// "\??\UNC\server\share\x", its leading pair of backslashes giving way
// to "UNC"; a path already in the system's own form ("\\?\C:\x",
// "\\?\UNC\server\x", "\\.\C:\x") with that prefix as "\??\".
std::string NtFormOfFullPath(const std::string& fullPath);

// A final path as the system reports it for a handle ("\\?\C:\x", or
// "\\?\UNC\server\share\x" for a share) in the form the A functions
// take and the program compares ("C:\x", "\\server\share\x"); any other
// text as it is.
std::string FromFinalPathForm(const std::string& final);

// Removes leading and trailing blanks (not tabs).
std::string TrimBlanks(const std::string& text);

}  // namespace mirel

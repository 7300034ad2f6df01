#pragma once
#include <string>

#include "i18n/Languages.h"

namespace mirel {

// "mrlaunch." and the language's code: a name relative to the current
// directory, which start-up has made the source directory.
std::string LanguageFileName(int languageIndex);

// Reads one language file into the language's name and message column.
// Throws Failure when the file cannot be read or a line is wrong; what the
// lines before it gave stays in place.
void ReadLanguageFile(const std::string& path, int languageIndex, Languages& languages);

// For each language in index order: when its file is a plain file in the
// current directory (or in the folder given, with its trailing backslash),
// flags it present and reads it. A missing file is no failure; a failure in
// one file ends the loading there and leaves the languages read before it
// as they are.
void LoadLanguages(Languages& languages, const std::string& folder = std::string());

}  // namespace mirel

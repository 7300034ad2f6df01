/*
 * Finds each language's file in index order, reads it whole and hands its content to
 * ReadLanguageText.
 */
#include "i18n/LanguageFiles.h"

#include "common/Failure.h"
#include "i18n/LanguageText.h"
#include "platform/BinaryFile.h"
#include "platform/Listing.h"

namespace mirel {

std::string LanguageFileName(int languageIndex) {
  CheckLanguageIndex(languageIndex);
  return std::string("mrlaunch.") + kLanguageCodes[languageIndex];
}

void ReadLanguageFile(const std::string& path, int languageIndex, Languages& languages) {
  std::string content = ReadWholeFile(path);
  try {
    ReadLanguageText(content, languageIndex, languages);
  } catch (const Failure& failure) {
    // Puts the path before the detail that the line reader gave. A failure of ReadWholeFile passes
    // unchanged, being outside the try.
    throw Failure(failure.Code(), path + ", " + failure.Detail());
  }
}

void LoadLanguages(Languages& languages, const std::string& folder) {
  for (int i = 0; i < kLanguageCount; ++i) {
    std::string name = folder + LanguageFileName(i);
    if (!ListingFinds(name, ListKind::PlainFiles)) continue;
    // Set before the reading, so a language whose file fails partway still counts as present.
    languages.LanguagePresent[i] = true;
    ReadLanguageFile(name, i, languages);
  }
}

}  // namespace mirel

#include "app/RecordedLanguage.h"

#include "common/Failure.h"
#include "i18n/LanguageFiles.h"
#include "platform/Registry.h"
#include "settings/RegistryLayout.h"

namespace mirel {

Languages RecordedLanguage(const std::string& folder) {
  Languages languages;
  try {
    LoadLanguages(languages, folder);
  } catch (const Failure&) {
    // A file that cannot be read, or a broken line: what came before it
    // stays, and the built-in texts stand in for the rest. A box about
    // another launcher must not fail for a language file.
  }
  std::string recorded;
  if (RegReadString(LocalMachine(), registry::kProductKey, registry::kLanguage, recorded)) {
    languages.CurrentLanguage = LanguageOfRecord(recorded, languages.LanguagePresent);
  }
  return languages;
}

}  // namespace mirel

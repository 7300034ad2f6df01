#include "i18n/LanguageLoader.h"

namespace mirel {

void LoadLanguages(Languages&) {}

}  // namespace mirel

/*
 * Declares LoadLanguages, which takes the caller's Languages object by reference.
 */
#pragma once
#include "i18n/Languages.h"

namespace mirel {

void LoadLanguages(Languages& languages);

}  // namespace mirel

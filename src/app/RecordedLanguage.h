#pragma once
// The texts of a launcher that has not yet come as far as choosing a
// language: a second start that finds another one running.
#include <string>

#include "i18n/Languages.h"

namespace mirel {

// The language files of the folder given (with its trailing backslash: the
// program's own, beside which they lie), in the language that the
// installation recorded; English when nothing is recorded, and the
// built-in English texts for what no file gives.
Languages RecordedLanguage(const std::string& folder);

}  // namespace mirel

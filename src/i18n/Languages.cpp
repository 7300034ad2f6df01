#include "i18n/Languages.h"

#include "common/Failure.h"

namespace mirel {
namespace {

void CheckIndex(int number, int language) {
  if (number < 0 || number >= kMessageCount) {
    throw Failure(ErrorCode::SubscriptOutOfRange, "message number " + std::to_string(number));
  }
  CheckLanguageIndex(language);
}

}  // namespace

void CheckLanguageIndex(int languageIndex) {
  if (languageIndex < 0 || languageIndex >= kLanguageCount) {
    throw Failure(ErrorCode::SubscriptOutOfRange, "language index " + std::to_string(languageIndex));
  }
}

const std::string& MessageTable::Text(int number, int language) const {
  CheckIndex(number, language);
  return texts_[number][language];
}

void MessageTable::Set(int number, int language, const std::string& text) {
  CheckIndex(number, language);
  texts_[number][language] = text;
}

}  // namespace mirel

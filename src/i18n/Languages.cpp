/*
 * Guards the bounds of the message table and chooses what to use when a text or a recorded
 * language is missing. Each table access checks both indexes first, since the arrays' operator[]
 * need not. Message falls back to BuiltInText, and LanguageOfRecord to the first language present.
 */
#include "i18n/Languages.h"

#include "common/Failure.h"
#include "common/Rounding.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumber.h"
#include "i18n/MessageNumbers.h"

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

std::string Languages::Message(int number) const {
  const std::string& text = Messages.Text(number, CurrentLanguage);
  // Text has already thrown for a number outside 0..100; an empty text below kFirstAdded stays
  // empty.
  if (text.empty() && number >= msg::kFirstAdded) return BuiltInText(number);
  return text;
}

int16_t LanguageOfRecord(const std::string& recorded, const LanguageFlags& present) {
  // Outside the range, so that a failed read goes on to the fallback.
  double number = -1.0;
  try {
    number = RoundHalfEven(ReadLeadingNumber(recorded));
  } catch (const Failure&) {
    // Too large for a number at all ("1E400"): no language either.
  }
  // The range is tested on the double, since casting one too large for size_t is undefined. "6.5"
  // rounds to 6 and is in range; "7" is not.
  if (number >= 0.0 && number < kLanguageCount && present[static_cast<size_t>(number)]) {
    return static_cast<int16_t>(number);
  }
  for (int i = 0; i < kLanguageCount; ++i) {
    if (present[static_cast<size_t>(i)]) return static_cast<int16_t>(i);
  }
  return 0;
}

}  // namespace mirel

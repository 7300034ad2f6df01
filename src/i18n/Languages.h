#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mirel {

constexpr int kLanguageCount = 7;
constexpr int kMessageCount = 101;  // numbers 0..100; 0 is never filled

// A language's name and whether its file was found, by language index.
using LanguageNameList = std::array<std::string, kLanguageCount>;
using LanguageFlags = std::array<bool, kLanguageCount>;

// The language codes by index; the index is what the registry value
// "Language" stores and the index of the language window's button.
constexpr std::array<const char*, kLanguageCount> kLanguageCodes = {
    "eng", "ita", "fre", "deu", "dut", "spa", "por"};

// Throws Failure(SubscriptOutOfRange) for a language index outside
// 0..kLanguageCount-1: a registry value "Language" of "9" must give a clear
// failure, not a read outside the table.
void CheckLanguageIndex(int languageIndex);

// Message texts by number and language index.
class MessageTable {
 public:
  // Throws Failure(SubscriptOutOfRange) for a number outside 0..100 or a
  // language that CheckLanguageIndex refuses.
  const std::string& Text(int number, int language) const;
  void Set(int number, int language, const std::string& text);

 private:
  std::array<std::array<std::string, kLanguageCount>, kMessageCount> texts_{};
};

// The language a recorded value ("Language" in the registry) stands for:
// the number at its start, read as the language files' numbers are. A
// number outside 0..6, one whose file was not found, or no number at all
// gives the first language present, as the language window's first button
// would, so that a damaged value never keeps the user from the season
// screen or the uninstall. With no language present at all, 0.
int16_t LanguageOfRecord(const std::string& recorded, const LanguageFlags& present);

struct Languages {
  MessageTable Messages;
  LanguageNameList LanguageNames{};
  LanguageFlags LanguagePresent{};
  int16_t CurrentLanguage = 0;

  // Message number in CurrentLanguage, looked up at the moment it is shown.
  // From msg::kFirstAdded on, a message the language's file lacks is the
  // built-in English text.
  std::string Message(int number) const;
};

}  // namespace mirel

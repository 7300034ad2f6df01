#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mirel {

constexpr int kLanguageCount = 7;
constexpr int kMessageCount = 101;  // numbers 0..100; 0 is never filled

// The language codes by index; the index is what the registry value
// "Language" stores and the index of the language window's button.
constexpr std::array<const char*, kLanguageCount> kLanguageCodes = {
    "eng", "ita", "fre", "deu", "dut", "spa", "por"};

// Message texts by number and language index.
class MessageTable {
 public:
  // Throws Failure(SubscriptOutOfRange) for a number outside 0..100 or a
  // language outside 0..6: a registry value "Language" of "9" must give a
  // clear failure, not a read outside the table.
  const std::string& Text(int number, int language) const;
  void Set(int number, int language, const std::string& text);

 private:
  std::array<std::array<std::string, kLanguageCount>, kMessageCount> texts_{};
};

struct Languages {
  MessageTable Messages;
  std::array<std::string, kLanguageCount> LanguageNames{};
  std::array<bool, kLanguageCount> LanguagePresent{};
  int16_t CurrentLanguage = 0;

  // Message number in CurrentLanguage, looked up at the moment it is shown.
  const std::string& Message(int number) const { return Messages.Text(number, CurrentLanguage); }
};

}  // namespace mirel

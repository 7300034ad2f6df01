// The language of a launcher that has not chosen one: a second start's box
// speaks what the installation recorded, from the files beside the
// program.
#include <gtest/gtest.h>

#include "app/RecordedLanguage.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/MessageNumbers.h"
#include "platform/Registry.h"
#include "SavedRegistryKey.h"
#include "settings/RegistryLayout.h"
#include "TempFolder.h"

namespace mirel {
namespace {

using testing::TempFolder;

TEST(RecordedLanguage, SpeaksTheRecordedLanguageOrEnglishOrTheBuiltInText) {
  testing::SavedRegistryKey savedBrem{"SOFTWARE\\Brem"};
  const std::string english = "LanguageName = English\r\n44 en44\r\n";
  const std::string german = "LanguageName = Deutsch\r\n44 de44\r\n";
  const struct {
    const char* what;
    const char* recorded;  // nullptr: no value
    bool englishFile;
    bool germanFile;
    std::string germanContent;
    std::string expected;
  } cases[] = {
      {"German recorded", "3", true, true, german, "de44"},
      {"nothing recorded", nullptr, true, true, german, "en44"},
      {"nothing recorded, no English file", nullptr, false, true, german, BuiltInText(msg::LauncherRunningUninstall)},
      {"German recorded, its file gone", "3", true, false, german, "en44"},
      {"German recorded, its file without the message", "3", true, true, "LanguageName = Deutsch\r\n",
       BuiltInText(msg::LauncherRunningUninstall)},
      // A broken line ends the reading there; the box still speaks.
      {"German recorded, its file broken", "3", true, true, "LanguageName = Deutsch\r\n44\r\n",
       BuiltInText(msg::LauncherRunningUninstall)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (c.englishFile) folder.WriteFile("mrlaunch.eng", english);
    if (c.germanFile) folder.WriteFile("mrlaunch.deu", c.germanContent);
    RegDeleteKeyTree(LocalMachine(), registry::kProductKey);
    if (c.recorded) RegWriteString(LocalMachine(), registry::kProductKey, registry::kLanguage, c.recorded);
    EXPECT_EQ(RecordedLanguage(folder.Path() + "\\").Message(msg::LauncherRunningUninstall), c.expected);
  }
}

}  // namespace
}  // namespace mirel

// Shows the language window for a test to drive, and prints the index of
// the button clicked on standard output.
// Usage: langua_harness.exe PRESENT   (PRESENT: seven 0/1 digits, one a language)
#include <windows.h>

#include <array>
#include <cstdio>
#include <string>

#include "i18n/FrmLangua.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::array<std::string, 7> names = {"English", "Italiano", "Fran\xE7" "ais", "Deutsch",
                                      "Nederlands", "Espa\xF1ol", "Portugu\xEAs"};
  std::array<bool, 7> present{};
  for (size_t i = 0; i < present.size() && argv[1][i]; ++i) present[i] = argv[1][i] == '1';
  mirel::FrmLangua frmLangua(nullptr);
  std::printf("language %d\n", frmLangua.Choose(names, present));
  return 0;
}

// Shows one of the program's secondary windows for a test to drive, and
// prints its answer on standard output.
// Usage: forms_harness.exe langua PRESENT   (PRESENT: seven 0/1 digits)
//        forms_harness.exe choosedir CAPTION [TIMES]
#include <windows.h>

#include <array>
#include <cstdio>
#include <string>

#include "i18n/FrmLangua.h"
#include "settings/FrmChooseDir.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string form = argv[1];
  if (form == "langua") {
    std::array<std::string, 7> names = {"English", "Italiano", "Fran\xE7" "ais", "Deutsch",
                                        "Nederlands", "Espa\xF1ol", "Portugu\xEAs"};
    std::array<bool, 7> present{};
    for (size_t i = 0; i < present.size() && argv[2][i]; ++i) present[i] = argv[2][i] == '1';
    mirel::FrmLangua frmLangua(nullptr);
    std::printf("language %d\n", frmLangua.Choose(names, present));
    return 0;
  }
  if (form == "choosedir") {
    int times = argc > 3 ? std::atoi(argv[3]) : 1;
    mirel::FrmChooseDir frmChooseDir(nullptr);
    for (int i = 0; i < times; ++i) {
      std::string answer = frmChooseDir.Choose(argv[2]);
      std::printf("directory [%s]\n", answer.c_str());
      std::fflush(stdout);
    }
    return 0;
  }
  return 2;
}

// Shows the directory chooser a number of times from one window, for a test
// to drive, and prints each answer on standard output as it comes.
// Usage: chooser_harness.exe CAPTION [TIMES]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/FrmChooseDir.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  int times = argc > 2 ? std::atoi(argv[2]) : 1;
  mirel::Languages languages;
  mirel::FrmChooseDir frmChooseDir(nullptr, languages);
  for (int i = 0; i < times; ++i) {
    std::string answer = frmChooseDir.Choose(argv[1]);
    std::printf("directory [%s]\n", answer.c_str());
    // The test reads each answer while the next showing waits for it.
    std::fflush(stdout);
  }
  return 0;
}

// Shows one of the program's secondary windows for a test to drive, and
// prints its answer on standard output.
// Usage: forms_harness.exe langua PRESENT   (PRESENT: seven 0/1 digits)
//        forms_harness.exe choosedir CAPTION [TIMES]
//        forms_harness.exe copy SOURCE\ TARGET\   (the main window copies a folder)
#include <windows.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/FrmMain.h"
#include "app/MainWindowView.h"
#include "commands/CopyFileList.h"
#include "i18n/FrmLangua.h"
#include "platform/Listing.h"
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
  if (form == "copy" && argc > 3) {
    mirel::FrmMain frmMain;
    mirel::MainWindowView view(frmMain);
    mirel::SharedState state;
    state.Lang.Messages.Set(31, 0, "Copying");
    mirel::FileList list = mirel::ListDirectory(std::string(argv[2]) + "*.*", mirel::ListKind::PlainFiles);
    state.Files.FilesTotal = static_cast<int16_t>(list.size());
    view.SetCaption("copy ready");
    frmMain.Show();
    // The copy starts from a click, as the commands do.
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      if (message.message == WM_LBUTTONUP) {
        mirel::CopyFileList(state, view, list, argv[2], argv[3]);
        view.SetCaption("copy done");
        continue;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    return 0;
  }
  return 2;
}

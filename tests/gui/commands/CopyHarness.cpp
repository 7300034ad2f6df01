// The main window copies every file of a folder into another, with its
// caption as the progress display, as the commands copy (on a thread of
// its own, staged, then put in place); the copy starts at a click into the
// window, and the caption reads "copy done" after it; before that the
// harness prints the caption the copy left ("caption ..."), and at its
// start the last file of the copy ("last file NAME").
// Usage: copy_harness.exe SOURCE\ TARGET\   (both folders end in a backslash)
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/FrmMain.h"
#include "app/MainWindowView.h"
#include "commands/CopyFileList.h"
#include "commands/TakenBack.h"
#include "common/Paths.h"
#include "platform/Listing.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  mirel::FrmMain frmMain;
  mirel::MainWindowView view(frmMain);
  mirel::SharedState state;
  state.Lang.Messages.Set(31, 0, "Copying");
  mirel::FileList list = mirel::ListDirectory(std::string(argv[1]) + "*.*", mirel::ListKind::PlainFiles);
  state.Files.FilesTotal = static_cast<int16_t>(list.size());
  if (!list.empty()) std::printf("last file %s\n", list.back().c_str());
  view.SetCaption("copy ready");
  frmMain.Show();
  // The copy starts from a click, as the commands do.
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_LBUTTONUP) {
      {
        // The target folder stands for a simulator's folder, the record's
        // place beside it.
        std::string target = argv[2];
        const std::string simulator = mirel::ParentFolder(target.substr(0, target.size() - 1));
        mirel::RunStart start;
        start.place = simulator + "\\mrlaunch-place";
        start.run = "install";
        start.roots = {simulator, simulator + "\\Mirel", start.place};
        mirel::FileTransaction transaction(start, mirel::InstalledRecord());
        view.RunWithProgress(mirel::ProgressTextsFor(state.Lang, mirel::Run::Install),
                             [&](mirel::ProgressSink& sink) {
                               mirel::CopyProgress progress(sink, mirel::BytesToCopy(list, argv[1]));
                               mirel::CopyFileList(state, list, argv[1], argv[2], transaction, progress,
                                                   mirel::Replaced::ByRecord, mirel::Placing::AtCommit);
                             });
        transaction.Commit();
        mirel::InstalledRecord installed;
        transaction.Finish(installed);
      }
      // The caption the copy left, before the harness's own word.
      std::printf("caption %s\n", view.Caption().c_str());
      std::fflush(stdout);
      view.SetCaption("copy done");
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

// Copies every first-level folder of a source tree into a target folder with
// the program's own copy routine, as the install copies the disc: every file
// copied under a temporary name and put in place right after, in one
// transaction with its journal, the files they replace kept aside until
// the end. Prints the files and seconds. Usage: copy_bench SOURCE TARGET
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "commands/CopyFileList.h"
#include "common/Failure.h"
#include "common/Paths.h"
#include "install/FileTransaction.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"
#include "../BenchView.h"

namespace {

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: copy_bench SOURCE TARGET\n");
    return 2;
  }
  const std::string source = argv[1];
  const std::string target = argv[2];
  try {
    std::vector<std::string> folders;
    for (const std::string& name : mirel::ListDirectory(source + "\\*.*", mirel::ListKind::WithFolders)) {
      if (name != "." && name != ".." && IsFolder(source + "\\" + name)) folders.push_back(name);
    }
    mirel::SharedState state;
    state.Lang.Messages.Set(31, 0, "Copying");
    std::vector<mirel::FileList> lists;
    for (const std::string& folder : folders) {
      lists.push_back(mirel::ListDirectory(source + "\\" + folder + "\\*.*", mirel::ListKind::PlainFiles));
      state.Files.FilesTotal = static_cast<int16_t>(state.Files.FilesTotal + lists.back().size());
    }

    mirel::bench::BenchView view;
    LARGE_INTEGER frequency, start, staged, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    {
      // The copy's folders stand for the simulator's, the record's place
      // beside them.
      const std::string simulator = mirel::ParentFolder(target);
      mirel::RunStart start;
      start.place = simulator + "\\copy-place";
      start.run = "install";
      start.roots = {simulator, simulator + "\\Mirel", start.place};
      mirel::FileTransaction transaction(start, mirel::InstalledRecord());
      transaction.MakeFolder(target);
      uint64_t total = 0;
      for (size_t i = 0; i < folders.size(); ++i) total += mirel::BytesToCopy(lists[i], source + "\\" + folders[i]);
      view.RunWithProgress({}, [&](mirel::ProgressSink& sink) {
        mirel::CopyProgress progress(sink, total);
        for (size_t i = 0; i < folders.size(); ++i) {
          transaction.MakeFolder(target + "\\" + folders[i]);
          mirel::CopyFileList(state, lists[i], source + "\\" + folders[i] + "\\",
                              target + "\\" + folders[i] + "\\", transaction, progress, mirel::Replaced::ByRecord,
                              mirel::Placing::AtOnce);
        }
      });
      QueryPerformanceCounter(&staged);
      transaction.Commit();
      mirel::InstalledRecord installed;
      transaction.Finish(installed);
    }
    QueryPerformanceCounter(&end);
    double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    double putting = double(end.QuadPart - staged.QuadPart) / double(frequency.QuadPart);
    std::printf("files %d seconds %.3f (putting in place %.3f) last caption \"%s\"\n", state.Files.FilesCopied,
                seconds, putting,
                view.last.c_str());
    return 0;
  } catch (const mirel::Failure& failure) {
    std::fprintf(stderr, "failure %d: %s\n", failure.Code(), failure.what());
    return 1;
  }
}

#include "commands/CopyFileList.h"

#include "common/Paths.h"
#include "install/CopyFiles.h"
#include "platform/FileSystem.h"
#include "platform/Listing.h"

namespace mirel {

CopyProgress::CopyProgress(MainView& view, uint64_t totalBytes) : view_(view) { view_.BeginProgress(totalBytes); }

CopyProgress::~CopyProgress() { view_.EndProgress(); }

void CopyProgress::NextFile() {
  filesDone_ += current_;
  current_ = 0;
}

void CopyProgress::BlockDone(const std::string& name, uint64_t bytesOfFile) {
  current_ = bytesOfFile;
  view_.ShowProgress(name, filesDone_ + current_);
  if (view_.CancelRequested()) throw CopyCancelled();
}

uint64_t BytesToCopy(const FileList& list, const std::string& source) {
  uint64_t bytes = 0;
  for (const std::string& name : list) bytes += FileSizeOf(JoinPath(source, name));
  return bytes;
}

void CopyFileList(SharedState& state, MainView& view, const FileList& list, const std::string& source,
                  const std::string& target, FileTransaction& transaction, CopyProgress& progress,
                  Replaced replaced, Placing placing) {
  CopyListedFiles(
      state.Files, list, source, target, transaction, replaced,
      [&](const std::string& name, const std::string& counted) {
        progress.NextFile();
        view.SetCaption(state.Lang.Message(31) + " " + name + counted);
        // Here, after the new caption and before a copy that may take long
        // on a slow disc: the caption reaches the screen while that file is
        // copied, and the system never sees a window that has stopped
        // answering.
        view.KeepAlive();
      },
      [&](const std::string& name, uint64_t bytes) { progress.BlockDone(name, bytes); }, placing);
}


}  // namespace mirel

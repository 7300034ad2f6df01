/*
 * Copies listed files and reports progress in bytes; one CopyProgress can serve several lists in
 * turn, its count running on towards the total given at its start.
 */
#include "commands/CopyFileList.h"

#include "common/Paths.h"
#include "i18n/MessageNumbers.h"
#include "install/CopyFiles.h"
#include "platform/FileSystem.h"

namespace mirel {

CopyProgress::CopyProgress(ProgressSink& sink, uint64_t totalBytes) : sink_(sink) { sink_.SetTotalBytes(totalBytes); }

void CopyProgress::NextFile() {
  // After files of 100 and 50 bytes, the third starts from 150; before the first this adds 0.
  filesDone_ += current_;
  current_ = 0;
}

void CopyProgress::BlockDone(const std::string& name, uint64_t bytesOfFile) {
  // A running count within the file, so it replaces the last one instead of adding to it.
  current_ = bytesOfFile;
  sink_.ShowProgress(name, filesDone_ + current_);
  if (sink_.StopRequested()) throw CopyCancelled();
}

void CopyProgress::SetCaption(const std::string& caption) { sink_.SetCaption(caption); }

uint64_t BytesToCopy(const FileList& list, const std::string& source) {
  uint64_t bytes = 0;
  for (const std::string& name : list) bytes += FileSizeOf(JoinPath(source, name));
  return bytes;
}

void CopyFileList(SharedState& state, const FileList& list, const std::string& source, const std::string& target,
                  FileTransaction& transaction, CopyProgress& progress, Replaced replaced, Placing placing) {
  CopyListedFiles(
      state.Files, list, source, target, transaction, replaced,
      [&](const std::string& name, const std::string& counted) {
        // Must precede the file's first block, which overwrites the previous file's count.
        progress.NextFile();
        progress.SetCaption(state.Lang.Message(msg::Copying) + " " + name + counted);
      },
      [&](const std::string& name, uint64_t bytes) { progress.BlockDone(name, bytes); }, placing);
}

}  // namespace mirel

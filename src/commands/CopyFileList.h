#pragma once
#include <cstdint>
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "install/CopyFiles.h"
#include "install/FileLists.h"
#include "install/FileTransaction.h"

namespace mirel {

// The progress of a run of copies, by bytes, told to the sink of the long
// work that runs them (MainView::RunWithProgress).
class CopyProgress {
 public:
  CopyProgress(ProgressSink& sink, uint64_t totalBytes);
  CopyProgress(const CopyProgress&) = delete;
  CopyProgress& operator=(const CopyProgress&) = delete;

  // Before each file, then after each of its blocks: tells the bytes done
  // of the whole and throws CopyCancelled once the user has said Yes to
  // stopping.
  void NextFile();
  void BlockDone(const std::string& name, uint64_t bytesOfFile);
  // The main window's caption, shown while the copy runs and left standing
  // after it.
  void SetCaption(const std::string& caption);

 private:
  ProgressSink& sink_;
  uint64_t filesDone_ = 0;
  uint64_t current_ = 0;
};

// The bytes of the list's files in source, as they are now.
uint64_t BytesToCopy(const FileList& list, const std::string& source);

// Copies every file of a list from source to target (both with a trailing
// backslash) in the transaction, with normal attributes; each replaces its
// target at the transaction's commit, or at once (placing). Before each
// file the caption names it with the progress that already counts it;
// after each block the progress tells the bytes. A failure stops the run at
// that file and passes on. It touches no window: it runs inside
// RunWithProgress.
void CopyFileList(SharedState& state, const FileList& list, const std::string& source, const std::string& target,
                  FileTransaction& transaction, CopyProgress& progress, Replaced replaced, Placing placing);

}  // namespace mirel

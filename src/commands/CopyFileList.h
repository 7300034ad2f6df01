#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "commands/MainView.h"
#include "commands/SharedState.h"
#include "install/CopyFiles.h"
#include "install/FileLists.h"
#include "install/FileTransaction.h"

namespace mirel {

// The user asked to stop a copy (Cancel): not a failure, so no failure box;
// the command that runs the copy takes its changes back and goes on as
// after a No.
struct CopyCancelled : std::exception {
  const char* what() const noexcept override { return "the copy was cancelled"; }
};

// The bar of a run of copies, by bytes: shown from construction to
// destruction, so that it goes on every way out.
class CopyProgress {
 public:
  CopyProgress(MainView& view, uint64_t totalBytes);
  ~CopyProgress();
  CopyProgress(const CopyProgress&) = delete;
  CopyProgress& operator=(const CopyProgress&) = delete;

  // Before each file, then after each of its blocks: shows the bytes done
  // of the whole and throws CopyCancelled once the user asks to stop.
  void NextFile();
  void BlockDone(const std::string& name, uint64_t bytesOfFile);

 private:
  MainView& view_;
  uint64_t filesDone_ = 0;
  uint64_t current_ = 0;
};

// The bytes of the list's files in source, as they are now.
uint64_t BytesToCopy(const FileList& list, const std::string& source);

// Copies every file of a list from source to target (both with a trailing
// backslash) in the transaction, with normal attributes; each replaces its
// target at the transaction's commit, or at once (placing). Before each file the caption names
// it with the progress that already counts it; after each block the bar
// shows the bytes. A failure stops the run at that file and passes on.
void CopyFileList(SharedState& state, MainView& view, const FileList& list, const std::string& source,
                  const std::string& target, FileTransaction& transaction, CopyProgress& progress,
                  Replaced replaced, Placing placing);

}  // namespace mirel

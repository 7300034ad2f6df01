#pragma once
// What a long work on its own thread has told its sink, kept for the
// window's thread to show in its own time, and the question that Cancel
// asks, whose answer the work waits for. Every member may be called from
// either thread.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "commands/MainView.h"

namespace mirel {

class ProgressReport : public ProgressSink {
 public:
  // The work's side.
  void SetTotalBytes(uint64_t total) override;
  void SetCaption(const std::string& caption) override;
  void ShowProgress(const std::string& fileName, uint64_t bytesDone) override;
  // Waits while the question is open.
  bool StopRequested() override;

  // The window's side: the latest of what the work told.
  struct Told {
    bool captionSet = false;
    std::string caption;
    std::string fileName;
    uint64_t bytesDone = 0;
    uint64_t totalBytes = 0;
  };
  Told Latest() const;

  // Opens the question; false, and nothing changes, while it is open or
  // once the stop was answered Yes.
  bool OpenQuestion();
  // Closes it with the user's answer, and lets the work go on.
  void Answer(bool stop);
  bool StopAnswered() const;
  // How many threads wait for the answer now: a test's way to see the work
  // held without watching a clock.
  int Waiting() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable answered_;
  Told told_;
  bool asking_ = false;
  bool stop_ = false;
  int waiting_ = 0;
};

}  // namespace mirel

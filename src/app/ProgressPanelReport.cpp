/*
 * One mutex guards both the latest figures, which the window's thread copies out whole, and the
 * question's two flags, which hold the work in StopRequested from OpenQuestion until Answer.
 */
#include "app/ProgressPanelReport.h"

namespace mirel {

void ProgressReport::SetTotalBytes(uint64_t total) {
  std::lock_guard<std::mutex> lock(mutex_);
  told_.totalBytes = total;
}

void ProgressReport::SetCaption(const std::string& caption) {
  std::lock_guard<std::mutex> lock(mutex_);
  told_.captionSet = true;
  told_.caption = caption;
}

void ProgressReport::ShowProgress(const std::string& fileName, uint64_t bytesDone) {
  // Both change under one lock, so Latest never pairs one file's name with another call's count.
  std::lock_guard<std::mutex> lock(mutex_);
  told_.fileName = fileName;
  told_.bytesDone = bytesDone;
}

bool ProgressReport::StopRequested() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (asking_) {
    ++waiting_;
    // Waiting releases the mutex, without which Answer could never clear asking_.
    answered_.wait(lock, [this] { return !asking_; });
    --waiting_;
  }
  return stop_;
}

ProgressReport::Told ProgressReport::Latest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return told_;
}

bool ProgressReport::OpenQuestion() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (asking_ || stop_) return false;
  asking_ = true;
  return true;
}

// Needs no open question: JoinedWorker answers true during unwinding, and the next StopRequested
// returns it.
void ProgressReport::Answer(bool stop) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asking_ = false;
    stop_ = stop;
  }
  answered_.notify_all();
}

bool ProgressReport::StopAnswered() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stop_;
}

int ProgressReport::Waiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return waiting_;
}

}  // namespace mirel

#pragma once
// The scripted window of the benchmark programs: it answers as the tests'
// stand-in does, runs a long work at once on the caller's thread as the
// stand-in does, but notes nothing of its progress but the last caption, so
// that what is timed is the program's work and not the notes.
#include <functional>
#include <string>

#include "ScriptedView.h"

namespace mirel::bench {

class BenchView : public testing::ScriptedView {
 public:
  void SetCaption(const std::string& caption) override { last = caption; }
  void RunWithProgress(const ProgressTexts&, const std::function<void(ProgressSink&)>& work) override {
    Sink sink(*this);
    work(sink);
  }
  std::string last;

 private:
  class Sink : public ProgressSink {
   public:
    explicit Sink(BenchView& view) : view_(view) {}
    void SetTotalBytes(uint64_t) override {}
    void SetCaption(const std::string& caption) override { view_.last = caption; }
    void ShowProgress(const std::string&, uint64_t) override {}
    bool StopRequested() override { return false; }

   private:
    BenchView& view_;
  };
};

}  // namespace mirel::bench

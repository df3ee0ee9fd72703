// Reads an input text (the lines after the signature) with the block reader alone, through the
// engine's step (so that its messages are written as in a run), keeping the problem state, the
// report and the runtime messages for the test to inspect.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/input_steps.h"
#include "input/input.h"
#include "support/memory_platform.h"

namespace quorv::testing {

// Writes each line to its file and, tagged "R|" (report) or "M|" (runtime messages), to a log
// shared by both channels, so that a test can see which channel received a block first.
class TaggedSink : public TextSink {
 public:
  TaggedSink(std::string* file, std::string* log, std::string tag)
      : file_(file), log_(log), tag_(std::move(tag)) {
    file_->clear();
  }
  void Write(std::string_view text) override {
    file_->append(text);
    log_->append(tag_).append(text);
  }
  void Rewind() override { file_->clear(); }

 private:
  std::string* file_;
  std::string* log_;
  std::string tag_;
};

struct ReadInput {
  MemoryPlatform platform;
  std::string log;  // both channels in the order written, each line tagged "R|" or "M|"
  std::unique_ptr<RunContext> run;
  bool ok = false;

  explicit ReadInput(const std::string& body) : run(std::make_unique<RunContext>(platform)) {
    run->report.Open(std::make_unique<TaggedSink>(&platform.files["case.rpt"], &log, "R|"), '.');
    run->messages.Open(std::make_unique<TaggedSink>(&platform.files["case.msg"], &log, "M|"), '.');
    InputCursor in(body);
    ok = ReadInputBlocks(*run, in);
  }
  ReadInput(ReadInput&&) = delete;  // the sinks point into this object
  const ProblemState& problem() const { return run->problem; }
  int code() const { return run->status.runErrorCode; }
  const std::string& report() { return platform.files["case.rpt"]; }
  const std::string& messages() { return platform.files["case.msg"]; }
  // The report and the messages together, for checks that do not care which holds a text.
  std::string both() { return report() + messages(); }
};

inline std::string Options(const std::string& units, const std::string& extra = "") {
  return "OPTIONS\nUnits " + units + "\n" + extra + "END OPTIONS\n";
}

}  // namespace quorv::testing

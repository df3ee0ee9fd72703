// Reads an input text (the lines after the signature) with the block reader alone, keeping the
// problem state, the report and the runtime messages for the test to inspect.
#pragma once

#include <memory>
#include <string>

#include "input/input.h"
#include "support/memory_platform.h"

namespace quorv::testing {

struct ReadInput {
  MemoryPlatform platform;
  std::unique_ptr<RunContext> run;
  bool ok = false;

  explicit ReadInput(const std::string& body) : run(std::make_unique<RunContext>(platform)) {
    run->report.Open(platform.CreateTextFile("case.rpt"), '.');
    run->messages.Open(platform.CreateTextFile("case.msg"), '.');
    InputCursor in(body);
    ok = ReadInputFile(*run, in);
  }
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

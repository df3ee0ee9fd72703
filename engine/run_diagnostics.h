// The engine's diagnostics: every value reported by a subsystem is written through report/ and
// recorded in the run status (errors end the run, warnings are tallied).
#pragma once

#include "base/diagnostics.h"
#include "engine/run_context.h"

namespace quorv {

class RunDiagnostics : public Diagnostics {
 public:
  explicit RunDiagnostics(RunContext& run) : run_(run) {}
  void Report(const Diagnostic& d) override;
  bool failed() const override { return run_.failed(); }

 private:
  RunContext& run_;
};

}  // namespace quorv

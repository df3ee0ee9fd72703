// The echo of the input as a step of the run: the report writers of each section in order, with
// the checks between the input blocks made where the echo reaches them.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// Writes the echo after the options summary and makes its checks; returns false when a check
// raised an input error (the echo, and the run, stop there).
[[nodiscard]] bool EchoAndCheckInput(RunContext& run);

}  // namespace quorv

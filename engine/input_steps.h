// The input checks that join the input to another subsystem's tables, as steps of the run.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// The checks before the analysis: those of the input alone, then, for a pile analysis with load
// cases, that every soil layer's type has a p-y criterion (Input Data Error No. 58). Returns
// false when an error was recorded (its block is already written).
[[nodiscard]] bool CheckInputForAnalysis(RunContext& run);

}  // namespace quorv

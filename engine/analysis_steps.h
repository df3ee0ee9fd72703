// Special analyses that repeat the pile solution with changed conditions, as steps of the run:
// the pile-head stiffness matrix, pushover, buckling and the pile-head deflection against
// embedment length.
#pragma once

#include "analyses/analyses.h"
#include "engine/run_context.h"

namespace quorv {

// The head and maximum results of the converged solution in `s`, recovered from its
// deflections, as every work case (stiffness, pushover, buckling, length trials) keeps them.
WorkCaseResult ConvergedWorkCaseResult(PileRunState& s, int iterations);

// Each returns false when an error was recorded. When its option is off, the pushover and
// buckling steps write their empty plot lines.
[[nodiscard]] bool ComputePileHeadStiffnessMatrix(RunContext& run);
[[nodiscard]] bool RunPushoverAnalysis(RunContext& run);
[[nodiscard]] bool RunPileBucklingAnalysis(RunContext& run);

}  // namespace quorv

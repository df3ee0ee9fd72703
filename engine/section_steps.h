// The section analysis as the run sequence calls it: every section's moment-curvature curves,
// nominal capacities and bending-stiffness tables, with their report blocks, plot lines and
// moment-curvature files.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// Nonlinear bending properties only: the analysis of every section, with the runtime messages
// of that kind of run (plot Line 2 is written by the caller). Returns false when an error was
// recorded.
[[nodiscard]] bool AnalyseSectionsOnly(RunContext& run);

// Pile analysis with nonlinear bending: the analysis of every section before the load cases.
[[nodiscard]] bool ComputeNonlinearBendingStiffness(RunContext& run);

}  // namespace quorv

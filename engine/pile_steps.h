// The pile solution as the run sequence calls it: the node grid, the layering correction and
// the load-case loop with its reports and plot lines.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// Steps before the first load case of a pile analysis: the node grid (and, for nonlinear
// bending, the node-to-section assignment). Plot Line 2 is written by the caller.
[[nodiscard]] bool PreparePileNodes(RunContext& run);

// The layering correction of the soil profile and every load case (or LRFD combination): set-up,
// iteration, p-y curves at the printed depths for case 1, the case report and plot lines.
[[nodiscard]] bool SolveLoadCases(RunContext& run);

// The steps of the load-case loop, for the loop itself and for analyses that repeat the pile
// solution: the section-property and p-y profiles with the layering correction (before the
// first case); the node set-up and pile-head conditions of case c; the preparation and the
// iteration with the p-y pass in every iteration, which writes nothing (a p-y error is returned
// in pyError for the caller to report).
[[nodiscard]] bool StartLoadCases(RunContext& run);
void SetUpLoadCase(RunContext& run, int c);
IterationOutcome IterateLoadCaseWithSoil(RunContext& run, PyPassResult* pyError);
// Reports an iteration that did not converge as a conventional load case does (the numbered
// error block of the outcome, recorded in the run status).
void ReportFailedIteration(RunContext& run, IterationOutcome outcome, const PyPassResult& pyError);

// The summary tables after the last load case.
void WriteSummaryTables(RunContext& run);

}  // namespace quorv

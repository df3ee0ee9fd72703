// Report writers of the load cases: the results of each converged case (pile-head conditions,
// the nodal table, the output summary, the equilibrium verdict) with its plot Lines 9 and 10,
// and the summary of pile-head responses over all cases with plot Line 13. Read-only views of
// the results the pile solution recorded.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// Results of load case c (the LRFD combination in LRFD runs), after the pile solution has
// recorded them; writes plot Line 9 for case 1 and the Line 10 group.
void WriteLoadCaseResults(RunContext& run, int c);

// "Summary of Pile-head Responses for Conventional Analyses" (or the LRFD summary table), the
// run maxima and plot Line 13 of every case.
void WriteSummaryOfPileHeadResponses(RunContext& run);

}  // namespace quorv

// Report writers of the load cases: the results of each converged case (pile-head conditions,
// the nodal table, the output summary, the equilibrium verdict) with its plot Lines 9 and 10,
// and the summary of pile-head responses over all cases with plot Line 13. Read-only views of
// the results the pile solution recorded; every printed value is computed there.
#pragma once

#include "base/format.h"
#include "input/problem_state.h"
#include "solver/case_values.h"
#include "solver/solver.h"

namespace quorv {

// What the case writers read: the run's output channels, the data model and the results of the
// pile solution.
struct CaseView {
  OutputChannel& report;
  OutputChannel& plot;
  OutputChannel& messages;
  const ProblemState& problem;
  const PileRunState* pile;
};

// Results of load case c (the LRFD combination in LRFD runs), after the pile solution has
// recorded them and their printed values; writes plot Line 9 for case 1 and the Line 10 group.
void WriteLoadCaseResults(const RunOutputs& out, const ProblemState& problem,
                          const PileRunState& pile, const ReportedCaseValues& reported, int c);

// "Summary of Pile-head Responses for Conventional Analyses" (or the LRFD summary table), the
// run maxima and plot Line 13 of every case.
void WriteSummaryOfPileHeadResponses(const RunOutputs& out, const ProblemState& problem,
                                     const PileRunState& pile, const RunMaxima& maxima);

}  // namespace quorv

// The LRFD performance section of the report: per combination and pile section the factored
// capacities, the developed moment and shear, their fractions and verdicts, the count of failed
// combinations and the pairs with the greatest developed fractions. Reads the evaluation only.
#pragma once

#include "analyses/lrfd_evaluation.h"
#include "base/format.h"
#include "input/problem_state.h"
#include "solver/solver.h"

namespace quorv {

// The verdict texts of the table (13 columns) and the fraction and capacity texts (10 columns).
std::string_view VerdictText(LrfdVerdict verdict);

// "LRFD Performance by Load Case Combination": the table (one part in the wide layout; in the
// narrow layout a moment part and a shear part, each with the combination's pile-top response),
// the closing line and the blocks of the greatest developed moment and (when shear capacities
// are computed) shear fractions.
void WriteLrfdPerformance(OutputChannel& report, const ProblemState& problem,
                          const PileRunState& pile, const LrfdEvaluation& evaluation);

}  // namespace quorv

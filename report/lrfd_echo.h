// The LRFD part of the echo of the input: the unfactored loads by group and by category, the load
// and resistance factors of every combination, the factored loads (turned for the pile batter)
// and the factored axial thrusts at which the sections are analysed.
#pragma once

#include "analyses/lrfd_evaluation.h"
#include "base/format.h"
#include "input/problem_state.h"

namespace quorv {

// Writes the LRFD loads and combinations of an LRFD run, with the factored loads the reader
// derived from them, in the units of the input file (the LRFD blocks are not converted).
void WriteLrfdLoadsEcho(OutputChannel& report, const ProblemState& problem);

// "Distributed Lateral Loads for LRFD:": the summed profile of every load category that has
// distributed loads, at the pile nodes (depth in in or m, load in lb/in or kN/m). Nothing when no
// LRFD load has a distributed load.
void WriteLrfdDistributedLoads(OutputChannel& report, const ProblemState& problem,
                               const LrfdCategoryLoads& loads);

}  // namespace quorv

// The pile-head deflection against embedment length as a step of a load case.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// Runs the length study of load case c (converged and reported): the trials on the pile cut
// to 100 % .. 5 % of its length, their report section and plot lines (Line 11a with its Line 12
// rows, or Line 11b). A trial that does not converge ends the study and records nothing. The
// pile, its node grid and the run's printing options are as before on return.
void RunPileHeadDeflectionVsLength(RunContext& run, int c);

}  // namespace quorv

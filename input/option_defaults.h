// Defaults the run applies to options the input leaves at zero.
#pragma once

#include "input/problem_state.h"

namespace quorv {

// A convergence tolerance of zero means none was given (a negative one cannot pass the reader's
// checks): the pile solution then uses 1.0E-6 in (US customary) or 2.54E-8 m (SI). Returns true
// when the default was set, so that the options summary can say so.
bool ApplyDefaultConvergenceTolerance(ProgramOptions* options);

}  // namespace quorv

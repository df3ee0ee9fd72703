// The soil profile made continuous: each layer starts where the one above it ends.
#pragma once

#include "input/problem_state.h"

namespace quorv {

// The top of layer 1 becomes the ground surface, the top of every later layer the bottom of the
// layer above it.
void NormaliseSoilProfile(ProblemState& problem);

}  // namespace quorv

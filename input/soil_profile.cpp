// The continuous soil profile.
#include "input/soil_profile.h"

namespace quorv {

void NormaliseSoilProfile(ProblemState& problem) {
  // With no layers there is nothing to adjust, so layer 1 is left untouched.
  if (problem.layerCount < 1) return;
  problem.soilLayers(1).layerTop = problem.groundSurfaceDepth;
  for (int k = 2; k <= problem.layerCount; ++k) {
    // Only tops are rewritten, so each layer keeps its bottom depth and the profile has no gaps or
    // overlaps.
    problem.soilLayers(k).layerTop = problem.soilLayers(k - 1).layerBottom;
  }
}

}  // namespace quorv

// Checks between the blocks of the input, made while the input is echoed: the pile against the
// soil profile, the loading cycles, the tip shear curve, the printed p-y depths and the effective
// unit weights. Pure functions over the problem as read (depths in the input's units); each
// reports what it finds through the diagnostics it is given.
#pragma once

#include "base/diagnostics.h"
#include "input/problem_state.h"

namespace quorv {

constexpr int kErrPilePropertyPoints = 17;     // (count)
constexpr int kErrSoilAbovePileTip = 18;       // (bottom of the lowest layer, pile length)
constexpr int kErrUnitWeightBelowGround = 19;  // (first unit-weight depth, ground surface)
constexpr int kErrUnitWeightNotAtGround = 20;  // (first unit-weight depth, ground surface)
constexpr int kErrModifiersAboveGround = 21;   // (first modifier depth, ground surface)
constexpr int kErrTooFewCycles = 22;           // (cycles)
constexpr int kErrCyclesOutOfRange = 28;       // (cycles)
constexpr int kErrPrintedDepthAboveGround = 29;
constexpr int kErrPrintedDepthBelowTip = 30;  // (point, depth)
constexpr int kErrTipShearCurve = 50;         // (point)

// Effective unit weights outside the usual range: US customary (20 to 140 pcf) and SI (3.15 to
// 22 kN/m3), each with (smallest, largest, smallest at or below the limit (0/1), largest at or
// above it (0/1)); with generic units they cannot be checked (no fields).
constexpr int kWarnUnitWeightsUs = 351;
constexpr int kWarnUnitWeightsSi = 352;
constexpr int kWarnUnitWeightsGeneric = 353;
// A liquefied sand layer deeper than the depth the criteria were built from; form 0 Rollins'
// liquefied sand, form 1 the hybrid model; (layer).
constexpr int kWarnLiquefiedLayerTooDeep = 354;

// Progress lines of the echo in the runtime message file.
constexpr int kStepEchoBegun = 200;
constexpr int kStepEchoCompleted = 201;

// Input Data Error No. 17: the pile properties are defined by 2 to 40 points.
[[nodiscard]] bool CheckPilePropertyPoints(const ProblemState& p, Diagnostics& diag);
// Input Data Error No. 28: cyclic loading needs 2 to 5000 cycles.
[[nodiscard]] bool CheckCyclesOfLoading(const ProblemState& p, Diagnostics& diag);
// Input Data Error No. 50: the tip shear curve starts at (0, 0) and rises in both coordinates.
[[nodiscard]] bool CheckTipShearCurve(const ProblemState& p, Diagnostics& diag);
// Input Data Errors No. 29 and 30: each printed p-y depth lies between the ground surface and
// the pile tip.
[[nodiscard]] bool CheckPrintedPyDepths(const ProblemState& p, Diagnostics& diag);
// Input Data Errors No. 18 to 22, in that order: the soil reaches the pile tip, the effective
// unit weights start at the ground surface, the p-y modifiers do not start above it, and cyclic
// loading has at least two cycles.
[[nodiscard]] bool CheckSoilAgainstPile(const ProblemState& p, Diagnostics& diag);

// Warnings 351 to 353 on the effective unit weights of the layers.
void CheckEffectiveUnitWeights(const ProblemState& p, Diagnostics& diag);
// Warning 354 when layer k is liquefied sand whose bottom lies more than 6 m below the ground.
void CheckLiquefiedLayerDepth(const ProblemState& p, int k, Diagnostics& diag);

}  // namespace quorv

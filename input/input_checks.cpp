// Checks between the blocks of the input, made while the input is echoed (depths, unit weights
// and strengths still in the units of the input file).
#include "input/input_checks.h"

#include <algorithm>
#include <cmath>

namespace quorv {
namespace {

// Pile property point counts from this floor up to kMaxDiameterPoints pass, and both ends are
// accepted.
constexpr int kMinPropertyPoints = 2;
// These cycle bounds are inclusive. The count is a double, so 2.5 passes and 1.9 fails.
constexpr int kMinCycles = 2;
constexpr int kMaxCycles = 5000;

// The usual range of effective unit weights of soil and rock, by unit system.
constexpr double kLowUnitWeightPcf = 20.0;
constexpr double kHighUnitWeightPcf = 140.0;
constexpr double kLowUnitWeightKnM3 = 3.15;
constexpr double kHighUnitWeightKnM3 = 22.0;

// The liquefied sand criteria come from tests and case histories no deeper than 6 m; in feet
// (US customary input) the same depth.
constexpr double kLiquefiedDepthLimitM = 6.0;
// This is the same 6 m expressed in feet, about 19.69 ft, so US customary depths meet the same
// physical limit.
constexpr double kLiquefiedDepthLimitFt = 6.0 / 0.3048;

bool Cyclic(const ProblemState& p) { return p.options.CyclicLoading; }

// Turns a cycle count into an integer for the message. NaN and infinities give 0. Other values are
// clamped to ±1e15 before the cast so it cannot overflow, and fractions are cut toward zero, e.g.
// 1.9 reports as 1 and -3.7 as -3.
long long CyclesAsInteger(double cycles) {
  if (!std::isfinite(cycles)) return 0;
  return static_cast<long long>(std::trunc(std::clamp(cycles, -1.0e15, 1.0e15)));
}

}  // namespace

bool CheckPilePropertyPoints(const ProblemState& p, Diagnostics& diag) {
  const int n = p.pileDiameterPointCount;
  if (n >= kMinPropertyPoints && n <= kMaxDiameterPoints) return true;
  return diag.Fail(InputError(kErrPilePropertyPoints).With(n));
}

bool CheckCyclesOfLoading(const ProblemState& p, Diagnostics& diag) {
  // Without cyclic loading the cycle count is not checked at all.
  if (!Cyclic(p)) return true;
  const double n = p.options.NumberOfCycles;
  if (n >= kMinCycles && n <= kMaxCycles) return true;
  return diag.Fail(InputError(kErrCyclesOutOfRange).With(CyclesAsInteger(n)));
}

bool CheckTipShearCurve(const ProblemState& p, Diagnostics& diag) {
  const int n = p.tipShearPointCount;
  if (n < 1) return true;
  const TipShearPoint& first = p.tipShearPoints(1);
  // An empty curve passes. Otherwise point 1 must be exactly (0, 0), or the error names point 1.
  if (first.y != 0.0 || first.shear != 0.0) return diag.Fail(InputError(kErrTipShearCurve).With(1));
  for (int i = 2; i <= n; ++i) {
    const TipShearPoint& a = p.tipShearPoints(i - 1);
    const TipShearPoint& b = p.tipShearPoints(i);
    // Written as a negated comparison, so equal values and NaN coordinates both fail. The error
    // names the later point, e.g. 3 when point 3 repeats point 2's shear.
    if (!(b.y > a.y) || !(b.shear > a.shear)) {
      return diag.Fail(InputError(kErrTipShearCurve).With(i));
    }
  }
  return true;
}

// Points are checked in order and the first failure ends the check. A depth equal to the ground
// surface or the pile length passes.
bool CheckPrintedPyDepths(const ProblemState& p, Diagnostics& diag) {
  for (int i = 1; i <= p.pyOutputDepthCount; ++i) {
    const double depth = p.pyOutputDepths(i).depth;
    if (depth < p.groundSurfaceDepth) return diag.Fail(InputError(kErrPrintedDepthAboveGround));
    if (depth > p.pileLength) {
      return diag.Fail(InputError(kErrPrintedDepthBelowTip).With(i).With(depth));
    }
  }
  return true;
}

bool CheckSoilAgainstPile(const ProblemState& p, Diagnostics& diag) {
  if (p.layerCount >= 1) {
    const double bottom = p.soilLayers(p.layerCount).layerBottom;
    // Only the last layer's bottom is compared with the pile length, and a bottom equal to it
    // passes.
    if (bottom < p.pileLength) {
      return diag.Fail(InputError(kErrSoilAbovePileTip).With(bottom).With(p.pileLength));
    }
    // The effective unit weight profile starts at the top of the first layer.
    const double first = p.soilLayers(1).layerTop;
    const double ground = p.groundSurfaceDepth;
    if (first > ground) {
      return diag.Fail(InputError(kErrUnitWeightBelowGround).With(first).With(ground));
    }
    // The below-ground case has already returned, so this catches only a first layer that starts
    // above the ground surface.
    if (first != ground) {
      return diag.Fail(InputError(kErrUnitWeightNotAtGround).With(first).With(ground));
    }
  }
  // Only the first modifier's depth is compared, and only when modifiers are switched on.
  if (p.options.UsePYModifiers && p.pyModifierCount >= 1 &&
      p.pyModifiers(1).depth < p.groundSurfaceDepth) {
    return diag.Fail(InputError(kErrModifiersAboveGround)
                         .With(p.pyModifiers(1).depth)
                         .With(p.groundSurfaceDepth));
  }
  // This is reached only after errors 18 to 21 pass, and counts below 2 also fail
  // CheckCyclesOfLoading.
  if (Cyclic(p) && p.options.NumberOfCycles < kMinCycles) {
    return diag.Fail(InputError(kErrTooFewCycles).With(CyclesAsInteger(p.options.NumberOfCycles)));
  }
  return true;
}

void CheckEffectiveUnitWeights(const ProblemState& p, Diagnostics& diag) {
  if (p.layerCount < 1) return;
  const int iunits = p.options.IUNITS;
  if (iunits != kUnitsUsCustomary && iunits != kUnitsSi) {
    diag.Report(Warning(kWarnUnitWeightsGeneric));
    return;
  }
  // The range takes both unit weights (sides 1 and 2) of every layer, seeded from layer 1's first
  // one.
  double smallest = p.soilLayers(1).unitWeight(1);
  double largest = smallest;
  for (int k = 1; k <= p.layerCount; ++k) {
    for (int side = 1; side <= 2; ++side) {
      smallest = std::min(smallest, p.soilLayers(k).unitWeight(side));
      largest = std::max(largest, p.soilLayers(k).unitWeight(side));
    }
  }
  const bool us = iunits == kUnitsUsCustomary;
  // The limits count as outside: in SI a smallest weight of 3.15 is already low. US weights of 18
  // to 125 pcf give low 1 and high 0.
  const bool low = smallest <= (us ? kLowUnitWeightPcf : kLowUnitWeightKnM3);
  const bool high = largest >= (us ? kHighUnitWeightPcf : kHighUnitWeightKnM3);
  if (!low && !high) return;
  diag.Report(Warning(us ? kWarnUnitWeightsUs : kWarnUnitWeightsSi)
                  .With(smallest)
                  .With(largest)
                  .With(low ? 1 : 0)
                  .With(high ? 1 : 0));
}

void CheckLiquefiedLayerDepth(const ProblemState& p, int k, Diagnostics& diag) {
  const SoilLayer& layer = p.soilLayers(k);
  const auto type = static_cast<SoilType>(layer.soilType);
  if (type != SoilType::LiqSand && type != SoilType::HyLiqSnd) return;
  const double limit =
      p.options.IUNITS == kUnitsUsCustomary ? kLiquefiedDepthLimitFt : kLiquefiedDepthLimitM;
  // Depth is the layer bottom less the ground surface. With ground at 2 m and bottom at 8 m this
  // gives 6 m, which is not beyond the limit, so no warning.
  if (layer.layerBottom - p.groundSurfaceDepth <= limit) return;
  diag.Report(Warning(kWarnLiquefiedLayerTooDeep).Form(type == SoilType::HyLiqSnd ? 1 : 0).With(k));
}

}  // namespace quorv

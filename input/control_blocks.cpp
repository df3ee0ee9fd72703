// The analysis-control blocks: tip shear curve, ground slope and pile batter, p-y modifier
// table, depths of printed p-y curves, and the controls of the stiffness-matrix, pushover and
// buckling analyses.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/messages.h"
#include "input/input.h"

namespace quorv {
namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
// Two printed depths closer than this are one depth.
constexpr double kSameDepthTolerance = 1.0e-6;

// The over-101 message of the special analyses; the count is then refused as beyond the table.
bool CheckSpecialPointCount(RunContext& run, InputCursor& in, std::string_view blockName,
                            std::string_view problemText, std::string_view what, int count) {
  if (count > kMaxSpecialPoints) {
    run.report.Put("**** INPUT ERROR ****");
    run.report.Put(Line().A(problemText).I0(count).A(" and exceeds the maximum of 101"));
  }
  return CheckCount(run, in, blockName, what, count, kMaxSpecialPoints);
}

}  // namespace

bool ReadTipShearBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "TIP SHEAR";
  ProblemState& p = run.problem;
  int count = 0;
  if (!ReadValueLine(run, in, kBlock, {&count})) return false;
  p.tipShearPointCount = 0;
  if (count < 1) return true;
  if (!CheckCount(run, in, kBlock, "tip shear points", count, kMaxTipShearPoints)) return false;
  run.messages.Put("Reading tip shear data");
  for (int i = 1; i <= count; ++i) {
    int number = 0;
    TipShearPoint& point = p.tipShearPoints(i);
    if (!ReadValueLine(run, in, kBlock, {&number, &point.y, &point.shear})) return false;
  }
  p.tipShearPointCount = count;
  return true;
}

bool ReadBatterAndSlopeBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "PILE BATTER AND SLOPE";
  run.messages.Put("Reading pile batter and ground slope angles");
  ProblemState& p = run.problem;
  double slopeDegrees = 0.0;
  double batterDegrees = 0.0;
  if (!ReadValueLine(run, in, kBlock, {&slopeDegrees}) ||
      !ReadValueLine(run, in, kBlock, {&batterDegrees})) {
    return false;
  }
  p.groundSlopeAngle = slopeDegrees * kDegreesToRadians;
  p.pileBatterAngle = batterDegrees * kDegreesToRadians;
  p.slopeMinusBatter = p.groundSlopeAngle - p.pileBatterAngle;
  return true;
}

bool ReadGroupEffectBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "GROUP EFFECT FACTORS";
  ProblemState& p = run.problem;
  int count = 0;
  if (!ReadValueLine(run, in, kBlock, {&count})) return false;
  p.pyModifierCount = 0;
  if (!p.options.UsePYModifiers) return true;  // the table lines are not written
  if (!CheckCount(run, in, kBlock, "p-y modifier points", count, kMaxPyModifierPoints)) {
    return false;
  }
  run.messages.Put("Reading p-y multiplier data");
  for (int i = 1; i <= count; ++i) {
    int number = 0;
    PyModifierPoint& point = p.pyModifiers(i);
    if (!ReadValueLine(run, in, kBlock,
                       {&number, &point.depth, &point.pMultiplier, &point.yMultiplier})) {
      return false;
    }
  }
  p.pyModifierCount = count;
  return true;
}

bool ReadPrintedPyDepthsBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "DEPTHS OF PRINTED P-Y CURVES";
  ProblemState& p = run.problem;
  for (int i = 1; i <= kMaxPyOutputDepths; ++i) p.pyOutputDepths(i) = PyOutputDepth{};
  p.pyOutputDepthCount = 0;
  if (p.pyOutputSwitch == 0) return true;
  run.messages.Put("Reading p-y output depths and optional y-values data");
  int count = 0;
  if (!ReadValueLine(run, in, kBlock, {&count})) return false;
  if (!CheckCount(run, in, kBlock, "printed p-y depths", count, kMaxPyOutputDepths)) {
    return false;
  }
  for (int i = 1; i <= count; ++i) {
    int number = 0;
    if (!ReadValueLine(run, in, kBlock, {&number, &p.pyOutputDepths(i).depth})) return false;
  }
  // Ascending by exchange of whole records, then one record for depths that coincide.
  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (p.pyOutputDepths(j).depth < p.pyOutputDepths(i).depth) {
        std::swap(p.pyOutputDepths(i), p.pyOutputDepths(j));
      }
    }
  }
  int kept = count > 0 ? 1 : 0;
  for (int i = 2; i <= count; ++i) {
    if (std::fabs(p.pyOutputDepths(i).depth - p.pyOutputDepths(kept).depth) <=
        kSameDepthTolerance) {
      continue;
    }
    p.pyOutputDepths(++kept) = p.pyOutputDepths(i);
  }
  for (int i = kept + 1; i <= count; ++i) p.pyOutputDepths(i) = PyOutputDepth{};
  p.pyOutputDepthCount = kept;
  return true;
}

bool ReadFoundationStiffnessBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "FOUNDATION STIFFNESS";
  KMatrixControl& k = run.problem.kMatrix;
  if (!ReadValueLine(run, in, kBlock, {&k.kMatrixMethod}) ||
      !ReadValueLine(run, in, kBlock, {&k.kMatrixPointCount})) {
    return false;
  }
  if (!CheckSpecialPointCount(run, in, kBlock, "Problem:  The number of point for K matrix  = ",
                              "stiffness-matrix points", k.kMatrixPointCount)) {
    return false;
  }
  if (!ReadValueLine(run, in, kBlock, {&k.kMatrixDistribution})) return false;
  if (k.kMatrixMethod == 2) {
    if (!ReadValueLine(run, in, kBlock, {&k.kMatrixMaxDisplacement}) ||
        !ReadValueLine(run, in, kBlock, {&k.kMatrixMaxRotation})) {
      return false;
    }
  }
  return true;
}

bool ReadPushoverBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "PILE PUSHOVER ANALYSIS DATA";
  if (!run.problem.options.ComputePushover) return true;
  PushoverControl& c = run.problem.pushover;
  if (!ReadValueLine(run, in, kBlock, {&c.pushoverHeadFixity}) ||
      !ReadValueLine(run, in, kBlock, {&c.pushoverOption}) ||
      !ReadValueLine(run, in, kBlock, {&c.pushoverPointCount})) {
    return false;
  }
  if (!CheckSpecialPointCount(run, in, kBlock, "Problem:  The number of pushover steps = ",
                              "pushover steps", c.pushoverPointCount)) {
    return false;
  }
  if (c.pushoverOption == 0 || c.pushoverOption == 1) {
    if (!ReadValueLine(run, in, kBlock, {&c.pushoverMaxDeflection}) ||
        !ReadValueLine(run, in, kBlock, {&c.pushoverMinDeflection})) {
      return false;
    }
  } else if (c.pushoverOption == 2) {
    for (int i = 1; i <= c.pushoverPointCount; ++i) {
      if (!ReadValueLine(run, in, kBlock, {&c.pushoverDeflections(i)})) return false;
    }
  }
  return ReadValueLine(run, in, kBlock, {&c.pushoverAxialThrust});
}

bool ReadBucklingBlock(RunContext& run, InputCursor& in) {
  constexpr std::string_view kBlock = "PILE BUCKLING ANALYSIS DATA";
  if (!run.problem.options.ComputePileBuckling) return true;
  BucklingControl& c = run.problem.buckling;
  if (!ReadValueLine(run, in, kBlock, {&c.bucklingHeadFixity}) ||
      !ReadValueLine(run, in, kBlock, {&c.bucklingPointCount})) {
    return false;
  }
  if (!CheckSpecialPointCount(run, in, kBlock, "Problem:  The number of pile buckling steps = ",
                              "pile buckling steps", c.bucklingPointCount)) {
    return false;
  }
  return ReadValueLine(run, in, kBlock, {&c.bucklingShear}) &&
         ReadValueLine(run, in, kBlock, {&c.bucklingMoment}) &&
         ReadValueLine(run, in, kBlock, {&c.bucklingSlope}) &&
         ReadValueLine(run, in, kBlock, {&c.bucklingRotationalStiffness}) &&
         ReadValueLine(run, in, kBlock, {&c.bucklingMaxCompression});
}

}  // namespace quorv

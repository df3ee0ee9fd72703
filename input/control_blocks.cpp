// The analysis-control blocks: tip shear curve, ground slope and pile batter, p-y modifier
// table, depths of printed p-y curves, and the controls of the stiffness-matrix, pushover and
// buckling analyses.
#include <cmath>
#include <string>
#include <utility>

#include "base/constants.h"
#include "input/input.h"

namespace quorv {
namespace {

// Two printed depths closer than this are one depth.
constexpr double kSameDepthTolerance = 1.0e-6;

// The special analyses hold at most 101 points; beyond that their own line precedes the error.
bool CheckSpecialPointCount(InputReading& r, std::string_view blockName, TableCapacityForm form,
                            std::string_view what, int count) {
  // The capacity form passed in is used only when the count exceeds kMaxSpecialPoints; otherwise
  // the plain form is used.
  return CheckCount(r, blockName, what, count, kMaxSpecialPoints, 0,
                    count > kMaxSpecialPoints ? form : kCapacityPlain);
}

}  // namespace

bool ReadTipShearBlock(InputReading& r) {
  constexpr std::string_view kBlock = "TIP SHEAR";
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kBlock, {&count})) return false;
  // The count is reset before any point is read. A count below 1 reads no point lines and leaves
  // the table empty.
  p.tipShearPointCount = 0;
  if (count < 1) return true;
  if (!CheckCount(r, kBlock, "tip shear points", count, kMaxTipShearPoints)) return false;
  r.diag.Report(Progress(kStepReadingTipShear));
  for (int i = 1; i <= count; ++i) {
    int number = 0;
    // Points are written straight into the table, but the count is set only after every line has
    // been read, so a failing line leaves a count of 0.
    TipShearPoint& point = p.tipShearPoints(i);
    // The leading point number is read and not kept.
    if (!ReadValueLine(r, kBlock, {&number, &point.y, &point.shear})) return false;
  }
  p.tipShearPointCount = count;
  return true;
}

bool ReadBatterAndSlopeBlock(InputReading& r) {
  constexpr std::string_view kBlock = "PILE BATTER AND SLOPE";
  r.diag.Report(Progress(kStepReadingBatterAndSlope));
  ProblemState& p = r.problem;
  double slopeDegrees = 0.0;
  double batterDegrees = 0.0;
  if (!ReadValueLine(r, kBlock, {&slopeDegrees}) || !ReadValueLine(r, kBlock, {&batterDegrees})) {
    return false;
  }
  // The angles are input in degrees and stored in kDegree units, together with their difference.
  p.groundSlopeAngle = slopeDegrees * kDegree;
  p.pileBatterAngle = batterDegrees * kDegree;
  p.slopeMinusBatter = p.groundSlopeAngle - p.pileBatterAngle;
  return true;
}

bool ReadGroupEffectBlock(InputReading& r) {
  constexpr std::string_view kBlock = "GROUP EFFECT FACTORS";
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kBlock, {&count})) return false;
  p.pyModifierCount = 0;
  // The count line is always read, but the table lines follow only when p-y modifiers are on.
  if (!p.options.UsePYModifiers) return true;  // the table lines are not written
  if (!CheckCount(r, kBlock, "p-y modifier points", count, kMaxPyModifierPoints)) {
    return false;
  }
  r.diag.Report(Progress(kStepReadingPyModifiers));
  for (int i = 1; i <= count; ++i) {
    int number = 0;
    PyModifierPoint& point = p.pyModifiers(i);
    if (!ReadValueLine(r, kBlock,
                       {&number, &point.depth, &point.pMultiplier, &point.yMultiplier})) {
      return false;
    }
  }
  p.pyModifierCount = count;
  return true;
}

bool ReadPrintedPyDepthsBlock(InputReading& r) {
  constexpr std::string_view kBlock = "DEPTHS OF PRINTED P-Y CURVES";
  ProblemState& p = r.problem;
  // Every slot is cleared first, so any slot beyond the count holds the default record.
  for (int i = 1; i <= kMaxPyOutputDepths; ++i) p.pyOutputDepths(i) = PyOutputDepth{};
  p.pyOutputDepthCount = 0;
  // With the switch at 0, not even the count line is read.
  if (p.pyOutputSwitch == 0) return true;
  r.diag.Report(Progress(kStepReadingPrintedPyDepths));
  int count = 0;
  if (!ReadValueLine(r, kBlock, {&count})) return false;
  if (!CheckCount(r, kBlock, "printed p-y depths", count, kMaxPyOutputDepths)) {
    return false;
  }
  for (int i = 1; i <= count; ++i) {
    int number = 0;
    if (!ReadValueLine(r, kBlock, {&number, &p.pyOutputDepths(i).depth})) return false;
  }
  // Ascending by exchange of whole records, then one record for depths that coincide.
  for (int i = 1; i < count; ++i) {
    // Each pass moves the smallest remaining depth into slot i, swapping whole records.
    for (int j = i + 1; j <= count; ++j) {
      if (p.pyOutputDepths(j).depth < p.pyOutputDepths(i).depth) {
        std::swap(p.pyOutputDepths(i), p.pyOutputDepths(j));
      }
    }
  }
  // Each depth is compared with the last kept depth, not with its neighbour. Sorted depths 5, 5, 8
  // keep 5 and 8, giving kept = 2.
  int kept = count > 0 ? 1 : 0;
  for (int i = 2; i <= count; ++i) {
    if (std::fabs(p.pyOutputDepths(i).depth - p.pyOutputDepths(kept).depth) <=
        kSameDepthTolerance) {
      continue;
    }
    p.pyOutputDepths(++kept) = p.pyOutputDepths(i);
  }
  // The slots freed by the merging go back to the default record.
  for (int i = kept + 1; i <= count; ++i) p.pyOutputDepths(i) = PyOutputDepth{};
  p.pyOutputDepthCount = kept;
  return true;
}

bool ReadFoundationStiffnessBlock(InputReading& r) {
  constexpr std::string_view kBlock = "FOUNDATION STIFFNESS";
  KMatrixControl& k = r.problem.kMatrix;
  // The method and the point count are read from two separate lines, and the count is checked
  // before the distribution line.
  if (!ReadValueLine(r, kBlock, {&k.kMatrixMethod}) ||
      !ReadValueLine(r, kBlock, {&k.kMatrixPointCount})) {
    return false;
  }
  if (!CheckSpecialPointCount(r, kBlock, kCapacityKMatrixPoints, "stiffness-matrix points",
                              k.kMatrixPointCount)) {
    return false;
  }
  if (!ReadValueLine(r, kBlock, {&k.kMatrixDistribution})) return false;
  // Only method 2 has the lines for the maximum displacement and rotation.
  if (k.kMatrixMethod == 2) {
    if (!ReadValueLine(r, kBlock, {&k.kMatrixMaxDisplacement}) ||
        !ReadValueLine(r, kBlock, {&k.kMatrixMaxRotation})) {
      return false;
    }
  }
  return true;
}

bool ReadPushoverBlock(InputReading& r) {
  constexpr std::string_view kBlock = "PILE PUSHOVER ANALYSIS DATA";
  // With pushover off, the block reads no lines at all.
  if (!r.problem.options.ComputePushover) return true;
  PushoverControl& c = r.problem.pushover;
  if (!ReadValueLine(r, kBlock, {&c.pushoverHeadFixity}) ||
      !ReadValueLine(r, kBlock, {&c.pushoverOption}) ||
      !ReadValueLine(r, kBlock, {&c.pushoverPointCount})) {
    return false;
  }
  if (!CheckSpecialPointCount(r, kBlock, kCapacityPushoverSteps, "pushover steps",
                              c.pushoverPointCount)) {
    return false;
  }
  // Options 0 and 1 read a maximum and a minimum deflection, and option 2 reads one deflection per
  // step. Any other option reads neither, and the axial thrust line is read in every case.
  if (c.pushoverOption == 0 || c.pushoverOption == 1) {
    if (!ReadValueLine(r, kBlock, {&c.pushoverMaxDeflection}) ||
        !ReadValueLine(r, kBlock, {&c.pushoverMinDeflection})) {
      return false;
    }
  } else if (c.pushoverOption == 2) {
    for (int i = 1; i <= c.pushoverPointCount; ++i) {
      if (!ReadValueLine(r, kBlock, {&c.pushoverDeflections(i)})) return false;
    }
  }
  return ReadValueLine(r, kBlock, {&c.pushoverAxialThrust});
}

bool ReadBucklingBlock(InputReading& r) {
  constexpr std::string_view kBlock = "PILE BUCKLING ANALYSIS DATA";
  // With buckling off, the block reads no lines at all.
  if (!r.problem.options.ComputePileBuckling) return true;
  BucklingControl& c = r.problem.buckling;
  if (!ReadValueLine(r, kBlock, {&c.bucklingHeadFixity}) ||
      !ReadValueLine(r, kBlock, {&c.bucklingPointCount})) {
    return false;
  }
  if (!CheckSpecialPointCount(r, kBlock, kCapacityBucklingSteps, "pile buckling steps",
                              c.bucklingPointCount)) {
    return false;
  }
  // The five control lines are read in this order, and && stops at the first line that fails.
  return ReadValueLine(r, kBlock, {&c.bucklingShear}) &&
         ReadValueLine(r, kBlock, {&c.bucklingMoment}) &&
         ReadValueLine(r, kBlock, {&c.bucklingSlope}) &&
         ReadValueLine(r, kBlock, {&c.bucklingRotationalStiffness}) &&
         ReadValueLine(r, kBlock, {&c.bucklingMaxCompression});
}

}  // namespace quorv

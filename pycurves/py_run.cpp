// The p-y framework as steps of the run.
#include "pycurves/py_run.h"

#include "report/report.h"

namespace quorv {
namespace {

// Index 1 of the input pair becomes the layer's top value and index 2 its bottom value.
LayerValues Pair(const TopBottom& values) { return {values(1), values(2)}; }

}  // namespace

// Fills layers 1 to layerCount of the profile from the problem, turning each top/bottom pair into
// LayerValues, and copies the run-wide options. The caller passes incrementLength; it is not read
// from the problem.
void BuildSoilProfile(const RunContext& run, double incrementLength, SoilProfile* profile) {
  const ProblemState& p = run.problem;
  const ProgramOptions& o = p.options;
  profile->units = static_cast<UnitSystem>(o.IUNITS);
  profile->layerCount = p.layerCount;
  for (int k = 1; k <= p.layerCount; ++k) {
    const SoilLayer& in = p.soilLayers(k);
    SoilLayerData& out = profile->layers(k);
    out.soilType = in.soilType;
    out.layerTop = in.layerTop;
    out.layerBottom = in.layerBottom;
    out.unitWeight = Pair(in.unitWeight);
    out.cohesion = Pair(in.cohesion);
    out.epsilon50 = Pair(in.epsilon50);
    out.jFactor = Pair(in.jFactor);
    out.subgradeK = {in.subgradeKTop, in.subgradeKBottom};
    out.frictionAngle = Pair(in.frictionAngle);
    out.sptBlowCount = Pair(in.sptBlowCount);
    out.residualStrength = Pair(in.residualStrength);
    out.rqd = Pair(in.rqd);
    out.kRm = Pair(in.kRm);
    // The piedmont test type and the rock type index are integer pairs in the input and are stored
    // as reals, the form LayerValues holds.
    out.piedmontTest = {static_cast<double>(in.piedmontTest(1)),
                        static_cast<double>(in.piedmontTest(2))};
    out.coneTipResistance = Pair(in.coneTipResistance);
    out.dilatometerModulus = Pair(in.dilatometerModulus);
    out.pressuremeterModulus = Pair(in.pressuremeterModulus);
    out.elasticSubgrade = Pair(in.elasticSubgrade);
    out.rockStrength = Pair(in.rockStrength);
    out.rockTypeIndex = {static_cast<double>(in.rockTypeIndex(1)),
                         static_cast<double>(in.rockTypeIndex(2))};
    out.poissonRatio = Pair(in.poissonRatio);
    out.rockMassQuality = Pair(in.rockMassQuality);
    out.intactRockModulus = Pair(in.intactRockModulus);
    out.rockMassModulus = Pair(in.rockMassModulus);
    out.userPyCurveTop = in.userPyCurve(1);
    out.userPyCurveBottom = in.userPyCurve(2);
  }
  profile->groundSurfaceDepth = p.groundSurfaceDepth;
  profile->pileLength = p.pileLength;
  profile->incrementLength = incrementLength;
  profile->groundSlopeAngle = p.groundSlopeAngle;
  profile->pileBatterAngle = p.pileBatterAngle;
  profile->cyclicLoading = o.CyclicLoading;
  profile->numberOfCycles = o.NumberOfCycles;
  profile->usePyModifiers = o.UsePYModifiers;
  // When p-y modifiers are off, the count is zero, so the loop below copies no rows.
  profile->pyModifierCount = o.UsePYModifiers ? p.pyModifierCount : 0;
  for (int k = 1; k <= profile->pyModifierCount; ++k) {
    const PyModifierPoint& m = p.pyModifiers(k);
    profile->pyModifiers(k) = {m.depth, m.pMultiplier, m.yMultiplier};
  }
}

// Copies the diameter points as matching depth and width entries, indices 1 to pointCount, in
// input order.
void BuildPileWidthProfile(const ProblemState& problem, PileWidthProfile* widths) {
  widths->pointCount = problem.pileDiameterPointCount;
  for (int k = 1; k <= widths->pointCount; ++k) {
    widths->depth(k) = problem.pileDiameterPoints(k).depth;
    widths->width(k) = problem.pileDiameterPoints(k).width;
  }
}

// TODO(pycurves): the report of the layering correction and the printed curves.
bool RunLayeringCorrection(RunContext& run) {
  // Reads run.py.profile and run.py.widths, so both must be built first. The whole result,
  // including its own runErrorCode, is stored, but the return value depends only on run.failed().
  run.py.layering = ComputeLayeringCorrection(run.py.profile, run.py.widths);
  return !run.failed();
}

bool PrintPyCurvesAtDepths(RunContext& run) {
  // Writes one plot line: a count field of "    0", then the label placed by T(105).
  run.plot.Put(Line().A("    0").T(105).A("Line 6 : number of output p-y curves"));
  return !run.failed();
}

}  // namespace quorv

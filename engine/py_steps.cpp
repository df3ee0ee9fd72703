// The p-y framework as steps of the run: the soil profile from the data model, the layering
// correction, the printed curves, and the errors and warnings of every pass recorded.
#include "engine/py_steps.h"

#include "engine/messages.h"
#include "report/py_report.h"

namespace quorv {
namespace {

// Bundles the run's output channels, the unit labels set from the input's unit option, and the
// unit system stored in the soil profile. The report writers get one object instead of three
// arguments.
PyReportView ReportView(RunContext& run) {
  return {run.outputs(), run.units, run.py.profile.units};
}
// Adds two things to the report view: the soil profile and the number of pile increments. Error
// and warning texts can then quote layer values and node counts.
PyMessageView MessageView(RunContext& run) {
  return {ReportView(run), run.py.profile, run.problem.options.NumberPileIncrements};
}

}  // namespace

// Only the first kindCount slots of the tally are read. Each slot pairs a warning kind with how
// often it occurred.
void RecordPyWarnings(RunContext& run, const PyWarningTally& warnings) {
  for (int i = 0; i < warnings.kindCount; ++i) {
    const int kind = warnings.kinds[static_cast<std::size_t>(i)];
    const int count = warnings.counts[static_cast<std::size_t>(i)];
    // Records a kind once per occurrence. A count of 3 gives three records; a count of 0 or less
    // gives none.
    for (int c = 1; c <= count; ++c) {
      // Warnings are recorded under the negated kind, matching the negative warning codes of a
      // run's result.
      RecordWarning(run, -kind);
      // The Reese sand criterion also tells the runtime message file at every such node.
      if (kind == kWarnSandFriction) WriteSandFrictionWarning(run.messages);
    }
  }
}

// Does nothing when the pass ended without error (code 0 or below). Otherwise the error's block is
// written before the error is recorded, so the block is already in the files when the run status
// changes.
void ReportPyPassError(RunContext& run, const PyPassResult& pass) {
  const int code = pass.runErrorCode;
  if (code <= 0) return;
  WritePyPassError(MessageView(run), pass);
  // Interface-class errors become runtime errors. The runtime error number is the code minus 200,
  // the same 200 + n scheme as the run's result codes.
  if (code == kErrInterfaceClasses) {
    RecordRuntimeError(run, code - 200);
    return;
  }
  if (code == kErrInternal) {
    RecordError(run, "RUN00999", kInternalErrorCode);
    return;
  }
  // A code with no message text, or one whose text has no code name, cannot go through
  // RecordError. Its block is kept and the status code is set directly.
  const PyMessageText* m = FindPyMessage(code);
  if (m == nullptr || m->codeName.empty()) {
    // The default-eps50 failures of the soft clays stop the run without a message.
    KeepErrorBlock(run, code);
    run.status.runErrorCode = code;
  } else {
    RecordError(run, m->codeName, code);
  }
}

// Warnings are recorded even when the pass failed, so they sit in the status ahead of the error.
// Returns true only when the pass had no error code.
bool ReportPyPass(RunContext& run, const PyPassResult& pass) {
  RecordPyWarnings(run, pass.warnings);
  if (pass.runErrorCode <= 0) return true;
  ReportPyPassError(run, pass);
  return false;
}

namespace {

// TopBottom is indexed from 1: index 1 is the layer top, index 2 the bottom.
LayerValues Pair(const TopBottom& values) { return {values(1), values(2)}; }

}  // namespace

// Copies each 1-based layer of the problem into the profile, field by field. Most values become
// top/bottom pairs. Only the first layerCount entries are written.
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
    // Both piedmontTest entries are converted to double one at a time to fill the same pair form
    // the other properties use.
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
  // With modifiers switched off, the count is set to 0, so the loop below copies none.
  profile->pyModifierCount = o.UsePYModifiers ? p.pyModifierCount : 0;
  for (int k = 1; k <= profile->pyModifierCount; ++k) {
    const PyModifierPoint& m = p.pyModifiers(k);
    profile->pyModifiers(k) = {m.depth, m.pMultiplier, m.yMultiplier};
  }
}

// Copies the depth and width of each diameter point, 1-based, in input order.
void BuildPileWidthProfile(const ProblemState& problem, PileWidthProfile* widths) {
  widths->pointCount = problem.pileDiameterPointCount;
  for (int k = 1; k <= widths->pointCount; ++k) {
    widths->depth(k) = problem.pileDiameterPoints(k).depth;
    widths->width(k) = problem.pileDiameterPoints(k).width;
  }
}

// Needs run.py.profile and run.py.widths to be built first. The correction's own error is turned
// into a pass result at the Properties stage, so it is reported the same way as a curve pass's
// error.
bool RunLayeringCorrection(RunContext& run) {
  WriteLayeringCorrectionStart(run.messages);
  run.py.layering = ComputeLayeringCorrection(run.py.profile, run.py.widths);
  const LayeringResult& result = run.py.layering;
  if (result.negativeStep) WriteLayeringNegativeStep(run.messages);
  if (result.runErrorCode) {
    PyPassResult pass;
    pass.runErrorCode = result.runErrorCode;
    pass.errorStage = PyErrorStage::Properties;
    pass.errorLayer = result.errorLayer;
    pass.errorDepth = result.errorDepth;
    // Finds the strength interface at the failing depth, so the error block can show the profile
    // there.
    pass.errorInterface = DiagnoseStrengthInterface(run.py.profile, result.errorDepth, false);
    ReportPyPassError(run, pass);
    return false;
  }
  WriteLayeringCorrectionTable(run.report, run.py.profile, run.py.layering.correction);
  // Also returns false when an error was recorded while the table was written.
  return !run.failed();
}

namespace {

// Stops the printed curves at depth i with the error the p-y framework found there.
void ReportPrintedDepthError(RunContext& run, int code, PyErrorStage stage,
                             const PyNodePlace& place, const PyInputs* in,
                             const PyCurve* curve = nullptr) {
  // StopPassAt fills the pass result with the code, the stage and the node's place. The shared
  // report path then writes and records the error.
  PyPassResult pass;
  StopPassAt(&pass, code, stage, run.py.profile, place, in, false, curve);
  ReportPyPassError(run, pass);
}

// Keeps a printed curve (none: a depth without one) in the order of its plot lines.
void KeepPrintedCurve(RunContext& run, int number, double depth, int soilType = 0,
                      const PrintedPyCurve* points = nullptr) {
  // A depth without a curve keeps soil type 0 and an empty point list. It still takes its slot in
  // the result list.
  PrintedPyCurveRecord record;
  record.curveNumber = number;
  record.depth = depth;
  record.soilType = soilType;
  if (points != nullptr) record.points = *points;
  run.analysisResults.printedCurves.push_back(record);
}

}  // namespace

bool PrintPyCurvesAtDepths(RunContext& run, int depthCount, const PyNodeArrays& pile,
                           const Table1<bool, kMaxLayers>& belowRock) {
  const ProblemState& p = run.problem;
  const SoilProfile& s = run.py.profile;
  const int M = depthCount;
  WritePlotLine6(run.plot, M > 0 ? M : 0);
  if (M <= 0) return true;
  WritePyCurvesSectionStart(ReportView(run));

  // Every printed depth has its Line 7, so that the plot file holds as many curves as Line 6
  // announces: a depth above the ground surface, or in a layer without a curve, has no points.
  Table1<bool, kMaxPyOutputDepths> written;
  written.Fill(false);
  for (int k = 1; k <= M; ++k) {
    const double depth = p.pyOutputDepths(k).depth;
    if (s.groundSurfaceDepth > depth) {
      // Non-fatal: the curves at the other depths are still printed and the run goes on.
      WritePrintedDepthAboveGround(MessageView(run), k, depth);
      WritePlotLine7WithoutCurve(run.plot, depth);
      KeepPrintedCurve(run, k, depth);
      written(k) = true;
    }
  }

  PrintedDepthRanges ranges;
  // Gives each layer a range of printed depths, first to last. A layer with first below 1 or last
  // before first has no depth and is skipped.
  AssignPrintedDepthsToLayers(s, p, M, &ranges);
  for (int n = 1; n <= s.layerCount; ++n) {
    const int first = ranges.first(n);
    const int last = ranges.last(n);
    if (first < 1 || last < first) continue;
    const int rockCount = belowRock(n) ? 1 : 0;
    // The call state is shared by every depth of one layer through place.call. It starts fresh in
    // each layer.
    PyCallState call;
    PyCurve lastCurve;  // the last curve printed in the layer: its notes end the layer
    for (int i = first; i <= last; ++i) {
      // Depths above the ground were already written by the first loop.
      if (written(i)) continue;
      written(i) = true;
      PyNodePlace place;
      place.layer = n;
      place.node = i;
      place.firstNodeOfLayer = i == first;
      place.x = p.pyOutputDepths(i).depth;
      // The first depth of a layer uses its own depth as the previous one. For depths 2 and 4 in
      // one layer, depth 4 gets xPrevious = 2.
      place.xPrevious = i > first ? p.pyOutputDepths(i - 1).depth : place.x;
      place.b = PileWidthAt(run.py.widths, place.x);
      place.deflection = DeflectionAtDepth(pile, place.x);
      place.ei = BendingStiffnessAtDepth(pile, place.x);
      place.rockCount = rockCount;
      place.call = &call;
      const SoilTypeRow* row = FindSoilType(s.layers(n).soilType);
      if (row == nullptr || row->build == nullptr || !HasPrintedPyCurveWriter(row->code)) {
        WritePlotLine7WithoutCurve(run.plot, place.x);
        KeepPrintedCurve(run, i, place.x);
        continue;
      }
      PyInputs in;
      const int gatherError = GatherPyInputs(s, run.py.layering.correction, place, &in);
      // An error at any depth ends the whole printing. Lines written for earlier depths stay.
      if (gatherError) {
        ReportPrintedDepthError(run, gatherError, PyErrorStage::Properties, place, nullptr);
        return false;
      }
      const PyCurve curve = BuildPyCurve(in);
      PyWarningTally warnings;
      warnings.Add(curve.warnings);
      RecordPyWarnings(run, warnings);
      if (curve.runErrorCode) {
        ReportPrintedDepthError(run, curve.runErrorCode, PyErrorStage::Curve, place, &in, &curve);
        return false;
      }
      // The curve is tabulated at the number of points the user gave for this depth.
      const PrintedPyCurve points = PyPrintedCurve(curve, p.pyOutputDepths(i).tabulationCount);
      PyCurveReport report;
      report.curveNumber = i;
      report.depth = place.x;
      report.inputs = &in;
      report.curve = &curve;
      report.points = &points;
      WritePrintedPyCurve(ReportView(run), report);
      KeepPrintedCurve(run, i, place.x, s.layers(n).soilType, &points);
      lastCurve = curve;
    }
    // Runs once for every layer with a non-empty range. lastCurve holds the last curve built in
    // it.
    WriteEndOfLayerNotes(ReportView(run), lastCurve);
    WriteEndOfLayerCurves(run.report);
  }
  // Depths that fell in no layer.
  for (int k = 1; k <= M; ++k) {
    if (written(k)) continue;
    WritePlotLine7WithoutCurve(run.plot, p.pyOutputDepths(k).depth);
    KeepPrintedCurve(run, k, p.pyOutputDepths(k).depth);
  }
  // Also returns false when a write or record during printing marked the run failed.
  return !run.failed();
}

}  // namespace quorv

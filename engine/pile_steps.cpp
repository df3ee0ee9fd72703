// The pile solution as steps of the run: the node grid and section-property profile from the
// problem data, the p-y profile and its layering correction, and the load-case loop: set-up of
// the nodes, iteration with the p-y criteria, the errors of a case that fails, and the record of
// every converged case that the case report and the summary tables print. The computation is
// the solver's and the sections', every line the report's; here they are put in sequence.
#include "engine/pile_steps.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <utility>

#include "analyses/lrfd_evaluation.h"
#include "engine/length_study_steps.h"
#include "engine/messages.h"
#include "engine/py_steps.h"
#include "engine/section_steps.h"
#include "input/input.h"
#include "report/case_report.h"
#include "report/lrfd_echo.h"
#include "report/lrfd_report.h"
#include "report/pile_messages.h"
#include "report/py_report.h"
#include "report/report.h"
#include "report/solver_messages.h"
#include "section/section.h"
#include "section/section_kinds.h"
#include "solver/case_values.h"

namespace quorv {
namespace {

int CaseCountOf(const ProblemState& p) {
  return p.options.UseLRFD ? p.lrfdCombinationCount : p.loadCaseCount;
}

// ---- Section-property profile ------------------------------------------------------------------

void BuildSectionProfile(const ProblemState& p, SectionProfile* profile) {
  profile->sectionCount = p.sectionCount;
  profile->pointCount = std::min(p.pileDiameterPointCount, kMaxSectionPropertyPoints);
  for (int k = 1; k <= profile->pointCount; ++k) {
    profile->points(k) = p.pileDiameterPoints(k);
  }
  for (int k = 1; k <= p.sectionCount; ++k) {
    const PileSection& s = p.sections(k);
    PileSectionGeometry& g = profile->sections(k);
    g = PileSectionGeometry{};
    g.sectionKind = s.sectionKind;
    g.elasticShape = s.elasticShape;
    g.sectionTop = s.sectionTop;
    g.sectionBottom = s.sectionBottom;
    g.elasticModulus = s.elasticModulus;
    g.widthTop = s.widthTop;
    g.widthBottom = s.widthBottom;
    g.depthTop = s.depthTop;
    g.depthBottom = s.depthBottom;
    g.plasticMomentTop = s.plasticMomentTop;
    g.inertiaTop = s.inertiaTop;
    g.inertiaBottom = s.inertiaBottom;
    if (p.options.i_Analysis_Type == kAnalysisPile) continue;  // the tables give EI
    // Points without stiffness: the gross section.
    for (int side = 0; side <= 1; ++side) {
      const int point = 2 * k - 1 + side;
      if (point > profile->pointCount) continue;
      SectionPropertyPoint& pt = profile->points(point);
      if (pt.modulus * pt.inertia > 0.0) continue;
      const GrossStiffness gross = GrossSectionStiffness(s, p.options.IUNITS);
      pt.modulus = gross.modulus;
      pt.inertia = gross.inertia;
      if (pt.area <= 0.0) pt.area = gross.area;
    }
  }
}

// Node set-up of load case c: grid, distributed loads, section properties, sections and layers,
// soil movements.
void SetUpCaseNodes(RunContext& run, int c) {
  const ProblemState& p = run.problem;
  PileRunState& s = *run.pile;
  BuildNodeGrid(p.pileLength, p.options.NumberPileIncrements, p.pileBatterAngle, &s.nodes);
  SnapNodesToLayerBoundaries(s.layers, p.pileBatterAngle, &s.nodes);
  SetDistributedLoads(p, c, &s.nodes);
  SetNodeSectionProperties(s.sectionProfile, &s.nodes);
  AssignNodesToLayers(s.layers, s.nodes, &s.layerRanges, &s.nodeLayer);
  WriteLayerAssignmentFaults(run.report, s.layerRanges, s.nodes.nodeCount, s.layers.layerCount);
  s.soilMovementInUse = SetSoilMovements(p, c, &s.nodes);
}

void SetCaseConditions(const ProblemState& p, int c, CaseConditions* conditions) {
  const LoadCase& lc = p.options.UseLRFD ? p.lrfdFactored.cases(c) : p.loadCases(c);
  conditions->axialThrust = lc.axialThrust;
  conditions->head = {lc.loadType, lc.condition1, lc.condition2};
  conditions->useTipShear = p.options.UseTipShear;
  TipShearCurve& curve = conditions->tipShearCurve;
  curve.pointCount = std::min(p.tipShearPointCount, kMaxTipShearPoints);
  for (int k = 1; k <= curve.pointCount; ++k) {
    curve.y(k) = p.tipShearPoints(k).y;
    curve.shear(k) = p.tipShearPoints(k).shear;
  }
}

// The nodes as the p-y framework reads them, with the deflections `y` (1 .. N).
PyNodeArrays PyNodeArraysOf(const PileRunState& s, const Table1<double, kMaxNodes>& y) {
  PyNodeArrays arrays;
  arrays.nodeCount = s.nodes.nodeCount;
  arrays.depth = &s.nodes.z;
  arrays.width = &s.nodes.b;
  arrays.deflection = &y;
  arrays.ei = &s.nodes.EI;
  arrays.soilMovement = s.soilMovementInUse ? &s.nodes.ys : nullptr;
  arrays.distributedLoad = &s.nodes.w;
  arrays.layerFirstNode = &s.layerRanges.firstNode;
  arrays.layerLastNode = &s.layerRanges.lastNode;
  return arrays;
}

// ---- The iteration's calls into the soil --------------------------------------------------------

// The p-y pass of every iteration. Warnings are tallied at once (no output); an error is kept
// and written after the loop, so that the iteration lines come first and the loop does no I/O.
class RunIterationHooks : public IterationHooks {
 public:
  explicit RunIterationHooks(RunContext& run) : run_(run) {
    run_.pile->reeseSandWarningsByPass.Fill(0);
    // The nodes of the case are new: their curves are built at the case's first pass.
    if (run_.py.nodeCurves) run_.py.nodeCurves->Clear();
  }

  bool UpdateSoilModuli(int iteration, const PileSolution& solution, PileNodes& nodes) override {
    PileRunState& s = *run_.pile;
    const int N = nodes.nodeCount;
    for (int i = 1; i <= N; ++i) deflection_(i) = solution.y(i);
    const PyNodeArrays arrays = PyNodeArraysOf(s, deflection_);
    const PyPassResult r = Compute_py_Curves_For_Layers(
        run_.py.profile, run_.py.layering.correction, arrays, iteration, &s.belowRock, &nodes.Es,
        &nodes.W, run_.py.nodeCurves.get());
    // The pass of the case preparation comes before the first iteration line.
    const int pass = passCount_ == 0 ? 0 : iteration;
    ++passCount_;
    for (int k = 0; k < r.warnings.kindCount; ++k) {
      const int kind = r.warnings.kinds[static_cast<std::size_t>(k)];
      const int count = r.warnings.counts[static_cast<std::size_t>(k)];
      for (int n = 0; n < count; ++n) RecordWarning(run_, -kind);
      if (kind == kWarnSandFriction) s.reeseSandWarningsByPass(pass + 1) += count;
    }
    if (r.runErrorCode != 0) {
      error_ = r;
      return false;
    }
    return true;
  }

  // Secant bending stiffness of the nodes, only with nonlinear bending; a run without the
  // section analysis keeps the elastic stiffness of the profile.
  bool UpdateBendingStiffness(int iteration, const PileSolution& solution,
                              PileNodes& nodes) override {
    if (run_.problem.options.i_Analysis_Type != kAnalysisPile) return true;
    PileRunState& s = *run_.pile;
    if (UpdateSecantBendingStiffness(run_.problem, run_.sectionTables, run_.sectionResults,
                                     iteration, s.conditions.axialThrust, solution, nodes)) {
      s.ultimateReachedInRun = true;
    }
    return true;
  }

  const PyPassResult& error() const { return error_; }

 private:
  RunContext& run_;
  Table1<double, kMaxNodes> deflection_;
  PyPassResult error_;
  int passCount_ = 0;
};

// ---- The end of a case that failed -------------------------------------------------------------

std::string TrimmedLength(const RunContext& run) { return TrimRight(run.units.length); }

void ReportNoConvergence(RunContext& run, const IterationControls& controls) {
  const PileRunState& s = *run.pile;
  const NonConvergenceDiagnosis d =
      DiagnoseNonConvergence(controls, s.solution, s.record, run.problem.options.IUNITS);
  WriteNoConvergence(run.report, d, controls.iterationsLimit, run.problem.options.IUNITS,
                     TrimmedLength(run));
  RecordRuntimeError(run, kRuntimeErrorNoConvergence);
}

void ReportExcessDeflection(RunContext& run, const IterationControls& controls) {
  WriteExcessDeflection(run.outputs(), run.pile->solution.y(1), controls.maxDeflectionLimit,
                        TrimmedLength(run));
  RecordRuntimeError(run, kRuntimeErrorExcessDeflection);
}

void ReportNotANumber(RunContext& run) {
  const PileRunState& s = *run.pile;
  WriteNotANumber(run.outputs(), s.record, s.nodes, s.solution);
  // Error 28 records no code name: the run error code is set directly.
  KeepErrorBlock(run, 200 + kRuntimeErrorNotANumber);
  run.status.runErrorCode = 200 + kRuntimeErrorNotANumber;
}

void ReportSmallPivot(RunContext& run) {
  WriteSmallPivot(run.outputs(), run.pile->record, run.pile->solution.headSystem);
  RecordRuntimeError(run, kRuntimeErrorSmallPivot);
}

// ---- Recording a converged case -----------------------------------------------------------------

void RecordCaseResults(RunContext& run, int c, int iterations) {
  PileRunState& s = *run.pile;
  const PileResponse& r = s.response;
  CaseResults& out = s.cases(c);
  out.reported = true;
  out.iterations = iterations;
  out.topShear = r.V(1);
  out.topDeflection = s.solution.y(1);
  out.topRotation = r.headSlope;
  out.topMoment = r.M(1);
  out.maxMoment = r.caseMaxima.maxMoment;
  out.maxShear = r.caseMaxima.maxShear;
  out.depthOfMaxMoment = r.caseMaxima.depthOfMaxMoment;
  out.depthOfMaxShear = r.caseMaxima.depthOfMaxShear;
  out.zeroDeflectionPoints = ZeroDeflectionPoints(s.nodes, s.solution);
  out.sectionMaxima = r.sectionMaxima;
  out.equilibrium = r.equilibrium;
  out.equilibriumWithinLimit =
      EquilibriumWithinLimit(r.equilibrium, r.caseMaxima, run.problem.options.IUNITS);
  // A solution that does not balance its own forces is reported with a warning, so that the
  // run does not end as a clean success.
  if (!out.equilibriumWithinLimit) RecordWarning(run, -kWarnSolutionImbalance);
  assert(c >= 1 && c <= static_cast<int>(s.nodal.size()) && "case of the run");
  CaseNodalResults& nodal = s.nodal[static_cast<std::size_t>(c - 1)];
  nodal.nodeCount = s.nodes.nodeCount;
  for (int i = 1; i <= s.nodes.nodeCount; ++i) {
    nodal.x(i) = s.nodes.x(i);
    nodal.y(i) = s.solution.y(i);
    nodal.S(i) = r.S(i);
    nodal.M(i) = r.M(i);
    nodal.V(i) = r.V(i);
    nodal.p(i) = r.p(i);
    nodal.Es(i) = s.nodes.Es(i);
    nodal.EI(i) = s.nodes.EI(i);
  }
}

// Case 1 prints the p-y curves at the user's depths (or says there are none).
bool PrintPyCurvesOfCaseOne(RunContext& run) {
  PileRunState& s = *run.pile;
  for (int i = 1; i <= s.nodes.nodeCount; ++i) s.convergedDeflection(i) = s.solution.y(i);
  return PrintPyCurvesAtDepths(run, run.problem.pyOutputDepthCount,
                               PyNodeArraysOf(s, s.convergedDeflection), s.belowRock);
}

// The length study of a flagged case writes Line 11a or 11b; every other case Line 11 with no
// point. LRFD combinations have no study.
void WriteLengthStudyLine(RunContext& run, int c) {
  if (!run.problem.options.UseLRFD && run.problem.loadCases(c).computeTopYvsLength) {
    RunPileHeadDeflectionVsLength(run, c);
    return;
  }
  WriteNoLengthStudyPlotLine(run.plot, c, run.problem.options.UseLRFD);
}

// A converged case with nodes past the last point of their moment-curvature tables: the
// section there has developed the largest moment it can and turned into a hinge. The numbers
// past that point rest on a stiffness the section does not have, so the case is not reported
// as a clean result.
void ReportUltimateMoment(RunContext& run) {
  const UltimateReachedNodes reached = UltimateReachedNodesOf(run.pile->nodes);
  if (reached.count == 0) return;
  WriteUltimateMomentWarning(run.outputs(), reached.count, run.pile->nodes.x(reached.first),
                             run.problem.options.IUNITS);
  RecordWarning(run, -kWarnUltimateMomentReached);
}

enum class CaseEnd { Reported, Failed, FailedContinue };

IterationControls ControlsOf(const ProgramOptions& o) {
  return {o.IterationsLimit, o.ConvergenceTolerance, o.MaxDeflectionLimit};
}

CaseEnd SolveLoadCase(RunContext& run, int c) {
  PileRunState& s = *run.pile;
  run.status.currentLoadCase = c;
  SetUpLoadCase(run, c);
  WriteLoadCaseStart(run.messages, c);
  ClearWarningTallies(run);
  if (run.failed()) return CaseEnd::Failed;  // a case before this one failed and let it run on

  const IterationControls controls = ControlsOf(run.problem.options);
  PyPassResult pyError;
  const IterationOutcome outcome = IterateLoadCaseWithSoil(run, &pyError);
  WriteIterationLines(run.outputs(), s.record, s.reeseSandWarningsByPass, c,
                      controls.iterationsLimit);
  switch (outcome) {
    case IterationOutcome::Converged:
      break;
    case IterationOutcome::NotConverged:
      ReportNoConvergence(run, controls);
      return s.conditions.head.loadType == kLoadTypeDeflectionMoment ? CaseEnd::FailedContinue
                                                                     : CaseEnd::Failed;
    case IterationOutcome::ExcessDeflection:
      ReportExcessDeflection(run, controls);
      return CaseEnd::Failed;
    case IterationOutcome::NotANumber:
      ReportNotANumber(run);
      return CaseEnd::Failed;
    case IterationOutcome::SmallPivot:
      ReportSmallPivot(run);
      return CaseEnd::Failed;
    case IterationOutcome::StoppedByHook:
      ReportPyPassError(run, pyError);
      return CaseEnd::Failed;
  }
  WriteLoadCaseConverged(run.messages, c);
  if (c == 1 && !PrintPyCurvesOfCaseOne(run)) return CaseEnd::Failed;

  RecoverPileResponse(s.nodes, s.conditions, s.solution, &s.response);
  RecordCaseResults(run, c, s.record.iterations);
  ReportedCaseValues reported;
  ComputeReportedCaseValues(s.nodes, s.cases(c), run.problem.options.IUNITS, &reported);
  if (run.writeText) WriteLoadCaseResults(run.outputs(), run.problem, s, reported, c);
  if (run.failed()) return CaseEnd::Failed;
  ReportUltimateMoment(run);
  WriteLengthStudyLine(run, c);
  WriteLoadCaseCompleted(run.messages, c);
  return CaseEnd::Reported;
}

}  // namespace

void SetUpLoadCase(RunContext& run, int c) {
  SetUpCaseNodes(run, c);
  SetCaseConditions(run.problem, c, &run.pile->conditions);
}

IterationOutcome IterateLoadCaseWithSoil(RunContext& run, PyPassResult* pyError) {
  PileRunState& s = *run.pile;
  RunIterationHooks hooks(run);
  IterationOutcome outcome = IterationOutcome::StoppedByHook;
  s.record.lineCount = 0;
  if (PrepareLoadCase(run.problem.groundSurfaceDepth, s.nodes, s.solution, hooks)) {
    outcome = IterateLoadCase(ControlsOf(run.problem.options), s.conditions, s.nodes, s.solution,
                              hooks, &s.record);
  }
  *pyError = hooks.error();
  return outcome;
}

void ReportFailedIteration(RunContext& run, IterationOutcome outcome, const PyPassResult& pyError) {
  switch (outcome) {
    case IterationOutcome::Converged:
      break;
    case IterationOutcome::NotConverged:
      ReportNoConvergence(run, ControlsOf(run.problem.options));
      break;
    case IterationOutcome::ExcessDeflection:
      ReportExcessDeflection(run, ControlsOf(run.problem.options));
      break;
    case IterationOutcome::NotANumber:
      ReportNotANumber(run);
      break;
    case IterationOutcome::SmallPivot:
      ReportSmallPivot(run);
      break;
    case IterationOutcome::StoppedByHook:
      ReportPyPassError(run, pyError);
      break;
  }
}

bool StartLoadCases(RunContext& run) {
  if (run.failed() || !run.pile) return false;
  ProblemState& p = run.problem;
  PileRunState& s = *run.pile;
  // The section analysis may have filled the stiffness of the profile points since the grid
  // was first built.
  BuildSectionProfile(p, &s.sectionProfile);
  BuildSoilProfile(run, s.nodes.h, &run.py.profile);
  BuildPileWidthProfile(p, &run.py.widths);
  if (!run.py.nodeCurves) run.py.nodeCurves = std::make_unique<PyNodeCurves>();
  return RunLayeringCorrection(run);
}

bool PreparePileNodes(RunContext& run) {
  if (run.failed()) return false;
  const ProblemState& p = run.problem;
  if (!run.pile) run.pile = std::make_unique<PileRunState>();
  PileRunState& s = *run.pile;
  s.caseCount = std::min(CaseCountOf(p), kMaxLoadCases);
  if (s.caseCount < 1) return true;  // no load case: no pile to solve
  const int increments = p.options.NumberPileIncrements;
  if (p.sectionCount < 1 || increments < kMinPileIncrements || increments > kMaxPileIncrements) {
    // The input checks admit neither; a run that reaches here must not report a solution.
    WritePileNotSolvable(run.outputs());
    RecordError(run, RuntimeErrorCodeName(kInternalErrorCode), kInternalErrorCode);
    return false;
  }
  BuildSectionProfile(p, &s.sectionProfile);
  BuildNodeGrid(p.pileLength, p.options.NumberPileIncrements, p.pileBatterAngle, &s.nodes);
  AssignNodesToSections(s.sectionProfile, &s.nodes);
  s.layers.layerCount = p.layerCount;
  for (int a = 1; a <= p.layerCount; ++a) {
    s.layers.layerTop(a) = p.soilLayers(a).layerTop;
    s.layers.layerBottom(a) = p.soilLayers(a).layerBottom;
  }
  s.belowRock.Fill(false);
  s.nodal.clear();
  s.nodal.resize(static_cast<std::size_t>(s.caseCount));
  return true;
}

namespace {

// The LRFD loads' distributed loads by category at the nodes, before the first combination.
void ReportLrfdDistributedLoads(RunContext& run) {
  const auto loads = std::make_unique<LrfdCategoryLoads>();
  SumLrfdDistributedLoadsByCategory(run.problem, run.pile->nodes, loads.get());
  WriteLrfdDistributedLoads(run.report, run.problem, *loads);
}

}  // namespace

bool SolveLoadCases(RunContext& run) {
  if (run.failed() || !run.pile) return false;
  if (run.pile->caseCount < 1) return true;
  const PileRunState& s = *run.pile;
  // The p-y curves at the user's depths are printed once, when load case 1 has converged.
  if (!StartLoadCases(run)) return false;
  if (run.problem.options.UseLRFD) ReportLrfdDistributedLoads(run);
  bool continuing = false;
  for (int c = 1; c <= s.caseCount; ++c) {
    const CaseEnd end = SolveLoadCase(run, c);
    if (end == CaseEnd::Failed) return false;
    continuing = end == CaseEnd::FailedContinue;
  }
  return !continuing && !run.failed();
}

namespace {

// The LRFD performance of every combination and section after the summary table: each failed
// verdict is a warning, so that a run with a failed check does not end as a clean success.
void EvaluateAndReportLrfd(RunContext& run) {
  // The evaluation holds a row per combination and section: on the heap.
  auto evaluation = std::make_unique<LrfdEvaluation>();
  EvaluateLrfdCombinations(run.problem, run.sectionTables, run.sectionResults, *run.pile,
                           evaluation.get());
  for (int k = 1; k <= evaluation->failedVerdicts; ++k) {
    RecordWarning(run, -kWarnLrfdCombinationFailed);
  }
  WriteLrfdPerformance(run.report, run.problem, *run.pile, *evaluation);
  run.analysisResults.lrfdEvaluation = std::move(evaluation);
}

}  // namespace

void WriteSummaryTables(RunContext& run) {
  if (!run.pile || run.pile->caseCount < 1) return;
  PileRunState& s = *run.pile;
  const RunMaxima maxima = ComputeRunMaxima(s);
  s.maxTopDeflection = maxima.topDeflection;
  s.maxTopRotation = maxima.topRotation;
  WriteSummaryOfPileHeadResponses(run.outputs(), run.problem, s, maxima);
  if (run.problem.options.UseLRFD) EvaluateAndReportLrfd(run);
}

}  // namespace quorv

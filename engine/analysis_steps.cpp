// Special analyses as steps of the run: the work-case runner that solves the pile for changed
// head conditions through the load-case solution, and the pile-head stiffness matrix, pushover
// and buckling analyses with their reports.
#include "engine/analysis_steps.h"

#include <string>

#include "analyses/analyses.h"
#include "analyses/buckling.h"
#include "engine/messages.h"
#include "engine/pile_steps.h"
#include "report/analyses_report.h"
#include "report/buckling_report.h"
#include "report/pile_messages.h"
#include "report/report.h"
#include "section/section.h"
#include "section/section_kinds.h"
#include "section/stiffness_tables.h"

namespace quorv {
namespace {

// While the work cases run the report of a case is off: summary-only printing is forced and no
// p-y curve is printed. Load case 1 (the case the work cases are built on) and the pile-head
// conditions of the solution are saved with them, and everything is put back on leaving.
class WorkCaseScope {
 public:
  explicit WorkCaseScope(RunContext& run)
      : run_(run),
        printSummaryOnly_(run.problem.options.PrintSummaryOnly),
        pyOutputDepthCount_(run.problem.pyOutputDepthCount),
        caseOne_(CaseOne()),
        conditions_(run.pile->conditions) {
    run.problem.options.PrintSummaryOnly = true;
    run.problem.pyOutputDepthCount = 0;
  }
  WorkCaseScope(const WorkCaseScope&) = delete;
  WorkCaseScope& operator=(const WorkCaseScope&) = delete;
  ~WorkCaseScope() {
    run_.problem.options.PrintSummaryOnly = printSummaryOnly_;
    run_.problem.pyOutputDepthCount = pyOutputDepthCount_;
    CaseOne() = caseOne_;
    run_.pile->conditions = conditions_;
  }

 private:
  LoadCase& CaseOne() {
    ProblemState& p = run_.problem;
    return p.options.UseLRFD ? p.lrfdFactored.cases(1) : p.loadCases(1);
  }

  RunContext& run_;
  bool printSummaryOnly_;
  int pyOutputDepthCount_;
  LoadCase caseOne_;
  CaseConditions conditions_;
};

// Solves a work case as load case 1 with the work case's head conditions and thrust: the same
// node set-up (loads, soil movements), p-y pass and iteration, and the same response recovery,
// with nothing reported of a converged case. A failure that is not the analysis's own (not a
// number, iteration limit) is reported as for a load case; with reportNoSolution false an
// excessive deflection or a singular head system is left to the caller too.
class EngineWorkCaseRunner : public WorkCaseRunner {
 public:
  EngineWorkCaseRunner(RunContext& run, std::string_view progress, bool reportNoSolution = true)
      : run_(run), progress_(progress), reportNoSolution_(reportNoSolution) {}

  WorkCaseResult Solve(const WorkCase& workCase) override {
    ++count_;
    WriteWorkCaseProgress(run_.messages, progress_, count_);
    PileRunState& s = *run_.pile;
    SetUpLoadCase(run_, 1);
    s.conditions.head = workCase.head;
    s.conditions.axialThrust = workCase.axialThrust;
    PyPassResult pyError;
    const IterationOutcome outcome = IterateLoadCaseWithSoil(run_, &pyError);
    WorkCaseResult r;
    r.iterations = s.record.iterations;
    switch (outcome) {
      case IterationOutcome::Converged:
        break;
      case IterationOutcome::NotANumber:
        r.end = WorkCaseEnd::NotANumber;
        r.topDeflectionNotANumber = s.record.topDeflectionNotANumber;
        return r;
      case IterationOutcome::NotConverged:
        // The head values of the last iterate, which the iteration-limit report shows.
        RecoverPileResponse(s.nodes, s.conditions, s.solution, &s.response);
        r.end = WorkCaseEnd::IterationsLimit;
        r.topDeflection = s.solution.y(1);
        r.topRotation = s.response.headSlope;
        r.topShear = s.response.V(1);
        r.topMoment = s.response.M(1);
        return r;
      case IterationOutcome::ExcessDeflection:
      case IterationOutcome::SmallPivot:
        if (reportNoSolution_) break;
        r.end = WorkCaseEnd::NoSolution;
        return r;
      default:
        break;
    }
    if (outcome != IterationOutcome::Converged) {
      ReportFailedIteration(run_, outcome, pyError);
      r.end = WorkCaseEnd::Failed;
      return r;
    }
    return ConvergedWorkCaseResult(s, r.iterations);
  }

 private:
  RunContext& run_;
  std::string_view progress_;
  bool reportNoSolution_;
  int count_ = 0;
};

// Buckling trials: an excessive deflection or a singular system ends the series quietly (the
// thrust has passed what the pile carries), and the pile of a converged trial is handed out
// with its secant stiffnesses for the critical thrust of the linearised pile.
class EngineBucklingRunner : public BucklingTrialRunner {
 public:
  explicit EngineBucklingRunner(RunContext& run)
      : run_(run), trials_(run, "Computing lateral response of pile buckling trial ", false) {}

  WorkCaseResult Solve(const WorkCase& workCase) override { return trials_.Solve(workCase); }

  void LinearisedPileOfLastSolution(LinearisedPile* pile) override {
    LinearisedPileOf(*run_.pile, pile);
  }

 private:
  RunContext& run_;
  EngineWorkCaseRunner trials_;
};

// Load case 1 as the stiffness matrix reads it: the head shear and moment (the given value
// where the case's head condition gives it, the computed one elsewhere), the computed head
// deflection and rotation, and the axial thrust.
StiffnessBasis StiffnessBasisOf(RunContext& run) {
  PileRunState& s = *run.pile;
  const CaseResults& one = s.cases(1);
  SetUpLoadCase(run, 1);
  StiffnessBasis basis;
  basis.shear = one.topShear;
  basis.moment = one.topMoment;
  basis.deflection = one.topDeflection;
  basis.rotation = one.topRotation;
  basis.axialThrust = s.conditions.axialThrust;
  basis.units = run.problem.options.IUNITS;
  return basis;
}

}  // namespace

WorkCaseResult ConvergedWorkCaseResult(PileRunState& s, int iterations) {
  RecoverPileResponse(s.nodes, s.conditions, s.solution, &s.response);
  const PileResponse& response = s.response;
  WorkCaseResult r;
  r.end = WorkCaseEnd::Converged;
  r.iterations = iterations;
  r.topDeflection = s.solution.y(1);
  r.topRotation = response.headSlope;
  r.topShear = response.V(1);
  r.topMoment = response.M(1);
  r.maxMoment = response.caseMaxima.maxMoment;
  r.maxShear = response.caseMaxima.maxShear;
  r.depthOfMaxMoment = response.caseMaxima.depthOfMaxMoment;
  r.depthOfMaxShear = response.caseMaxima.depthOfMaxShear;
  return r;
}

bool ComputePileHeadStiffnessMatrix(RunContext& run) {
  if (run.failed() || !run.pile || run.pile->caseCount < 1) return !run.failed();
  WriteStiffnessMatrixStart(run.messages);
  StiffnessMatrixResult result;
  {
    WorkCaseScope scope(run);
    const StiffnessBasis basis = StiffnessBasisOf(run);
    EngineWorkCaseRunner runner(run,
                                "Computing pile response for pile-head stiffness matrix case ");
    result = ComputeStiffnessMatrix(run.problem.kMatrix, basis, runner);
  }
  switch (result.failure.end) {
    case WorkCaseEnd::NotANumber:
      if (result.failedCase == 0) break;
      WriteStiffnessMatrixNotANumber(run.outputs(), result.failure);
      RecordRuntimeError(run, kRuntimeErrorNotANumber);
      return false;
    case WorkCaseEnd::Failed:
      if (result.failedCase == 0) break;
      return false;  // reported by the runner
    default:
      break;
  }
  if (result.failedCase != 0 && result.failure.end == WorkCaseEnd::IterationsLimit) {
    // The values of the cases before it are reported; the run goes on, with a warning that the
    // matrix is incomplete.
    WriteStiffnessMatrixIterationsLimit(run.report, result);
    RecordWarning(run, -kWarnStiffnessMatrixIncomplete);
  }
  WritePileHeadStiffnessMatrix(run.report, result, run.problem.options.IUNITS);
  WriteStiffnessMatrixPlotLines(run.plot, result);
  run.analysisResults.stiffnessMatrix = result;
  return !run.failed();
}

bool RunPushoverAnalysis(RunContext& run) {
  if (!run.problem.options.ComputePushover || !run.pile || run.pile->caseCount < 1) {
    WriteNoPushoverPlotLine(run.plot);
    return !run.failed();
  }
  PushoverResult result;
  {
    WorkCaseScope scope(run);
    EngineWorkCaseRunner runner(run, "Computing pile response for pushover case ");
    result = RunPushover(run.problem.pushover, runner);
  }
  if (result.failedStep != 0) {
    switch (result.failure.end) {
      case WorkCaseEnd::NotANumber:
        WritePushoverNotANumber(run.outputs(), result);
        RecordRuntimeError(run, kRuntimeErrorNotANumber);
        return false;
      case WorkCaseEnd::IterationsLimit:
        WritePushoverIterationsLimit(run.outputs(), run.problem.options.IterationsLimit);
        RecordRuntimeError(run, kRuntimeErrorPushoverIterations);
        return false;
      default:
        return false;  // reported by the runner
    }
  }
  WritePushoverResults(run.report, result, run.problem.options.IUNITS);
  WritePushoverPlotLines(run.plot, result, run.problem.options.IUNITS);
  run.analysisResults.pushover = result;
  return !run.failed();
}

bool RunPileBucklingAnalysis(RunContext& run) {
  if (!run.problem.options.ComputePileBuckling || !run.pile || run.pile->caseCount < 1) {
    WriteNoBucklingPlotLine(run.plot);
    return !run.failed();
  }
  const BucklingSetup setup = BucklingSetupOf(run.problem, run.sectionTables, run.sectionResults);
  if (CompressionExceedsStructuralCapacity(setup)) {
    WriteBucklingCompressionReduced(run.report);
    RecordWarning(run, -kWarnBucklingCompressionReduced);
  }
  BucklingResult result;
  {
    WorkCaseScope scope(run);
    EngineBucklingRunner runner(run);
    result = RunPileBuckling(setup, runner);
  }
  if (run.failed()) return false;  // a trial's own error, reported by the runner
  if (result.computed == 0) {
    WriteEmptyBucklingPlotLines(run.plot);
    WriteNoBucklingTrialSucceeded(run.outputs());
    RecordRuntimeError(run, kRuntimeErrorNoBucklingTrial);
    return false;
  }
  WritePileBucklingResults(run.report, result, run.problem.options.IUNITS);
  if (result.trialsAboveTables) RecordWarning(run, -kWarnBucklingAboveTables);
  WriteBucklingPlotLines(run.plot, result, run.problem.options.IUNITS);
  run.analysisResults.buckling = result;
  return !run.failed();
}

}  // namespace quorv

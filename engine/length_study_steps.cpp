// The pile-head deflection against embedment length as a step of a load case: the runner that
// solves the case on a pile cut to a trial length through the load-case solution, and the scope
// that puts the full pile back afterwards.
#include "engine/length_study_steps.h"

#include "analyses/length_study.h"
#include "engine/analysis_steps.h"
#include "engine/pile_steps.h"
#include "report/length_study_report.h"
#include "report/pile_messages.h"

namespace quorv {
namespace {

// While the trials run, the case report is off (summary-only printing, no p-y curves) and the
// pile length is the trial's: the problem's pileLength (node grid, distributed loads) and the
// soil profile's copy with its increment length (the tip values of the soil properties). On
// leaving everything is put back and load case c set up again on the full pile, so that later
// cases and the special analyses find the pile the input gives. The layering correction
// depends on the pile through its width alone and stays as computed.
class LengthStudyScope {
 public:
  LengthStudyScope(RunContext& run, int c)
      : run_(run),
        loadCase_(c),
        printSummaryOnly_(run.problem.options.PrintSummaryOnly),
        pyOutputDepthCount_(run.problem.pyOutputDepthCount),
        pileLength_(run.problem.pileLength),
        profileLength_(run.py.profile.pileLength),
        profileIncrement_(run.py.profile.incrementLength) {
    run.problem.options.PrintSummaryOnly = true;
    run.problem.pyOutputDepthCount = 0;
  }
  LengthStudyScope(const LengthStudyScope&) = delete;
  LengthStudyScope& operator=(const LengthStudyScope&) = delete;
  ~LengthStudyScope() {
    ProblemState& p = run_.problem;
    p.options.PrintSummaryOnly = printSummaryOnly_;
    p.pyOutputDepthCount = pyOutputDepthCount_;
    p.pileLength = pileLength_;
    run_.py.profile.pileLength = profileLength_;
    run_.py.profile.incrementLength = profileIncrement_;
    SetUpLoadCase(run_, loadCase_);
  }

 private:
  RunContext& run_;
  int loadCase_;
  bool printSummaryOnly_;
  int pyOutputDepthCount_;
  double pileLength_;
  double profileLength_;
  double profileIncrement_;
};

// Solves load case c on the pile cut to the trial length: the node set-up of the case (grid
// with the last node at the new tip, section and layer assignment, distributed loads, soil
// movements) rebuilt for that length, the case's head conditions and thrust, and the same
// iteration and response recovery as the case itself. Nothing is written of the trial beyond
// its progress line; a trial that fails records no error.
class EngineLengthRunner : public PileLengthRunner {
 public:
  EngineLengthRunner(RunContext& run, int c) : run_(run), loadCase_(c) {}

  WorkCaseResult Solve(int trial, double pileLength) override {
    WriteLengthTrialProgress(run_.messages, loadCase_, trial);
    PileRunState& s = *run_.pile;
    run_.problem.pileLength = pileLength;
    SetUpLoadCase(run_, loadCase_);
    run_.py.profile.pileLength = pileLength;
    run_.py.profile.incrementLength = s.nodes.h;
    PyPassResult pyError;
    const IterationOutcome outcome = IterateLoadCaseWithSoil(run_, &pyError);
    WorkCaseResult r;
    r.iterations = s.record.iterations;
    switch (outcome) {
      case IterationOutcome::Converged:
        break;
      case IterationOutcome::NotANumber:
        r.end = WorkCaseEnd::NotANumber;
        return r;
      case IterationOutcome::NotConverged:
        r.end = WorkCaseEnd::IterationsLimit;
        return r;
      default:
        r.end = WorkCaseEnd::Failed;
        return r;
    }
    return ConvergedWorkCaseResult(s, r.iterations);
  }

 private:
  RunContext& run_;
  int loadCase_;
};

}  // namespace

void RunPileHeadDeflectionVsLength(RunContext& run, int c) {
  WriteLengthStudyStart(run.messages, c);
  const ProblemState& p = run.problem;
  const LoadCase& lc = p.loadCases(c);
  LengthStudyCase studied;
  studied.loadCase = c;
  studied.head = {lc.loadType, lc.condition1, lc.condition2};
  studied.axialThrust = lc.axialThrust;
  studied.pileLength = p.pileLength;
  studied.groundSurfaceDepth = p.groundSurfaceDepth;
  LengthStudyResult result;
  {
    LengthStudyScope scope(run, c);
    EngineLengthRunner runner(run, c);
    result = RunLengthStudy(studied, runner);
  }
  WritePileHeadDeflectionVsPileLength(run.report, result, p.options.IUNITS);
  WriteLengthStudyPlotLines(run.plot, result, p.options.IUNITS);
  run.analysisResults.lengthStudies.push_back(result);
}

}  // namespace quorv

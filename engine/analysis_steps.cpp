// Special analyses as steps of the run (stiffness matrix, pushover, buckling). They hold no
// computation yet: each reports a requested analysis as not available and writes the plot lines
// of an analysis that computed nothing.
#include "engine/analysis_steps.h"

#include "engine/messages.h"
#include "report/report.h"

namespace quorv {

// TODO(analyses): the stiffness matrix, pushover and buckling analyses. Until they exist a
// requested one is reported as not computed (with a warning), and the plot file carries the
// lines of an analysis that computed nothing, so that the front end reads it as always.
bool ComputePileHeadStiffnessMatrix(RunContext& run) {
  ReportAnalysisNotAvailable(run, "the pile-head stiffness matrix");
  return !run.failed();
}

bool RunPushoverAnalysis(RunContext& run) {
  if (run.problem.options.ComputePushover) {
    ReportAnalysisNotAvailable(run, "a pushover analysis");
  }
  WritePlotLine(run.plot, Line().I(5, 0).I(5, 0).I(5, 0),
                "Line 16: Number pushover steps computed, pushover BC type");
  return !run.failed();
}

bool RunPileBucklingAnalysis(RunContext& run) {
  if (run.problem.options.ComputePileBuckling) {
    ReportAnalysisNotAvailable(run, "a pile buckling analysis");
  }
  WritePlotLine(run.plot, Line().I(5, 0).E(15, 7, 0.0).E(15, 7, 0.0),
                "Line 18: Number of buckling points computed, Vtop, Mtop");
  return !run.failed();
}

}  // namespace quorv

// Special analyses (stiffness matrix, pushover, buckling).
#include "analyses/analyses.h"

#include "report/report.h"

namespace quorv {

// TODO(analyses): the stiffness matrix, pushover and buckling analyses. Until they exist the
// run writes the plot lines of analyses not requested, and a requested one is not run.
bool ComputePileHeadStiffnessMatrix(RunContext& run) { return !run.failed(); }

bool RunPushoverAnalysis(RunContext& run) {
  if (!run.problem.options.ComputePushover) {
    WritePlotLine(run.plot, Line().I(5, 0).I(5, 0).I(5, 0),
                  "Line 16: Number pushover steps computed, pushover BC type");
  }
  return !run.failed();
}

bool RunPileBucklingAnalysis(RunContext& run) {
  if (!run.problem.options.ComputePileBuckling) {
    WritePlotLine(run.plot, Line().I(5, 0).E(15, 7, 0.0).E(15, 7, 0.0),
                  "Line 18: Number of buckling points computed, Vtop, Mtop");
  }
  return !run.failed();
}

}  // namespace quorv

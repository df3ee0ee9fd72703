// The echo of the input and its cross-checks, in the order the report shows them.
#include "engine/echo_steps.h"

#include "engine/run_diagnostics.h"
#include "input/input.h"
#include "input/input_checks.h"
#include "report/echo.h"
#include "report/lrfd_echo.h"

namespace quorv {
namespace {

// The soil profile: every layer with its notes and warnings, the unit weight check and the
// summary table.
void EchoSoilLayers(const EchoView& v, Diagnostics& diag) {
  WriteSoilLayeringStart(v);
  for (int k = 1; k <= v.problem.layerCount; ++k) {
    WriteSoilLayer(v, k);
    CheckLiquefiedLayerDepth(v.problem, k, diag);
    WriteHybridLiquefiedSandNotes(v, k);
  }
  WriteSoilLayeringEnd(v);
  CheckEffectiveUnitWeights(v.problem, diag);
  WriteSummaryOfInputSoilProperties(v);
}

// The sections of a pile analysis, with the checks each section makes.
bool EchoPileAnalysisInput(const EchoView& v, Diagnostics& diag) {
  const ProblemState& p = v.problem;
  const ProgramOptions& o = p.options;
  if (o.ib_ComputeKmatrix) WriteKMatrixControlData(v);
  if (o.ComputePushover) WritePushoverControlData(v);
  if (o.ComputePileBuckling) WriteBucklingControlData(v);
  WriteGroundSlopeAndBatterAngles(v);
  EchoSoilLayers(v, diag);
  if (o.UsePYModifiers) WritePyModificationFactors(v);
  WriteLateralSoilMovements(v);
  WriteLoadingType(v);
  if (!CheckCyclesOfLoading(p, diag)) return false;
  if (LoadCaseCount(p) >= 1) WriteDistributedLateralLoading(v);
  if (o.UseLRFD) {
    WriteLrfdLoadsEcho(v.report, v.problem);
  } else {
    WritePileHeadLoading(v);
  }
  if (o.UseTipShear) {
    WriteTipShearCurve(v);
    if (!CheckTipShearCurve(p, diag)) return false;
  }
  if (p.pyOutputDepthCount > 0) {
    WritePyOutputDepths(v);
    if (!CheckPrintedPyDepths(p, diag)) return false;
  }
  return true;
}

}  // namespace

bool EchoAndCheckInput(RunContext& run) {
  RunDiagnostics diag(run);
  const ProblemState& p = run.problem;
  const EchoView v{run.report, p, run.units};
  diag.Report(Progress(kStepEchoBegun));
  // An input without a pile (the options alone) has nothing to echo or check and ends normally,
  // as it always has; every input with sections or loads has had them checked before.
  if (p.sectionCount < 1) {
    diag.Report(Progress(kStepEchoCompleted));
    return !run.failed();
  }
  WritePileStructuralProperties(v);
  const bool pileAnalysis = p.options.i_Analysis_Type != kAnalysisEIOnly;
  if (pileAnalysis && !EchoPileAnalysisInput(v, diag)) return false;
  if (!CheckPilePropertyPoints(p, diag)) return false;
  if (pileAnalysis && !CheckSoilAgainstPile(p, diag)) return false;
  diag.Report(Progress(kStepEchoCompleted));
  return !run.failed();
}

}  // namespace quorv

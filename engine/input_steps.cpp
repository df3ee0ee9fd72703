// The input reader and the input checks, reporting through the run's diagnostics.
#include "engine/input_steps.h"

#include "engine/messages.h"
#include "engine/run_diagnostics.h"
#include "input/input.h"

namespace quorv {

// The run keeps the warning of an ignored OPTIONS line over every load case under the number the
// reader reports it with.
static_assert(kWarnUnrecognisedOption == kWarnIgnoredOptionLine);

bool ReadInputBlocks(RunContext& run, InputCursor& in) {
  RunDiagnostics diag(run);
  InputReading reading{run.problem, in, diag};
  if (!ReadInputFile(reading)) return false;
  // US customary input is converted after the echo; SI input is already in computation units.
  run.status.inputConvertedToComputationUnits = run.problem.options.IUNITS != kUnitsUsCustomary;
  diag.Report(Progress(kStepInputCompleted));
  return true;
}

bool ReportSignatureLineTooLong(RunContext& run, const InputCursor& in) {
  RunDiagnostics diag(run);
  return ReportLineTooLong(diag, in, "");
}

bool CheckInputForAnalysis(RunContext& run) {
  RunDiagnostics diag(run);
  return CheckAnalysisInput(run.problem, diag);
}

}  // namespace quorv

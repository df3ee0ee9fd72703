// The input reader and the input checks that join the input to another subsystem's tables.
#include "engine/input_steps.h"

#include <string>

#include "engine/messages.h"
#include "engine/run_diagnostics.h"
#include "input/input.h"
#include "pycurves/pycurves.h"

namespace quorv {

// The run keeps the warning of an ignored OPTIONS line over every load case under the number the
// reader reports it with.
static_assert(kWarnUnrecognisedOption == kWarnIgnoredOptionLine);

namespace {

// Each layer's soil type must have a p-y criterion in this version; a layer without one would
// keep its nodes' starting soil moduli and the case would end as if the layer were not there.
// The soil-type table says which types have one.
bool CheckSoilTypesHaveCriteria(const ProblemState& p, Diagnostics& diag) {
  for (int n = 1; n <= p.layerCount; ++n) {
    const SoilTypeRow* row = FindSoilType(p.soilLayers(n).soilType);
    if (row == nullptr || !CriterionMissing(*row)) continue;
    return diag.Fail(
        InputError(kErrNoPyCriterion).With(n).With(row->code).With(row->label).With(row->longName));
  }
  return true;
}

}  // namespace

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
  if (!CheckAnalysisInput(run.problem, diag)) return false;
  return !AnalysisSolvesLoadCases(run.problem) || CheckSoilTypesHaveCriteria(run.problem, diag);
}

}  // namespace quorv

// The input reader and the input checks, reporting through the run's diagnostics.
#include "engine/input_steps.h"

#include <string>
#include <variant>

#include "engine/messages.h"
#include "engine/run_diagnostics.h"
#include "input/input.h"
#include "report/diagnostic_writers.h"
#include "report/run_messages.h"

namespace quorv {

// The run keeps the warning of an ignored OPTIONS line over every load case under the number the
// reader reports it with.
static_assert(kWarnUnrecognisedOption == kWarnIgnoredOptionLine);

namespace {

// The run's diagnostics while the input is read: each is written and recorded as usual, and the
// warnings are kept besides, for the report proper (the report is rewound after reading).
class ReadingDiagnostics : public Diagnostics {
 public:
  ReadingDiagnostics(RunContext& run, const InputSource& in) : run_(run), in_(in), diag_(run) {}
  void Report(const Diagnostic& d) override {
    if (d.kind == DiagnosticKind::InputError || d.kind == DiagnosticKind::RuntimeError) {
      // An error whose message names no place, met in a JSON problem: its block ends with the
      // path of the value read last.
      const DiagnosticField place = in_.place();
      const std::string* path = std::get_if<std::string>(&place);
      if (d.placeField < 0 && path != nullptr && !path->empty()) {
        Diagnostic placed = d;
        placed.jsonPlace = *path;
        diag_.Report(placed);
        return;
      }
    }
    diag_.Report(d);
    // An ignored OPTIONS line is quoted again by the input checks, with its own notice.
    if (d.kind != DiagnosticKind::Warning || d.number == kWarnIgnoredOptionLine) return;
    RunStatus& status = run_.status;
    if (status.inputWarningCount < kMaxKeptInputWarnings) status.inputWarnings.push_back(d);
    ++status.inputWarningCount;
  }
  bool failed() const override { return diag_.failed(); }

 private:
  RunContext& run_;
  const InputSource& in_;
  RunDiagnostics diag_;
};

}  // namespace

bool ReadInputBlocks(RunContext& run, InputSource& in) {
  ReadingDiagnostics diag(run, in);
  InputReading reading{run.problem, in, diag};
  if (!ReadInputFile(reading)) return false;
  // US customary input is converted after the echo; SI input is already in computation units.
  run.status.inputConvertedToComputationUnits = run.problem.options.IUNITS != kUnitsUsCustomary;
  diag.Report(Progress(kStepInputCompleted));
  return true;
}

bool ReportSignatureLineTooLong(RunContext& run, const InputSource& in) {
  RunDiagnostics diag(run);
  return ReportLineTooLong(diag, in, "");
}

void WriteInputWarningsAgain(RunContext& run) {
  // The runtime message file holds them from the reading: the report alone gets them again.
  OutputChannel noMessages;
  const RunOutputs reportOnly{run.report, run.plot, noMessages};
  const MessageContext m{reportOnly, run.units, run.problem.options.IUNITS};
  for (const Diagnostic& d : run.status.inputWarnings) WriteDiagnostic(m, d);
  const int more = run.status.inputWarningCount - static_cast<int>(run.status.inputWarnings.size());
  if (more > 0) WriteMoreInputWarnings(run.report, more);
}

bool CheckInputForAnalysis(RunContext& run) {
  WriteInputWarningsAgain(run);
  RunDiagnostics diag(run);
  return CheckAnalysisInput(run.problem, diag);
}

}  // namespace quorv

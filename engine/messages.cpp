// Error and warning recording in the run status; the lines they write come from report/.
#include "engine/messages.h"

#include <algorithm>
#include <iterator>

namespace quorv {

void RecordError(RunContext& run, std::string_view codeName, int code) {
  WriteEndedPrematurely(run.report, codeName, code);
  run.status.runErrorCode = code;
}

void RecordInputError(RunContext& run, int n) { RecordError(run, InputErrorCodeName(n), 100 + n); }
void RecordRuntimeError(RunContext& run, int n) {
  RecordError(run, RuntimeErrorCodeName(n), 200 + n);
}

void RecordWarning(RunContext& run, int code) {
  const int kind = code < 0 ? -code : code;
  if (kind < 1 || kind > kMaxWarningKind) return;
  WarningRecord& w = run.status.warnings;
  if (w.tally(kind) < kMaxWarningTally) {
    w.tally(kind) += 1;
    if (w.tally(kind) <= kMaxWarningOccurrences) w.lastCodeByOccurrence(w.tally(kind)) = code;
  }
  w.warningRaised = true;
}

void ClearWarningTallies(RunContext& run) {
  WarningRecord& w = run.status.warnings;
  for (int k = 1; k <= kMaxWarningKind; ++k) {
    if (std::find(std::begin(kRunWideWarningKinds), std::end(kRunWideWarningKinds), k) ==
        std::end(kRunWideWarningKinds)) {
      w.tally(k) = 0;
    }
  }
}

void WriteBlock(RunContext& run, ErrorTarget target,
                std::initializer_list<std::string_view> lines) {
  WriteBlock(run.outputs(), target, lines);
}

int WarningResult(const RunContext& run) {
  const WarningRecord& w = run.status.warnings;
  int kinds = 0;
  int onlyKind = 0;
  for (int k = 1; k <= kMaxWarningKind; ++k) {
    if (w.tally(k) > 0) {
      ++kinds;
      onlyKind = k;
    }
  }
  if (kinds == 0) return 0;
  if (kinds > 1) return -300;
  // The signed code of the kind's most recent occurrence. A run-wide kind kept from an earlier
  // load case may share its occurrence number with a kind raised since; then its own code.
  const int last = std::min(w.tally(onlyKind), kMaxWarningOccurrences);
  const int code = w.lastCodeByOccurrence(last);
  return (code == onlyKind || code == -onlyKind) ? code : -onlyKind;
}

int WriteWarningSummary(RunContext& run) {
  WriteWarningSummary(run.report, run.status.warnings);
  return WarningResult(run);
}

}  // namespace quorv

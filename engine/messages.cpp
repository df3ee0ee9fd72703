// Error and warning recording in the run status; the lines they write come from report/.
#include "engine/messages.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace quorv {
namespace {

// The banner of error `code`: a starred line "... Input Data Error No. n ...", "... Input Error
// No. n ...", "... Runtime Error No. n ..." or "... Internal Error ...".
bool IsBannerOf(std::string_view line, int code) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos || line[first] != '*') return false;
  if (code == kInternalErrorCode) return line.find("Internal Error") != std::string_view::npos;
  const bool runtime = code >= 200;
  const std::string number = "Error No. " + std::to_string(runtime ? code - 200 : code - 100);
  for (std::size_t at = line.find(number); at != std::string_view::npos;
       at = line.find(number, at + 1)) {
    const std::size_t end = at + number.size();
    if (end < line.size() && line[end] >= '0' && line[end] <= '9') continue;  // No. 1 in No. 12
    const std::string_view before = line.substr(0, at);
    const bool saysRuntime = before.ends_with("Runtime ");
    if (runtime == saysRuntime) return true;
  }
  return false;
}

// The lines from the banner of `code` to the last line written, each without its trailing
// blanks, without the blank lines after the block; false when the banner is not among them.
bool BlockFrom(const RecentLines& recent, int code, std::vector<std::string>* block) {
  for (std::size_t back = 0; back < recent.size(); ++back) {
    if (!IsBannerOf(recent.FromEnd(back), code)) continue;
    block->clear();
    for (std::size_t b = back + 1; b-- > 0;) {
      const std::string_view line = recent.FromEnd(b);
      block->push_back(TrimRight(line));
    }
    while (!block->empty() && block->back().empty()) block->pop_back();
    return true;
  }
  return false;
}

}  // namespace

void KeepErrorBlock(RunContext& run, int code) {
  RunStatus& status = run.status;
  status.errorBlock.clear();
  status.errorBlockOnStandardError = false;
  if (code < 100) return;
  // The message file first: it is where the front end shows an error. Some blocks go to the
  // report only.
  if (BlockFrom(run.recentMessages, code, &status.errorBlock)) {
    status.errorBlockOnStandardError = run.messages.toStandardError();
  } else if (BlockFrom(run.recentReport, code, &status.errorBlock)) {
    status.errorBlockOnStandardError = run.report.toStandardError();
  }
}

void RecordError(RunContext& run, std::string_view codeName, int code) {
  KeepErrorBlock(run, code);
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
  // The run-wide tallies are set aside, every tally cleared in one sweep, and those put back:
  // this runs at the start of every load case and every special-analysis case.
  WarningRecord& w = run.status.warnings;
  int kept[std::size(kRunWideWarningKinds)];
  for (std::size_t i = 0; i < std::size(kRunWideWarningKinds); ++i) {
    kept[i] = w.tally(kRunWideWarningKinds[i]);
  }
  w.tally.Fill(0);
  for (std::size_t i = 0; i < std::size(kRunWideWarningKinds); ++i) {
    w.tally(kRunWideWarningKinds[i]) = kept[i];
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
  if (kinds > 1) return kWarningsOfSeveralKinds;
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

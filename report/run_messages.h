// The run's own lines: numbered blocks, banners and code names, the lines of a run that ended
// early, the summary of warnings with their texts, and the closing lines and run times.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/diagnostics.h"
#include "base/format.h"

namespace quorv {

// Where an error block goes, in which order.
enum class ErrorTarget { ReportThenMessages, MessagesThenReport, ReportOnly, MessagesOnly };

// Writes the same lines to the report and/or the runtime message file.
void WriteBlock(RunOutputs out, ErrorTarget target, std::initializer_list<std::string_view> lines);

// After the reader's warnings written again in the report: how many more the runtime message
// file holds.
void WriteMoreInputWarnings(OutputChannel& report, int count);

// "**** Input Data Error No. n ****" and "**** Runtime Error No. n ****".
std::string InputErrorBanner(int n);
std::string RuntimeErrorBanner(int n);
// Code names: "INP00025", "RUN00017".
std::string InputErrorCodeName(int n);
std::string RuntimeErrorCodeName(int n);

// The report lines of a run that stops on an error (code 100 + n or 200 + n, or 999).
void WriteEndedPrematurely(OutputChannel& report, std::string_view codeName, int code);

// The text printed in the summary for warning kind k ("" when the kind has no text). Criteria
// and checks that raise warnings register nothing: their texts live in this one table.
std::string_view WarningText(int kind);
// "Summary of Warning Messages" (or the line that there were none).
void WriteWarningSummary(OutputChannel& report, const WarningRecord& warnings);

// The closing line of a run that ended on an error; nothing for a sound run.
void WriteErrorEndLine(OutputChannel& out, int code);
// The report's closing lines: the error line, the warning summary, the normal-end line.
void WriteReportEnd(OutputChannel& report, int code, const WarningRecord& warnings);
// The message file's closing lines and the run times [s].
void WriteMessagesEnd(OutputChannel& messages, int code, bool warningRaised, double bendingSeconds,
                      double totalSeconds);

}  // namespace quorv

// Errors and warnings: recorded where they are found, as numbered blocks in the report and the
// runtime message file; errors end the run, warnings are tallied and summarised at its end.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "analyses/lrfd_evaluation.h"
#include "engine/run_context.h"
#include "input/input.h"
#include "report/run_messages.h"

namespace quorv {

// Records an error: writes the "ended prematurely" lines to the report and sets runErrorCode.
// The caller writes its own error block first. codeName is "INP" or "RUN" and five digits.
void RecordError(RunContext& run, std::string_view codeName, int code);
// Keeps the block of error `code` (100 + n, 200 + n or 999) in the run status: the lines from
// its banner to the last line written, as the message file (else the report) shows them. Called
// when the error is recorded, right after its block is written.
void KeepErrorBlock(RunContext& run, int code);
// Records an input data error n (code 100 + n) with its code name INPnnnnn.
void RecordInputError(RunContext& run, int n);
// Records a runtime error n (code 200 + n) with its code name RUNnnnnn.
void RecordRuntimeError(RunContext& run, int n);

// Tallies a warning (a negative code); never stops the run.
void RecordWarning(RunContext& run, int code);
// Clears the per-kind tallies (start of a load case); the raised indicator stays, and so do the
// tallies of the kinds that say a reported result is not to be trusted (kRunWideWarningKinds).
void ClearWarningTallies(RunContext& run);

// Warning kind of a load case whose solution does not balance its forces and moments
// ("POSSIBLE Solution ERROR 550").
constexpr int kWarnSolutionImbalance = 550;
// Warning kind of an OPTIONS line that matches no option (the line is ignored). A warning about
// the input holds for every load case: the per-case clearing of the tallies keeps it.
constexpr int kWarnUnrecognisedOption = 580;
// Kinds whose tallies outlive the start of the next load case: a case reported with one of them
// (or an input line the reader ignored) keeps the run from ending as a clean success even when
// the later cases are clean.
// Warning kind of a case whose curvature passed the last point of a section's moment-curvature
// table: a plastic hinge, whose reported response is not reliable for design.
constexpr int kWarnUltimateMomentReached = 560;
// A failed LRFD verdict is raised after the last combination; it holds for the whole run too.
// The warnings of the input reader (values ignored or read otherwise than written) hold for the
// whole run in the same way.
constexpr int kRunWideWarningKinds[] = {kWarnSolutionImbalance,     kWarnUnrecognisedOption,
                                        kWarnUltimateMomentReached, kWarnLrfdCombinationFailed,
                                        kWarnLeftoverValues,        kWarnYesNoValue,
                                        kWarnLayerRetopped};

// Writes the same lines to the report and/or the runtime message file.
void WriteBlock(RunContext& run, ErrorTarget target, std::initializer_list<std::string_view> lines);


// Warning kind of a stiffness matrix cut short by a work case that reached the iteration limit:
// the values of the cases before it are reported, the rest are missing.
constexpr int kWarnStiffnessMatrixIncomplete = 571;

// The warning summary at the end of the report; returns the warning result of the run
// (0, the code of the one kind tallied, or -300).
int WriteWarningSummary(RunContext& run);
// The warning result without writing anything.
int WarningResult(const RunContext& run);

}  // namespace quorv

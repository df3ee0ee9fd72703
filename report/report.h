// Report writers: read-only views of the run, one per report section, plus the plot-file lines.
#pragma once

#include <string_view>

#include "engine/run_context.h"
#include "base/format.h"

namespace quorv {

// The header, the files used, the date and time (report and, for the files, the runtime
// message file).
void WriteReportHeader(RunContext& run);
void WriteProblemTitle(RunContext& run);
// The options summary; replaces a convergence tolerance of zero or less by its default.
void WriteProgramOptionsAndSettings(RunContext& run);

// A plot-file line: the numbers from column 1, the label from column 105.
void WritePlotLine(OutputChannel& plot, const Line& numbers, std::string_view label);
void WritePlotLine1(RunContext& run);

// "Files Used for Analysis": directory and file name of a path, as the report shows them.
std::string DirectoryOf(std::string_view fullPath);
std::string FileNameOf(std::string_view fullPath);

}  // namespace quorv

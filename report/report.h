// Report writers: read-only views of the run, one per report section, plus the plot-file lines.
#pragma once

#include <string_view>

#include <string>

#include "base/format.h"
#include "base/run_info.h"
#include "input/problem_state.h"
#include "report/writers.h"

namespace quorv {

// What the report header shows of the run's setting.
struct ReportHeaderView {
  std::string versionText;     // year-month.build
  std::string inputDirectory;  // drive and folder of the input's full path, with the separator
  const RunFileNames& files;
  LocalDateTime now;
  bool narrow = false;  // PrintNarrowReport
};

// The header, the files used, the date and time (report and, for the files, the runtime
// message file).
void WriteReportHeader(RunOutputs out, const ReportHeaderView& view);
void WriteProblemTitle(OutputChannel& report, const ProblemState& problem);
// The options summary. toleranceReset: the convergence tolerance was zero and the run set its
// default (the summary says so).
void WriteProgramOptionsAndSettings(OutputChannel& report, const ProblemState& problem,
                                    bool decimalComma, bool toleranceReset);

void WritePlotLine1(OutputChannel& plot, const ProgramOptions& options);

// "Files Used for Analysis": directory and file name of a path, as the report shows them.
std::string DirectoryOf(std::string_view fullPath);
std::string FileNameOf(std::string_view fullPath);

}  // namespace quorv

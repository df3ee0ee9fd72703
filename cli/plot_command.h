// The HTML report from the command line: `quorv plot` and the page `quorv run --html` adds.
#pragma once

#include <string>
#include <vector>

namespace quorv::cli {

// quorv plot STEM.plt [-o STEM.html] [--input INPUT] [--results STEM.json]: returns the program's
// exit status.
int PlotCommand(const std::vector<std::string>& args);

// Reads the plot file at `plotPath` and writes the page to `htmlPath`, with the soil layers and
// sections of the input file `inputPath` (none when empty). Returns true when the page is
// written; otherwise says why on standard error. `resultsJson`, when given, is the run's results
// as JSON text: the page then shows convergence, warnings and the LRFD verdicts too.
bool WriteHtmlReport(const std::string& plotPath, const std::string& htmlPath,
                     const std::string& inputPath, bool quiet,
                     const std::string* resultsJson = nullptr);

}  // namespace quorv::cli

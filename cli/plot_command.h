// The HTML report from the command line: `quorv plot` and the page `quorv run --html` adds.
#pragma once

#include <string>

namespace quorv::cli {

struct PlotArguments;

// quorv plot STEM.plt [-o STEM.html] [--input INPUT] [--results STEM.json]: returns the program's
// exit status.
int PlotCommand(const PlotArguments& arguments);

// Reads the plot file at `plotPath` and draws the page titled `title` into `page`, with the
// soil layers and sections of the input file `inputPath` (none when empty). Returns true when the
// page is drawn; otherwise says why on standard error. `resultsJson`, when given, is the run's
// results as JSON text: the page then shows convergence, warnings and the LRFD verdicts too.
bool DrawHtmlReport(const std::string& plotPath, const std::string& title,
                    const std::string& inputPath, const std::string* resultsJson,
                    std::string* page);

}  // namespace quorv::cli

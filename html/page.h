// The HTML report: one self-contained page (chart library, script, styles and the run's numbers
// inlined) drawn from what a plot file holds.
#pragma once

#include <string>

#include "html/plot_file.h"
#include "html/problem_sketch.h"

namespace quorv::html {

// The numbers the page draws, as the JSON text embedded in it: the plot file's values unchanged,
// with the slope and the secant soil modulus derived from the nodal results of each case.
// `problem`, when given and read, adds the soil layers and pile sections of the input file.
// `results`, when given, is the run's results as JSON text (the form ToJson writes): the page then
// also carries the run's result, its warnings, each case's convergence and the LRFD verdicts,
// under "run" (null without it). Throws std::runtime_error when that text is not such JSON.
std::string PageDataJson(const PlotData& data, const std::string& title,
                         const ProblemSketch* problem = nullptr,
                         const std::string* results = nullptr);

// The whole page. `title` names the run (the file stem).
std::string WritePage(const PlotData& data, const std::string& title,
                      const ProblemSketch* problem = nullptr, const std::string* results = nullptr);

// The "run" object of the page's data from the run's results as JSON text (see PageDataJson).
// Throws std::runtime_error when the text is not the run's results.
std::string PageRunJson(const std::string& results);

// The id of the script element that holds the JSON of PageDataJson.
inline constexpr const char* kDataElementId = "quorv-data";

}  // namespace quorv::html

// `quorv plot` and the page of `quorv run --html`: reads a plot file and writes one
// self-contained HTML page with interactive charts of every result it holds.
#include "cli/plot_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef QUORV_HTML
#include "html/page.h"
#include "html/plot_file.h"
#endif

namespace quorv::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kExitNormal = 0;
constexpr int kExitBadPlotFile = 1;
constexpr int kExitUsage = 3;

constexpr const char* kPlotHelp =
    "Usage: quorv plot STEM.plt [-o STEM.html | --output STEM.html] [--input INPUT]\n"
    "                  [--results STEM.json]\n"
    "\n"
    "Reads the plot output file of a run and writes one HTML page (default: STEM.html beside\n"
    "it) with interactive charts of what it holds: the pile against depth, the load cases,\n"
    "deflection, slope, moment, shear, soil reaction and soil modulus against depth for each\n"
    "load case and for all of them, the printed p-y curves, the moment-curvature and bending\n"
    "stiffness curves of each section and the special analyses. The page needs no network: the\n"
    "chart library and the numbers are inside it.\n"
    "\n"
    "  --input INPUT  the input data file of the run: adds its soil layers (drawn against depth\n"
    "                 and marked on the depth charts) and pile sections, which the plot file\n"
    "                 does not hold\n"
    "  --results JSON the run's results as data (the STEM.json of `quorv run --json`): adds\n"
    "                 each case's convergence and iterations, the warnings, the run's result\n"
    "                 and the LRFD verdicts, which the plot file does not hold\n"
    "\n"
    "Exit status: 0 page written, 1 the plot file is damaged (the message names its line),\n"
    "3 usage or file problem.\n";

// Reads the plot file and draws the page, titled `title`; returns the exit status of
// `quorv plot`.
int DrawPage(const std::string& plotPath, const std::string& title, const std::string& inputPath,
             const std::string* resultsJson, std::string* page) {
#ifdef QUORV_HTML
  std::ifstream in(plotPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "quorv: cannot read the plot file %s\n", plotPath.c_str());
    return kExitUsage;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const html::PlotRead read = html::ReadPlotFile(text.str(), plotPath);
  if (!read.ok) {
    std::fprintf(stderr, "quorv: %s\n", read.error.c_str());
    return kExitBadPlotFile;
  }
  // The problem as the run read it, from its results; else from the input data file.
  html::ProblemSketch problem;
  if (resultsJson != nullptr) problem = html::SketchOfResults(*resultsJson);
  if (!problem.ok && !inputPath.empty()) {
    std::ifstream input(inputPath, std::ios::binary);
    std::ostringstream inputText;
    inputText << input.rdbuf();
    problem = html::ReadProblemSketch(inputText.str());
    if (!input || !problem.ok) {
      std::fprintf(stderr,
                   "quorv: the input file %s could not be read; the page shows only "
                   "what the plot file holds\n",
                   inputPath.c_str());
    }
  }
  try {
    *page = html::WritePage(read.data, title, &problem, resultsJson);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "quorv: %s\n", e.what());
    return kExitUsage;
  }
  return kExitNormal;
#else
  (void)plotPath;
  (void)title;
  (void)inputPath;
  (void)resultsJson;
  (void)page;
  std::fprintf(stderr,
               "quorv: this program was built without the HTML report (npm or the JSON library "
               "was missing when the build was configured)\n");
  return kExitUsage;
#endif
}

// Reads the plot file and writes the page; returns the exit status of `quorv plot`.
int MakePage(const std::string& plotPath, const std::string& htmlPath, bool quiet,
             const std::string& inputPath, const std::string* resultsJson) {
  std::string page;
  const int drawn =
      DrawPage(plotPath, fs::path(plotPath).stem().string(), inputPath, resultsJson, &page);
  if (drawn != kExitNormal) return drawn;
  std::ofstream out(htmlPath, std::ios::binary | std::ios::trunc);
  out << page;
  out.close();
  if (!out) {
    std::fprintf(stderr, "quorv: cannot write the page %s\n", htmlPath.c_str());
    return kExitUsage;
  }
  if (!quiet) std::printf("  HTML report:      %s\n", htmlPath.c_str());
  return kExitNormal;
}

}  // namespace

bool DrawHtmlReport(const std::string& plotPath, const std::string& title,
                    const std::string& inputPath, const std::string* resultsJson,
                    std::string* page) {
  return DrawPage(plotPath, title, inputPath, resultsJson, page) == kExitNormal;
}

int PlotCommand(const std::vector<std::string>& args) {
  std::string plot, output, input, results;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kPlotHelp, stdout);
      return kExitNormal;
    }
    if (arg == "-o" || arg == "--output") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "quorv: %s needs a file name\n\n%s", arg.c_str(), kPlotHelp);
        return kExitUsage;
      }
      output = args[++i];
    } else if (arg == "--input") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "quorv: --input needs a file name\n\n%s", kPlotHelp);
        return kExitUsage;
      }
      input = args[++i];
    } else if (arg == "--results") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "quorv: --results needs a file name\n\n%s", kPlotHelp);
        return kExitUsage;
      }
      results = args[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "quorv: unknown option %s\n\n%s", arg.c_str(), kPlotHelp);
      return kExitUsage;
    } else if (plot.empty()) {
      plot = arg;
    } else {
      std::fprintf(stderr, "quorv: plot takes one plot file\n\n%s", kPlotHelp);
      return kExitUsage;
    }
  }
  if (plot.empty()) {
    std::fprintf(stderr, "quorv: plot needs a plot file\n\n%s", kPlotHelp);
    return kExitUsage;
  }
  std::error_code error;
  if (!fs::is_regular_file(plot, error)) {
    std::fprintf(stderr, "quorv: cannot read the plot file %s\n", plot.c_str());
    return kExitUsage;
  }
  if (output.empty()) output = fs::path(plot).replace_extension(".html").string();
  if (fs::exists(output, error) && fs::equivalent(plot, output, error)) {
    std::fprintf(stderr, "quorv: the page would overwrite the plot file %s\n", plot.c_str());
    return kExitUsage;
  }
  std::string resultsText;
  if (!results.empty()) {
    std::ifstream in(results, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      std::fprintf(stderr, "quorv: cannot read the results file %s\n", results.c_str());
      return kExitUsage;
    }
    resultsText = text.str();
  }
  return MakePage(plot, output, false, input, results.empty() ? nullptr : &resultsText);
}

}  // namespace quorv::cli

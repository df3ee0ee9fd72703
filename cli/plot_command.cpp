// `quorv plot` and the page of `quorv run --html`: reads a plot file and writes one
// self-contained HTML page with interactive charts of every result it holds.
#include "cli/plot_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/command_line.h"

#ifdef QUORV_HTML
#include "html/page.h"
#include "html/plot_file.h"
#endif

namespace quorv::cli {
namespace {

namespace fs = std::filesystem;

// The status for a plot file that opens but does not parse, kept apart from kExitUsage for one
// that cannot be opened.
constexpr int kExitBadPlotFile = 1;

// Reads the plot file and draws the page, titled `title`; returns the exit status of
// `quorv plot`.
int DrawPage(const std::string& plotPath, const std::string& title, const std::string& inputPath,
             const std::string* resultsJson, std::string* page) {
#ifdef QUORV_HTML
  // Read in binary so the parser gets the file's bytes unchanged, with no newline translation on
  // Windows.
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
  // The results come first; only when they give no sketch is the input file read, so a good
  // results text makes the input file unused.
  if (resultsJson != nullptr) problem = html::SketchOfResults(*resultsJson);
  if (!problem.ok && !inputPath.empty()) {
    std::ifstream input(inputPath, std::ios::binary);
    std::ostringstream inputText;
    inputText << input.rdbuf();
    problem = html::ReadProblemSketch(inputText.str());
    // A failed read only warns: the page is still drawn, without the input's layers and sections.
    if (!input || !problem.ok) {
      std::fprintf(stderr,
                   "quorv: the input file %s could not be read; the page shows only "
                   "what the plot file holds\n",
                   inputPath.c_str());
    }
  }
  // WritePage reports its failures as runtime_error, which become the usage status here.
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
  // A build without QUORV_HTML cannot draw a page, so every call fails with the usage status.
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
  // The title is the plot file's stem: "runs/pile.plt" gives "pile".
  const int drawn =
      DrawPage(plotPath, fs::path(plotPath).stem().string(), inputPath, resultsJson, &page);
  if (drawn != kExitNormal) return drawn;
  // The page is drawn in full before the file is opened, so a plot file that fails to read leaves
  // an existing page untouched.
  std::ofstream out(htmlPath, std::ios::binary | std::ios::trunc);
  out << page;
  out.close();
  // Checked after close so that a failed final flush is caught too.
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
  // Only success or failure is passed on; the reason is already on standard error.
  return DrawPage(plotPath, title, inputPath, resultsJson, page) == kExitNormal;
}

int PlotCommand(const PlotArguments& arguments) {
  const std::string& plot = arguments.plot;
  const std::string& input = arguments.input;
  const std::string& results = arguments.results;
  std::string output = arguments.output;
  std::error_code error;
  // Checked before anything is drawn, so a missing path or a folder gets the usage status rather
  // than kExitBadPlotFile.
  if (!fs::is_regular_file(plot, error)) {
    std::fprintf(stderr, "quorv: cannot read the plot file %s\n", plot.c_str());
    return kExitUsage;
  }
  // The default page sits beside the plot file: "a/b.plt" gives "a/b.html".
  if (output.empty()) output = fs::path(plot).replace_extension(".html").string();
  // equivalent is asked only when the page already exists, because it fails for a missing path;
  // this stops `-o` naming the plot file itself.
  if (fs::exists(output, error) && fs::equivalent(plot, output, error)) {
    std::fprintf(stderr, "quorv: the page would overwrite the plot file %s\n", plot.c_str());
    return kExitUsage;
  }
  std::string resultsText;
  if (!results.empty()) {
    std::ifstream in(results, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The state of `in` is set only by opening, so this catches a results file that could not be
    // opened.
    if (!in) {
      std::fprintf(stderr, "quorv: cannot read the results file %s\n", results.c_str());
      return kExitUsage;
    }
    resultsText = text.str();
  }
  // A null results pointer makes the page take the problem from the input file alone.
  return MakePage(plot, output, false, input, results.empty() ? nullptr : &resultsText);
}

}  // namespace quorv::cli

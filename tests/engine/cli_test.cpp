// The quorv program as a user runs it: the summary of the head results after a run, its options,
// an input named like one of its outputs, which survives, and the error's own lines after a run
// that stopped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/engine.h"
#include "support/test_folder.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;
using testing::FileText;

// A folder of its own for each test (tests run in parallel processes).
class Cli : public testing::TestFolder {
 protected:
  Cli() : TestFolder("quorv_cli") {}
};

// The head values of the report's "Output Summary for Load Case No. c:" blocks, by label, as
// printed.
std::map<int, std::map<std::string, std::string>> ReportCaseSummaries(const std::string& report) {
  std::map<int, std::map<std::string, std::string>> cases;
  const std::regex caseLine(R"(Output Summary for Load Case No\. (\d+):)");
  const std::regex valueLine(
      R"(^(Pile-head deflection|Computed slope at pile head|Maximum bending moment|)"
      R"(Maximum shear force|Depth of maximum bending moment|Depth of maximum shear force))"
      R"( += +(\S+))");
  std::istringstream lines(report);
  std::string line;
  int c = 0;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, caseLine)) c = std::stoi(m[1]);
    if (c > 0 && std::regex_search(line, m, valueLine)) cases[c][m[1]] = m[2];
  }
  return cases;
}

// The iterations of case c: the last "Iteration j," line before its convergence line.
std::map<int, int> MessageIterations(const std::string& messages) {
  std::map<int, int> iterations;
  const std::regex iterationLine(R"(^Iteration (\d+),)");
  const std::regex metLine(R"(The convergence criteria have been met for load case (\d+))");
  std::istringstream lines(messages);
  std::string line;
  int last = 0;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, m, iterationLine)) last = std::stoi(m[1]);
    if (std::regex_search(line, m, metLine)) iterations[std::stoi(m[1])] = last;
  }
  return iterations;
}

// The summary's rows: case number, then the cells after it.
std::map<int, std::vector<std::string>> SummaryRows(const std::string& out) {
  std::map<int, std::vector<std::string>> rows;
  std::istringstream lines(out);
  std::string line;
  bool inTable = false;
  while (std::getline(lines, line)) {
    if (line.find("Case  Converged  Iterations") != std::string::npos) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    std::istringstream cells(line);
    int c = 0;
    if (!(cells >> c)) break;
    std::string cell;
    while (cells >> cell) rows[c].push_back(cell);
  }
  return rows;
}

// The summary's value equals the report's `printed` one (times `scale`) to within the six digits
// of the summary and the last digit the report prints.
void ExpectClose(const std::string& printed, double scale, const std::string& summary,
                 const char* what) {
  const std::size_t point = printed.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
  const double reported = scale * std::stod(printed);
  const double tolerance = scale * 0.5 * std::pow(10.0, -decimals) + 1e-5 * std::fabs(reported);
  EXPECT_NEAR(reported, std::stod(summary), tolerance)
      << what << ": report " << printed << ", summary " << summary;
}

TEST_F(Cli, SummaryListsTheHeadResultsOfEveryLoadCase) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  const CliRun run = Quorv("run shaft.inp");
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("Case  Converged  Iterations  Deflection [in]  Rotation [rad]  Max moment "
                         "[in-lb]  at [in]  Max shear [lbs]  at [in]"))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("\nWarnings: none\nResult 0: normal end\n"));
  const auto reported = ReportCaseSummaries(FileText(dir_ / "shaft.rpt"));
  const auto iterations = MessageIterations(FileText(dir_ / "shaft.msg"));
  const auto rows = SummaryRows(run.out);
  ASSERT_EQ(3u, reported.size());
  ASSERT_EQ(reported.size(), rows.size()) << run.out;
  for (const auto& [c, values] : reported) {
    const std::vector<std::string>& row = rows.at(c);
    ASSERT_EQ(8u, row.size()) << run.out;
    EXPECT_EQ("yes", row[0]);
    EXPECT_EQ(std::to_string(iterations.at(c)), row[1]) << "case " << c;
    ExpectClose(values.at("Pile-head deflection"), 1.0, row[2], "deflection");
    ExpectClose(values.at("Computed slope at pile head"), 1.0, row[3], "rotation");
    ExpectClose(values.at("Maximum bending moment"), 1.0, row[4], "moment");
    // The report gives the depths in feet, the summary in the computation unit, inches.
    ExpectClose(values.at("Depth of maximum bending moment"), 12.0, row[5], "depth of moment");
    ExpectClose(values.at("Maximum shear force"), 1.0, row[6], "shear");
    ExpectClose(values.at("Depth of maximum shear force"), 12.0, row[7], "depth of shear");
  }
}

TEST_F(Cli, QuietVersionHelpAndOutDir) {
  CopyExample("options_only.inp", "case.inp");
  fs::create_directories(dir_ / "out");
  {
    const CliRun run = Quorv("run case.inp --out-dir=out --quiet");
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_TRUE(fs::exists(dir_ / "out" / "case.rpt"));
  }
  {
    const CliRun run = Quorv("run case.inp --out-dir out");
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("  report:           out/case.rpt\n")) << run.out;
  }
  {
    const CliRun run = Quorv("--version");
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("quorv " + std::string(EngineVersionText()) + "\n", run.out);
  }
  {
    const CliRun run = Quorv("run --help");
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ(0u, run.out.find("Usage: quorv run INPUT")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("--quiet")) << run.out;
  }
  {
    std::ofstream(dir_ / "afile") << "x";
    const CliRun run = Quorv("run case.inp --out-dir=afile");
    EXPECT_EQ(3, run.exitCode);
    EXPECT_EQ("quorv: the output folder afile is a file, not a folder\n", run.err);
    EXPECT_EQ("", run.out);
  }
}

// `quorv run shaft.rpt` would write the report over its own input: refused with one error,
// the input intact, no other file created, and no names of files that were never written.
TEST_F(Cli, InputNamedLikeAnOutputSurvives) {
  for (const std::string name : {"shaft.rpt", "shaft.plt", "shaft.msg"}) {
    CopyExample("drilled_shaft_usc.inp", name);
    const std::string before = FileText(dir_ / name);
    const CliRun run = Quorv("run " + name);
    EXPECT_EQ(3, run.exitCode) << name;
    EXPECT_EQ(before, FileText(dir_ / name)) << name;
    for (const char* other : {"shaft.rpt", "shaft.plt", "shaft.msg", "shaft.mc-1-1.txt"}) {
      if (name != other) {
        EXPECT_FALSE(fs::exists(dir_ / other)) << name << ": " << other;
      }
    }
    EXPECT_NE(std::string::npos, run.err.find("**** Runtime Error No. 21 ****")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("is the same file as the input data file " + name))
        << run.err;
    EXPECT_EQ(std::string::npos, run.out.find("report:")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("Result 221: Runtime Error No. 21")) << run.out;
    fs::remove(dir_ / name);
  }
}

// A run that stops on an error shows the error's block (banner, problem, solution) on standard
// error, then the result line; --quiet keeps the block. A block the engine wrote to standard
// error itself is not repeated.
TEST_F(Cli, ErrorBlockIsPrintedBeforeTheResult) {
  Write("bad.inp", "QUORVP8\nEND\n");
  const std::string block =
      "**** Input Data Error No. 93 ****\n\n"
      "Problem:  The input data file does not begin with the signature QUORVP9.\n"
      "Solution: Check that the file is a Quorv input data file written for this version.\n";
  {
    const CliRun run = Quorv("run bad.inp");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(block, run.err);
    EXPECT_NE(std::string::npos, run.out.find("\nResult 193: Input Data Error No. 93\n")) << run.out;
    EXPECT_NE(std::string::npos, FileText(dir_ / "bad.msg").find(block));
  }
  {
    const CliRun run = Quorv("run bad.inp --quiet");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(block, run.err);
  }
  {
    // The block of an input error names the line it is about.
    CopyExample("options_only.inp", "opt.inp");
    std::string input = FileText(dir_ / "opt.inp");
    input.replace(input.find("END OPTIONS\n") + 12, 0, "FROBNICATE\n");
    Write("opt.inp", input);
    const CliRun run = Quorv("run opt.inp");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(0u, run.err.find("***** Input Error No. 99 *****\n")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("\nFROBNICATE\n")) << run.err;
  }
  {
    CopyExample("drilled_shaft_usc.inp", "shaft.rpt");
    const CliRun run = Quorv("run shaft.rpt");
    EXPECT_EQ(3, run.exitCode);
    const std::string banner = "**** Runtime Error No. 21 ****";
    const std::size_t first = run.err.find(banner);
    ASSERT_NE(std::string::npos, first) << run.err;
    EXPECT_EQ(std::string::npos, run.err.find(banner, first + 1)) << run.err;
  }
}

}  // namespace
}  // namespace quorv

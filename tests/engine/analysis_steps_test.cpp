// Whole runs of the stiffness matrix and pushover: a long elastic pile on a uniform subgrade
// against the closed forms of its head stiffness, pushover steps against single load cases of
// the same head deflection, and the conventional results unchanged by the work cases.
#include "engine/analysis_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/pile_steps.h"
#include "engine/section_steps.h"
#include "input/read_harness.h"
#include "input/soil_profile.h"
#include "support/memory_platform.h"
#include "support/plot_lines.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

using testing::PlotNumbers;
using testing::RunInputText;

// Steel pipe 914 x 19 mm, E = 200 GPa (EI = 1.0703E6 kN-m2), 30 m long, on an elastic subgrade
// of k = 20000 kN/m3 (Es = k b = 18280 kN/m2): beta = (Es / 4EI)^(1/4) = 0.2556 /m, beta L = 7.7,
// a long pile.
std::string ElasticPileInput(const std::string& options, const std::string& loading,
                             const std::string& blocks, int increments = 300) {
  return "QUORVP9\nTITLE\nElastic pile\n\n\n\n\nOPTIONS\nUnits SI\n" + options +
         "NumberPileIncrements\n" + std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\n"
         "ConvergenceTolerance\n2.54E-7\nPrintSummaryOnly YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n"
         "5.3515E9\nSOIL LAYERS\n1\n16 0 35\n10 20000\n10 20000\nLOADING\n" +
         loading + blocks + "END\n";
}

constexpr double kEI = 200e6 * 5.3515e-3;  // [kN-m2]
constexpr double kEs = 20000.0 * 0.914;    // [kN/m2]

std::vector<std::vector<double>> StiffnessRows(int increments) {
  const std::string input =
      ElasticPileInput("ComputeKmatrix YES\n", "1\n1 1 100 0 0 1\n",
                       "FOUNDATION STIFFNESS\n2\n2\n1\n0.002\n0.0002\n", increments);
  const testing::RunFiles files = RunInputText(input);
  EXPECT_EQ(0, files.result) << files.report;
  EXPECT_EQ(std::string::npos, files.report.find("does not"));
  EXPECT_NE(std::string::npos, files.report.find("Computed Pile-head Stiffness Matrix Values"));
  return PlotNumbers(files.plot, "  Line 15:");
}

TEST(StiffnessMatrixRun, LongElasticPileMatchesClosedForms) {
  const auto rows = StiffnessRows(300);
  ASSERT_EQ(2u, rows.size());
  const double beta = std::pow(kEs / (4.0 * kEI), 0.25);
  for (const auto& r : rows) {
    ASSERT_EQ(8u, r.size());
    EXPECT_NEAR(4.0 * kEI * std::pow(beta, 3), r[2], 0.01 * 4.0 * kEI * std::pow(beta, 3));
    EXPECT_NEAR(2.0 * kEI * beta * beta, r[3], 0.01 * 2.0 * kEI * beta * beta);
    EXPECT_NEAR(2.0 * kEI * beta * beta, r[4], 0.01 * 2.0 * kEI * beta * beta);
    EXPECT_NEAR(2.0 * kEI * beta, r[5], 0.01 * 2.0 * kEI * beta);
  }
}

// K23 (shear of an imposed rotation) and K32 (moment of an imposed deflection) differ by the
// truncation error of the finite-difference head shear, not by a fault: the difference is of
// order (beta h)^2 and falls fourfold when the increment is halved, both tending to 2 EI beta^2.
TEST(StiffnessMatrixRun, ReciprocityGapIsTheDiscretisationError) {
  const auto coarse = StiffnessRows(150);
  const auto fine = StiffnessRows(300);
  ASSERT_EQ(2u, coarse.size());
  ASSERT_EQ(2u, fine.size());
  const double beta = std::pow(kEs / (4.0 * kEI), 0.25);
  const double h = 30.0 / 150.0;
  for (std::size_t k = 0; k < 2; ++k) {
    const double gapCoarse = (coarse[k][3] - coarse[k][4]) / coarse[k][3];
    const double gapFine = (fine[k][3] - fine[k][4]) / fine[k][3];
    EXPECT_LT(std::abs(gapCoarse), 2.0 * (beta * h) * (beta * h));
    EXPECT_NEAR(4.0, gapCoarse / gapFine, 0.3);
    // Richardson's extrapolation of the two meshes closes the gap to well under 1E-4.
    const double k23 = (4.0 * fine[k][3] - coarse[k][3]) / 3.0;
    const double k32 = (4.0 * fine[k][4] - coarse[k][4]) / 3.0;
    EXPECT_NEAR(k23, k32, 1e-4 * k23);
  }
}

TEST(StiffnessMatrixRun, ConventionalResultsUnchangedByTheWorkCases) {
  const std::string loading = "2\n1 1 100 50 300 1\n2 2 80 0 0 1\n";
  const testing::RunFiles plain = RunInputText(ElasticPileInput("", loading, ""));
  const testing::RunFiles with = RunInputText(ElasticPileInput(
      "ComputeKmatrix YES\nComputePushover YES\n", loading,
      "FOUNDATION STIFFNESS\n0\n3\n0\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n0.02\n0.01\n300\n"));
  ASSERT_EQ(0, with.result) << with.report;
  const std::size_t stiffness = with.report.find("Computed Pile-head Stiffness Matrix Values");
  ASSERT_NE(std::string::npos, stiffness);
  const std::size_t line14 = with.plot.find("Line 14");
  ASSERT_NE(std::string::npos, line14);
  const std::size_t lineStart = with.plot.rfind('\n', line14) + 1;
  // Line 1 says the matrix is asked for; every later line up to the matrix is the same.
  const std::size_t second = plain.plot.find('\n') + 1;
  EXPECT_EQ(plain.plot.substr(second, lineStart - second),
            with.plot.substr(second, lineStart - second));
  // Method 0 ends its shear series at load case 1's head shear.
  const auto rows = PlotNumbers(with.plot, "  Line 15:");
  ASSERT_EQ(3u, rows.size());
  EXPECT_NEAR(100.0, rows[2][0], 1e-4);
}

TEST(PushoverRun, StepsReproduceSingleLoadCases) {
  // Free head (type 4, moment 0) and fixed head (type 5, slope 0) at 0.01 m, thrust 300 kN.
  const std::string input =
      ElasticPileInput("ComputePushover YES\n", "2\n1 4 0.01 0 300 1\n2 5 0.01 0 300 1\n",
                       "PILE PUSHOVER ANALYSIS DATA\n2\n2\n1\n0.01\n300\n");
  const testing::RunFiles files = RunInputText(input);
  ASSERT_EQ(0, files.result) << files.report;
  const auto cases = PlotNumbers(files.plot, "Line 13:");
  const auto steps = PlotNumbers(files.plot, "Line 17:");
  ASSERT_EQ(2u, cases.size());
  ASSERT_EQ(2u, steps.size()) << files.plot;
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(static_cast<double>(k + 1), steps[k][1]);                   // BC number
    EXPECT_NEAR(cases[k][1], steps[k][2], 1e-12);                         // head deflection
    EXPECT_NEAR(cases[k][0], steps[k][5], 1e-6 * std::abs(cases[k][0]));  // head shear
    EXPECT_NEAR(cases[k][2], steps[k][4], 1e-6 * std::abs(cases[k][2]));  // maximum moment
  }
  const auto line16 = PlotNumbers(files.plot, "Line 16:");
  ASSERT_EQ(1u, line16.size());
  EXPECT_EQ((std::vector<double>{1, 1, 2}), line16[0]);
}

// An elastic pipe in soft clay pushed far past the clay's strength: the work cases need more
// iterations than the limit of 30 allows, while load case 1 converges well within it.
std::string SoftClayInput(const std::string& options, const std::string& blocks) {
  return "QUORVP9\nTITLE\nSoft clay pile\n\n\n\n\nOPTIONS\nUnits SI\n" + options +
         "NumberPileIncrements\n100\nIterationsLimit\n30\nMaxDeflectionLimit\n2.5\n"
         "ConvergenceTolerance\n2.54E-7\nPrintSummaryOnly YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n20\n3\n200000000\n610\n610\n12\n12\n22500\n22500\n1.0E9\n"
         "1.0E9\nSOIL LAYERS\n1\n1 0 25\n8 20 0.02\n8 40 0.02\nLOADING\n1\n1 1 20 0 0 1\n" +
         blocks + "END\n";
}

// A pushover step at the iteration limit ends the run with its runtime error; a stiffness case
// at the limit reports the block, keeps the cases before it and ends with a warning, not as a
// clean success.
TEST(SpecialAnalysisRun, WorkCaseAtTheIterationLimit) {
  struct Case {
    const char* name;
    std::string input;
    int32_t result;
    std::vector<std::string> reportLines;
    const char* closing;
  };
  const Case cases[] = {
      {"pushover",
       SoftClayInput("ComputePushover YES\n",
                     "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n2.0\n0.001\n0\n"),
       248,
       {"**** Runtime Error No. 248 ****",
        "The limit on iterations has been reached in computing pile pushover analysis. ",
        "Please increase the maximum number of iterations to 1000 in the Program Options ",
        "and Settings and repeat the analysis."},
       "The analysis ended due to runtime error No. 48."},
      {"stiffness matrix",
       SoftClayInput("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n3\n1\n2.0\n0.05\n"),
       -kWarnStiffnessMatrixIncomplete,
       {"A computational error occurred when computing the pile-head stiffness matrix",
        "Loading step = 1", "Iteration Count = 30", "   i_Type_BC             =            5",
        "   Pile-head deflection  =    0.667E+00"},
       "The analysis ended normally. "},
  };
  for (const Case& c : cases) {
    const testing::RunFiles files = RunInputText(c.input);
    EXPECT_EQ(c.result, files.result) << c.name;
    std::size_t at = 0;
    for (const std::string& line : c.reportLines) {
      const std::size_t found = files.report.find("\n" + line + "\n", at);
      EXPECT_NE(std::string::npos, found) << c.name << ": " << line << "\n" << files.report;
      if (found != std::string::npos) at = found + 1;
    }
    EXPECT_NE(std::string::npos, files.report.find(c.closing)) << c.name;
    // Load case 1 itself converged and is reported.
    EXPECT_EQ(1u, PlotNumbers(files.plot, "Line 13:").size()) << c.name;
  }
}

// The work cases overwrite load case 1 and the head conditions of the solution; both are put
// back exactly, whatever the method and the analyses that follow.
TEST(SpecialAnalysisSteps, LoadCaseOneRestoredAfterTheWorkCases) {
  const std::string input = ElasticPileInput(
      "ComputeKmatrix YES\nComputePushover YES\n", "2\n1 3 75 2.5E5 120 1\n2 1 80 10 0 1\n",
      "FOUNDATION STIFFNESS\n1\n4\n1\nPILE PUSHOVER ANALYSIS DATA\n1\n1\n3\n0.02\n0.01\n300\n");
  testing::ReadInput r(input.substr(input.find('\n') + 1));
  ASSERT_TRUE(r.ok) << r.both();
  RunContext& run = *r.run;
  std::string plot;
  run.plot.Open(std::make_unique<testing::StringSink>(&plot), '.');
  NormaliseSoilProfile(run.problem);
  ConvertInputUnits(run.problem, &run.status.inputConvertedToComputationUnits);
  ASSERT_TRUE(PreparePileNodes(run));
  ASSERT_TRUE(ComputeNonlinearBendingStiffness(run));
  ASSERT_TRUE(SolveLoadCases(run)) << r.report();
  const LoadCase before = run.problem.loadCases(1);
  const CaseConditions conditions = run.pile->conditions;
  const bool summaryOnly = run.problem.options.PrintSummaryOnly;
  ASSERT_TRUE(ComputePileHeadStiffnessMatrix(run)) << r.report();
  ASSERT_TRUE(RunPushoverAnalysis(run)) << r.report();
  const LoadCase& after = run.problem.loadCases(1);
  EXPECT_EQ(before.loadType, after.loadType);
  EXPECT_EQ(before.condition1, after.condition1);
  EXPECT_EQ(before.condition2, after.condition2);
  EXPECT_EQ(before.axialThrust, after.axialThrust);
  EXPECT_EQ(conditions.head.loadType, run.pile->conditions.head.loadType);
  EXPECT_EQ(conditions.head.condition1, run.pile->conditions.head.condition1);
  EXPECT_EQ(conditions.head.condition2, run.pile->conditions.head.condition2);
  EXPECT_EQ(conditions.axialThrust, run.pile->conditions.axialThrust);
  EXPECT_EQ(summaryOnly, run.problem.options.PrintSummaryOnly);
  // Method 1 spaces its deflections up to load case 1's computed head deflection (the plot
  // file holds seven digits).
  const auto rows = PlotNumbers(plot, "  Line 15:");
  ASSERT_EQ(4u, rows.size()) << plot;
  const double y1 = run.pile->cases(1).topDeflection;
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(k * y1 / 4.0, rows[k - 1][6], 1e-6 * y1) << k;
}

}  // namespace
}  // namespace quorv

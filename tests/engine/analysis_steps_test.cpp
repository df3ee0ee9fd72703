// Whole runs of the stiffness matrix and pushover: a long elastic pile on a uniform subgrade
// against the closed forms of its head stiffness, pushover steps against single load cases of
// the same head deflection, and the conventional results unchanged by the work cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/memory_platform.h"
#include "support/plot_lines.h"

namespace quorv {
namespace {

using testing::PlotNumbers;
using testing::RunInputText;

// Steel pipe 914 x 19 mm, E = 200 GPa (EI = 1.0703E6 kN-m2), 30 m long, on an elastic subgrade
// of k = 20000 kN/m3 (Es = k b = 18280 kN/m2): beta = (Es / 4EI)^(1/4) = 0.2556 /m, beta L = 7.7,
// a long pile.
std::string ElasticPileInput(const std::string& options, const std::string& loading,
                             const std::string& blocks) {
  return "QUORVP9\nTITLE\nElastic pile\n\n\n\n\nOPTIONS\nUnits SI\n" + options +
         "NumberPileIncrements\n300\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\n"
         "ConvergenceTolerance\n2.54E-7\nPrintSummaryOnly YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n"
         "5.3515E9\nSOIL LAYERS\n1\n16 0 35\n10 20000\n10 20000\nLOADING\n" +
         loading + blocks + "END\n";
}

constexpr double kEI = 200e6 * 5.3515e-3;  // [kN-m2]
constexpr double kEs = 20000.0 * 0.914;    // [kN/m2]

TEST(StiffnessMatrixRun, LongElasticPileMatchesClosedForms) {
  const std::string input = ElasticPileInput("ComputeKmatrix YES\n", "1\n1 1 100 0 0 1\n",
                                             "FOUNDATION STIFFNESS\n2\n2\n1\n0.002\n0.0002\n");
  const testing::RunFiles files = RunInputText(input);
  ASSERT_EQ(0, files.result) << files.report;
  const auto rows = PlotNumbers(files.plot, "  Line 15:");
  ASSERT_EQ(2u, rows.size()) << files.plot;
  const double beta = std::pow(kEs / (4.0 * kEI), 0.25);
  for (const auto& r : rows) {
    ASSERT_EQ(8u, r.size());
    EXPECT_NEAR(4.0 * kEI * std::pow(beta, 3), r[2], 0.01 * 4.0 * kEI * std::pow(beta, 3));
    EXPECT_NEAR(2.0 * kEI * beta * beta, r[3], 0.01 * 2.0 * kEI * beta * beta);
    EXPECT_NEAR(2.0 * kEI * beta * beta, r[4], 0.01 * 2.0 * kEI * beta * beta);
    EXPECT_NEAR(2.0 * kEI * beta, r[5], 0.01 * 2.0 * kEI * beta);
    // Reciprocity, K23 = K32: the head shear from finite differences leaves 6E-4 (to be traced).
    EXPECT_NEAR(r[3], r[4], 1e-3 * r[3]);
  }
  EXPECT_EQ(std::string::npos, files.report.find("does not"));
  EXPECT_NE(std::string::npos, files.report.find("Computed Pile-head Stiffness Matrix Values"));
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

}  // namespace
}  // namespace quorv

// Whole runs of the pile-head deflection against embedment length: a long elastic pile on a
// uniform subgrade against the finite beam on elastic foundation (flat while the pile is long,
// the rigid pile when it is short), trials against runs of the pile cut to their length, the
// failed trial that ends the study, and the load cases and special analyses around the study
// unchanged by it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/format.h"
#include "solver/beam_closed_form.h"
#include "support/memory_platform.h"
#include "support/plot_lines.h"

namespace quorv {
namespace {

using testing::PlotNumbers;
using testing::RunInputText;

// Steel pipe 914 x 19 mm, E = 200 GPa (EI = 1.0703E6 kN-m2), L0 = 30 m, on an elastic subgrade
// of k = 20000 kN/m3 (Es = k b = 18280 kN/m2) from `layerTop` down: beta = (Es / 4EI)^(1/4) =
// 0.2556 /m, beta L0 = 7.7; the trials go down to 1.5 m, beta L = 0.38, a rigid pile.
std::string ElasticPileInput(const std::string& options, const std::string& loading,
                             const std::string& blocks, const std::string& layerTop = "0",
                             const std::string& soil = "16",
                             const std::string& soilValues = "10 20000\n10 20000\n") {
  return "QUORVP9\nTITLE\nElastic pile\n\n\n\n\nOPTIONS\nUnits SI\n" + options +
         "NumberPileIncrements\n300\nIterationsLimit\n100\n"
         "ConvergenceTolerance\n2.54E-7\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n"
         "5.3515E9\nSOIL LAYERS\n1\n" +
         soil + " " + layerTop + " 35\n" + soilValues + "LOADING\n" + loading + blocks + "END\n";
}

constexpr double kEI = 200e6 * 5.3515e-3;  // [kN-m2]
constexpr double kEs = 20000.0 * 0.914;    // [kN/m2]

// The text without the lines that contain `part`.
std::string WithoutLines(const std::string& text, const std::string& part) {
  std::istringstream in(text);
  std::string line;
  std::string out;
  while (std::getline(in, line)) {
    if (line.find(part) == std::string::npos) out += line + "\n";
  }
  return out;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// The rows of the length-study table: the lines between its rule and the next empty line.
std::size_t TableRows(const std::string& report) {
  const std::string rule = "\n" + std::string(52, '-') + "\n";
  const std::size_t from = report.find(rule);
  if (from == std::string::npos) return 0;
  const std::size_t start = from + rule.size();
  const std::size_t end = report.find("\n\n", start);
  return Count(report.substr(start, end - start + 1), "\n");
}

TEST(LengthStudyRun, ElasticPileIsFlatWhileLongAndRigidWhenShort) {
  constexpr double V = 100.0;  // [kN]
  const testing::RunFiles files = RunInputText(ElasticPileInput(
      "MaxDeflectionLimit\n2.5\nPrintSummaryOnly YES\n", "1\n1 1 100 0 0 0\n", ""));
  ASSERT_EQ(0, files.result) << files.report;
  const auto counts = PlotNumbers(files.plot, "Line 11a:");
  ASSERT_EQ(1u, counts.size()) << files.plot;
  EXPECT_EQ(20.0, counts[0][0]);
  const auto rows = PlotNumbers(files.plot, "Line 12:");
  ASSERT_EQ(20u, rows.size());
  const double beta = std::pow(kEs / (4.0 * kEI), 0.25);
  const double longPile = 2.0 * V * beta / kEs;
  for (int c = 1; c <= 20; ++c) {
    const auto& row = rows[static_cast<std::size_t>(c - 1)];
    ASSERT_EQ(4u, row.size());
    const double L = (21 - c) * 1.5;
    EXPECT_NEAR(L, row[0], 1e-6 * L) << c;
    // Free-free beam of length L on the subgrade, shear V at the head.
    const testing::ExactPile exact({L, kEI, kEs, 0.0}, {kLoadTypeShearMoment, V, 0.0});
    const double y = row[1];
    EXPECT_NEAR(exact.Deflection(0.0), y, 0.005 * std::fabs(exact.Deflection(0.0))) << c;
    // Long: the tip does not matter and the head moves as on an endless pile.
    if (beta * L >= 3.0) {
      EXPECT_NEAR(longPile, y, 0.01 * longPile) << c;
    }
    if (beta * L >= 4.0) {
      EXPECT_NEAR(0.3224 * V / beta, row[2], 0.01 * 0.3224 * V / beta) << c;
    }
    if (c > 1) {
      EXPECT_GE(y, rows[static_cast<std::size_t>(c - 2)][1] * (1.0 - 1e-6)) << c;
    }
  }
  // Short (beta L = 0.38): a rigid pile turning about two thirds of its length, y = 4 V / (Es L).
  const double rigid = 4.0 * V / (kEs * 1.5);
  EXPECT_NEAR(rigid, rows[19][1], 0.005 * rigid);
  EXPECT_GT(rows[19][1], 4.0 * longPile);
  EXPECT_NE(std::string::npos,
            files.messages.find("\nComputing top deflection vs. pile embedment length for load "
                                "case 1.\nComputing lateral response of pile for load case number "
                                "1, trial length 1\n"));
  EXPECT_EQ(20u, Count(files.messages, ", trial length "));
  EXPECT_EQ(1u, Count(files.report, "Pile-head Deflection vs. Pile Length for Load Case 1"));
  EXPECT_EQ(20u, TableRows(files.report));
  EXPECT_EQ(std::string::npos, files.report.find("does not"));
}

// The head at 29 m above the ground on a 30 m pile keeps less than 5 % of the pile in the
// ground: no trial is made.
TEST(LengthStudyRun, NoTrialWithTooLittleEmbedment) {
  const testing::RunFiles files = RunInputText(ElasticPileInput(
      "MaxDeflectionLimit\n250\nPrintSummaryOnly YES\n", "1\n1 1 1 0 0 0\n", "", "29"));
  ASSERT_EQ(0, files.result) << files.report;
  EXPECT_EQ(0u, Count(files.messages, ", trial length "));
  EXPECT_NE(std::string::npos,
            files.report.find("No computations for top deflection vs. pile length were "
                              "successful for this load case."));
  const auto line11b = PlotNumbers(files.plot,
                                   "Line 11b: Num. points on Ytop vs. pile length "
                                   "curve for load case 1");
  ASSERT_EQ(1u, line11b.size());
  EXPECT_EQ(0.0, line11b[0][0]);
  EXPECT_EQ(std::string::npos, files.plot.find("Line 11a"));
}

// The same pipe in soft clay (c = 20 kPa) under a head shear of 150 kN: the long trials carry
// it, the short ones cannot and move past the deflection limit. The first that fails ends the
// study without an error; the run ends normally with the trials that converged.
TEST(LengthStudyRun, AFailedTrialEndsTheStudyWithoutAnError) {
  const testing::RunFiles files =
      RunInputText(ElasticPileInput("MaxDeflectionLimit\n1.0\nPrintSummaryOnly YES\n",
                                    "1\n1 1 150 0 0 0\n", "", "0", "1", "8 20 0.02\n8 20 0.02\n"));
  ASSERT_EQ(0, files.result) << files.report;
  const auto rows = PlotNumbers(files.plot, "Line 12:");
  ASSERT_GE(rows.size(), 5u) << files.plot;
  ASSERT_LE(rows.size(), 18u) << files.plot;
  // One progress line per converged trial and one for the trial that failed.
  EXPECT_EQ(rows.size() + 1, Count(files.messages, ", trial length ")) << files.messages;
  const auto counts = PlotNumbers(files.plot, "Line 11a:");
  ASSERT_EQ(1u, counts.size());
  EXPECT_EQ(static_cast<double>(rows.size()), counts[0][0]);
  EXPECT_EQ(rows.size(), TableRows(files.report));
  const double failed = rows.back()[0] - 1.5;
  EXPECT_NE(std::string::npos,
            files.report.find("No converged solution for a pile length of " + FormatF0(failed, 3) +
                              " meters; shorter piles were not computed."));
  EXPECT_EQ(std::string::npos, files.report.find("Runtime Error"));
  EXPECT_EQ(std::string::npos, files.messages.find("Runtime Error"));
  // Every trial length down to the failed one, longest first.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_NEAR(30.0 - 1.5 * static_cast<double>(k), rows[k][0], 1e-9) << k;
    EXPECT_LT(std::fabs(rows[k][1]), 1.0);
  }
}

// The study on case 1 leaves case 2, the summary tables and the stiffness matrix (built on
// case 1) as a run without it gives them.
TEST(LengthStudyRun, LaterCasesAndAnalysesUnchanged) {
  const std::string options = "MaxDeflectionLimit\n2.5\nComputeKmatrix YES\n";
  const std::string kMatrix = "FOUNDATION STIFFNESS\n0\n3\n0\n";
  const testing::RunFiles plain =
      RunInputText(ElasticPileInput(options, "2\n1 1 100 50 300 1\n2 2 80 0 0 1\n", kMatrix));
  const testing::RunFiles with =
      RunInputText(ElasticPileInput(options, "2\n1 1 100 50 300 0\n2 2 80 0 0 1\n", kMatrix));
  ASSERT_EQ(0, plain.result) << plain.report;
  ASSERT_EQ(0, with.result) << with.report;
  const std::string caseTwo = "for Lateral Loading for Load Case Number 2";
  const std::size_t a = plain.report.find(caseTwo);
  const std::size_t b = with.report.find(caseTwo);
  ASSERT_NE(std::string::npos, a);
  ASSERT_NE(std::string::npos, b);
  EXPECT_EQ(plain.report.substr(a), with.report.substr(b));
  EXPECT_NE(std::string::npos, with.report.find("Pile-head Deflection vs. Pile Length"));
  EXPECT_EQ(WithoutLines(plain.plot,
                         "Line 11: Num. points on Ytop vs. Length curve for load "
                         "case 1"),
            WithoutLines(WithoutLines(with.plot, "Line 11a:"), "Line 12:"));
  const std::string caseTwoMessages = "Computing lateral response of pile for load number 2";
  const std::string end = "Runtime in moment-curvature";
  const std::size_t c = plain.messages.find(caseTwoMessages);
  const std::size_t d = with.messages.find(caseTwoMessages);
  ASSERT_NE(std::string::npos, c);
  ASSERT_NE(std::string::npos, d);
  EXPECT_EQ(plain.messages.substr(c, plain.messages.find(end) - c),
            with.messages.substr(d, with.messages.find(end) - d));
}

// A nonlinear steel pipe of two sections (wall 12.7 mm over 8 m, 9.5 mm below) in stiff clay
// over a stiffer clay at 6.3 m (the tip of trial 14 lies on the boundary and takes the upper
// layer's values), with a distributed load near the head and a soil movement down to
// 6 m: `sections` gives the SECTIONS lines.
std::string CutPileInput(const std::string& sections, const std::string& flag) {
  return "QUORVP9\nTITLE\nSteel pipe cut to length\n\n\n\n\nOPTIONS\nUnits SI\nUseLRFD NO\n"
         "ComputeEIOnly NO\nLoading STATIC\nUseDistributedLoading ONE\nUseSoilMovement ONE\n"
         "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n2.54E-7\nPrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n" +
         sections +
         "SOIL LAYERS\n2\n3 0 6.3\n9.0 75 0.007 135000\n9.0 100 0.007 135000\n3 6.3 20\n"
         "9.5 100 0.005 270000\n9.5 150 0.005 270000\nLOADING\n1\n1 1 150 0 400 " +
         flag + "\n2\n1 0 2.0\n2 3 0.0\nSOIL MOVEMENTS\n3\n1 0 5\n2 4 2\n3 6 0\nEND\n";
}

std::string PipeSection(int k, const std::string& length, const std::string& wall) {
  return std::to_string(k) + "\n4\n" + length + "\n0\n610\n" + wall + "\n355000\n200000000\n";
}

TEST(LengthStudyRun, TrialsReproduceRunsOfThePileCutToTheirLength) {
  const testing::RunFiles study = RunInputText(
      CutPileInput("2\n" + PipeSection(1, "8", "12.7") + PipeSection(2, "10", "9.5"), "0"));
  ASSERT_EQ(0, study.result) << study.report;
  const auto rows = PlotNumbers(study.plot, "Line 12:");
  struct Cut {
    int trial;
    std::string sections;
  };
  const Cut cuts[] = {
      {1, "2\n" + PipeSection(1, "8", "12.7") + PipeSection(2, "10", "9.5")},   // the case itself
      {5, "2\n" + PipeSection(1, "8", "12.7") + PipeSection(2, "6.4", "9.5")},  // 14.4 m
      {11, "2\n" + PipeSection(1, "8", "12.7") + PipeSection(2, "1", "9.5")},   // 9.0 m
      {13, "1\n" + PipeSection(1, "7.2", "12.7")},  // the lower section cut away
      {14, "1\n" + PipeSection(1, "6.3", "12.7")},  // the tip on the layer boundary
      {15, "1\n" + PipeSection(1, "5.4", "12.7")},  // the tip above the second layer
      {19, "1\n" + PipeSection(1, "1.8", "12.7")},  // too short to carry the load
  };
  for (const Cut& cut : cuts) {
    const testing::RunFiles single = RunInputText(CutPileInput(cut.sections, "1"));
    const double length = (21 - cut.trial) * 0.9;
    const std::vector<double>* row = nullptr;
    for (const auto& r : rows) {
      if (std::fabs(r[0] - length) < 1e-9) row = &r;
    }
    if (single.result != 0) {
      // The cut pile has no solution: neither has the trial, which gives no row.
      EXPECT_EQ(nullptr, row) << cut.trial;
      continue;
    }
    ASSERT_NE(nullptr, row) << cut.trial;
    const auto head = PlotNumbers(single.plot, "Line 13:");
    ASSERT_EQ(1u, head.size());
    EXPECT_NEAR(head[0][1], (*row)[1], 1e-6 * std::fabs(head[0][1])) << cut.trial;
    EXPECT_NEAR(head[0][2], (*row)[2], 1e-6 * std::fabs(head[0][2])) << cut.trial;
    EXPECT_NEAR(head[0][3], (*row)[3], 1e-6 * std::fabs(head[0][3])) << cut.trial;
  }
  // The stiff clay holds the head until the pile is short; the shortest piles cannot carry it.
  ASSERT_GE(rows.size(), 10u);
  ASSERT_LT(rows.size(), 20u);
  EXPECT_GT(rows.back()[1], rows.front()[1]);
}

}  // namespace
}  // namespace quorv

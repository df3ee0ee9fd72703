// A whole LRFD run on a reinforced-concrete shaft: three load combinations, the third of which
// fails in moment only. The factored loads, the factored capacity at each combination's thrust,
// the fractions and verdicts are checked against a hand computation from the inputs and from the
// section's nominal capacities and the developed moments the run reports.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/lrfd_evaluation.h"
#include "engine/engine.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::MemoryPlatform;

// A 30-inch shaft, 35 ft long, ten #8 bars, in sand over stiff clay; shear capacity 200 kips.
// Loads: DL (H 2000 lb, P 60000 lb), LL (H 1000 lb, P 20000 lb), W (H 6000 lb, M 480000 lb-in).
// Combinations (load factors DL, LL, W; phi for moment and shear):
//   1  1.25 DL + 1.75 LL            phi 0.9, 0.9
//   2  1.25 DL + 1.4 W              phi 0.9, 0.9
//   3  1.0 DL + 1.0 LL + 2.0 W      phi 0.25, 0.9  (a deliberately low phi: fails in moment)
std::string LrfdShaftInput(bool narrow) {
  return std::string(
             "QUORVP9\nTITLE\nLRFD shaft\n\n\n\n\n"
             "OPTIONS\nUnits USCS\nUseLRFD YES\nComputeEIOnly NO\nLoading STATIC\n"
             "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
             "ConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\nPrintNarrowReport ") +
         (narrow ? "YES" : "NO") +
         "\nComputeShearCapacity YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n1\n35\n200000\n30\n4000\n0.75\n"
         "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
         "60000\n29000000\n10\n1\n1.0\n0.79\n3.0\n0\n"
         "SOIL LAYERS\n2\n7 0 12\n115 32 90\n115 34 90\n4 12 45\n60 1500 0.005\n60 2000 0.004\n"
         "LRFD LOADS\n3\n1 1 2000 0 60000 0\n2 2 1000 0 20000 0\n3 5 6000 480000 0 0\n"
         "LRFD FACTORS AND CASES\n3\n"
         "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
         "2 1.25 0 0 0 1.4 0 0 0 0 0 0 0 0 0.9 0.9\nStrength III\n"
         "3 1.0 1.0 0 0 2.0 0 0 0 0 0 0 0 0 0.25 0.9\nOverload\n"
         "END\n";
}

struct LrfdRunOutput {
  int32_t result = 0;
  std::string report;
  RunResults results;
};

LrfdRunOutput RunLrfdShaft(bool narrow) {
  MemoryPlatform platform;
  platform.files["case.inp"] = LrfdShaftInput(narrow);
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  LrfdRunOutput run;
  run.result = RunAnalysis(platform, request, &run.results);
  run.report = platform.files["case.rpt"];
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The `count` lines after the first line that starts with `heading` (and `skip` lines more).
std::vector<std::string> LinesAfter(const std::string& report, const std::string& heading, int skip,
                                    int count) {
  const std::vector<std::string> lines = Lines(report);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].rfind(heading, 0) != 0) continue;
    const std::size_t first = k + 1 + static_cast<std::size_t>(skip);
    if (first + static_cast<std::size_t>(count) > lines.size()) break;
    return {lines.begin() + static_cast<long>(first),
            lines.begin() + static_cast<long>(first) + count};
  }
  ADD_FAILURE() << "no line starts with: " << heading;
  return std::vector<std::string>(static_cast<std::size_t>(count));
}

std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> values;
  for (double v; in >> v;) values.push_back(v);
  return values;
}

struct Combination {
  double H, V, M;  // factored horizontal force, vertical force [lb], moment [lb-in]
  double phiMoment;
};

// Load factors times the unfactored loads, by hand.
constexpr Combination kHand[] = {
    {1.25 * 2000 + 1.75 * 1000, 1.25 * 60000 + 1.75 * 20000, 0.0, 0.9},
    {1.25 * 2000 + 1.4 * 6000, 1.25 * 60000, 1.4 * 480000, 0.9},
    {2000 + 1000 + 2.0 * 6000, 60000 + 20000, 2.0 * 480000, 0.25},
};

TEST(LrfdRun, ThreeCombinationsOneFailingInMomentOnly) {
  const LrfdRunOutput run = RunLrfdShaft(false);
  // The only warning of the run is the failed verdict.
  EXPECT_EQ(-kWarnLrfdCombinationFailed, run.result);
  ASSERT_EQ(3u, run.results.cases.size());

  // Nominal moment capacity [in-kip] by thrust [kips], from the section analysis's table.
  std::map<double, double> nominal;
  for (const std::string& row : LinesAfter(run.report, " ----         ---", 0, 3)) {
    const std::vector<double> v = Numbers(row);
    ASSERT_EQ(4u, v.size()) << row;
    nominal[v[1]] = v[2];
  }
  ASSERT_EQ(3u, nominal.size());  // thrusts 110, 75 and 80 kips

  // The summary table: factored shear, moment and axial force, then the responses.
  const std::vector<std::string> summary = LinesAfter(run.report, "----  ------------", 0, 3);
  // The LRFD table: one row per combination (one section).
  const std::vector<std::string> table = LinesAfter(run.report, "---- ------- ----------", 0, 3);
  for (int i = 1; i <= 3; ++i) {
    const Combination& c = kHand[i - 1];
    const CaseHeadResult& head = run.results.cases[static_cast<std::size_t>(i - 1)];
    const std::vector<double> s = Numbers(summary[static_cast<std::size_t>(i - 1)]);
    ASSERT_EQ(8u, s.size()) << summary[static_cast<std::size_t>(i - 1)];
    EXPECT_DOUBLE_EQ(c.H, s[1]) << i;
    EXPECT_DOUBLE_EQ(c.M, s[2]) << i;
    EXPECT_DOUBLE_EQ(c.V, s[3]) << i;
    // Summary values are the case's own results.
    EXPECT_NEAR(head.deflection, s[4], 5e-8) << i;
    EXPECT_NEAR(head.maxMoment, s[5], 0.5) << i;
    EXPECT_NEAR(head.maxShear, s[6], 0.5) << i;
    EXPECT_NEAR(head.rotation, s[7], 5e-8) << i;

    // phi Mn at the combination's own thrust, in lb-in.
    ASSERT_EQ(1u, nominal.count(c.V / 1000.0)) << i;
    const double phiMn = c.phiMoment * nominal[c.V / 1000.0] * 1000.0;
    const double fraction = head.maxMoment / phiMn;
    const std::string& row = table[static_cast<std::size_t>(i - 1)];
    // Columns: case, section, phi, phi Mn, M, fraction, [verdict], phi, phi Vn, V, fraction,
    // [verdict], deflection, rotation, [name].
    std::istringstream in(row);
    int number = 0, section = 0;
    double phi = 0, capacity = 0, moment = 0, printedFraction = 0;
    std::string verdict, shearVerdict;
    double phiV = 0, shearCapacity = 0, shear = 0, shearFraction = 0;
    in >> number >> section >> phi >> capacity >> moment >> printedFraction >> verdict >> phiV >>
        shearCapacity >> shear >> shearFraction >> shearVerdict;
    EXPECT_EQ(i, number);
    EXPECT_EQ(1, section);
    EXPECT_DOUBLE_EQ(c.phiMoment, phi);
    EXPECT_NEAR(phiMn, capacity, 0.5 + 1e-6 * phiMn) << row;
    EXPECT_NEAR(head.maxMoment, moment, 0.5) << row;
    EXPECT_NEAR(fraction, printedFraction, 5e-5) << row;
    EXPECT_EQ(std::fabs(fraction) < 1.0 ? "Pass" : "FAIL", verdict) << row;
    EXPECT_NEAR(0.9 * 200000.0, shearCapacity, 1e-6) << row;
    EXPECT_NEAR(head.maxShear / (0.9 * 200000.0), shearFraction, 5e-5) << row;
    EXPECT_EQ("Pass", shearVerdict) << row;
  }
  // The hand computation agrees with the verdicts the test was built on.
  EXPECT_LT(std::fabs(run.results.cases[0].maxMoment) / (0.9 * nominal[110.0] * 1000.0), 1.0);
  EXPECT_LT(std::fabs(run.results.cases[1].maxMoment) / (0.9 * nominal[75.0] * 1000.0), 1.0);
  EXPECT_GE(std::fabs(run.results.cases[2].maxMoment) / (0.25 * nominal[80.0] * 1000.0), 1.0);

  EXPECT_NE(std::string::npos, run.report.find("\n\n1 LRFD load combinations have failed.\n"));
  EXPECT_NE(std::string::npos, run.report.find("LRFD Load Case No.                    = 3\n"
                                               "Pile Section No.                      = 1\n"));
  EXPECT_NE(std::string::npos,
            run.report.find("The following warning was reported 1 times\n\n\n"
                            "**** Warning - Failure for One or More LRFD Load Cases ****\n"));
  // Shear capacities are computed: the shear block follows the moment block.
  EXPECT_LT(run.report.find("greatest level of developed moment"),
            run.report.find("greatest level of developed shear"));
}

// With the full report each combination's results open with its number and name, the name from
// the left of its 256-column field, and one empty line before its factored pile-head loads.
TEST(LrfdRun, CombinationResultsOpenWithTheNameInItsField) {
  std::string input = LrfdShaftInput(false);
  const std::string summary = "PrintSummaryOnly YES";
  input.replace(input.find(summary), summary.size(), "PrintSummaryOnly NO\n10");
  const testing::RunFiles run = testing::RunInputText(input);
  const std::string name = "Overload" + std::string(248, ' ');
  EXPECT_NE(std::string::npos,
            run.report.find("for Lateral Loading for LRFD Load Case Number 3\n" +
                            std::string(80, '-') + "\n\n\nLoad Case No. 3:  " + name +
                            "\n\nPile-head conditions are Shear and Moment (Loading Type 1)\n"));
}

// The narrow report gives the same verdicts in its two parts.
TEST(LrfdRun, NarrowReportGivesTheSameVerdicts) {
  const LrfdRunOutput wide = RunLrfdShaft(false);
  const LrfdRunOutput narrow = RunLrfdShaft(true);
  EXPECT_EQ(wide.result, narrow.result);
  const std::vector<std::string> moment =
      LinesAfter(narrow.report, "---- ------- ----------", 0, 3);
  EXPECT_NE(std::string::npos, moment[0].find("Pass"));
  EXPECT_NE(std::string::npos, moment[1].find("Pass"));
  EXPECT_NE(std::string::npos, moment[2].find("FAIL"));
  for (const std::string& line : Lines(narrow.report)) {
    if (line.find("Pass") != std::string::npos || line.find("FAIL") != std::string::npos) {
      EXPECT_LE(line.size(), 80u) << line;
    }
  }
  EXPECT_NE(std::string::npos, narrow.report.find("\n\n1 LRFD load combinations have failed.\n"));
}

}  // namespace
}  // namespace quorv

// Whole runs of the pile buckling analysis: an elastic pile standing above an elastic subgrade
// against the critical load of the continuous beam-column (an analytic solution in the test),
// a fixed-slope head whose fitted capacity passes the true critical load, a steel pipe whose
// structural capacity caps the trials, and the run in which no trial succeeds.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "support/memory_platform.h"
#include "support/plot_lines.h"

namespace quorv {
namespace {

using testing::PlotNumbers;
using testing::RunInputText;

// Steel pipe 914 x 19 mm, E = 200 GPa: EI = 1.0703E6 kN-m2; elastic subgrade k = 20000 kN/m3,
// Es = k b = 18280 kN/m2.
constexpr double kEI = 200e6 * 5.3515e-3;  // [kN-m2]
constexpr double kEs = 20000.0 * 0.914;    // [kN/m2]

// The pipe, `length` m long in `increments` increments, in a subgrade from `ground` m below the
// head to beyond the tip (or the soil layers given); one load case of 10 kN; the buckling block
// as given.
std::string ElasticPileInput(double length, int increments, double ground,
                             const std::string& buckling, const std::string& soil = "") {
  std::ostringstream s;
  s << std::setprecision(17);
  s << "QUORVP9\nTITLE\nElastic pile buckling\n\n\n\n\nOPTIONS\nUnits SI\n"
    << "ComputePileBuckling YES\nNumberPileIncrements\n"
    << increments
    << "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n2.54E-9\n"
       "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n"
    << length
    << "\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n5.3515E9\nSOIL LAYERS\n";
  if (soil.empty()) {
    s << "1\n16 " << ground << " " << length + 10.0 << "\n10 20000\n10 20000\n";
  } else {
    s << soil;
  }
  s << "LOADING\n1\n1 1 10 0 0 1\nPILE BUCKLING ANALYSIS DATA\n" << buckling << "END\n";
  return s.str();
}

// The lowest critical thrust of a free-head beam-column of stiffness EI that stands L above a
// Winkler subgrade Es reaching down without end: in the free length y = A + D sin(kappa s)
// (kappa^2 = P / EI; no moment and no shear at the head remove the other two terms), in the
// soil the decaying solutions of EI r^4 + P r^2 + Es = 0, and y, y', y'', y''' continuous at
// the ground. The 4 x 4 determinant of the continuity conditions reduces to the 3 x 3 one of
// y', y'', y''' (A only enters y); scanned upward from zero, its first root is bisected.
double FreeHeadCriticalThrust(double EI, double Es, double L) {
  auto det = [&](double P) {
    const double kappa = std::sqrt(P / EI);
    const std::complex<double> r2((-P) / (2.0 * EI), std::sqrt(4.0 * Es * EI - P * P) / (2.0 * EI));
    const std::complex<double> r = -std::sqrt(r2);  // the root with a negative real part
    const std::complex<double> r3 = r2 * r;
    const double c = std::cos(kappa * L), s = std::sin(kappa * L);
    // Columns: D kappa, and the real and imaginary parts of the decaying solution.
    const double m[3][3] = {{c, -r.real(), -r.imag()},
                            {-kappa * s, -r2.real(), -r2.imag()},
                            {-kappa * kappa * c, -r3.real(), -r3.imag()}};
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double limit = 2.0 * std::sqrt(Es * EI);  // the band edge of the infinite beam
  const double step = 1e-3 * limit;
  double lo = step;
  const double first = det(lo);
  while (lo + step < limit && (det(lo + step) > 0.0) == (first > 0.0)) lo += step;
  double hi = lo + step;
  for (int i = 0; i < 200 && hi - lo > 1e-13 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    if ((det(mid) > 0.0) == (first > 0.0)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// The value after "= " on the report line that starts with `label`; NaN when there is none.
double ReportValue(const std::string& report, const std::string& label) {
  const std::size_t at = report.find("\n" + label);
  if (at == std::string::npos) return std::nan("");
  const std::size_t eq = report.find("= ", at + 1 + label.size());
  std::istringstream in(report.substr(eq + 2, 20));
  double v = std::nan("");
  in >> v;
  return v;
}

TEST(BucklingAnalyticCheck, FreeHeadAtTheGroundBucklesAtRootOfEsEI) {
  // Without a free length the head mode of the semi-infinite beam is the closed form
  // sqrt(Es EI).
  EXPECT_NEAR(std::sqrt(kEs * kEI), FreeHeadCriticalThrust(kEI, kEs, 0.0),
              1e-9 * std::sqrt(kEs * kEI));
}

// Free head 5.05 m above the ground (the ground between two nodes of the 0.1 m grid, where the
// finite differences put it), 40 m long. The head mode lies far below the free tip's own mode
// sqrt(Es EI), so it governs; the trials stop at 90 % of it.
TEST(BucklingRun, ElasticPileWithFreeLengthAgainstItsCriticalLoad) {
  const double critical = FreeHeadCriticalThrust(kEI, kEs, 5.05);
  ASSERT_LT(critical, 0.5 * std::sqrt(kEs * kEI));
  std::ostringstream block;
  block << std::setprecision(17) << "0\n10\n10\n0\n0\n0\n" << 0.9 * critical << "\n";
  const testing::RunFiles files = RunInputText(ElasticPileInput(40.0, 400, 5.05, block.str()));
  ASSERT_EQ(0, files.result) << files.report;
  // A run with a buckling curve gives its trial count on Line 17a; the Line 18 of a count,
  // shear and moment stands only in runs without a curve.
  EXPECT_TRUE(PlotNumbers(files.plot, "Line 18: Number of buckling points").empty());
  const auto fit = PlotNumbers(files.plot, "Line 17a:");
  ASSERT_EQ(1u, fit.size());
  EXPECT_EQ(10.0, fit[0][0]);
  EXPECT_NEAR(critical, fit[0][1], 0.02 * critical);
  const double linear = ReportValue(files.report, "Critical axial thrust of the linearized pile");
  EXPECT_NEAR(critical, linear, 0.01 * critical);
  const auto rows = PlotNumbers(files.plot, "Line 18: axial thrust (kN)");
  ASSERT_EQ(10u, rows.size());
  EXPECT_NEAR(0.9 * critical, rows[9][0], 1e-6 * critical);
  // Within the trials the fit governs no limit: its estimate lies beyond them, so the peak
  // thrust reached limits it.
  EXPECT_NE(std::string::npos,
            files.report.find("Axial Buckling capacity is limited by the peak axial thrust"));
  EXPECT_EQ(std::string::npos, files.report.find("exceeds the critical axial thrust"));
}

// Head slope held, no free length, uniform subgrade: the lowest mode is the free tip's at
// sqrt(Es EI), which hardly moves the head. The trials pass it without a change of sign and
// the fit extrapolates towards the band edge 2 sqrt(Es EI): the report says so.
TEST(BucklingRun, FixedSlopeHeadFitPassesTheCriticalLoad) {
  const double critical = std::sqrt(kEs * kEI);
  std::ostringstream block;
  block << std::setprecision(17) << "1\n5\n10\n0\n0\n0\n" << 1.6 * critical << "\n";
  const testing::RunFiles files = RunInputText(ElasticPileInput(30.0, 300, 0.0, block.str()));
  ASSERT_EQ(0, files.result) << files.report;
  const auto fit = PlotNumbers(files.plot, "Line 17a:");
  ASSERT_EQ(1u, fit.size());
  EXPECT_EQ(5.0, fit[0][0]);
  const double linear = ReportValue(files.report, "Critical axial thrust of the linearized pile");
  EXPECT_NEAR(critical, linear, 0.01 * critical);
  EXPECT_GT(fit[0][1], 1.05 * linear);
  EXPECT_NE(std::string::npos,
            files.report.find("Note: The capacity from the hyperbolic curve exceeds the critical "
                              "axial thrust of"));
  EXPECT_NE(std::string::npos, files.report.find("Pile-head Condition 1, Shear Force and Pile-head "
                                                 "Slope"));
}

TEST(BucklingRun, NoTrialSucceeds) {
  // Soft clay: a head shear far beyond its lateral capacity finds no solution at zero thrust
  // already, while load case 1 (10 kN) does.
  const testing::RunFiles files = RunInputText(ElasticPileInput(
      30.0, 300, 0.0, "0\n5\n50000\n0\n0\n0\n1000\n", "1\n1 0 35\n8 20 0.02\n8 30 0.02\n"));
  EXPECT_EQ(247, files.result);
  for (const std::string* out : {&files.report, &files.messages}) {
    EXPECT_NE(std::string::npos,
              out->find("**** Runtime Error No. 47 ****\nProblem: No computations for pile "
                        "buckling were successful.\n"));
  }
  EXPECT_EQ(std::string::npos, files.report.find("Results of Pile Buckling Analysis"));
  EXPECT_EQ((std::vector<std::vector<double>>{{0, 0, 0}}),
            PlotNumbers(files.plot, "Line 18: Number of buckling points"));
  EXPECT_EQ(
      (std::vector<std::vector<double>>{{0}}),
      PlotNumbers(files.plot, "Line 17b: Num. points on pile buckling curve for load case 0"));
}

// The steel pipe example (capacity Fy As = 8460.080 kN) asked for 12000 kN: the warning, the
// last trial at the capacity, and the note that the capacity limits the buckling load.
TEST(BucklingRun, SteelPipeCappedAtItsStructuralCapacity) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/steel_pipe_si.inp");
  std::stringstream text;
  text << in.rdbuf();
  std::string input = text.str();
  ASSERT_NE(std::string::npos, input.find("ComputePileBuckling NO"));
  input.replace(input.find("ComputePileBuckling NO"), 22, "ComputePileBuckling YES");
  input.replace(input.rfind("END\n"), 4,
                "PILE BUCKLING ANALYSIS DATA\n0\n5\n150\n0\n0\n0\n12000\nEND\n");
  const testing::RunFiles files = RunInputText(input);
  // Two kinds of warning: the cap, and trials above the 400 kN of the stiffness tables.
  EXPECT_EQ(-300, files.result);
  const std::string warning =
      "\n\n\n\nWARNING:  The maximum compression loading specified for the pile buckling \n"
      "          analysis exceeds the structural capacity of the pile. The maximum \n"
      "          compression loading has been reduced to the axial compression \n"
      "          capacity of the pile.\n\n";
  const std::size_t at = files.report.find(warning);
  ASSERT_NE(std::string::npos, at) << files.report;
  EXPECT_LT(at, files.report.find("Results of Pile Buckling Analysis"));
  EXPECT_NE(std::string::npos, files.report.find("Summary of Warning Messages"));
  const auto rows = PlotNumbers(files.plot, "Line 18: axial thrust (kN)");
  ASSERT_EQ(5u, rows.size());
  EXPECT_NEAR(8460.080, rows[4][0], 1e-3);
  EXPECT_NEAR(8460.080 / 4.0, rows[1][0], 1e-3);
  EXPECT_NE(std::string::npos,
            files.report.find("Axial Buckling capacity is limited by the axial structural "
                              "capacity of the \npile.\n"));
  EXPECT_NE(std::string::npos,
            files.report.find("% of the plastic moment capacity of pile section 1"));
}

// The bending-stiffness tables stand at the thrusts of the load cases (400 kN); trials above it
// take the stiffness of 400 kN, which the report says beside the trials and a warning marks.
// With a load case at the maximum compression the tables reach it and nothing is said (the
// next test's run ends with result 0).
TEST(BucklingRun, TrialsAboveTheThrustsOfTheTablesAreMarked) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/steel_pipe_si.inp");
  std::stringstream text;
  text << in.rdbuf();
  std::string input = text.str();
  input.replace(input.find("ComputePileBuckling NO"), 22, "ComputePileBuckling YES");
  input.replace(input.rfind("END\n"), 4,
                "PILE BUCKLING ANALYSIS DATA\n0\n3\n150\n0\n0\n0\n4000\nEND\n");
  const testing::RunFiles files = RunInputText(input);
  EXPECT_EQ(-357, files.result);
  EXPECT_NE(std::string::npos,
            files.report.find("Note: Trials above   0.4000E+03 kN, the largest axial thrust at "
                              "which\nthe nonlinear bending stiffness of the pile sections was "
                              "computed, use the bending\n"))
      << files.report;
  EXPECT_NE(std::string::npos, files.report.find("Pile buckling trials with axial thrusts above"));
}

// Trials are solved as load cases are: with the steel pipe's nonlinear bending at thrust levels
// 0 and 4000 kN, trials at 0 and 4000 kN under the head shear of two load cases at those
// thrusts reproduce their head deflections and maximum moments.
TEST(BucklingRun, TrialsReproduceLoadCasesOfTheSameThrust) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/steel_pipe_si.inp");
  std::stringstream text;
  text << in.rdbuf();
  std::string input = text.str();
  input.replace(input.find("ComputePileBuckling NO"), 22, "ComputePileBuckling YES");
  const std::string cases = "1 1 150 0 400 1\n2 1 180 90 400 1\n";
  ASSERT_NE(std::string::npos, input.find(cases));
  input.replace(input.find(cases), cases.size(), "1 1 150 0 0 1\n2 1 150 0 4000 1\n");
  input.replace(input.rfind("END\n"), 4,
                "PILE BUCKLING ANALYSIS DATA\n0\n2\n150\n0\n0\n0\n4000\nEND\n");
  const testing::RunFiles files = RunInputText(input);
  ASSERT_EQ(0, files.result) << files.report;
  const auto loadCases = PlotNumbers(files.plot, "Line 13:");
  const auto trials = PlotNumbers(files.plot, "Line 18: axial thrust (kN)");
  ASSERT_EQ(2u, loadCases.size());
  ASSERT_EQ(2u, trials.size());
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(loadCases[k][1], trials[k][1], 1e-12) << k;                              // y top
    EXPECT_NEAR(loadCases[k][2], trials[k][2], 1e-6 * std::fabs(loadCases[k][2])) << k;  // M max
  }
  EXPECT_GT(trials[1][1], 1.01 * trials[0][1]);  // the thrust moves the head
}

}  // namespace
}  // namespace quorv

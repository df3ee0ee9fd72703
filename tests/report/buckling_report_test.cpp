// The buckling report in the cases where the fit gives no capacity, the limit notes, the line of
// a trial that ended the series, the critical thrust of the linearised pile and its note, and
// the plot lines of a series without a fitted capacity.
#include "report/buckling_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/string_sink.h"

namespace quorv {
namespace {

// Writes the pile buckling results of `r` into a string through an OutputChannel backed by a
// StringSink, with `'.'` passed to Open, in US customary units unless `units` says otherwise.
std::string Report(const BucklingResult& r, int units = kUnitsUsCustomary) {
  std::string text;
  OutputChannel out;
  out.Open(std::make_unique<testing::StringSink>(&text), '.');
  WritePileBucklingResults(out, r, units);
  // EXPECT rather than ASSERT: a failed Close marks the test failed, but the text written so far
  // is still returned for the caller's checks.
  EXPECT_TRUE(out.Close());
  return text;
}

// Three converged trials with a fitted capacity beyond them.
BucklingResult ThreeTrials() {
  BucklingResult r;
  r.control.bucklingPointCount = 3;
  r.control.bucklingShear = 1000.0;
  r.control.bucklingMaxCompression = 200000.0;
  r.computed = 3;
  // Trial k has thrust 100000 (k - 1), head deflection 0.5 + 0.1 k, moment 2e5 k and shear -3e3 k.
  // Trial 1 is (0, 0.6, 2e5, -3e3), which the trial table expects as 0.0000E+00, 0.6000E+00,
  // 0.2000E+06 and -0.3000E+04. Trial 3 is (2e5, 0.8, 6e5, -9e3), the last plot row.
  for (int k = 1; k <= 3; ++k) {
    r.trials(k) = {100000.0 * (k - 1), 0.5 + 0.1 * k, 2.0e5 * k, -3.0e3 * k};
  }
  r.peakThrust = 200000.0;
  r.seriesEnd = 3;
  // The capacity case expects these values as slope 0.2000E-05 1/lbs, R-squared 0.998765 and
  // capacity 0.5000E+06 lbs.
  r.fit = {FitVerdict::Capacity, 2, 2.0e-6, 1.0e-6, 0.998765, 500000.0};
  r.limit = BucklingLimit::PeakThrust;
  // A found critical thrust of 750000, which the report prints as 0.7500E+06 lbs.
  r.linear = {CriticalVerdict::Found, 750000.0};
  return r;
}

// For each fit verdict the report must hold every `present` string and none of the `absent` ones.
// Only the verdict and the point count are changed from ThreeTrials.
TEST(BucklingReport, WhatTheFitGives) {
  struct Case {
    const char* what;
    FitVerdict verdict;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"capacity",
       FitVerdict::Capacity,
       {"Pile buckling capacity estimated from hyperbolic curve =   0.5000E+06 lbs\n",
        "Fitting parameter a (slope)                            =   0.2000E-05 1/lbs\n",
        "R-squared for fitted curve                             =     0.998765\n"},
       {"not fitted", "zero or negative"}},
      {"no finite capacity",
       FitVerdict::NoFiniteCapacity,
       {"The fitted slope a is zero or negative: the hyperbolic curve approaches no\n"
        "limiting thrust, and no buckling capacity is estimated from it.\n",
        "Fitting parameter b (intercept)", "R-squared for fitted curve"},
       {"Pile buckling capacity estimated from hyperbolic curve"}},
      {"no deflection change",
       FitVerdict::NoDeflectionChange,
       {"The hyperbolic curve is not fitted: the pile-head deflection does not change\n"},
       {"Pile buckling capacity estimated", "Fitting parameter a", "R-squared"}},
      {"too few points",
       FitVerdict::TooFewPoints,
       {"The hyperbolic curve is not fitted: it needs at least two trials with axial\n"
        "thrust whose pile-head deflection has the sign of y(1), and there are 1.\n",
        "Lateral pile deflection at zero axial thrust, y(1)     =   0.6000E+00 inches\n"},
       {"Pile buckling capacity estimated", "Fitting parameter a", "R-squared"}},
  };
  for (const Case& c : cases) {
    BucklingResult r = ThreeTrials();
    r.fit.verdict = c.verdict;
    // The too-few-points message reports this count as "there are 1". The other verdicts must
    // print the same text whatever the count is.
    r.fit.pointCount = 1;
    const std::string text = Report(r);
    // Each string is searched anywhere in the report, so the order between the strings is not
    // checked.
    for (const std::string& s : c.present) EXPECT_NE(std::string::npos, text.find(s)) << c.what;
    for (const std::string& s : c.absent) EXPECT_EQ(std::string::npos, text.find(s)) << c.what;
  }
}

TEST(BucklingReport, LimitNotes) {
  const std::string structural =
      "Axial Buckling capacity is limited by the axial structural capacity of the \npile.\n";
  const std::string peak =
      "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"
      "buckling analysis.\n";
  BucklingResult r = ThreeTrials();
  r.limit = BucklingLimit::StructuralCapacity;
  std::string text = Report(r);
  // The structural note must come straight after a line ending in 0.2000E+06 lbs, not merely
  // somewhere in the report.
  EXPECT_NE(std::string::npos, text.find("=   0.2000E+06 lbs\n" + structural));
  EXPECT_EQ(std::string::npos, text.find(peak));
  r.limit = BucklingLimit::PeakThrust;
  text = Report(r);
  EXPECT_NE(std::string::npos, text.find(peak));
  EXPECT_EQ(std::string::npos, text.find(structural));
  // With no limit, neither note is printed. The check uses their shared opening words.
  r.limit = BucklingLimit::None;
  text = Report(r);
  EXPECT_EQ(std::string::npos, text.find("Axial Buckling capacity is limited"));
}

// SI units change the headings to kN, meters and kN-m, but the rows keep the stored numbers: trial
// 1 still prints 0.6000E+00 and 0.2000E+06.
TEST(BucklingReport, TrialTableAndFailedTrial) {
  BucklingResult r = ThreeTrials();
  // Trial 4 comes after the three computed trials. The report names it and the reason it ended,
  // here the iteration limit.
  r.failedTrial = 4;
  r.failure.end = WorkCaseEnd::IterationsLimit;
  r.momentCapacityKnown = true;
  // Printed with two decimals: 45.678 becomes 45.68.
  r.percentOfMomentCapacity = 45.678;
  const std::string text = Report(r, kUnitsSi);
  EXPECT_NE(std::string::npos,
            text.find("   Trial          Axial        Pile Head        Maximum        Maximum  \n"
                      "   Thrust         Thrust       Deflection       Moment          Shear   \n"
                      "                     kN           meters           kN-m             kN\n"
                      "------------------------------------------------------------------------\n"
                      "       1     0.0000E+00       0.6000E+00     0.2000E+06    -0.3000E+04\n"));
  EXPECT_NE(std::string::npos,
            text.find("Trial 4 found no solution (the iteration limit was reached);\n"
                      "the trials before it are reported.\n"));
  EXPECT_NE(std::string::npos,
            text.find("\nMaximum moment is  45.68% of the plastic moment capacity of pile "
                      "section 1\n"));
}

TEST(BucklingReport, CriticalThrustOfTheLinearisedPile) {
  BucklingResult r = ThreeTrials();
  std::string text = Report(r);
  EXPECT_NE(std::string::npos,
            text.find("Critical axial thrust of the linearized pile           =   0.7500E+06 lbs\n"
                      "(soil moduli and bending stiffness of the last converged trial held "
                      "fixed)\n"));
  // Without `fitAboveCritical` the note on the hyperbolic capacity is absent. Setting the flag
  // alone makes it appear.
  EXPECT_EQ(std::string::npos, text.find("Note: The capacity from the hyperbolic curve"));
  r.fitAboveCritical = true;
  text = Report(r);
  EXPECT_NE(std::string::npos,
            text.find("Note: The capacity from the hyperbolic curve exceeds the critical axial "
                      "thrust of\nthe linearized pile by more than 5 percent"));
  // When the linearised pile is unstable at zero thrust, a stability note replaces the critical
  // thrust line.
  r.linear.verdict = CriticalVerdict::UnstableWithoutThrust;
  r.fitAboveCritical = false;
  text = Report(r);
  EXPECT_NE(std::string::npos, text.find("is not stable at zero axial thrust"));
  EXPECT_EQ(std::string::npos, text.find("Critical axial thrust of the linearized pile"));
}

TEST(BucklingReport, PlotLinesWithoutAFittedCapacity) {
  BucklingResult r = ThreeTrials();
  // A fit without a curve: one point and zero slope, intercept, R-squared and capacity.
  r.fit = {FitVerdict::TooFewPoints, 1, 0.0, 0.0, 0.0, 0.0};
  std::string plot;
  OutputChannel out;
  out.Open(std::make_unique<testing::StringSink>(&plot), '.');
  WriteBucklingPlotLines(out, r, kUnitsSi);
  ASSERT_TRUE(out.Close());
  // The curve opens with Line 17a, whose count tells the reader how many Line 18 rows follow;
  // the Line 18 of a count, shear and moment belongs only to a run without a curve.
  const std::string fit =
      "    3  0.0000000E+00  0.0000000E+00  0.0000000E+00" + std::string(54, ' ') +
      "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept\n";
  EXPECT_EQ(0u, plot.find(fit));
  EXPECT_EQ(std::string::npos, plot.find("Number of buckling points computed"));
  const std::string row =
      "  0.2000000E+06  0.8000000E+00  0.6000000E+06 -0.9000000E+04" + std::string(44, ' ') +
      "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)\n";
  EXPECT_EQ(plot.size() - row.size(), plot.rfind(row));
}

}  // namespace
}  // namespace quorv

// The length study: its trial lengths and the embedment that ends them, the failed trial that
// ends it, and the report section and plot lines in both unit systems.
#include "analyses/length_study.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "report/length_study_report.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

// Records the lengths asked for and answers y = 1 / L; the trials in `fail` do not converge.
class FakeLengthRunner : public PileLengthRunner {
 public:
  // Trial numbers in the order Solve received them; the failure test compares this list to show
  // that no trial after the first failed one is ever asked for.
  std::vector<int> trials;
  // Lengths as received, compared bit for bit with (21 - k) L0 / 20 in the first test.
  std::vector<double> lengths;
  // Trial numbers whose solution ends at the iterations limit instead of converging; empty means
  // every trial converges.
  std::vector<int> fail;
  WorkCaseResult Solve(int trial, double pileLength) override {
    trials.push_back(trial);
    lengths.push_back(pileLength);
    WorkCaseResult r;
    // A failing trial returns at once with only its end set, so its deflection, moment and shear
    // keep whatever a fresh WorkCaseResult holds.
    for (int f : fail) {
      if (f == trial) {
        r.end = WorkCaseEnd::IterationsLimit;
        return r;
      }
    }
    r.end = WorkCaseEnd::Converged;
    // Values that follow from the length alone, so each reported point can be traced back to its
    // own trial: at 480 in, y = 1 / 480 and the moment is -2 x 480 = -960.
    r.topDeflection = 1.0 / pileLength;
    r.maxMoment = -2.0 * pileLength;
    r.maxShear = 3.0;
    return r;
  }
};

TEST(LengthStudyTrials, LengthsAndTheEmbedmentThatEndsThem) {
  // The 5 % trial as 1 - 0.05 (c - 1) would form it falls below L0 / 20 and would be lost.
  EXPECT_LT((1.0 - 0.05 * 19) * 600.0, 600.0 / 20.0);
  struct Case {
    double L0;
    double ground;
    int trials;
  };
  // A trial is solved only while at least L0 / 20 of it stays below the ground surface depth: 600
  // in with the ground at 120 in ends at trial 16 (150 in, 30 in below). The metric twin must also
  // stop at 16, so the embedment test has to keep the 4.572 m trial even though 4.572 - 3.6576 and
  // 0.9144 are not exact in binary.
  const Case cases[] = {
      {600.0, 0.0, 20},    // 600, 570 .. 30 in
      {600.0, 120.0, 16},  // down to 150 in = 120 + 30
      {600.0, 120.1, 15},  // 150 in keeps less than 30 in below the ground
      {18.288, 0.0, 20},   // 60 ft in metres: no length is exact in binary
      {18.288, 3.6576, 16},
      {600.0, -60.0, 20},  // ground above the head: every trial keeps its embedment
      {600.0, 600.0, 0},   // no embedment at all
  };
  for (const Case& c : cases) {
    LengthStudyCase studied;
    studied.pileLength = c.L0;
    studied.groundSurfaceDepth = c.ground;
    FakeLengthRunner runner;
    // RunLengthStudy calls Solve once per trial, in trial order, with that trial's length.
    const LengthStudyResult r = RunLengthStudy(studied, runner);
    // ASSERT rather than EXPECT, so the indexing of runner.lengths below stays in range.
    ASSERT_EQ(c.trials, static_cast<int>(runner.lengths.size())) << c.L0 << " " << c.ground;
    EXPECT_EQ(c.trials, r.trialsSolved);
    // With every trial converging, each solved trial is also one reported point.
    EXPECT_EQ(c.trials, r.pointCount);
    for (int k = 1; k <= c.trials; ++k) {
      // Whole multiples of L0 / 20, as the runner receives them and as they are reported.
      const double expected = (21 - k) * c.L0 / 20.0;
      // Exact equality holds only if each length is formed as a whole multiple and then divided;
      // stepping down by L0 / 20 again and again would drift for 18.288 m.
      EXPECT_EQ(expected, runner.lengths[static_cast<std::size_t>(k - 1)]) << k;
      EXPECT_EQ(expected, r.points(k).pileLength) << k;
      // Points are numbered from 1, and the point's index equals its trial number while nothing
      // has failed.
      EXPECT_EQ(k, r.points(k).trial);
    }
  }
  // Trial 1 is the full length and trial 20 the shortest, 1 / 20 of it.
  EXPECT_EQ(600.0, TrialPileLength(600.0, 1));
  EXPECT_EQ(30.0, TrialPileLength(600.0, 20));
}

TEST(LengthStudyTrials, TheFirstFailedTrialEndsTheStudy) {
  LengthStudyCase studied;
  studied.loadCase = 3;
  studied.pileLength = 600.0;
  FakeLengthRunner runner;
  // Trial 9 would fail as well but is never reached, because the study stops at trial 6.
  runner.fail = {6, 9};
  const LengthStudyResult r = RunLengthStudy(studied, runner);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), runner.trials);
  EXPECT_EQ(6, r.trialsSolved);
  EXPECT_EQ(6, r.failedTrial);
  // The failed trial's length, (21 - 6) x 30 = 450, is kept although it is not a point.
  EXPECT_EQ(450.0, r.failedLength);
  // Points hold only the converged trials 1 to 5; the failed trial adds none.
  ASSERT_EQ(5, r.pointCount);
  EXPECT_EQ(5, r.points(5).trial);
  EXPECT_EQ(480.0, r.points(5).pileLength);
  EXPECT_DOUBLE_EQ(1.0 / 480.0, r.points(5).topDeflection);
  EXPECT_EQ(-960.0, r.points(5).maxMoment);
  EXPECT_EQ(3, r.studied.loadCase);
}

// Builds a result directly, without RunLengthStudy; each point lists trial, length, deflection,
// moment and shear in that order.
LengthStudyResult TwoPointResult(const PileHeadCondition& head, double thrust) {
  LengthStudyResult r;
  r.studied.loadCase = 2;
  r.studied.head = head;
  r.studied.axialThrust = thrust;
  r.studied.pileLength = 600.0;
  r.trialsSolved = 2;
  r.pointCount = 2;
  r.points(1) = {1, 600.0, 0.125, -1.5e6, 20000.0};
  r.points(2) = {2, 570.0, 0.25, -1.75e6, -20500.0};
  return r;
}

TEST(LengthStudyReport, UsCustomarySectionAndPlotLines) {
  // Head condition as load type, shear and rotational stiffness, with the axial thrust given
  // separately.
  LengthStudyResult r = TwoPointResult({kLoadTypeShearRotationalStiff, 20000.0, 3.5e9}, 150000.0);
  r.failedTrial = 3;
  r.failedLength = 540.0;
  std::string report;
  OutputChannel out;
  // The '.' given to Open is the decimal separator; the SI test passes ',' and gets 0,01250.
  out.Open(std::make_unique<testing::StringSink>(&report), '.');
  WritePileHeadDeflectionVsPileLength(out, r, kUnitsUsCustomary);
  ASSERT_TRUE(out.Close());
  // The report gives the lengths in feet, 600 / 12 = 50.000 and 570 / 12 = 47.500, and the failed
  // 540 in as 45.000, while the plot lines keep inches.
  const std::string dashes(80, '-');
  EXPECT_EQ("\n\n" + dashes + "\n" +
                "            Pile-head Deflection vs. Pile Length for Load Case 2\n" + dashes +
                "\n\n"
                "Boundary Condition Type 3, Shear and Rotational Restraint\n\n"
                "Shear      =       20000.000 lbs\n"
                "Rot. Rest. =   0.3500000E+10 in-lbs/Radian\n"
                "Axial Load =      150000.000 lbs\n\n"
                "    Pile       Pile Head       Maximum       Maximum\n"
                "   Length      Deflection      Moment         Shear \n"
                "    feet         inches        ln-lbs          lbs \n" +
                std::string(52, '-') +
                "\n"
                "   50.000     0.1250E+00   -0.1500E+07    0.2000E+05\n"
                "   47.500     0.2500E+00   -0.1750E+07   -0.2050E+05\n\n"
                "No converged solution for a pile length of 45.000 feet; shorter piles were not "
                "computed.\n\n",
            report);
  std::string plot;
  OutputChannel p;
  p.Open(std::make_unique<testing::StringSink>(&plot), '.');
  WriteLengthStudyPlotLines(p, r, kUnitsUsCustomary);
  ASSERT_TRUE(p.Close());
  // Labels start at column 104: a 5-wide count leaves 99 spaces, and four 15-wide numbers (60
  // columns) leave 44.
  const std::string pad104(104 - 5, ' ');
  const std::string pad60(104 - 60, ' ');
  EXPECT_EQ("    2" + pad104 +
                "Line 11a: Num. points on Ytop vs. pile length curve for load case 2\n" +
                "  0.6000000E+03  0.1250000E+00 -0.1500000E+07  0.2000000E+05" + pad60 +
                "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)\n" +
                "  0.5700000E+03  0.2500000E+00 -0.1750000E+07 -0.2050000E+05" + pad60 +
                "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)\n",
            plot);
}

TEST(LengthStudyReport, SiSectionWithoutPointsSaysSo) {
  LengthStudyResult r = TwoPointResult({kLoadTypeDeflectionSlope, 0.0125, 0.0}, 400.0);
  // With no points, the column header is followed only by blank lines and the sentence that
  // nothing was successful, in place of the rows.
  r.pointCount = 0;
  r.trialsSolved = 0;
  std::string report;
  OutputChannel out;
  out.Open(std::make_unique<testing::StringSink>(&report), ',');
  WritePileHeadDeflectionVsPileLength(out, r, kUnitsSi);
  ASSERT_TRUE(out.Close());
  const std::string dashes(80, '-');
  EXPECT_EQ("\n\n" + dashes + "\n" +
                "            Pile-head Deflection vs. Pile Length for Load Case 2\n" + dashes +
                "\n\n"
                "Boundary Condition Type 5, Deflection and Slope\n\n"
                "Deflection =         0,01250 meters\n"
                "Slope      =         0,00000 radians\n"
                "Axial Load =         400,000 kN\n\n"
                "    Pile       Pile Head       Maximum       Maximum\n"
                "   Length      Deflection      Moment         Shear \n"
                "   meters        meters         kN-m           kN  \n" +
                std::string(52, '-') +
                "\n\n\n"
                "No computations for top deflection vs. pile length were successful for this "
                "load case.\n\n",
            report);
  std::string plot;
  OutputChannel p;
  // The plot channel keeps '.' whatever the report used; with a count of zero, the only line is
  // labelled 11b.
  p.Open(std::make_unique<testing::StringSink>(&plot), '.');
  WriteLengthStudyPlotLines(p, r, kUnitsSi);
  ASSERT_TRUE(p.Close());
  EXPECT_EQ("    0" + std::string(99, ' ') +
                "Line 11b: Num. points on Ytop vs. pile length curve for load case 2\n",
            plot);
}

}  // namespace
}  // namespace quorv

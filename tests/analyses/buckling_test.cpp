// Pile buckling: the trial thrusts and head conditions, the cut of the series, the hyperbolic fit
// against hyperbolas and lines of known parameters, the structural-capacity cap, the limit note,
// a series ended by a failed trial, and the critical thrust of the linearised pile against the
// closed forms of columns and of a pile on a Winkler subgrade.
#include "analyses/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace quorv {
namespace {

using std::numbers::pi;

// A column of EI = 1 and length 1 on nodeCount nodes, no soil, its tip held against sway by a
// spring stiff enough to pin it (the tip is free to rotate: it carries no moment).
LinearisedPile PinnedTipColumn(int headFixity, double rotationalStiffness, int nodeCount = 401) {
  LinearisedPile p;
  p.nodeCount = nodeCount;
  p.h = 1.0 / (nodeCount - 1);
  for (int i = 1; i <= nodeCount; ++i) {
    p.EI(i) = 1.0;
    p.Es(i) = 0.0;
  }
  p.tipSpring = 1e9;
  p.headFixity = headFixity;
  p.rotationalStiffness = rotationalStiffness;
  return p;
}

// Answers a trial with the head deflection of a single buckling mode, y = y1 / (1 - P / Pc),
// and hands out a pinned-tip column as the pile of the trial. The trial failAt ends as failure.
class HyperbolaRunner : public BucklingTrialRunner {
 public:
  HyperbolaRunner(double y1, double pc) : y1_(y1), pc_(pc) {}
  std::vector<WorkCase> cases;
  int failAt = 0;
  WorkCaseEnd failure = WorkCaseEnd::IterationsLimit;
  WorkCaseResult Solve(const WorkCase& w) override {
    cases.push_back(w);
    WorkCaseResult r;
    if (static_cast<int>(cases.size()) == failAt) {
      r.end = failure;
      return r;
    }
    r.end = WorkCaseEnd::Converged;
    r.topDeflection = y1_ / (1.0 - w.axialThrust / pc_);
    r.maxMoment = -1000.0 * r.topDeflection;
    r.maxShear = 10.0 * r.topDeflection;
    return r;
  }
  void LinearisedPileOfLastSolution(LinearisedPile* pile) override {
    const LinearisedPile column = PinnedTipColumn(kBucklingShearSlope, 0.0, 101);
    pile->nodeCount = column.nodeCount;
    pile->h = column.h;
    pile->EI = column.EI;
    pile->Es = column.Es;
    pile->tipSpring = column.tipSpring;
  }

 private:
  double y1_;
  double pc_;
};

BucklingSetup SetupOf(int n, double maxCompression) {
  BucklingSetup s;
  s.control.bucklingPointCount = n;
  s.control.bucklingShear = 5000.0;
  s.control.bucklingMaxCompression = maxCompression;
  s.firstSectionKind = static_cast<int>(SectionKind::Elastic);
  return s;
}

TEST(BucklingTrials, ThrustsFromZeroToTheMaximum) {
  // 400 kips in five trials: 0, 100, 200, 300 and 400 kips, exactly.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(100000.0 * (k - 1), BucklingTrialThrust(k, 5, 400000.0)) << k;
  }
  EXPECT_EQ(0.0, BucklingTrialThrust(1, 1, 400000.0));
  HyperbolaRunner runner(0.1, 1e7);
  const BucklingResult r = RunPileBuckling(SetupOf(5, 400000.0), runner);
  ASSERT_EQ(5u, runner.cases.size());
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(100000.0 * (k - 1), runner.cases[static_cast<std::size_t>(k - 1)].axialThrust);
    EXPECT_EQ(100000.0 * (k - 1), r.trials(k).thrust);
  }
  EXPECT_EQ(5, r.computed);
  EXPECT_EQ(400000.0, r.peakThrust);
}

TEST(BucklingTrials, HeadConditionOfEachFixity) {
  BucklingControl c;
  c.bucklingShear = 12.0;
  c.bucklingMoment = 34.0;
  c.bucklingSlope = 0.002;
  c.bucklingRotationalStiffness = 5.0e6;
  struct Case {
    int fixity;
    int loadType;
    double condition2;
  } cases[] = {{kBucklingShearMoment, kLoadTypeShearMoment, 34.0},
               {kBucklingShearSlope, kLoadTypeShearSlope, 0.002},
               {kBucklingShearRotationalStiffness, kLoadTypeShearRotationalStiff, 5.0e6}};
  for (const Case& k : cases) {
    c.bucklingHeadFixity = k.fixity;
    const WorkCase w = BucklingWorkCase(c, 250.0);
    EXPECT_EQ(k.loadType, w.head.loadType) << k.fixity;
    EXPECT_EQ(12.0, w.head.condition1) << k.fixity;
    EXPECT_EQ(k.condition2, w.head.condition2) << k.fixity;
    EXPECT_EQ(250.0, w.axialThrust) << k.fixity;
  }
}

TEST(BucklingSeries, EndsBeforeTheFirstDeflectionOfOtherSignOrZero) {
  struct Case {
    std::vector<double> y;
    int end;
  } cases[] = {{{1.0, 2.0, 3.0, 4.0}, 4},    {{1.0, 2.0, 3.0, -5.0, 4.0}, 3},
               {{-1.0, -2.0, 0.0, -3.0}, 2}, {{1.0, -0.5}, 1},
               {{0.0, 1.0, 2.0}, 1},         {{0.3}, 1}};
  for (const Case& c : cases) {
    Table1<double, kMaxSpecialPoints> y;
    for (std::size_t k = 0; k < c.y.size(); ++k) y(static_cast<int>(k) + 1) = c.y[k];
    EXPECT_EQ(c.end, BucklingSeriesEnd(y, static_cast<int>(c.y.size()))) << c.y.size();
  }
}

TEST(HyperbolicFit, RecoversAnExactHyperbola) {
  // y = y1 / (1 - P / Pc): x = y - y1 and x / P = y1 / (Pc - P) = b + a x with a = 1 / Pc and
  // b = y1 / Pc, of either sign of y1.
  for (double y1 : {0.25, -0.04}) {
    const double pc = 750.0;
    Table1<double, kMaxSpecialPoints> P, y;
    for (int k = 1; k <= 6; ++k) {
      P(k) = 100.0 * (k - 1);
      y(k) = y1 / (1.0 - P(k) / pc);
    }
    const HyperbolicFit fit = FitHyperbola(P, y, 2, 6, y(1));
    ASSERT_EQ(FitVerdict::Capacity, fit.verdict);
    EXPECT_EQ(5, fit.pointCount);
    EXPECT_NEAR(1.0 / pc, fit.a, 1e-12 / pc);
    EXPECT_NEAR(y1 / pc, fit.b, 1e-12 * std::fabs(y1 / pc));
    EXPECT_NEAR(pc, fit.capacity, 1e-9 * pc);
    EXPECT_NEAR(1.0, fit.rSquared, 1e-12);
  }
}

TEST(HyperbolicFit, RSquaredOfAnInexactFitByHand) {
  // Points (x, z) = (1, 1), (2, 3), (3, 2): a = 0.5, b = 1, SS_res = 1.5, SS_tot = 2, R2 = 0.25.
  Table1<double, kMaxSpecialPoints> P, y;
  P(1) = 0.0;
  y(1) = 0.0;
  const double x[] = {1.0, 2.0, 3.0};
  const double z[] = {1.0, 3.0, 2.0};
  for (int k = 2; k <= 4; ++k) {
    y(k) = x[k - 2];
    P(k) = x[k - 2] / z[k - 2];
  }
  const HyperbolicFit fit = FitHyperbola(P, y, 2, 4, 0.0);
  ASSERT_EQ(FitVerdict::Capacity, fit.verdict);
  EXPECT_NEAR(0.5, fit.a, 1e-14);
  EXPECT_NEAR(1.0, fit.b, 1e-14);
  EXPECT_NEAR(0.25, fit.rSquared, 1e-14);
  EXPECT_NEAR(2.0, fit.capacity, 1e-13);
}

TEST(HyperbolicFit, SeriesWithoutAFiniteCapacity) {
  struct Case {
    const char* what;
    std::vector<double> y;  // trials 1 .. n at P = 0, 10, 20, ...
    int last;
    FitVerdict verdict;
    double a;
    double rSquared;
  } cases[] = {
      // Deflection in proportion to thrust: z constant, a = 0, the line fits exactly.
      {"constant z", {1.0, 1.1, 1.2, 1.3}, 4, FitVerdict::NoFiniteCapacity, 0.0, 1.0},
      // Deflection growing ever more slowly, x = 0.2 P / (1 + 0.1 P): z = 0.2 - 0.1 x.
      {"negative slope",
       {1.0, 2.0, 1.0 + 4.0 / 3.0, 2.5},
       4,
       FitVerdict::NoFiniteCapacity,
       -0.1,
       1.0},
      {"no change", {1.0, 1.0, 1.0, 1.0}, 4, FitVerdict::NoDeflectionChange, 0.0, 0.0},
      {"one point", {1.0, 1.5}, 2, FitVerdict::TooFewPoints, 0.0, 0.0},
      {"no point", {1.0}, 1, FitVerdict::TooFewPoints, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    Table1<double, kMaxSpecialPoints> P, y;
    for (std::size_t k = 0; k < c.y.size(); ++k) {
      P(static_cast<int>(k) + 1) = 10.0 * static_cast<double>(k);
      y(static_cast<int>(k) + 1) = c.y[k];
    }
    const HyperbolicFit fit = FitHyperbola(P, y, 2, c.last, y(1));
    EXPECT_EQ(c.verdict, fit.verdict) << c.what;
    EXPECT_NEAR(c.a, fit.a, 1e-12) << c.what;
    EXPECT_NEAR(c.rSquared, fit.rSquared, 1e-12) << c.what;
    EXPECT_EQ(0.0, fit.capacity) << c.what;
  }
}

TEST(HyperbolicFit, PointsWithoutThrustAreLeftOut) {
  // A zero or tensile maximum compression leaves nothing to fit.
  Table1<double, kMaxSpecialPoints> P, y;
  for (int k = 1; k <= 4; ++k) {
    P(k) = -50.0 * (k - 1);
    y(k) = 1.0 + 0.1 * k;
  }
  const HyperbolicFit fit = FitHyperbola(P, y, 2, 4, y(1));
  EXPECT_EQ(FitVerdict::TooFewPoints, fit.verdict);
  EXPECT_EQ(0, fit.pointCount);
}

TEST(BucklingAnalysis, StructuralCapacityCapsTheMaximumCompression) {
  struct Case {
    const char* what;
    int kind;
    double capacity;
    bool capped;
  } cases[] = {
      {"steel pipe below the maximum", static_cast<int>(SectionKind::SteelPipe), 250000.0, true},
      {"prestressed below the maximum", static_cast<int>(SectionKind::SquarePrestressed), 250000.0,
       true},
      {"capacity above the maximum", static_cast<int>(SectionKind::SteelPipe), 500000.0, false},
      {"capacity not computed", static_cast<int>(SectionKind::DrilledShaft), 0.0, false},
      {"elastic section", static_cast<int>(SectionKind::Elastic), 250000.0, false},
      {"elastic-plastic section", static_cast<int>(SectionKind::ElasticPlastic), 250000.0, false},
  };
  for (const Case& c : cases) {
    BucklingSetup s = SetupOf(5, 400000.0);
    s.firstSectionKind = c.kind;
    s.structuralCapacity = c.capacity;
    EXPECT_EQ(c.capped, CompressionExceedsStructuralCapacity(s)) << c.what;
    HyperbolaRunner runner(0.1, 1e7);
    const BucklingResult r = RunPileBuckling(s, runner);
    EXPECT_EQ(c.capped, r.reducedToCapacity) << c.what;
    const double last = c.capped ? c.capacity : 400000.0;
    EXPECT_EQ(last, r.control.bucklingMaxCompression) << c.what;
    EXPECT_EQ(last, r.trials(5).thrust) << c.what;
    EXPECT_EQ(last, runner.cases.back().axialThrust) << c.what;
  }
}

TEST(BucklingAnalysis, LimitNoteOnlyWhenTheFitPassesTheTrials) {
  struct Case {
    const char* what;
    double capacity;  // structural capacity of a steel pipe
    double pc;        // critical thrust of the single mode
    int failAt;
    BucklingLimit limit;
  } cases[] = {
      {"fit beyond the trials, capacity reached", 300000.0, 1e6, 0,
       BucklingLimit::StructuralCapacity},
      {"fit beyond the trials, capacity not reached", 300000.0, 1e6, 5, BucklingLimit::PeakThrust},
      {"fit beyond the trials, no cap", 0.0, 1e6, 0, BucklingLimit::PeakThrust},
      // The last trial passed the critical thrust: its deflection changed sign, the series
      // stops before it, and the fit (exact) lies below the thrust reached.
      {"fit within the trials", 0.0, 350000.0, 0, BucklingLimit::None},
  };
  for (const Case& c : cases) {
    BucklingSetup s = SetupOf(5, 400000.0);
    s.firstSectionKind = static_cast<int>(SectionKind::SteelPipe);
    s.structuralCapacity = c.capacity;
    HyperbolaRunner runner(0.1, c.pc);
    runner.failAt = c.failAt;
    const BucklingResult r = RunPileBuckling(s, runner);
    EXPECT_EQ(c.limit, r.limit) << c.what;
    ASSERT_EQ(FitVerdict::Capacity, r.fit.verdict) << c.what;
    EXPECT_NEAR(c.pc, r.fit.capacity, 1e-9 * c.pc) << c.what;
  }
  HyperbolaRunner runner(0.1, 350000.0);
  const BucklingResult r = RunPileBuckling(SetupOf(5, 400000.0), runner);
  EXPECT_EQ(4, r.seriesEnd);
  EXPECT_EQ(5, r.computed);
  EXPECT_EQ(400000.0, r.peakThrust);
}

TEST(BucklingAnalysis, FailedTrialEndsTheSeries) {
  for (WorkCaseEnd end :
       {WorkCaseEnd::IterationsLimit, WorkCaseEnd::NotANumber, WorkCaseEnd::NoSolution}) {
    HyperbolaRunner runner(0.2, 1e6);
    runner.failAt = 4;
    runner.failure = end;
    const BucklingResult r = RunPileBuckling(SetupOf(8, 400000.0), runner);
    EXPECT_EQ(4u, runner.cases.size());
    EXPECT_EQ(3, r.computed);
    EXPECT_EQ(4, r.failedTrial);
    EXPECT_EQ(end, r.failure.end);
    EXPECT_DOUBLE_EQ(2.0 * 400000.0 / 7.0, r.peakThrust);
    EXPECT_EQ(2, r.fit.pointCount);
    // The largest maximum moment is that of the largest deflection, with its sign.
    EXPECT_DOUBLE_EQ(-1000.0 * r.trials(3).topDeflection, r.largestMaxMoment);
  }
}

TEST(BucklingAnalysis, NoTrialSucceeded) {
  HyperbolaRunner runner(0.2, 1e6);
  runner.failAt = 1;
  const BucklingResult r = RunPileBuckling(SetupOf(5, 400000.0), runner);
  EXPECT_EQ(1u, runner.cases.size());
  EXPECT_EQ(0, r.computed);
  EXPECT_EQ(1, r.failedTrial);
  BucklingSetup none = SetupOf(0, 400000.0);
  HyperbolaRunner idle(0.2, 1e6);
  EXPECT_EQ(0, RunPileBuckling(none, idle).computed);
  EXPECT_TRUE(idle.cases.empty());
}

TEST(BucklingAnalysis, SingleTrialAtZeroThrust) {
  HyperbolaRunner runner(0.2, 1e6);
  const BucklingResult r = RunPileBuckling(SetupOf(1, 400000.0), runner);
  ASSERT_EQ(1u, runner.cases.size());
  EXPECT_EQ(0.0, runner.cases[0].axialThrust);
  EXPECT_EQ(1, r.computed);
  EXPECT_EQ(FitVerdict::TooFewPoints, r.fit.verdict);
  EXPECT_EQ(BucklingLimit::None, r.limit);
}

// ---- The linearised pile ----

// Columns pinned at the tip: with the head slope fixed (free to sway) the critical thrusts are
// (2n - 1)^2 pi^2 EI / (4 L^2); with a rotational restraint K at the swaying head the first is
// (kL)^2 EI / L^2 with kL tan kL = K L / EI.
TEST(LinearisedPile, ColumnsAgainstClosedForms) {
  struct Case {
    const char* what;
    int fixity;
    double restraint;
    double critical;
  } cases[] = {
      {"fixed slope", kBucklingShearSlope, 0.0, pi * pi / 4.0},
      {"restraint K L / EI = 1", kBucklingShearRotationalStiffness, 1.0, 0.740173884394967},
      {"restraint K L / EI = 10", kBucklingShearRotationalStiffness, 10.0, 2.0416695089469163},
      {"restraint K L / EI = 1E5", kBucklingShearRotationalStiffness, 1e5, 2.4673517529905484},
  };
  for (const Case& c : cases) {
    const LinearisedPile p = PinnedTipColumn(c.fixity, c.restraint);
    const CriticalThrust t = CriticalThrustOf(p, 0.01);
    ASSERT_EQ(CriticalVerdict::Found, t.verdict) << c.what;
    EXPECT_NEAR(c.critical, t.thrust, 1e-4 * c.critical) << c.what;
  }
}

TEST(LinearisedPile, CountsTheCriticalThrustsBelowAThrust) {
  const LinearisedPile p = PinnedTipColumn(kBucklingShearSlope, 0.0);
  const double p1 = pi * pi / 4.0;
  struct Case {
    double thrust;
    int count;
  } cases[] = {{0.0, 0},      {0.99 * p1, 0}, {1.01 * p1, 1}, {8.9 * p1, 1},
               {9.1 * p1, 2}, {24.9 * p1, 2}, {25.1 * p1, 3}, {49.5 * p1, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.count, CriticalThrustsBelow(p, c.thrust)) << c.thrust / p1;
  }
}

// A long pile of EI = 1 whose upper half lies in soil of Es = 1 and lower half in soil of
// Es = 16 (so the free tip, whose own mode stands at 4, does not govern). A semi-infinite beam
// on a Winkler subgrade with a free end (no moment, no shear) buckles at sqrt(Es EI) = 1; with
// its slope held it has no mode below the band edge 2 sqrt(Es EI) = 2.
TEST(LinearisedPile, FreeHeadOnWinklerSubgrade) {
  LinearisedPile p;
  p.nodeCount = 501;
  p.h = 40.0 / 500.0;
  for (int i = 1; i <= p.nodeCount; ++i) {
    p.EI(i) = 1.0;
    p.Es(i) = (i - 1) * p.h < 20.0 ? 1.0 : 16.0;
  }
  p.headFixity = kBucklingShearMoment;
  CriticalThrust t = CriticalThrustOf(p, 0.0);
  ASSERT_EQ(CriticalVerdict::Found, t.verdict);
  EXPECT_NEAR(1.0, t.thrust, 2e-3);
  p.headFixity = kBucklingShearSlope;
  t = CriticalThrustOf(p, 0.0);
  ASSERT_EQ(CriticalVerdict::Found, t.verdict);
  EXPECT_GT(t.thrust, 1.999);
  EXPECT_LT(t.thrust, 2.05);
  // A restraint that pulls the slope the wrong way makes the pile unstable without thrust.
  p.headFixity = kBucklingShearRotationalStiffness;
  p.rotationalStiffness = -100.0;
  EXPECT_EQ(CriticalVerdict::UnstableWithoutThrust, CriticalThrustOf(p, 0.0).verdict);
}

TEST(BucklingAnalysis, CriticalThrustOfTheLastConvergedTrial) {
  // The runner's pile is a pinned-tip column with its slope fixed: pi^2 / 4. A single mode at
  // Pc = 4 lies 62 % above it: the note is due.
  HyperbolaRunner runner(0.1, 4.0);
  BucklingSetup s = SetupOf(5, 3.0);
  s.control.bucklingHeadFixity = kBucklingShearSlope;
  const BucklingResult r = RunPileBuckling(s, runner);
  ASSERT_EQ(CriticalVerdict::Found, r.linear.verdict);
  EXPECT_NEAR(pi * pi / 4.0, r.linear.thrust, 1e-3);
  EXPECT_TRUE(r.fitAboveCritical);
  HyperbolaRunner close(0.1, 2.55);
  EXPECT_FALSE(RunPileBuckling(s, close).fitAboveCritical);
}

// The largest maximum moment as a share of section 1's moment capacity at the thrust of its
// trial, linear between the thrust levels of the tables (kips in US customary runs), the end
// level outside them; kinds without a cross-section write no share.
TEST(BucklingAnalysis, ShareOfTheMomentCapacityAtTheTrialThrust) {
  SectionStiffnessTables tables;
  SectionRunResults results;
  results.tablesStored(1) = true;
  results.thrustLevelCount(1) = 2;
  results.thrustLevel(1)(1) = 100.0;
  results.thrustLevel(1)(2) = 300.0;
  tables.thrustLevelCount = 2;
  tables.nominalMomentCapacity(1, 1) = 1.0e6;
  tables.nominalMomentCapacity(2, 1) = 2.0e6;
  struct Case {
    const char* what;
    UnitSystem units;
    double maxCompression;  // the last of three trials carries the largest moment
    int kind;
    double capacity;  // 0: no share written
  } cases[] = {
      {"US, between the levels", UnitSystem::UsCustomary, 200000.0,
       static_cast<int>(SectionKind::DrilledShaft), 1.5e6},
      {"SI, between the levels", UnitSystem::Si, 200.0, static_cast<int>(SectionKind::SteelPipe),
       1.5e6},
      {"above the last level", UnitSystem::UsCustomary, 500000.0,
       static_cast<int>(SectionKind::SteelPipe), 2.0e6},
      {"below the first level", UnitSystem::UsCustomary, 50000.0,
       static_cast<int>(SectionKind::SteelPipe), 1.0e6},
      {"elastic section", UnitSystem::UsCustomary, 200000.0, static_cast<int>(SectionKind::Elastic),
       0.0},
  };
  for (const Case& c : cases) {
    BucklingSetup s = SetupOf(3, c.maxCompression);
    s.firstSectionKind = c.kind;
    s.tables = &tables;
    s.tableResults = &results;
    s.units = c.units;
    HyperbolaRunner runner(0.1, 1e7);
    const BucklingResult r = RunPileBuckling(s, runner);
    EXPECT_EQ(c.capacity > 0.0, r.momentCapacityKnown) << c.what;
    if (!r.momentCapacityKnown) continue;
    EXPECT_DOUBLE_EQ(-1000.0 * r.trials(3).topDeflection, r.largestMaxMoment) << c.what;
    EXPECT_NEAR(c.capacity, r.momentCapacity, 1e-9 * c.capacity) << c.what;
    EXPECT_NEAR(100.0 * 1000.0 * r.trials(3).topDeflection / c.capacity, r.percentOfMomentCapacity,
                1e-12)
        << c.what;
  }
}

}  // namespace
}  // namespace quorv

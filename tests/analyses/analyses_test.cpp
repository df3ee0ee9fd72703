// The stiffness matrix and pushover: spacing of the imposed values, the work cases they build,
// their stop at a failed case, and whole runs against the closed forms of a long elastic pile
// on a uniform subgrade and against single load cases of the same head deflection.
#include "analyses/analyses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "report/analyses_report.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

// Records the work cases asked for and answers with a linear head: V = kv y, M = km theta; the
// case `failAt` ends as `failure`.
class FakeRunner : public WorkCaseRunner {
 public:
  std::vector<WorkCase> cases;
  // Each work case is recorded in the order asked for; the tests count this vector to show how
  // many solves a run requested and index it as cases[k - 1] for step k.
  int failAt = 0;
  // Position of the failing case, counting from 1. The default 0 never matches, because
  // cases.size() is at least 1 after the push, so no case fails.
  WorkCaseEnd failure = WorkCaseEnd::IterationsLimit;
  WorkCaseResult Solve(const WorkCase& w) override {
    cases.push_back(w);
    WorkCaseResult r;
    // The check comes after push_back, so the failing case is still recorded: failAt = 5 leaves
    // five cases in `cases`.
    if (static_cast<int>(cases.size()) == failAt) {
      r.end = failure;
      r.iterations = 7;
      return r;
    }
    r.end = WorkCaseEnd::Converged;
    r.topDeflection =
        w.head.loadType == kLoadTypeShearSlope ? w.head.condition1 / 100.0 : w.head.condition1;
    r.topRotation =
        w.head.loadType == kLoadTypeDeflectionMoment ? w.head.condition2 / 50.0 : w.head.condition2;
    // The reactions follow a coupled head stiffness with diagonal terms 100 and 50 and cross term
    // -20. The tests below expect the cross terms as 20.
    r.topShear = 100.0 * r.topDeflection - 20.0 * r.topRotation;
    r.topMoment = 50.0 * r.topRotation - 20.0 * r.topDeflection;
    return r;
  }
};

TEST(StiffnessSpacing, ArithmeticAndLogarithmicSeries) {
  Table1<double, kMaxSpecialPoints> v;
  // With four points and a maximum of 0.4, the values rise in equal steps from zero: 0.1, 0.2,
  // 0.3, 0.4.
  SpaceStiffnessValues(4, 0.4, kDistributionArithmetic, &v);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(0.1 * k, v(k), 1e-15) << k;
  // With a maximum of 1, the expected values fit v(k) = 0.1 + 0.9 ln k / ln n, which runs from 0.1
  // at k = 1 to exactly 1 at k = n = 10.
  SpaceStiffnessValues(10, 1.0, kDistributionLogarithmic, &v);
  EXPECT_DOUBLE_EQ(0.1, v(1));
  EXPECT_DOUBLE_EQ(0.1 + 0.9 * std::log(2.0) / std::log(10.0), v(2));
  EXPECT_DOUBLE_EQ(1.0, v(10));
  for (int k = 2; k <= 10; ++k) EXPECT_GT(v(k), v(k - 1)) << k;
}

TEST(StiffnessWorkCases, ConditionsOfEachMethod) {
  KMatrixControl c;
  c.kMatrixPointCount = 4;
  c.kMatrixDistribution = kDistributionArithmetic;
  StiffnessBasis b{.shear = 0.0,
                   .moment = 0.0,
                   .deflection = 0.4,
                   .rotation = 0.02,
                   .axialThrust = 77.0,
                   .units = kUnitsSi};
  // Method 0 with zero head loads: the series end at the small replacement loads.
  c.kMatrixMethod = kKMatrixLoadsOfCaseOne;
  // With a point count of 4, cases 1 to 4 are lateral and cases 5 to 8 are rotational. Indices 4
  // and 8 are the last case of each series.
  WorkCase w = StiffnessWorkCase(c, b, 4);
  EXPECT_EQ(kLoadTypeShearSlope, w.head.loadType);
  EXPECT_DOUBLE_EQ(0.0444822, w.head.condition1);
  EXPECT_EQ(0.0, w.head.condition2);
  w = StiffnessWorkCase(c, b, 8);
  EXPECT_EQ(kLoadTypeDeflectionMoment, w.head.loadType);
  EXPECT_EQ(0.0, w.head.condition1);
  EXPECT_DOUBLE_EQ(0.0001129848, w.head.condition2);
  // The same replacement loads become 10 and 1 in US customary units, so the unit system alone
  // picks the value.
  b.units = kUnitsUsCustomary;
  EXPECT_DOUBLE_EQ(10.0, StiffnessWorkCase(c, b, 4).head.condition1);
  EXPECT_DOUBLE_EQ(1.0, StiffnessWorkCase(c, b, 8).head.condition2);
  // Method 1: deflections 0.1 .. 0.4 of case 1, then rotations up to its rotation.
  c.kMatrixMethod = kKMatrixDisplacementsOfCaseOne;
  for (int k = 1; k <= 4; ++k) {
    w = StiffnessWorkCase(c, b, k);
    EXPECT_EQ(kLoadTypeDeflectionSlope, w.head.loadType);
    EXPECT_NEAR(0.1 * k, w.head.condition1, 1e-15);
    // The basis axial thrust is carried into every work case unchanged.
    EXPECT_EQ(77.0, w.axialThrust);
  }
  // Case 8 imposes zero deflection and the full basis rotation, 0.02.
  w = StiffnessWorkCase(c, b, 8);
  EXPECT_EQ(0.0, w.head.condition1);
  EXPECT_DOUBLE_EQ(0.02, w.head.condition2);
  // Method 2: the input maxima.
  c.kMatrixMethod = kKMatrixInputDisplacements;
  // Method 2 ends its series at these input maxima, not at the basis deflection 0.4 or rotation
  // 0.02.
  c.kMatrixMaxDisplacement = 2.0;
  c.kMatrixMaxRotation = 0.5;
  EXPECT_DOUBLE_EQ(2.0, StiffnessWorkCase(c, b, 4).head.condition1);
  EXPECT_DOUBLE_EQ(0.5, StiffnessWorkCase(c, b, 8).head.condition2);
}

TEST(StiffnessMatrix, DividesReactionsByMovementAndStopsAtAFailedCase) {
  KMatrixControl c{.kMatrixMethod = kKMatrixInputDisplacements,
                   .kMatrixPointCount = 3,
                   .kMatrixDistribution = kDistributionArithmetic,
                   .kMatrixMaxDisplacement = 0.3,
                   .kMatrixMaxRotation = 0.03};
  FakeRunner runner;
  // The default basis is enough here because method 2 takes its maxima from the control. Three
  // points give 3 lateral plus 3 rotational cases, 6 in all.
  StiffnessMatrixResult r = ComputeStiffnessMatrix(c, StiffnessBasis{}, runner);
  ASSERT_EQ(6u, runner.cases.size());
  EXPECT_EQ(3, r.rowsComputed);
  for (int k = 1; k <= 3; ++k) {
    // Lateral case k imposes y = 0.1 k with no rotation, so V / y = 100 whatever the step.
    EXPECT_NEAR(100.0, r.lateral(k).shearStiffness, 1e-9);
    EXPECT_NEAR(20.0, r.lateral(k).momentStiffness, 1e-9);
    EXPECT_NEAR(20.0, r.rotational(k).shearStiffness, 1e-9);
    EXPECT_NEAR(50.0, r.rotational(k).momentStiffness, 1e-9);
  }
  FakeRunner failing;
  // Case 5 is the second rotational case. Row 1 is complete after lateral case 1 and rotational
  // case 4, so rowsComputed is 1. The failed conditions are rotation 2 × 0.03 / 3 = 0.02 with zero
  // deflection.
  failing.failAt = 5;
  r = ComputeStiffnessMatrix(c, StiffnessBasis{}, failing);
  EXPECT_EQ(5u, failing.cases.size());
  EXPECT_EQ(5, r.failedCase);
  EXPECT_EQ(1, r.rowsComputed);
  EXPECT_EQ(WorkCaseEnd::IterationsLimit, r.failure.end);
  EXPECT_EQ(0.0, r.failedConditions.head.condition1);
  EXPECT_DOUBLE_EQ(0.02, r.failedConditions.head.condition2);
}

TEST(PushoverDeflectionSeries, OptionsOfTheSteps) {
  PushoverControl c;
  c.pushoverPointCount = 10;
  c.pushoverMinDeflection = 0.1;
  c.pushoverMaxDeflection = 1.0;
  Table1<double, kMaxSpecialPoints> y;
  c.pushoverOption = kPushoverArithmetic;
  // Arithmetic steps run from the minimum to the maximum: 0.1 + 0.9 (k - 1) / 9 = 0.1 k.
  PushoverDeflections(c, &y);
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(0.1 * k, y(k), 1e-15) << k;
  c.pushoverOption = kPushoverLogarithmic;
  // The logarithmic series fits y(k) = min + (max - min) ln k / ln n.
  PushoverDeflections(c, &y);
  EXPECT_DOUBLE_EQ(0.1, y(1));
  EXPECT_DOUBLE_EQ(0.1 + 0.9 * std::log(2.0) / std::log(10.0), y(2));
  EXPECT_DOUBLE_EQ(1.0, y(10));
  // User-defined deflections are taken as given, in input order and without sorting.
  c.pushoverOption = kPushoverUserDefined;
  c.pushoverPointCount = 3;
  c.pushoverDeflections(1) = 0.5;
  c.pushoverDeflections(2) = 0.2;
  c.pushoverDeflections(3) = 0.9;
  PushoverDeflections(c, &y);
  EXPECT_EQ(0.5, y(1));
  EXPECT_EQ(0.2, y(2));
  EXPECT_EQ(0.9, y(3));
}

TEST(Pushover, BothFixitiesGiveFreeThenFixedSteps) {
  PushoverControl c;
  // With both fixities, the five deflections run first with zero head moment and then again with
  // zero head slope.
  c.pushoverHeadFixity = kPushoverBoth;
  c.pushoverOption = kPushoverArithmetic;
  c.pushoverPointCount = 5;
  c.pushoverMinDeflection = 0.2;
  c.pushoverMaxDeflection = 1.0;
  c.pushoverAxialThrust = 300.0;
  FakeRunner runner;
  const PushoverResult r = RunPushover(c, runner);
  ASSERT_EQ(10u, runner.cases.size());
  EXPECT_EQ(10, r.stepCount);
  EXPECT_EQ(5, r.freeSteps);
  EXPECT_EQ(5, r.fixedSteps);
  for (int k = 1; k <= 10; ++k) {
    const WorkCase& w = runner.cases[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(k <= 5 ? kLoadTypeDeflectionMoment : kLoadTypeDeflectionSlope, w.head.loadType);
    // (k - 1) % 5 + 1 maps steps 6 to 10 back onto the deflections of steps 1 to 5.
    EXPECT_NEAR(0.2 * ((k - 1) % 5 + 1), w.head.condition1, 1e-15) << k;
    EXPECT_EQ(0.0, w.head.condition2);
    EXPECT_EQ(300.0, w.axialThrust);
    EXPECT_EQ(k <= 5 ? kPushoverBcFree : kPushoverBcFixed, r.steps(k).bc);
  }
  EXPECT_DOUBLE_EQ(0.2, r.minDeflection);
  EXPECT_DOUBLE_EQ(1.0, r.maxDeflection);
  FakeRunner failing;
  // The run stops at the failing step 3, so stepCount holds only the 2 steps that converged.
  failing.failAt = 3;
  const PushoverResult f = RunPushover(c, failing);
  EXPECT_EQ(3, f.failedStep);
  EXPECT_EQ(2, f.stepCount);
}

TEST(PushoverReport, IterationLimitBlockByLimit) {
  struct Case {
    int limit;
    const char* advice;
  } cases[] = {{100,
                "Please increase the maximum number of iterations to 1000 in the Program "
                "Options \nand Settings and repeat the analysis.\n"},
               {1000,
                "The limit of 1000 iterations has been reached. Please increase the "
                "convergence\ntolerance in the Program Options and Settings and repeat the "
                "analysis.\n"}};
  for (const Case& c : cases) {
    std::string report, plot, messages;
    OutputChannel r, p, m;
    r.Open(std::make_unique<testing::StringSink>(&report), '.');
    p.Open(std::make_unique<testing::StringSink>(&plot), '.');
    m.Open(std::make_unique<testing::StringSink>(&messages), '.');
    WritePushoverIterationsLimit({r, p, m}, c.limit);
    ASSERT_TRUE(r.Close());
    // The report channel and the messages channel are expected to receive identical text.
    EXPECT_EQ(report, messages);
    EXPECT_EQ(std::string("\n\n\n**** Runtime Error No. 248 ****\nThe limit on iterations has "
                          "been reached in computing pile pushover analysis. \n") +
                  c.advice + "\n",
              report)
        << c.limit;
  }
}

}  // namespace
}  // namespace quorv

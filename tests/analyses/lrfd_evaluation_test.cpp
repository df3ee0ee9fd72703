// The LRFD evaluation: verdicts at the boundary, capacities at each combination's own thrust,
// elastic sections and sections without a shear capacity, the count of failed combinations and
// the pairs of the greatest developed fractions.
#include "analyses/lrfd_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "analyses/lrfd_fixture.h"

namespace quorv {
namespace {

using testing::LrfdFixture;

TEST(LrfdVerdict, AFractionOfOneFailsAndJustBelowPasses) {
  struct Case {
    double fraction;
    LrfdVerdict verdict;
  };
  const Case cases[] = {
      {0.999, LrfdVerdict::Pass},
      {1.0, LrfdVerdict::Fail},
      {1.2, LrfdVerdict::Fail},
      {-0.999, LrfdVerdict::Pass},  // a negative moment is judged by its magnitude
      {-1.0, LrfdVerdict::Fail},
      {0.0, LrfdVerdict::Pass},
      {std::numeric_limits<double>::quiet_NaN(), LrfdVerdict::Fail},
      {std::numeric_limits<double>::infinity(), LrfdVerdict::Fail},
  };
  for (const Case& c : cases) EXPECT_EQ(c.verdict, VerdictOfFraction(c.fraction)) << c.fraction;
}

// phi Mn = 0.5 x 2000 = 1000 kN-m: a developed moment of 999 kN-m passes, 1000 kN-m fails.
TEST(LrfdEvaluation, DevelopedMomentAtTheFactoredCapacityFails) {
  LrfdFixture f(1);
  f.Section(1, SectionKind::DrilledShaft, {{100.0, 2000.0}});
  f.Combination(100.0, 0.5, 0.9, {{999.0, 50.0}});
  f.Combination(100.0, 0.5, 0.9, {{-1000.0, 50.0}});
  const LrfdEvaluation& e = f.Evaluate();
  const LrfdActionCheck& passed = e.checks(1)(1).moment;
  EXPECT_EQ(LrfdCapacity::Finite, passed.capacity);
  EXPECT_DOUBLE_EQ(1000.0, passed.factoredCapacity);
  EXPECT_DOUBLE_EQ(0.999, passed.fraction);
  EXPECT_EQ(LrfdVerdict::Pass, passed.verdict);
  const LrfdActionCheck& failed = e.checks(2)(1).moment;
  EXPECT_DOUBLE_EQ(-1.0, failed.fraction);
  EXPECT_EQ(LrfdVerdict::Fail, failed.verdict);
  EXPECT_EQ(3, failed.node);
  EXPECT_DOUBLE_EQ(2.0, failed.depth);
  EXPECT_EQ(1, e.failedVerdicts);
  EXPECT_EQ(1, e.failedCombinations);
  EXPECT_EQ(2, e.greatestMoment.combination);
  EXPECT_EQ(1, e.greatestMoment.section);
}

// Each combination reads the capacity at its own factored thrust, whatever the order of the
// combinations against the sorted levels; a thrust between levels (the levels of a user curve
// are the curve's own) is read linearly between them.
TEST(LrfdEvaluation, CapacityIsTakenAtTheCombinationsThrust) {
  LrfdFixture f(1);
  f.Section(1, SectionKind::DrilledShaft, {{50.0, 1500.0}, {100.0, 2000.0}, {150.0, 2600.0}});
  struct Case {
    double thrust;
    double phi;
    double expected;  // phi Mn [kN-m]
  };
  const Case cases[] = {
      {150.0, 0.9, 0.9 * 2600.0}, {50.0, 0.75, 0.75 * 1500.0}, {100.0, 0.65, 0.65 * 2000.0},
      {125.0, 1.0, 2300.0},       {20.0, 1.0, 1500.0},         {200.0, 1.0, 2600.0},
  };
  for (const Case& c : cases) f.Combination(c.thrust, c.phi, 0.9, {{100.0, 10.0}});
  const LrfdEvaluation& e = f.Evaluate();
  for (int i = 1; i <= e.combinationCount; ++i) {
    const Case& c = cases[i - 1];
    EXPECT_NEAR(c.expected, e.checks(i)(1).moment.factoredCapacity, 1e-9) << c.thrust;
    EXPECT_NEAR(100.0 / c.expected, e.checks(i)(1).moment.fraction, 1e-12) << c.thrust;
  }
}

// An elastic section claims no capacity: nothing is judged. A section without an input shear
// capacity has no shear check (not a division by zero); one with it is judged in shear, and a
// combination failing in moment and shear is one failed combination with two failed verdicts.
TEST(LrfdEvaluation, ElasticAndUncheckedSectionsAndFailedCombinations) {
  LrfdFixture f(3);
  f.Section(1, SectionKind::Elastic, {{100.0, 0.0}});
  f.Section(2, SectionKind::DrilledShaft, {{100.0, 1000.0}});
  f.Section(3, SectionKind::DrilledShaft, {{100.0, 1000.0}}, 400.0);
  f.Combination(100.0, 0.9, 0.75, {{5.0e6, 9.0e6}, {800.0, 9.0e6}, {100.0, 200.0}});
  f.Combination(100.0, 0.9, 0.75, {{0.0, 0.0}, {950.0, 0.0}, {950.0, -300.0}});
  const LrfdEvaluation& e = f.Evaluate();
  for (const LrfdActionCheck* a : {&e.checks(1)(1).moment, &e.checks(1)(1).shear}) {
    EXPECT_EQ(LrfdCapacity::Infinite, a->capacity);
    EXPECT_EQ(LrfdVerdict::NotApplicable, a->verdict);
  }
  EXPECT_EQ(LrfdCapacity::None, e.checks(1)(2).shear.capacity);
  EXPECT_EQ(LrfdVerdict::NotApplicable, e.checks(1)(2).shear.verdict);
  EXPECT_EQ(LrfdVerdict::Pass, e.checks(1)(2).moment.verdict);  // 800 / 900
  EXPECT_EQ(LrfdVerdict::Pass, e.checks(1)(3).shear.verdict);   // 200 / 300
  EXPECT_EQ(LrfdVerdict::Fail, e.checks(2)(2).moment.verdict);  // 950 / 900
  EXPECT_EQ(LrfdVerdict::Fail, e.checks(2)(3).moment.verdict);
  EXPECT_EQ(LrfdVerdict::Fail, e.checks(2)(3).shear.verdict);  // |-300| / 300
  EXPECT_EQ(3, e.failedVerdicts);
  EXPECT_EQ(1, e.failedCombinations);
  // Of equal moment fractions the earlier pair holds; the elastic section's large moment does
  // not count against a capacity it does not have.
  EXPECT_EQ(2, e.greatestMoment.combination);
  EXPECT_EQ(2, e.greatestMoment.section);
  EXPECT_EQ(2, e.greatestShear.combination);
  EXPECT_EQ(3, e.greatestShear.section);
}

// With no section checked, the greatest pair is the one of the largest developed value.
TEST(LrfdEvaluation, GreatestPairOfAnUncheckedPileIsItsLargestDevelopedValue) {
  LrfdFixture f(2);
  f.Section(1, SectionKind::Elastic, {{0.0, 0.0}});
  f.Section(2, SectionKind::Elastic, {{0.0, 0.0}});
  f.Combination(0.0, 0.9, 0.9, {{10.0, 1.0}, {-30.0, 2.0}});
  f.Combination(0.0, 0.9, 0.9, {{20.0, -5.0}, {25.0, 3.0}});
  const LrfdEvaluation& e = f.Evaluate();
  EXPECT_EQ(1, e.greatestMoment.combination);
  EXPECT_EQ(2, e.greatestMoment.section);
  EXPECT_EQ(2, e.greatestShear.combination);
  EXPECT_EQ(1, e.greatestShear.section);
  EXPECT_EQ(0, e.failedCombinations);
}

// Two dead loads, one over the whole pile and one over its lower half, and a wind load without a
// profile: the dead-load sum at each node, nothing for wind.
TEST(LrfdCategoryLoads, ProfilesSumByCategoryAtTheNodes) {
  auto problem = std::make_unique<ProblemState>();
  auto nodes = std::make_unique<PileNodes>();
  nodes->nodeCount = 5;
  for (int i = 1; i <= 5; ++i) nodes->x(i) = 30.0 * (i - 1);
  problem->lrfdLoadCount = 3;
  problem->lrfdLoads(1).lrfdCategory = 1;
  problem->lrfdLoads(1).distLoadPointCount = 2;
  problem->lrfdLoads(1).distLoad(1) = {0.0, 4.0};
  problem->lrfdLoads(1).distLoad(2) = {120.0, 6.0};
  problem->lrfdLoads(2).lrfdCategory = 1;
  problem->lrfdLoads(2).distLoadPointCount = 2;
  problem->lrfdLoads(2).distLoad(1) = {60.0, 10.0};
  problem->lrfdLoads(2).distLoad(2) = {120.0, 10.0};
  problem->lrfdLoads(3).lrfdCategory = 5;
  auto loads = std::make_unique<LrfdCategoryLoads>();
  SumLrfdDistributedLoadsByCategory(*problem, *nodes, loads.get());
  const double expected[] = {4.0, 4.5, 15.0, 15.5, 16.0};
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(expected[i - 1], loads->load(1)(i)) << i;
  EXPECT_TRUE(loads->loaded(1));
  EXPECT_FALSE(loads->loaded(5));
  EXPECT_DOUBLE_EQ(0.0, loads->load(5)(3));
}

}  // namespace
}  // namespace quorv

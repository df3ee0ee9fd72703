// The printed values of a case and the run maxima, against hand calculations.
#include "solver/case_values.h"

#include <memory>

#include "gtest/gtest.h"

namespace quorv {
namespace {

// Four increments of 30 in (2.5 ft) on a uniform modulus of 100 lb/in^2.
std::unique_ptr<PileNodes> FourIncrementPile() {
  auto nodes = std::make_unique<PileNodes>();
  nodes->nodeCount = 5;
  nodes->h = 30.0;
  for (int i = 1; i <= 5; ++i) {
    nodes->x(i) = 30.0 * (i - 1);
    nodes->Es(i) = 100.0;
  }
  return nodes;
}

TEST(ReportedCaseValues, HalfSpringsAtTheEndsAndDepthsInTheReportUnit) {
  const auto nodes = FourIncrementPile();
  CaseResults results;
  results.depthOfMaxMoment = 60.0;
  results.depthOfMaxShear = 120.0;
  auto us = std::make_unique<ReportedCaseValues>();
  ComputeReportedCaseValues(*nodes, results, kUnitsUsCustomary, us.get());
  // Es h = 3000 lb/in at interior nodes, half of it where only half an increment is tributary.
  EXPECT_DOUBLE_EQ(1500.0, us->spring(1));
  EXPECT_DOUBLE_EQ(3000.0, us->spring(3));
  EXPECT_DOUBLE_EQ(1500.0, us->spring(5));
  EXPECT_DOUBLE_EQ(10.0, us->depth(5));  // 120 in = 10 ft
  EXPECT_DOUBLE_EQ(5.0, us->depthOfMaxMoment);
  EXPECT_DOUBLE_EQ(10.0, us->depthOfMaxShear);

  auto si = std::make_unique<ReportedCaseValues>();
  ComputeReportedCaseValues(*nodes, results, kUnitsSi, si.get());
  EXPECT_DOUBLE_EQ(120.0, si->depth(5));  // metres stay metres
  EXPECT_DOUBLE_EQ(60.0, si->depthOfMaxMoment);
  EXPECT_DOUBLE_EQ(1500.0, si->spring(1));
}

TEST(RunMaxima, SignedValueOfLargestMagnitudeFirstCaseOnTies) {
  auto s = std::make_unique<PileRunState>();
  s->caseCount = 3;
  s->cases(1).topDeflection = 0.5;
  s->cases(1).topRotation = 0.01;
  s->cases(2).topDeflection = -0.8;
  s->cases(2).topRotation = -0.02;
  s->cases(3).topDeflection = 0.8;
  s->cases(3).topRotation = 0.015;
  const RunMaxima m = ComputeRunMaxima(*s);
  EXPECT_DOUBLE_EQ(-0.8, m.topDeflection);
  EXPECT_DOUBLE_EQ(-0.02, m.topRotation);
  // Degrees with pi to full precision: -1.14591559026 (pi to ten digits gave -1.14591559011).
  EXPECT_NEAR(-0.02 * 180.0 / 3.14159265358979323846, m.topRotationDegrees, 1e-15);
}

}  // namespace
}  // namespace quorv

// Loads and soil movements of a load case at the nodes: the distributed-load profile averaged
// over each node's tributary length and the soil movement interpolated at the nodes.
#include <initializer_list>
#include <memory>

#include "gtest/gtest.h"
#include "solver/solver.h"

namespace quorv {
namespace {

// A distributed-load or soil-movement profile of the given (depth, value) points.
template <typename Profile>
Profile ProfileOf(std::initializer_list<ProfilePoint> points) {
  Profile p;
  for (const ProfilePoint& point : points) p.points(++p.pointCount) = point;
  return p;
}

TEST(LinearProfileIntegral, TrapezoidsBetweenPointsAndZeroOutside) {
  // Load rising from 0 at depth 10 to 100 at depth 20, then constant 100 to depth 30.
  const auto p = ProfileOf<DistributedLoadProfile>({{10.0, 0.0}, {20.0, 100.0}, {30.0, 100.0}});
  struct Case {
    double a, b, integral;
  } cases[] = {
      {0.0, 10.0, 0.0},     // wholly above the first point
      {30.0, 50.0, 0.0},    // wholly below the last point
      {0.0, 50.0, 1500.0},  // the whole profile: 500 + 1000
      {10.0, 15.0, 125.0},  // 0 to 50 over 5
      {15.0, 25.0, 875.0},  // 50 to 100 over 5, then 100 over 5
      {25.0, 40.0, 500.0},  // 100 over 5, nothing below 30
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(IntegrateLinearProfile(p.points, p.pointCount, c.a, c.b), c.integral, 1e-9)
        << c.a << " to " << c.b;
  }
}

TEST(SoilMovementAt, LinearBetweenPointsZeroOutsideMeanAtOneDepth) {
  // A step at depth 100: two points 4e-6 apart, closer than 1e-5, are one point with the mean.
  const auto p =
      ProfileOf<SoilMovementProfile>({{0.0, 2.0}, {100.0, 0.0}, {100.000004, 1.0}, {200.0, 0.0}});
  struct Case {
    double x, ys;
  } cases[] = {{-1.0, 0.0},       {0.0, 2.0},   {25.0, 1.5},  {50.0, 1.0}, {100.0, 0.0},
               {100.000002, 0.5}, {150.0, 0.5}, {200.0, 0.0}, {200.5, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(SoilMovementAt(p, c.x), c.ys, 1e-6) << c.x;
}

TEST(SetDistributedLoads, UniformLoadGivesItsIntensityAtEveryNode) {
  // A uniform 5 lb/in over the whole pile: every node's mean over its tributary length is 5,
  // the head and the tip over h/2.
  auto problem = std::make_unique<ProblemState>();
  problem->pileLength = 1200.0;
  problem->options.DistLoadForOneCase = true;
  problem->distLoadProfiles(0) = ProfileOf<DistributedLoadProfile>({{0.0, 5.0}, {1200.0, 5.0}});
  auto nodes = std::make_unique<PileNodes>();
  BuildNodeGrid(1200.0, 100, 0.0, nodes.get());
  SetDistributedLoads(*problem, 1, nodes.get());
  for (int i = 1; i <= nodes->nodeCount; ++i) {
    EXPECT_NEAR(nodes->w(i), 5.0, 1e-12) << i;
    EXPECT_EQ(nodes->W(i), nodes->w(i)) << i;
  }
}

}  // namespace
}  // namespace quorv

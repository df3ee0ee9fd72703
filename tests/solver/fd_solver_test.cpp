// The finite-difference solution step against beam theory: elastic piles on a uniform subgrade
// (long and short, free, fixed and spring-restrained heads, axial thrust), a cantilever standing
// on a stiff subgrade, the head-condition round trip, the tip shear and the Gauss head system.
#include <cmath>
#include <cstdio>

#include "gtest/gtest.h"
#include "solver/beam_closed_form.h"
#include "solver/solver.h"

namespace quorv {
namespace {

using testing::Conditions;
using testing::ExactPile;
using testing::UniformNodes;
using testing::UniformPile;

struct HeadResult {
  double y;      // head deflection
  double slope;  // central difference at the head
  double M;      // EI y'' at the head
};

HeadResult SolveOnce(PileNodes& nodes, const CaseConditions& c) {
  auto s = std::make_unique<PileSolution>();
  ClearPileSolution(s.get());
  const SolveResult r = SolvePileDeflections(nodes, c, 1, *s);
  EXPECT_TRUE(r.ok);
  const double h = nodes.h;
  const auto& y = s->y;
  return {y(1), (y(2) - y(0)) / (2.0 * h), nodes.EI(1) * (y(0) - 2.0 * y(1) + y(2)) / (h * h)};
}

// EI = 1e10 lb-in^2, k = 1000 psi: beta = 0.01257/in, beta L = 12.6 on the 1000-in pile (long)
// and 2.5 on the 200-in pile (short). A free-head pile buckles at sqrt(EI k), half the load of the
// infinite beam, so the thrust cases stay at 0.6 sqrt(EI k).
constexpr double kEI = 1.0e10;
constexpr double kK = 1000.0;
const double kThrust = 0.6 * std::sqrt(kEI * kK);

struct ElasticCase {
  const char* name;
  UniformPile pile;
  PileHeadCondition head;
  double errorAt100;  // relative error of the head deflection at 100 increments, as measured
};

// Measured at 50/100/200/400 increments, e.g. long free head with shear: -1.57e-2, -3.95e-3,
// -9.88e-4, -2.47e-4: second order, about 0.25 (beta h)^2.
const ElasticCase kElasticCases[] = {
    {"long, free head, shear", {1000, kEI, kK, 0}, {kLoadTypeShearMoment, 1000, 0}, 3.95e-3},
    {"long, free head, moment", {1000, kEI, kK, 0}, {kLoadTypeShearMoment, 0, 1e5}, 7.88e-3},
    {"long, fixed head", {1000, kEI, kK, 0}, {kLoadTypeShearSlope, 1000, 0}, 3.93e-3},
    {"long, rotational spring",
     {1000, kEI, kK, 0},
     {kLoadTypeShearRotationalStiff, 1000, 2e8},
     2.07e-4},
    {"short, free head, shear", {200, kEI, kK, 0}, {kLoadTypeShearMoment, 1000, 0}, 1.73e-4},
    {"short, free head, moment", {200, kEI, kK, 0}, {kLoadTypeShearMoment, 0, 1e5}, 3.21e-4},
    {"short, fixed head", {200, kEI, kK, 0}, {kLoadTypeShearSlope, 1000, 0}, 1.31e-4},
    {"long, thrust", {1000, kEI, kK, kThrust}, {kLoadTypeShearMoment, 1000, 0}, 9.81e-3},
    {"short, thrust", {200, kEI, kK, kThrust}, {kLoadTypeShearMoment, 1000, 0}, 4.72e-4},
};

double HeadDeflectionError(const ElasticCase& c, int n) {
  const ExactPile exact(c.pile, c.head);
  auto nodes = UniformNodes(c.pile, n);
  return SolveOnce(*nodes, Conditions(c.pile.Q, c.head)).y / exact.Deflection(0.0) - 1.0;
}

TEST(SolverElasticPile, HeadDeflectionConvergesAtSecondOrder) {
  for (const ElasticCase& c : kElasticCases) {
    const double e100 = HeadDeflectionError(c, 100);
    const double e200 = HeadDeflectionError(c, 200);
    const double e400 = HeadDeflectionError(c, 400);
    EXPECT_LE(std::fabs(e100), 1.01 * c.errorAt100) << c.name;
    // Halving the increment divides the error by about four.
    EXPECT_NEAR(0.25, e200 / e100, 0.03) << c.name;
    EXPECT_NEAR(0.25, e400 / e200, 0.03) << c.name;
  }
}

TEST(SolverElasticPile, LongPileHeadMatchesTextbookFormulas) {
  // Semi-infinite beam: y0 = 2 V beta / k + 2 M beta^2 / k, slope -(2 V beta^2 + 4 M beta^3) / k;
  // fixed head y0 = V beta / k, M0 = -V / (2 beta). beta L = 12.6 leaves e^-12.6 of the tip.
  const double beta = std::pow(kK / (4.0 * kEI), 0.25);
  const double V = 1000.0;
  const double M = 1.0e5;
  auto nodes = UniformNodes({1000, kEI, kK, 0}, 400);
  const HeadResult free = SolveOnce(*nodes, Conditions(0.0, {kLoadTypeShearMoment, V, M}));
  const double y0 = 2.0 * V * beta / kK + 2.0 * M * beta * beta / kK;
  const double s0 = -(2.0 * V * beta * beta + 4.0 * M * beta * beta * beta) / kK;
  EXPECT_NEAR(y0, free.y, 5e-4 * y0);  // measured -4.0e-4 at 400 increments (beta h = 0.031)
  EXPECT_NEAR(s0, free.slope, 5e-4 * std::fabs(s0));
  const HeadResult fixed = SolveOnce(*nodes, Conditions(0.0, {kLoadTypeShearSlope, V, 0.0}));
  EXPECT_NEAR(V * beta / kK, fixed.y, 3e-4 * V * beta / kK);  // measured 2.5e-4
  EXPECT_NEAR(-V / (2.0 * beta), fixed.M, 3e-4 * V / (2.0 * beta));
  EXPECT_NEAR(0.0, fixed.slope, 1e-12 * std::fabs(s0));
}

TEST(SolverElasticPile, AxialThrustAmplifiesTheDeflection) {
  const PileHeadCondition head{kLoadTypeShearMoment, 1000.0, 0.0};
  auto nodes = UniformNodes({1000, kEI, kK, 0}, 400);
  const double plain = SolveOnce(*nodes, Conditions(0.0, head)).y;
  const double pushed = SolveOnce(*nodes, Conditions(kThrust, head)).y;
  const double exactRatio = ExactPile({1000, kEI, kK, kThrust}, head).Deflection(0.0) /
                            ExactPile({1000, kEI, kK, 0}, head).Deflection(0.0);
  EXPECT_GT(exactRatio, 2.0);  // 2.09 at 0.6 of the free-head buckling load
  EXPECT_NEAR(exactRatio, pushed / plain, 3.8e-4 * exactRatio);  // measured -3.70e-4
}

// A free length Lc above a subgrade so stiff that it clamps the pile: beta Lc = 90. The closed
// form adds the compliance of the embedded part (a semi-infinite beam under V and V Lc) to the
// cantilever: y = V Lc^3 / (3 EI) + y_g - theta_g Lc, about 3.5 % of the total.
TEST(SolverCantilever, FreeLengthOverStiffBase) {
  const double Lc = 600.0;
  const double L = 800.0;
  const double beta = 0.15;
  const double k = 4.0 * kEI * std::pow(beta, 4);
  const double V = 1000.0;
  const double Mg = V * Lc;
  const double yg = 2.0 * V * beta / k + 2.0 * Mg * beta * beta / k;
  const double thetag = -(2.0 * V * beta * beta + 4.0 * Mg * beta * beta * beta) / k;
  const double exact = V * Lc * Lc * Lc / (3.0 * kEI) + yg - thetag * Lc;
  struct Step {
    int n;
    double error;  // measured relative error of the head deflection
  };
  const Step kSteps[] = {{100, 3.9e-3}, {200, 2.33e-3}, {400, 7.0e-4}};
  for (const Step& st : kSteps) {
    auto nodes = UniformNodes({L, kEI, 0.0, 0.0}, st.n);
    for (int i = 1; i <= nodes->nodeCount; ++i) {
      const double x = nodes->x(i);
      // The node on the ground line carries half a cell of soil.
      nodes->Es(i) = x < Lc ? 0.0 : (x == Lc ? 0.5 * k : k);
    }
    const double y = SolveOnce(*nodes, Conditions(0.0, {kLoadTypeShearMoment, V, 0.0})).y;
    EXPECT_LE(std::fabs(y / exact - 1.0), st.error) << st.n;
  }
}

TEST(SolverFiniteDifference, HeadConditionsRoundTrip) {
  // The head deflection, moment and slope of a shear-and-moment solution, given back as a
  // deflection-and-moment or deflection-and-slope case, give the same deflected shape.
  const UniformPile pile{200, kEI, kK, kThrust};
  auto nodes = UniformNodes(pile, 100);
  auto s1 = std::make_unique<PileSolution>();
  ClearPileSolution(s1.get());
  ASSERT_TRUE(
      SolvePileDeflections(*nodes, Conditions(pile.Q, {kLoadTypeShearMoment, 1e3, 5e4}), 1, *s1)
          .ok);
  const double h = nodes->h;
  const double y1 = s1->y(1);
  const double M1 = kEI * (s1->y(0) - 2.0 * y1 + s1->y(2)) / (h * h);
  const double S1 = (s1->y(2) - s1->y(0)) / (2.0 * h);
  const PileHeadCondition heads[] = {{kLoadTypeDeflectionMoment, y1, M1},
                                     {kLoadTypeDeflectionSlope, y1, S1}};
  for (const PileHeadCondition& head : heads) {
    auto s = std::make_unique<PileSolution>();
    ClearPileSolution(s.get());
    ASSERT_TRUE(SolvePileDeflections(*nodes, Conditions(pile.Q, head), 1, *s).ok);
    for (int i = -1; i <= nodes->nodeCount + 1; ++i) {
      EXPECT_NEAR(s1->y(i), s->y(i), 1e-9 * std::fabs(y1)) << head.loadType << " node " << i;
    }
  }
}

TEST(SolverFiniteDifference, FirstStepChangeIsTheHeadDeflection) {
  auto nodes = UniformNodes({1000, kEI, kK, 0}, 100);
  auto s = std::make_unique<PileSolution>();
  ClearPileSolution(s.get());
  const CaseConditions c = Conditions(0.0, {kLoadTypeShearMoment, 1000.0, 0.0});
  ASSERT_TRUE(SolvePileDeflections(*nodes, c, 1, *s).ok);
  EXPECT_EQ(2, s->dYmaxNode);  // the largest change is at node 1
  EXPECT_EQ(s->y(1), s->dYmax);
  EXPECT_EQ(s->dYmax, s->deltaDYmax);
  ASSERT_TRUE(SolvePileDeflections(*nodes, c, 2, *s).ok);
  EXPECT_EQ(0.0, s->dYmax);
  EXPECT_EQ(s->previousDYmax, s->dYmax);
  EXPECT_EQ(s->y(1), s->deltaDYmax);  // |0 - dYmax of the first step|
}

TEST(SolverFiniteDifference, TipShearFollowsTheCurveWithTheTipDeflectionSign) {
  auto nodes = UniformNodes({200, kEI, kK, 0}, 50);
  CaseConditions c = Conditions(0.0, {kLoadTypeShearMoment, 0.0, 0.0});
  c.useTipShear = true;
  c.tipShearCurve.pointCount = 3;
  const double curve[][2] = {{0.0, 0.0}, {0.1, 50.0}, {0.3, 70.0}};
  for (int j = 1; j <= 3; ++j) {
    c.tipShearCurve.y(j) = curve[j - 1][0];
    c.tipShearCurve.shear(j) = curve[j - 1][1];
  }
  struct Case {
    double yTip;  // tip deflection of the previous step
    double Vt;
  };
  const Case kCases[] = {{0.05, 25.0}, {-0.2, -60.0}, {0.5, 70.0}, {-0.5, -70.0}, {0.0, 0.0}};
  for (const Case& tc : kCases) {
    auto s = std::make_unique<PileSolution>();
    ClearPileSolution(s.get());
    s->y(nodes->nodeCount) = tc.yTip;
    ASSERT_TRUE(SolvePileDeflections(*nodes, c, 1, *s).ok);
    EXPECT_DOUBLE_EQ(tc.Vt, s->tipShear) << tc.yTip;
  }
}

TEST(SolverGaussSolve, SolvesWithoutRowExchangesAndReportsSmallPivot) {
  // A x = b with x = (1, 2, 3, 4, 5) for an upper-dominant matrix.
  HeadSystem hs;
  const double a[5][5] = {
      {4, 1, 0, 0, 1}, {1, 5, 2, 0, 0}, {0, 2, 6, 1, 0}, {0, 0, 1, 7, 3}, {1, 0, 0, 3, 8}};
  for (int r = 1; r <= 5; ++r) {
    double sum = 0.0;
    for (int c = 1; c <= 5; ++c) {
      hs.A(r, c) = a[r - 1][c - 1];
      sum += a[r - 1][c - 1] * c;
    }
    hs.B(r) = sum;
  }
  ASSERT_TRUE(GaussSolve(hs, 5).ok);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(i, hs.X(i), 1e-13 * i);

  // A zero at the second pivot after elimination of the first column.
  HeadSystem singular;
  const double z[4][4] = {{1, 2, 0, 0}, {2, 4, 1, 0}, {0, 1, 3, 1}, {0, 0, 1, 2}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) singular.A(r, c) = z[r - 1][c - 1];
    singular.B(r) = 1.0;
  }
  const GaussResult g = GaussSolve(singular, 4);
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(2, g.pivotStep);
  EXPECT_EQ(0.0, g.pivot);
}

}  // namespace
}  // namespace quorv

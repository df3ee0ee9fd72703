// Response recovery against beam theory (moment and shear along the pile), the head values of the
// deflection-given load types, the tip, the maxima, the soil reaction and the equilibrium check.
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "gtest/gtest.h"
#include "solver/beam_closed_form.h"
#include "solver/solver.h"

namespace quorv {
namespace {

using testing::Conditions;
using testing::ExactPile;
using testing::UniformNodes;
using testing::UniformPile;

constexpr double kEI = 1.0e10;
constexpr double kK = 1000.0;
// sqrt(EI k) is sqrt(1e13), about 3.162e6, so the thrust is about 1.90e6.
const double kThrust = 0.6 * std::sqrt(kEI * kK);  // 0.6 of the free-head buckling load

// The solution and response start allocated, so the clear and recover calls always receive valid
// pointers.
struct Solved {
  std::unique_ptr<PileNodes> nodes;
  std::unique_ptr<PileSolution> solution = std::make_unique<PileSolution>();
  std::unique_ptr<PileResponse> response = std::make_unique<PileResponse>();
  CaseConditions conditions;
};

// EXPECT_TRUE rather than ASSERT lets recovery still run when the solve reports failure, so the
// caller always gets a filled Solved.
Solved SolveAndRecover(std::unique_ptr<PileNodes> nodes, const CaseConditions& c) {
  Solved s;
  s.nodes = std::move(nodes);
  s.conditions = c;
  ClearPileSolution(s.solution.get());
  EXPECT_TRUE(SolvePileDeflections(*s.nodes, c, 1, *s.solution).ok);
  RecoverPileResponse(*s.nodes, c, *s.solution, s.response.get());
  return s;
}

// Largest error of moment and shear over the nodes, relative to the largest exact value.
struct ProfileError {
  double moment;
  double shear;
};

// Every node from 1 to nodeCount is compared. Each error is divided by the largest exact magnitude
// over those same nodes, so a profile passing through zero does not inflate the ratio.
ProfileError ProfileErrors(const UniformPile& pile, const PileHeadCondition& head, int n) {
  const ExactPile exact(pile, head);
  const Solved s = SolveAndRecover(UniformNodes(pile, n), Conditions(pile.Q, head));
  double mScale = 0.0, vScale = 0.0, mErr = 0.0, vErr = 0.0;
  for (int i = 1; i <= s.nodes->nodeCount; ++i) {
    const double x = s.nodes->x(i);
    mScale = std::fmax(mScale, std::fabs(exact.Moment(x)));
    vScale = std::fmax(vScale, std::fabs(exact.Shear(x)));
    mErr = std::fmax(mErr, std::fabs(s.response->M(i) - exact.Moment(x)));
    vErr = std::fmax(vErr, std::fabs(s.response->V(i) - exact.Shear(x)));
  }
  return {mErr / mScale, vErr / vScale};
}

// Each case is solved at 100, 200 and 400 increments. The 100-increment errors must stay under the
// recorded values, and every ratio between successive meshes must lie between 0.23 and 0.27.
TEST(SolverResponse, MomentAndShearProfilesConvergeToBeamTheory) {
  struct Case {
    const char* name;
    UniformPile pile;
    PileHeadCondition head;
    ProfileError at100;  // measured at 100 increments
  };
  // The fourth pile value is the thrust, read back as pile.Q. The first value separates the long
  // (1000) pile from the short (200) ones.
  const Case kCases[] = {
      {"long, free head, shear",
       {1000, kEI, kK, 0},
       {kLoadTypeShearMoment, 1000, 0},
       {6.01e-3, 3.26e-3}},
      {"short, fixed head, thrust",
       {200, kEI, kK, kThrust},
       {kLoadTypeShearSlope, 1000, 0},
       {2.49e-4, 2.86e-4}},
      {"short, free head, moment",
       {200, kEI, kK, 0},
       {kLoadTypeShearMoment, 0, 1e5},
       {1.29e-4, 2.53e-4}},
  };
  for (const Case& c : kCases) {
    const ProfileError e100 = ProfileErrors(c.pile, c.head, 100);
    const ProfileError e200 = ProfileErrors(c.pile, c.head, 200);
    const ProfileError e400 = ProfileErrors(c.pile, c.head, 400);
    EXPECT_LE(e100.moment, c.at100.moment) << c.name;
    EXPECT_LE(e100.shear, c.at100.shear) << c.name;
    // Second order: halving the increment quarters the error.
    EXPECT_NEAR(0.25, e200.moment / e100.moment, 0.02) << c.name;
    EXPECT_NEAR(0.25, e400.moment / e200.moment, 0.02) << c.name;
    EXPECT_NEAR(0.25, e200.shear / e100.shear, 0.02) << c.name;
    EXPECT_NEAR(0.25, e400.shear / e200.shear, 0.02) << c.name;
  }
}

TEST(SolverResponse, LongPileMaximumMomentAtPiOverFourBeta) {
  // Semi-infinite beam under head shear V: M = (V / beta) e^(-beta x) sin(beta x), largest
  // 0.3224 V / beta at x = pi / (4 beta).
  const double beta = std::pow(kK / (4.0 * kEI), 0.25);
  // beta = (1000 / 4e10)^0.25, about 0.01257, which puts the largest moment near a depth of 62.5.
  const Solved s = SolveAndRecover(UniformNodes({1000, kEI, kK, 0}, 400),
                                   Conditions(0.0, {kLoadTypeShearMoment, 1000.0, 0.0}));
  // sin(pi / 4) is written as 1 / sqrt(2). The next check ties the product e^(-pi/4) / sqrt(2),
  // about 0.4559 × 0.7071, to the 0.3224 factor.
  const double expected = 1000.0 / beta * std::exp(-std::numbers::pi / 4.0) / std::sqrt(2.0);
  EXPECT_NEAR(0.3224, expected * beta / 1000.0, 1e-4);
  // Measured -3.77e-4 at 400 increments.
  EXPECT_NEAR(expected, s.response->caseMaxima.maxMoment, 4e-4 * expected);
  // The depth may be off by up to half an increment, since the maximum is taken at a node.
  EXPECT_NEAR(std::numbers::pi / (4.0 * beta), s.response->caseMaxima.depthOfMaxMoment,
              s.nodes->h / 2.0);
  // The case maximum must equal the first entry of the section maxima exactly, not just closely.
  EXPECT_EQ(s.response->caseMaxima.maxMoment, s.response->sectionMaxima.maxMomentDeveloped(1));
}

TEST(SolverResponse, GivenHeadDeflectionReproducesTheShear) {
  // The head deflection, moment and slope of a shear-and-moment case, given back as a
  // deflection-and-moment or a deflection-and-slope case, give back the shear.
  const UniformPile pile{200, kEI, kK, kThrust};
  const double V = 1000.0;
  struct Step {
    int n;
    double type5Error;  // measured relative error of the one-sided head shear
  };
  const Step kSteps[] = {{50, 7.33e-3}, {100, 1.81e-3}, {200, 4.48e-4}, {400, 1.12e-4}};
  for (const Step& st : kSteps) {
    const Solved first = SolveAndRecover(UniformNodes(pile, st.n),
                                         Conditions(pile.Q, {kLoadTypeShearMoment, V, 5e4}));
    // y(1) is the head deflection. It is fed back as the given deflection of both follow-up cases.
    const double y1 = first.solution->y(1);
    // The head shear is reported exactly as given. V(1) from the recovery only has to match to
    // 1e-9.
    EXPECT_EQ(V, first.response->headShear);
    EXPECT_NEAR(V, first.response->V(1), 1e-9 * V);

    const Solved type4 =
        SolveAndRecover(UniformNodes(pile, st.n),
                        Conditions(pile.Q, {kLoadTypeDeflectionMoment, y1, first.response->M(1)}));
    EXPECT_NEAR(V, type4.response->headShear, 1e-8 * V);

    const double slope = first.response->headSlope;
    const Solved type5 = SolveAndRecover(UniformNodes(pile, st.n),
                                         Conditions(pile.Q, {kLoadTypeDeflectionSlope, y1, slope}));
    // With the slope given, headSlope and S(1) pass the input through unchanged. The recovered
    // head shear is less accurate, and its tolerance falls about fourfold per doubling of n, from
    // 7.33e-3 to 1.81e-3 and on down.
    EXPECT_EQ(slope, type5.response->headSlope);
    EXPECT_EQ(slope, type5.response->S(1));
    EXPECT_NEAR(first.response->M(1), type5.response->headMoment, 1e-8 * 5e4);
    EXPECT_LE(std::fabs(type5.response->headShear / V - 1.0), st.type5Error) << st.n;
  }
}

TEST(SolverResponse, TipReportsZeroMomentAndTheTipShear) {
  auto nodes = UniformNodes({200, kEI, kK, 0}, 50);
  CaseConditions c = Conditions(0.0, {kLoadTypeShearMoment, 1000.0, 2e4});
  c.useTipShear = true;
  c.tipShearCurve.pointCount = 2;
  c.tipShearCurve.y(2) = 0.01;
  c.tipShearCurve.shear(2) = 200.0;
  Solved s;
  s.nodes = std::move(nodes);
  ClearPileSolution(s.solution.get());
  // The solver is called for j = 1, 2 and 3 on the same solution before the single recovery.
  for (int j = 1; j <= 3; ++j) ASSERT_TRUE(SolvePileDeflections(*s.nodes, c, j, *s.solution).ok);
  RecoverPileResponse(*s.nodes, c, *s.solution, s.response.get());
  const int N = s.nodes->nodeCount;
  EXPECT_NE(0.0, s.solution->tipShear);
  // At the tip, the moment is exactly zero and the shear is the solver's tip shear. The slope is
  // the backward difference of the last two deflections over h.
  EXPECT_EQ(0.0, s.response->M(N));
  EXPECT_EQ(s.solution->tipShear, s.response->V(N));
  EXPECT_EQ((s.solution->y(N) - s.solution->y(N - 1)) / s.nodes->h, s.response->S(N));
}

TEST(SolverResponse, EquilibriumHoldsForEverySegmentIncludingTheTip) {
  // The recovered moments and shears balance the soil and nodal loads on every segment to
  // rounding: measured up to 2.4e-10 of V h and 1.4e-10 of V.
  struct Case {
    PileHeadCondition head;
    double Q;
    double w;  // uniform distributed load
    bool tipShear;
  };
  const Case kCases[] = {
      {{kLoadTypeShearMoment, 1000, 5e4}, 0, 0, false},
      {{kLoadTypeShearSlope, 1000, 0}, kThrust, 0, false},
      {{kLoadTypeShearRotationalStiff, 1000, 2e8}, kThrust, 5, false},
      {{kLoadTypeDeflectionMoment, 0.02, 0}, 0, 5, true},
      {{kLoadTypeDeflectionSlope, 0.02, -1e-4}, kThrust, 0, true},
  };
  for (const Case& c : kCases) {
    auto nodes = UniformNodes({200, kEI, kK, 0}, 100);
    // Every node carries the same distributed load w. The cases with w = 5 check that the balance
    // includes it.
    for (int i = 1; i <= nodes->nodeCount; ++i) nodes->W(i) = c.w;
    CaseConditions cc = Conditions(c.Q, c.head);
    cc.useTipShear = c.tipShear;
    // The two-point tip curve is filled in for every case, but only the cases with tipShear set
    // use it.
    cc.tipShearCurve.pointCount = 2;
    cc.tipShearCurve.y(2) = 0.001;
    cc.tipShearCurve.shear(2) = 300.0;
    Solved s;
    s.nodes = std::move(nodes);
    ClearPileSolution(s.solution.get());
    for (int j = 1; j <= 2; ++j) ASSERT_TRUE(SolvePileDeflections(*s.nodes, cc, j, *s.solution).ok);
    RecoverPileResponse(*s.nodes, cc, *s.solution, s.response.get());
    const EquilibriumCheck& e = s.response->equilibrium;
    const double V = 1000.0;
    // V = 1000 is the head shear of the shear-given cases. For the deflection-given cases it only
    // sets the scale of the limits.
    EXPECT_LT(std::fabs(e.maxMomentImbalance), 1e-9 * V * s.nodes->h) << c.head.loadType;
    EXPECT_LT(std::fabs(e.maxForceImbalance), 1e-9 * V) << c.head.loadType;
    EXPECT_TRUE(EquilibriumWithinLimit(e, s.response->caseMaxima, kUnitsUsCustomary));

    // A deflection disturbed by 1e-6 of the head deflection at node 40 is seen.
    s.solution->y(40) += 1e-6 * s.solution->y(1);
    // The second recovery overwrites the earlier response in place.
    RecoverPileResponse(*s.nodes, cc, *s.solution, s.response.get());
    EXPECT_GT(std::fabs(s.response->equilibrium.maxMomentImbalance), 1e-6 * V * s.nodes->h);
    // The worst force imbalance must be found within two nodes of the disturbed node 40.
    EXPECT_NEAR(40, s.response->equilibrium.forceImbalanceNode, 2) << c.head.loadType;
  }
}

TEST(SolverResponse, SoilReactionOpposesRelativeMovement) {
  auto nodes = UniformNodes({200, kEI, kK, 0}, 50);
  PileSolution s;
  ClearPileSolution(&s);
  PileResponse r;
  // The relative movement at node 3 is 0.01 - 0.004 = 0.006, so the reaction is -1000 × 0.006 =
  // -6, acting against it.
  s.y(3) = 0.01;
  nodes->ys(3) = 0.004;
  EXPECT_DOUBLE_EQ(-kK * 0.006, SoilReactionAtNode(3, *nodes, s, &r));
  // An infinite Es gives a zero reaction, and that zero is also stored in r.p(4).
  nodes->Es(4) = std::numeric_limits<double>::infinity();  // rigid soil, no movement
  EXPECT_EQ(0.0, SoilReactionAtNode(4, *nodes, s, &r));
  EXPECT_EQ(0.0, r.p(4));
}

TEST(SolverResponse, EqualMagnitudesKeepTheUpperNode) {
  auto nodes = UniformNodes({200, kEI, kK, 0}, 50);
  PileResponse r;
  ClearCaseMaxima(&r);
  // The second value of the brace is checked as the moment and the third as the shear. Node 6 ties
  // node 5 in both magnitudes with opposite signs.
  UpdateCaseMaxima(5, *nodes, {0.0, 300.0, -40.0, 0.0}, &r);
  UpdateCaseMaxima(6, *nodes, {0.0, -300.0, 40.0, 0.0}, &r);
  // The tie leaves node 5's values, signs and depth in place, so only a strictly larger magnitude
  // replaces a maximum.
  EXPECT_EQ(300.0, r.caseMaxima.maxMoment);
  EXPECT_EQ(nodes->x(5), r.caseMaxima.depthOfMaxMoment);
  EXPECT_EQ(-40.0, r.sectionMaxima.maxShearDeveloped(1));
  EXPECT_EQ(5, r.sectionMaxima.nodeOfMaxShear(1));
}

}  // namespace
}  // namespace quorv

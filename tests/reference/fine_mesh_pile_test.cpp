// The fine-mesh reference solver against the closed forms of a long beam on an elastic foundation
// (Hetenyi): a reference that other tests trust must itself meet an independent answer.
#include "support/fine_mesh_pile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorv::testing {
namespace {

// A long pile (beta L = 10) on springs of constant modulus k: head deflection 2 P beta / k under
// a head shear, 2 M beta^2 / k under a head moment; largest moment P/beta e^(-pi/4) sin(pi/4) at
// beta x = pi/4 under the shear.
constexpr double kEI = 1e10;  // [lb in^2]
constexpr double kK = 1000.0;  // [lb/in^2]
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);

FineMeshPile LongPile() {
  FineMeshPile pile;
  pile.length = 10.0 / kBeta;
  pile.ei = kEI;
  pile.increments = 400;
  return pile;
}

double Linear(double, double y) { return kK * y; }

TEST(FineMeshPile, MeetsTheClosedFormsOfALongBeamOnElasticSprings) {
  struct Case {
    double shear, moment, headDeflection;
  };
  const Case cases[] = {
      {1000.0, 0.0, 2.0 * 1000.0 * kBeta / kK},
      {0.0, 1e5, 2.0 * 1e5 * kBeta * kBeta / kK},
      {-1000.0, 1e5, (-2.0 * 1000.0 * kBeta + 2.0 * 1e5 * kBeta * kBeta) / kK},
  };
  for (const Case& c : cases) {
    FineMeshPile pile = LongPile();
    pile.headShear = c.shear;
    pile.headMoment = c.moment;
    const FineMeshResult r = SolveFineMeshPile(pile, Linear);
    ASSERT_TRUE(r.converged);
    EXPECT_NEAR(r.headDeflection, c.headDeflection, 1e-3 * std::fabs(c.headDeflection))
        << "shear " << c.shear << " moment " << c.moment;
  }
  FineMeshPile pile = LongPile();
  pile.headShear = 1000.0;
  const FineMeshResult r = SolveFineMeshPile(pile, Linear);
  const double pi = std::acos(-1.0);
  const double maxMoment = 1000.0 / kBeta * std::exp(-pi / 4.0) * std::sin(pi / 4.0);
  EXPECT_NEAR(r.maxMoment, maxMoment, 2e-3 * maxMoment);
  EXPECT_NEAR(r.depthOfMaxMoment, pi / (4.0 * kBeta), 2.0 * pile.length / pile.increments);
}

// Softening springs: the secant iteration converges and the answer no longer moves with the mesh.
TEST(FineMeshPile, ConvergesOnSofteningSpringsIndependentlyOfTheMesh) {
  auto softening = [](double x, double y) {
    const double pu = 50.0 + 2.0 * x;  // [lb/in]
    return pu * std::tanh(kK * y / pu);
  };
  FineMeshPile coarse = LongPile();
  coarse.headShear = 20000.0;
  FineMeshPile fine = coarse;
  fine.increments = 800;
  const FineMeshResult a = SolveFineMeshPile(coarse, softening);
  const FineMeshResult b = SolveFineMeshPile(fine, softening);
  ASSERT_TRUE(a.converged);
  ASSERT_TRUE(b.converged);
  EXPECT_GT(a.headDeflection, 2.0 * 20000.0 * kBeta / kK);  // softer than the elastic springs
  EXPECT_NEAR(a.headDeflection, b.headDeflection, 1e-3 * b.headDeflection);
  EXPECT_NEAR(a.maxMoment, b.maxMoment, 1e-3 * b.maxMoment);
}

}  // namespace
}  // namespace quorv::testing

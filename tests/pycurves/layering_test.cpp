// Layering correction: equivalent top depths and F0/F1 integrals on small profiles.
#include <gtest/gtest.h>

#include "pycurves/py_test_support.h"

namespace quorv {
namespace {

using pytest::Layer;

// Clay layers with gamma' = 0 and uniform c: p_u = min(c (3 b + 0.5 z), 9 c b), so the
// integrals have closed forms. b = 12 in, pile 600 in. The integrand at a layer boundary takes
// the strength of the boundary, (c1 + c2) / 2 between two clays.
SoilLayerData Clay(int soilType, double top, double bottom, double c) {
  SoilLayerData layer = Layer(soilType, top, bottom);
  layer.cohesion = {c, c};
  layer.epsilon50 = {0.01, 0.01};
  return layer;
}

SoilLayerData SandLayer(double top, double bottom) {
  SoilLayerData layer = Layer(SoilCode(SoilType::Sand), top, bottom);
  layer.frictionAngle = {35.0, 35.0};
  layer.unitWeight = {0.04, 0.04};
  return layer;
}

SoilProfile Profile(std::initializer_list<SoilLayerData> layers) {
  SoilProfile s;
  for (const SoilLayerData& layer : layers) s.layers(++s.layerCount) = layer;
  s.pileLength = 600.0;
  s.incrementLength = 6.0;
  return s;
}

const PileWidthProfile kWidth = pytest::ConstantWidth(600.0, 12.0);

TEST(PyLayering, SimpsonIntegralOfClayAndEquivalentDepthOfStrongerAndWeakerClay) {
  struct Case {
    double cBelow;
    double F1;      // 2 (36 * 120 + 0.25 * 120^2) + (dx / 3) (c_boundary - 2) * 96, dx = 1.2
    double xEqTop;  // c2 * integral of (36 + 0.5 z), capped at 108, from 0 to Z = F0
  };
  constexpr Case kCases[] = {
      {4.0, 15878.4, 73.12890821610972},                    // Z^2 + 144 Z - F0 = 0
      {1.0, 15820.8, 144.0 + (15820.8 - 10368.0) / 108.0},  // the cap 9 c b from z = 144
  };
  for (const Case& k : kCases) {
    const SoilProfile s = Profile({Clay(SoilCode(SoilType::StfClyAW), 0.0, 120.0, 2.0),
                                   Clay(SoilCode(SoilType::SoftClay), 120.0, 600.0, k.cBelow)});
    const LayeringResult r = ComputeLayeringCorrection(s, kWidth);
    ASSERT_EQ(r.runErrorCode, 0);
    EXPECT_NEAR(r.correction.F1(1), k.F1, 1e-8);  // Simpson is exact on a linear integrand
    EXPECT_NEAR(r.correction.F0(2), k.F1, 1e-8);
    EXPECT_FALSE(r.correction.sameType(2));
    EXPECT_NEAR(r.correction.xEqTop(2), k.xEqTop, 1e-3) << k.cBelow;
  }
}

TEST(PyLayering, SameTypeContinuesTheEquivalentDepth) {
  const SoilProfile s = Profile({Clay(SoilCode(SoilType::SoftClay), 0.0, 120.0, 2.0),
                                 Clay(SoilCode(SoilType::SoftClay), 120.0, 300.0, 6.0),
                                 Clay(SoilCode(SoilType::SoftClay), 300.0, 600.0, 1.0)});
  const LayeringResult r = ComputeLayeringCorrection(s, kWidth);
  EXPECT_TRUE(r.correction.sameType(2));
  EXPECT_TRUE(r.correction.sameType(3));
  EXPECT_DOUBLE_EQ(r.correction.xEqTop(2), 120.0);
  EXPECT_DOUBLE_EQ(r.correction.xEqTop(3), 300.0);
  EXPECT_NEAR(r.correction.F0(3), r.correction.F0(2) + r.correction.F1(2), 1e-9);
}

TEST(PyLayering, SandBelowWeakerAndStrongerClay) {
  for (double c : {0.5, 20.0}) {
    SoilLayerData clay = Clay(SoilCode(SoilType::SoftClay), 0.0, 120.0, c);
    clay.unitWeight = {0.04, 0.04};
    const SoilProfile s = Profile({clay, SandLayer(120.0, 600.0)});
    const LayeringResult r = ComputeLayeringCorrection(s, kWidth);
    ASSERT_EQ(r.runErrorCode, 0);
    if (c < 1.0) {
      EXPECT_LT(r.correction.xEqTop(2), 120.0) << c;
    } else {
      EXPECT_GT(r.correction.xEqTop(2), 120.0) << c;
    }
  }
}

TEST(PyLayering, RockAndLayersBelowItKeepTrueDepths) {
  SoilLayerData rock = Layer(SoilCode(SoilType::WeakRock), 120.0, 240.0);
  rock.cohesion = {500.0, 500.0};
  const SoilProfile s =
      Profile({Clay(SoilCode(SoilType::SoftClay), 0.0, 120.0, 2.0), rock, SandLayer(240.0, 400.0),
               Clay(SoilCode(SoilType::SoftClay), 400.0, 600.0, 1.0)});
  const LayeringResult r = ComputeLayeringCorrection(s, kWidth);
  ASSERT_EQ(r.runErrorCode, 0);
  EXPECT_FALSE(r.correction.rock(1));
  for (int n = 2; n <= 4; ++n) {
    EXPECT_TRUE(r.correction.rock(n)) << n;
    EXPECT_DOUBLE_EQ(r.correction.xEqTop(n), s.layers(n).layerTop) << n;
  }
}

TEST(PyLayering, LayerAtOrBelowTipKeepsItsTrueDepth) {
  SoilProfile s =
      Profile({Clay(SoilCode(SoilType::StfClyAW), 0.0, 120.0, 2.0),
               Clay(SoilCode(SoilType::SoftClay), 120.0, 300.0, 4.0), SandLayer(300.0, 600.0)});
  s.pileLength = 300.0;
  const LayeringResult r = ComputeLayeringCorrection(s, pytest::ConstantWidth(300.0, 12.0));
  ASSERT_EQ(r.runErrorCode, 0);
  EXPECT_NEAR(r.correction.xEqTop(2), 73.12890821610972, 1e-3);
  EXPECT_DOUBLE_EQ(r.correction.xEqTop(3), 300.0);
}

TEST(PyLayering, GroundBelowPileHeadMeasuresFromTheGround) {
  // The same profile as above, 60 in lower: equivalent depths below the ground are unchanged.
  SoilProfile s = Profile({Clay(SoilCode(SoilType::StfClyAW), 60.0, 180.0, 2.0),
                           Clay(SoilCode(SoilType::SoftClay), 180.0, 600.0, 4.0)});
  s.groundSurfaceDepth = 60.0;
  const LayeringResult r = ComputeLayeringCorrection(s, kWidth);
  ASSERT_EQ(r.runErrorCode, 0);
  EXPECT_NEAR(r.correction.F1(1), 15878.4, 1e-8);
  EXPECT_NEAR(r.correction.xEqTop(2), 73.12890821610972, 1e-3);
}

}  // namespace
}  // namespace quorv

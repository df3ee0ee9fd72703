// Liquefied sand: Rollins et al. (2005) and the hybrid model. Key points against hand values, the
// continuity the models claim (and the jump of Rollins' diameter factor), the five ways the
// hybrid model's two curves cross, the printed points, the layering integrand, and whole piles.
#include "pycurves/liquefied_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/py_test_support.h"
#include "support/fine_mesh_pile.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

constexpr int kLiqSand = SoilCode(SoilType::LiqSand);
constexpr int kHybrid = SoilCode(SoilType::HyLiqSnd);

// A liquefied layer from the ground surface at the pile head: the soil profile a node reads.
struct LiquefiedSoil {
  double gamma = 8.0;        // [kN/m^3]
  double spt = 0.0;          // (N1)60-cs, top and bottom
  double residual = 0.0;     // input residual strength [kPa], top and bottom
  double eps50 = 0.0;        // 0: the default from the blow count
  double groundDepth = 0.0;  // below the pile head [m]
};

SoilProfile ProfileOf(int code, const LiquefiedSoil& s) {
  SoilProfile p;
  p.units = UnitSystem::Si;
  p.layerCount = 1;
  p.groundSurfaceDepth = s.groundDepth;
  p.pileLength = 20.0;
  SoilLayerData& l = p.layers(1);
  l = pytest::Layer(code, 0.0, 20.0);
  l.unitWeight = {s.gamma, s.gamma};
  l.sptBlowCount = {s.spt, s.spt};
  l.residualStrength = {s.residual, s.residual};
  l.epsilon50 = {s.eps50, s.eps50};
  return p;
}

// A node at depth x below the pile head of a b-wide pile in SI units.
PyInputs NodeIn(int code, const SoilProfile& profile, double x, double b, double gamma,
                double eps50 = 0.0, int layer = 1) {
  PyInputs in;
  in.soilType = code;
  in.layer = layer;
  in.units = UnitSystem::Si;
  in.x = x;
  in.z = x - profile.groundSurfaceDepth;
  in.zEq = in.z;
  in.layerTop = 0.0;
  in.layerBottom = 20.0;
  in.b = b;
  in.gammaAvg = gamma;
  in.eps50 = eps50;
  in.profile = &profile;
  return in;
}

const LiquefiedSandCurve& Rollins(const PyCurve& c) { return c.Params<LiquefiedSandCurve>(); }
const HybridLiquefiedSandCurve& Hybrid(const PyCurve& c) {
  return c.Params<HybridLiquefiedSandCurve>();
}

// ---- Key values
// ----------------------------------------------------------------------------------

TEST(LiquefiedSand, DiameterFactorAtKeyWidths) {
  // Rollins' Pd is 1 at the 0.3 m test pile and linear below it; the hybrid model's is the
  // logarithmic expression's value at 0.3 m times b/0.3, so that it is continuous.
  struct Case {
    int code;
    double b;  // [m]
    double Pd;
  };
  const double log06 = 3.81 * std::log(0.6) + 5.6;
  const Case kCases[] = {
      {kLiqSand, 0.3, 1.0},
      {kHybrid, 0.3, 1.0128636155181834},
      {kLiqSand, 0.15, 0.5},
      {kHybrid, 0.15, 0.5 * 1.0128636155181834},
      {kLiqSand, 0.6, log06},
      {kHybrid, 0.6, log06},
      {kLiqSand, 1.5, 3.81 * std::log(1.5) + 5.6},
  };
  const SoilProfile profile = ProfileOf(kHybrid, {.spt = 10.0});
  for (const Case& c : kCases) {
    const PyCurve curve = BuildPyCurve(NodeIn(c.code, profile, 2.0, c.b, 8.0));
    ASSERT_EQ(curve.runErrorCode, 0);
    const double Pd = c.code == kLiqSand ? Rollins(curve).Pd : Hybrid(curve).Pd;
    EXPECT_NEAR(Pd, c.Pd, 1e-13) << c.code << " b = " << c.b;
  }
  // Just above 0.3 m Rollins' factor jumps by 1.29 per cent; the hybrid model's does not.
  const double below = 0.3, above = 0.3 + 1e-9;
  const auto pd = [&](int code, double b) {
    const PyCurve curve = BuildPyCurve(NodeIn(code, profile, 2.0, b, 8.0));
    return code == kLiqSand ? Rollins(curve).Pd : Hybrid(curve).Pd;
  };
  EXPECT_NEAR(pd(kLiqSand, above) - pd(kLiqSand, below), 0.0128636, 1e-6);
  EXPECT_NEAR(pd(kHybrid, above) - pd(kHybrid, below), 0.0, 1e-7);
}

TEST(LiquefiedSand, DilativeCoefficientsAndTheirLimit) {
  // At the ground surface s = 1: A = 3e-7, B = 2.8, C = 2.85; a 0.3 m pile resists
  // 3e-7 (2.8 * 150)^2.85 kN/m at 150 mm, below the 15 kN/m limit.
  const SoilProfile profile = ProfileOf(kLiqSand, {});
  const PyCurve surface = BuildPyCurve(NodeIn(kLiqSand, profile, 0.0, 0.3, 0.0));
  const LiquefiedSandCurve& s = Rollins(surface);
  EXPECT_DOUBLE_EQ(s.A, 3e-7);
  EXPECT_DOUBLE_EQ(s.B, 2.8);
  EXPECT_DOUBLE_EQ(s.C, 2.85);
  const double G = 3e-7 * std::pow(420.0, 2.85);
  EXPECT_NEAR(s.pLim, G, 1e-12 * G);
  EXPECT_DOUBLE_EQ(s.yu, 0.15);
  EXPECT_NEAR(PyResistance(surface, 0.15), G, 1e-12 * G);
  EXPECT_NEAR(PyResistance(surface, 0.075), G * std::pow(0.5, 2.85), 1e-12 * G);
  EXPECT_DOUBLE_EQ(PyResistance(surface, 0.3), s.pLim);

  // At z_n = 3 m the resistance at 150 mm exceeds 15 kN/m: the curve reaches 15 Pd at Yu < 150 mm
  // and is continuous there.
  const PyCurve deep = BuildPyCurve(NodeIn(kLiqSand, profile, 3.0, 0.3, 8.0));
  const LiquefiedSandCurve& d = Rollins(deep);
  EXPECT_NEAR(d.A, 3e-7 * std::pow(4.0, 6.05), 1e-18);
  EXPECT_NEAR(d.B, 2.8 * std::pow(4.0, 0.11), 1e-14);
  EXPECT_NEAR(d.C, 2.85 * std::pow(4.0, -0.41), 1e-14);
  EXPECT_DOUBLE_EQ(d.pLim, 15.0);
  EXPECT_LT(d.yu, 0.15);
  EXPECT_NEAR(d.A * std::pow(1000.0 * d.B * d.yu, d.C), 15.0, 1e-9);
  EXPECT_NEAR(PyResistance(deep, d.yu * (1.0 - 1e-9)), 15.0, 1e-6);
}

TEST(LiquefiedSand, NormalisedDepthBelowTheFirstLayerIsTheStressOverTenKnPerM3) {
  const SoilProfile profile = ProfileOf(kLiqSand, {});
  // Layer 1: z itself; layer 2: z gamma'/10.
  EXPECT_DOUBLE_EQ(Rollins(BuildPyCurve(NodeIn(kLiqSand, profile, 4.0, 0.6, 7.5))).zn, 4.0);
  EXPECT_DOUBLE_EQ(Rollins(BuildPyCurve(NodeIn(kLiqSand, profile, 4.0, 0.6, 7.5, 0.0, 2))).zn, 3.0);
  EXPECT_DOUBLE_EQ(Hybrid(BuildPyCurve(NodeIn(kHybrid, profile, 4.0, 0.6, 7.5, 0.0, 2))).zn, 3.0);
}

TEST(HybridLiquefiedSand, ResidualStrengthAndEps50FromTheBlowCount) {
  struct Case {
    double N;
    double srKpa;
    double eps50;
  };
  // S_r [psf] = 0.083467 N^3 + 2.000777 N^2 - 12.642774 N + 90.689977 for 5 <= N <= 16, its
  // N = 16 value beyond, nothing below 5; eps50 = 0.1537 e^(-0.229 N) within 0.0005 .. 0.05.
  const Case kCases[] = {
      {0.0, 0.0, 0.05},
      {4.9, 0.0, 0.05},
      {5.0, 87.928907 / 20.8854351212083, 0.1537 * std::exp(-0.229 * 5.0)},
      {10.0, 247.806937 / 20.8854351212083, 0.1537 * std::exp(-2.29)},
      {16.0, 35.55038871304321, 0.1537 * std::exp(-0.229 * 16.0)},
      {20.0, 35.55038871304321, 0.1537 * std::exp(-0.229 * 20.0)},
      {30.0, 35.55038871304321, 0.0005},
  };
  for (const Case& c : kCases) {
    const SoilProfile profile = ProfileOf(kHybrid, {.spt = c.N});
    const PyCurve curve = BuildPyCurve(NodeIn(kHybrid, profile, 2.0, 0.6, 8.0));
    const HybridLiquefiedSandCurve& h = Hybrid(curve);
    EXPECT_TRUE(h.sptUsed);
    EXPECT_FALSE(h.eps50Input);
    EXPECT_NEAR(h.srPrinted, c.srKpa, 1e-9) << c.N;
    EXPECT_NEAR(h.eps50, c.eps50, 1e-12) << c.N;
  }
  EXPECT_NEAR(35.55038871304321, 35.550, 5e-4);
  // In US customary the N = 20 strength is 5.15614817361111 lb/in^2, printed as lb/ft^2.
  SoilProfile us = ProfileOf(kHybrid, {.spt = 20.0});
  us.units = UnitSystem::UsCustomary;
  PyInputs in = NodeIn(kHybrid, us, 80.0, 24.0, 0.04);
  in.units = UnitSystem::UsCustomary;
  in.layerBottom = 20.0 * 39.37;
  EXPECT_NEAR(Hybrid(BuildPyCurve(in)).srPrinted, 5.15614817361111 * 144.0, 1e-10);
}

TEST(HybridLiquefiedSand, InputResidualStrengthAndEps50TakePrecedence) {
  const SoilProfile profile = ProfileOf(kHybrid, {.spt = 10.0, .residual = 20.0});
  const PyCurve curve = BuildPyCurve(NodeIn(kHybrid, profile, 2.0, 0.6, 8.0, 0.02));
  const HybridLiquefiedSandCurve& h = Hybrid(curve);
  EXPECT_FALSE(h.sptUsed);
  EXPECT_TRUE(h.eps50Input);
  EXPECT_DOUBLE_EQ(h.eps50, 0.02);
  // p_ur = min(gamma' z b + 3 S_r b + 0.5 S_r z, 9 S_r b) = min(9.6 + 36 + 20, 108) kN/m.
  EXPECT_NEAR(h.pur, 65.6, 1e-12);
  EXPECT_DOUBLE_EQ(h.y50, 2.5 * 0.02 * 0.6);
  EXPECT_DOUBLE_EQ(h.yur, 8.0 * h.y50);
  // Deep down the residual resistance is capped at 9 S_r b.
  const PyCurve deep = BuildPyCurve(NodeIn(kHybrid, profile, 15.0, 0.6, 8.0, 0.02));
  EXPECT_NEAR(Hybrid(deep).pur, 108.0, 1e-12);
  // No strength and no blow count: no resistance at all.
  const SoilProfile none = ProfileOf(kHybrid, {});
  const PyCurve empty = BuildPyCurve(NodeIn(kHybrid, none, 2.0, 0.6, 8.0));
  for (double y : {0.001, 0.05, 0.5}) EXPECT_EQ(PyResistance(empty, y), 0.0);
}

// ---- The five ways the hybrid curves cross ----------------------------------------------------

struct StateCase {
  double residual;  // [kPa]
  double eps50;
  int state;
};

TEST(HybridLiquefiedSand, FiveStatesAndTheirCrossings) {
  // A 0.6 m pile 1 m below the ground, gamma' = 8 kN/m^3: the dilative curve reaches
  // p_lim = Pd min(G, 15) at Yu = 150 mm. The residual strength and eps50 move the residual curve.
  const StateCase kCases[] = {
      {50.0, 0.05, 1},   // strong and soft: dilative under the residual curve everywhere
      {2.0, 0.05, 2},    // weak: the residual parabola takes over at y_i
      {8.0, 0.001, 3},   // stiff and weak: the dilative curve meets the residual plateau
      {15.3, 0.05, 4},   // crossing twice, then the dilative plateau
      {50.0, 0.005, 5},  // strong and stiff: dilative under the residual curve everywhere
      {2.0, 0.005, 3},   // the crossing lies on neither branch the table names: found by shape
  };
  for (const StateCase& c : kCases) {
    const SoilProfile profile = ProfileOf(kHybrid, {.residual = c.residual});
    const PyCurve curve = BuildPyCurve(NodeIn(kHybrid, profile, 1.0, 0.6, 8.0, c.eps50));
    const HybridLiquefiedSandCurve& h = Hybrid(curve);
    ASSERT_EQ(h.state, c.state) << c.residual << " " << c.eps50;
    const auto dilative = [&](double y) {
      return y > h.yu ? h.pLim : h.Pd * h.A * std::pow(1000.0 * h.B * y, h.C);
    };
    const auto residual = [&](double y) {
      return y > h.yur ? h.pur : 0.5 * h.pur * std::cbrt(y / h.y50);
    };
    // The curve is the lower of the two everywhere.
    for (int i = 1; i <= 60; ++i) {
      const double y = i * 0.01;
      EXPECT_NEAR(PyResistance(curve, y), std::min(dilative(y), residual(y)), 1e-12)
          << c.state << " y = " << y;
    }
    switch (h.state) {
      case 2:
        EXPECT_NEAR(dilative(h.yi), residual(h.yi), 1e-9 * h.pi);
        EXPECT_NEAR(h.pi, residual(h.yi), 1e-9 * h.pi);
        EXPECT_LT(h.yi, h.yu);
        break;
      case 3:
        EXPECT_NEAR(dilative(h.y2), h.pur, 1e-9 * h.pur);
        EXPECT_GT(h.y2, h.yur);
        EXPECT_LE(h.y2, h.yu);
        EXPECT_DOUBLE_EQ(h.p2, h.pur);
        break;
      case 4:
        EXPECT_NEAR(dilative(h.yi), residual(h.yi), 1e-9 * h.pi);
        EXPECT_NEAR(residual(h.y2), h.pLim, 1e-9 * h.pLim);
        EXPECT_DOUBLE_EQ(h.p2, h.pLim);
        EXPECT_LT(h.yi, h.yu);
        EXPECT_GT(h.y2, h.yu);
        break;
      default:
        EXPECT_LE(h.pLim, h.pur);
        break;
    }
    // 17 printed points, from 0, rising, each on the curve.
    const PrintedPyCurve points = PyPrintedCurve(curve, 0);
    ASSERT_EQ(points.count, 17);
    EXPECT_EQ(points.points[0].y, 0.0);
    for (int j = 2; j <= 17; ++j) {
      const PyPoint& p = points.points[static_cast<std::size_t>(j - 1)];
      EXPECT_GT(p.y, points.points[static_cast<std::size_t>(j - 2)].y) << c.state << " " << j;
      EXPECT_NEAR(p.p, PyResistance(curve, p.y), 1e-12);
    }
  }
}

TEST(HybridLiquefiedSand, PrintedPointsOfEachState) {
  const auto pointsOf = [](double residual, double eps50) {
    static_cast<void>(0);
    const SoilProfile profile = ProfileOf(kHybrid, {.residual = residual});
    const PyCurve curve = BuildPyCurve(NodeIn(kHybrid, profile, 1.0, 0.6, 8.0, eps50));
    return std::make_pair(Hybrid(curve), PyPrintedCurve(curve, 0));
  };
  const auto y = [](const PrintedPyCurve& p, int j) {
    return p.points[static_cast<std::size_t>(j - 1)].y;
  };
  {  // State 1: sixteen equal steps to Yu, then 1.5 Yu.
    const auto [h, p] = pointsOf(50.0, 0.05);
    EXPECT_DOUBLE_EQ(y(p, 2), h.yu / 15.0);
    EXPECT_DOUBLE_EQ(y(p, 16), h.yu);
    EXPECT_DOUBLE_EQ(y(p, 17), 1.5 * h.yu);
  }
  {  // State 2: k = trunc(17 p_i / p_ur) - 1 points to y_i, then to y_ur.
    const auto [h, p] = pointsOf(2.0, 0.05);
    const int k = static_cast<int>(17.0 * h.pi / h.pur) - 1;
    ASSERT_GT(k, 1);
    EXPECT_DOUBLE_EQ(y(p, k), h.yi);
    EXPECT_DOUBLE_EQ(y(p, 16), std::max(h.yu, h.yur));
    EXPECT_DOUBLE_EQ(y(p, 17), 1.5 * y(p, 16));
  }
  {  // State 3: equal steps to the crossing y_2.
    const auto [h, p] = pointsOf(8.0, 0.001);
    EXPECT_DOUBLE_EQ(y(p, 16), h.y2);
    EXPECT_DOUBLE_EQ(y(p, 17), 1.5 * h.y2);
  }
  {  // State 4: eight steps to y_i, seven to y_2.
    const auto [h, p] = pointsOf(15.3, 0.05);
    EXPECT_DOUBLE_EQ(y(p, 9), h.yi);
    EXPECT_NEAR(y(p, 10), h.yi + (h.y2 - h.yi) / 7.0, 1e-15);
    EXPECT_DOUBLE_EQ(y(p, 16), h.y2);
    EXPECT_DOUBLE_EQ(y(p, 17), 1.5 * h.y2);
  }
}

// ---- Rollins' printed points
// ----------------------------------------------------------------------

TEST(LiquefiedSand, PrintedPointsFixedOrInStepsOnceTheLimitGoverns) {
  const SoilProfile profile = ProfileOf(kLiqSand, {});
  PyCallState call;
  PyInputs shallow = NodeIn(kLiqSand, profile, 1.0, 0.6, 8.0);
  shallow.call = &call;
  // Fixed deflections ending at 150 mm and 157.5 mm while G < 15 kN/m.
  const PrintedPyCurve fixed = PyPrintedCurve(BuildPyCurve(shallow), 0);
  ASSERT_EQ(fixed.count, 17);
  EXPECT_DOUBLE_EQ(fixed.points[1].y, 0.003);
  EXPECT_DOUBLE_EQ(fixed.points[15].y, 0.15);
  EXPECT_DOUBLE_EQ(fixed.points[16].y, 0.1575);
  // At 3 m the limit governs: sixteen steps to Yu and 1.05 Yu...
  PyInputs deep = NodeIn(kLiqSand, profile, 3.0, 0.6, 8.0);
  deep.call = &call;
  const PyCurve deepCurve = BuildPyCurve(deep);
  const PrintedPyCurve steps = PyPrintedCurve(deepCurve, 0);
  EXPECT_DOUBLE_EQ(steps.points[15].y, Rollins(deepCurve).yu);
  EXPECT_DOUBLE_EQ(steps.points[16].y, 1.05 * Rollins(deepCurve).yu);
  // ... and from then on in the layer, with Yu = 150 mm where the limit does not govern.
  const PrintedPyCurve after = PyPrintedCurve(BuildPyCurve(shallow), 0);
  EXPECT_DOUBLE_EQ(after.points[1].y, 0.01);
  EXPECT_DOUBLE_EQ(after.points[16].y, 1.05 * 0.15);
  // A new layer starts afresh.
  call.Clear();
  EXPECT_DOUBLE_EQ(PyPrintedCurve(BuildPyCurve(shallow), 0).points[1].y, 0.003);
}

// ---- Depths, units and the secant modulus -----------------------------------------------------

// The curves start with zero slope; a node at rest takes the secant modulus at Yu/15, so that the
// first solution of a load case (from zero deflections) has support in liquefied sand alone.
TEST(LiquefiedSand, ModulusAtRestIsTheSecantAtAFifteenthOfYuAndNoSoilAboveTheGround) {
  for (int code : {kLiqSand, kHybrid}) {
    const SoilProfile profile = ProfileOf(code, {.spt = 10.0, .groundDepth = 2.0});
    PyInputs in = NodeIn(code, profile, 4.0, 0.6, 8.0);
    in.pMult = 0.5;
    in.yMult = 2.0;
    const PyCurve curve = BuildPyCurve(in);
    const double yu = code == kLiqSand ? Rollins(curve).yu : Hybrid(curve).yu;
    const double atRest = 0.5 * PyResistance(curve, yu / 15.0) / (2.0 * yu / 15.0);
    EXPECT_GT(atRest, 0.0);
    EXPECT_NEAR(PySecantModulus(curve, 0.0, 0.0).es, atRest, 1e-12 * atRest) << code;
    EXPECT_NEAR(PySecantModulus(curve, 2.0 * yu / 15.0, 0.0).es, atRest, 1e-12 * atRest) << code;
    // A node in the air above the ground surface resists nothing (and gives no NaN).
    const PyCurve air = BuildPyCurve(NodeIn(code, profile, 0.5, 0.6, 0.0));
    ASSERT_EQ(air.runErrorCode, 0);
    for (double y : {0.001, 0.05, 0.5}) EXPECT_EQ(PyResistance(air, y), 0.0) << code;
    const PyModulus es = PySecantModulus(air, 0.01, 0.0);
    EXPECT_EQ(es.runErrorCode, 0);
    EXPECT_EQ(es.es, 0.0);
  }
}

// The residual curve is measured from the ground surface: a pile with 2 m of stick-up has the
// same residual resistance 1 m below the ground as a pile without.
TEST(HybridLiquefiedSand, ResidualCurveUsesTheDepthBelowTheGround) {
  const SoilProfile flush = ProfileOf(kHybrid, {.residual = 10.0});
  const SoilProfile stickUp = ProfileOf(kHybrid, {.residual = 10.0, .groundDepth = 2.0});
  const HybridLiquefiedSandCurve a =
      Hybrid(BuildPyCurve(NodeIn(kHybrid, flush, 1.0, 0.6, 8.0, 0.01)));
  const HybridLiquefiedSandCurve b =
      Hybrid(BuildPyCurve(NodeIn(kHybrid, stickUp, 3.0, 0.6, 8.0, 0.01)));
  // gamma' z b + 3 S_r b + 0.5 S_r z with z = 1 m: 4.8 + 18 + 5 kN/m.
  EXPECT_NEAR(a.pur, 27.8, 1e-12);
  EXPECT_NEAR(b.pur, 27.8, 1e-12);
}

TEST(LiquefiedSand, UsCustomaryAndSiGiveTheSameCurve) {
  constexpr double kInch = 0.0254;
  constexpr double kLbPerInPerKnPerM = 5.710147162769201;  // exact
  for (int code : {kLiqSand, kHybrid}) {
    for (int layer : {1, 2}) {
      const SoilProfile si = ProfileOf(code, {.spt = 12.0});
      SoilProfile us = si;
      us.units = UnitSystem::UsCustomary;
      us.layers(1).layerBottom = 20.0 / kInch;
      const double gammaSi = 8.0;
      const double gammaUs = gammaSi / 271.44713378;  // lb/in^3
      const PyCurve a = BuildPyCurve(NodeIn(code, si, 2.5, 0.9, gammaSi, 0.0, layer));
      PyInputs usIn = NodeIn(code, us, 2.5 / kInch, 0.9 / kInch, gammaUs, 0.0, layer);
      usIn.units = UnitSystem::UsCustomary;
      usIn.layerBottom = 20.0 / kInch;
      const PyCurve b = BuildPyCurve(usIn);
      for (double y : {0.005, 0.02, 0.08, 0.2}) {
        const double pSi = PyResistance(a, y);
        const double pUs = PyResistance(b, y / kInch) / kLbPerInPerKnPerM;
        EXPECT_NEAR(pUs, pSi, 2e-6 * pSi) << code << " layer " << layer << " y = " << y;
      }
    }
  }
}

// ---- The layering integrand ---------------------------------------------------------------------

TEST(LiquefiedSand, LayeringIntegrandIsTheResistanceAt420Millimetres) {
  const SoilProfile profile = ProfileOf(kLiqSand, {.spt = 2.5});
  PyInputs in = NodeIn(kLiqSand, profile, 0.0, 0.3, 0.0);
  // At the surface 3e-7 (2.8 * 420)^2.85 kN/m exceeds 15 kN/m: 15 Pd, Pd continuous at 0.3 m.
  const SoilTypeRow& liq = *FindSoilType(kLiqSand);
  EXPECT_NEAR(liq.layering(in).pu, 15.0 * 1.0128636155181834, 1e-12);
  // The hybrid model takes the lower of it and p_ur; below N = 5 the layering correction takes
  // S_r = N/5 * 87.928907 lb/ft^2 (0 in the curve itself).
  const SoilTypeRow& hybrid = *FindSoilType(kHybrid);
  in.soilType = kHybrid;
  in.x = in.z = 1.0;
  in.gammaAvg = 8.0;
  const double sr = 0.5 * 87.928907 / 20.8854351212083;
  const double pur = 8.0 * 1.0 * 0.3 + 3.0 * sr * 0.3 + 0.5 * sr * 1.0;
  EXPECT_NEAR(hybrid.layering(in).pu, pur, 1e-12);
  // No resistance in the air above the ground.
  in.z = -0.5;
  EXPECT_EQ(hybrid.layering(in).pu, 0.0);
  EXPECT_EQ(liq.layering(in).pu, 0.0);
}

// A sand layer below liquefied sand gets an equivalent top depth from the liquefied layer's F1,
// while the liquefied layer itself keeps its true depth.
TEST(LiquefiedSand, LayeringCorrectionUnderAndOverLiquefiedSand) {
  SoilProfile p;
  p.units = UnitSystem::Si;
  p.layerCount = 2;
  p.pileLength = 20.0;
  p.layers(1) = pytest::Layer(kLiqSand, 0.0, 4.0);
  p.layers(1).unitWeight = {8.0, 8.0};
  p.layers(2) = pytest::Layer(SoilCode(SoilType::Sand), 4.0, 20.0);
  p.layers(2).unitWeight = {10.0, 10.0};
  p.layers(2).frictionAngle = {35.0, 35.0};
  const LayeringResult r = ComputeLayeringCorrection(p, pytest::ConstantWidth(20.0, 0.6));
  ASSERT_EQ(r.runErrorCode, 0);
  EXPECT_GT(r.correction.F1(1), 0.0);
  EXPECT_DOUBLE_EQ(r.correction.F0(2), r.correction.F1(1));
  EXPECT_GT(r.correction.xEqTop(2), 0.0);
  EXPECT_LT(r.correction.xEqTop(2), 4.0);  // liquefied sand above is weaker than dense sand

  // Liquefied sand below a sand keeps its true depth.
  std::swap(p.layers(1).soilType, p.layers(2).soilType);
  p.layers(1).frictionAngle = {35.0, 35.0};
  const LayeringResult below = ComputeLayeringCorrection(p, pytest::ConstantWidth(20.0, 0.6));
  ASSERT_EQ(below.runErrorCode, 0);
  EXPECT_DOUBLE_EQ(below.correction.xEqTop(2), 4.0);
}

// ---- Whole piles
// ----------------------------------------------------------------------------------

// A 0.9 m elastic steel pipe 20 m long, free head, in SI units, on the given layers.
std::string PileIn(const std::string& layers, double shear) {
  return "QUORVP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n500\nMaxDeflectionLimit\n2.5\nPrintSummaryOnly YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n20\n3\n200000000\n900\n900\n19\n19\n52584\n52584\n5.0E9\n"
         "5.0E9\nSOIL LAYERS\n" +
         layers + "LOADING\n1\n1 1 " + std::to_string(shear) + " 0 0 1\nEND\n";
}

TEST(LiquefiedSand, WholePilesConvergeAloneAndLayered) {
  struct Case {
    const char* name;
    std::string layers;
  };
  const std::string liq = "8 0 6\n8\n8\n";
  const std::string hybrid = "9 0 6\n8 12 0 0\n8 12 0 0\n";
  const std::string sandBelow = "6 6 20\n10 35 0\n10 35 0\n";
  const std::string clayAbove = "1 0 2\n8 20 0.01\n8 20 0.01\n";
  const Case kCases[] = {
      {"liquefied sand", "1\n8 0 20\n8\n8\n"},
      {"hybrid", "1\n9 0 20\n8 12 0 0\n8 12 0 0\n"},
      {"liquefied over sand", "2\n" + liq + sandBelow},
      {"hybrid over sand", "2\n" + hybrid + sandBelow},
      {"clay over liquefied", "2\n" + clayAbove + "8 2 20\n8\n8\n"},
      {"clay over hybrid", "2\n" + clayAbove + "9 2 20\n8 12 0 0\n8 12 0 0\n"},
  };
  for (const Case& c : kCases) {
    const testing::RunFiles files = testing::RunInputText(PileIn(c.layers, 50.0));
    EXPECT_EQ(files.result, 0) << c.name << "\n" << files.messages;
    EXPECT_NE(files.messages.find("The convergence criteria have been met for load case 1"),
              std::string::npos)
        << c.name;
  }
}

// The engine against the independent fine-mesh solution of the same pile on the same curves,
// written out here from the models: head deflection and largest moment within 0.1 per cent
// (they agree to about 1e-5).
TEST(LiquefiedSand, WholePilesAgreeWithAFineMeshSolution) {
  constexpr double kB = 0.9, kEI = 1.0e6, kLength = 20.0, kGamma = 8.0;  // m, kN m^2, m, kN/m^3
  const double Pd = 3.81 * std::log(kB) + 5.6;
  const auto dilative = [&](double z, double y, double* yu) {
    const double s = 1.0 + z;  // layer 1: the normalised depth is z
    const double A = 3e-7 * std::pow(s, 6.05), B = 2.8 * std::pow(s, 0.11),
                 C = 2.85 * std::pow(s, -0.41);
    const double G = A * std::pow(150.0 * B, C);
    *yu = G < 15.0 ? 0.15 : std::pow(15.0 / A, 1.0 / C) / B / 1000.0;
    return Pd * std::min(A * std::pow(1000.0 * B * y, C), std::min(G, 15.0));
  };
  const double N = 12.0;
  const double sr = (0.083467 * N * N * N + 2.000777 * N * N - 12.642774 * N + 90.689977) /
                    20.8854351212083;  // [kPa]
  const double y50 = 2.5 * 0.1537 * std::exp(-0.229 * N) * kB;
  struct Case {
    const char* name;
    std::string layer;
    std::function<double(double, double)> p;
  };
  const Case kCases[] = {
      {"liquefied sand", "1\n8 0 25\n8\n8\n",
       [&](double z, double y) {
         double yu = 0.0;
         return dilative(z, y, &yu);
       }},
      {"hybrid", "1\n9 0 25\n8 12 0 0\n8 12 0 0\n",
       [&](double z, double y) {
         double yu = 0.0;
         const double pd = dilative(z, y, &yu);
         const double pur = std::min(kGamma * z * kB + 3.0 * sr * kB + 0.5 * sr * z, 9.0 * sr * kB);
         const double pr = y > 8.0 * y50 ? pur : 0.5 * pur * std::cbrt(y / y50);
         return std::min(pd, pr);
       }},
  };
  for (const Case& c : kCases) {
    std::string input = PileIn(c.layer, 100.0);
    input.replace(input.find("NumberPileIncrements\n100"), 24, "NumberPileIncrements\n400");
    input.replace(input.find("PrintSummaryOnly YES"), 20, "PrintSummaryOnly NO\n10");
    input.replace(input.find("END OPTIONS"), 11, "ConvergenceTolerance\n1E-9\nEND OPTIONS");
    const testing::RunFiles files = testing::RunInputText(input);
    ASSERT_EQ(files.result, 0) << c.name << files.messages;
    // Line 13 of the case: top shear, top deflection, largest moment (E15.7 fields).
    double yHead = 0.0, mMax = 0.0;
    std::istringstream plot(files.plot);
    for (std::string line; std::getline(plot, line);) {
      if (line.find("Line 13:") == std::string::npos) continue;
      yHead = std::stod(line.substr(15, 15));
      mMax = std::stod(line.substr(30, 15));
    }
    testing::FineMeshPile pile;
    pile.length = kLength;
    pile.ei = kEI;
    pile.headShear = 100.0;
    pile.increments = 800;
    pile.maxIterations = 20000;
    pile.tolerance = 1e-7;
    pile.startDeflection = 0.1;
    const testing::FineMeshResult reference = testing::SolveFineMeshPile(pile, c.p);
    ASSERT_TRUE(reference.converged) << c.name;
    EXPECT_NEAR(yHead, reference.headDeflection, 1e-3 * std::fabs(reference.headDeflection))
        << c.name;
    EXPECT_NEAR(std::fabs(mMax), std::fabs(reference.maxMoment),
                1e-3 * std::fabs(reference.maxMoment))
        << c.name;
  }
}

// The same piles described in metres and kilonewtons and in feet and pounds: the head deflection
// and the largest moment agree to the plot file's seven digits. The liquefied-sand models are
// written in SI; a US customary run converts its depths, unit weights and residual strengths.
TEST(LiquefiedSand, WholePilesAgreeInBothUnitSystems) {
  constexpr double kFoot = 0.3048, kInch = kFoot / 12.0;  // [m]
  constexpr double kPound = 4.4482216152605e-3;           // [kN]
  constexpr double kPcf = kPound / (kFoot * kFoot * kFoot), kPsf = kPound / (kFoot * kFoot);
  constexpr double kPsi = kPound / (kInch * kInch);
  // One layer in SI, the same property line at top and bottom; `toUs` divides each value.
  struct Layer {
    int code;
    double top, bottom;  // [m]
    std::vector<double> values, toUs;
  };
  const auto number = [](double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return std::string(buffer);
  };
  const auto input = [&](const std::vector<Layer>& layers, double shear, bool us) {
    const auto len = [&](double m) { return number(us ? m / kInch : m); };
    const auto mm = [&](double v, int power) { return number(us ? v / std::pow(25.4, power) : v); };
    std::string s = "QUORVP9\nOPTIONS\n";
    s += us ? "Units USCS\n" : "Units SI\n";
    s += "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n500\n";
    s += "MaxDeflectionLimit\n" + len(2.5) + "\nConvergenceTolerance\n" + len(1e-9) + "\n";
    s += "PrintSummaryOnly NO\n10\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" +
         number(us ? 20.0 / kFoot : 20.0) + "\n3\n" + number(us ? 2.0e8 / kPsi : 2.0e8) + "\n";
    for (const std::string& v : {mm(900.0, 1), mm(900.0, 1), mm(19.0, 1), mm(19.0, 1),
                                 mm(52584.0, 2), mm(52584.0, 2), mm(5.0e9, 4), mm(5.0e9, 4)}) {
      s += v + "\n";
    }
    s += "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const Layer& l : layers) {
      s += std::to_string(l.code) + " " + number(us ? l.top / kFoot : l.top) + " " +
           number(us ? l.bottom / kFoot : l.bottom) + "\n";
      std::string line;
      for (std::size_t i = 0; i < l.values.size(); ++i) {
        line += number(us ? l.values[i] / l.toUs[i] : l.values[i]) + " ";
      }
      s += line + "\n" + line + "\n";
    }
    return s + "LOADING\n1\n1 1 " + number(us ? shear / kPound : shear) + " 0 0 1\nEND\n";
  };
  const auto liquefied = [&](double top, double bottom) {
    return Layer{kLiqSand, top, bottom, {8.0}, {kPcf}};
  };
  const auto hybrid = [&](double top, double bottom, double residual) {
    return Layer{kHybrid, top, bottom, {8.0, 12.0, residual, 0.0}, {kPcf, 1.0, kPsf, 1.0}};
  };
  const Layer sand{SoilCode(SoilType::Sand), 6.1, 25.0, {10.0, 35.0, 0.0}, {kPcf, 1.0, 1.0}};
  // The boundaries lie between nodes (the increment is 0.2 m), where rounding cannot move a node
  // from one layer into the other between the two unit systems.
  const Layer clay{SoilCode(SoilType::SoftClay), 0.0, 2.1, {8.0, 20.0, 0.01}, {kPcf, kPsf, 1.0}};
  struct Case {
    const char* name;
    std::vector<Layer> layers;
  };
  const Case kCases[] = {
      {"liquefied sand", {liquefied(0.0, 25.0)}},
      {"hybrid, residual strength from the blow count", {hybrid(0.0, 25.0, 0.0)}},
      {"hybrid, input residual strength", {hybrid(0.0, 25.0, 15.0)}},
      {"liquefied over sand", {liquefied(0.0, 6.1), sand}},
      {"hybrid over sand", {hybrid(0.0, 6.1, 0.0), sand}},
      {"clay over liquefied", {clay, liquefied(2.1, 25.0)}},
      {"clay over hybrid", {clay, hybrid(2.1, 25.0, 15.0)}},
  };
  const auto head = [](const std::string& plot, double* y, double* m) {
    std::istringstream in(plot);
    for (std::string line; std::getline(in, line);) {
      if (line.find("Line 13:") == std::string::npos) continue;
      *y = std::stod(line.substr(15, 15));
      *m = std::stod(line.substr(30, 15));
      return true;
    }
    return false;
  };
  for (const Case& c : kCases) {
    const testing::RunFiles si = testing::RunInputText(input(c.layers, 100.0, false));
    const testing::RunFiles us = testing::RunInputText(input(c.layers, 100.0, true));
    ASSERT_EQ(si.result, 0) << c.name << "\n" << si.report;
    ASSERT_EQ(us.result, 0) << c.name << "\n" << us.report;
    double ySi = 0.0, mSi = 0.0, yUs = 0.0, mUs = 0.0;
    ASSERT_TRUE(head(si.plot, &ySi, &mSi) && head(us.plot, &yUs, &mUs)) << c.name;
    EXPECT_GT(ySi, 0.0) << c.name;
    EXPECT_NEAR(yUs * kInch, ySi, 2e-6 * std::fabs(ySi)) << c.name;
    EXPECT_NEAR(mUs * kPound * kInch, mSi, 2e-6 * std::fabs(mSi)) << c.name;
  }
}

}  // namespace
}  // namespace quorv

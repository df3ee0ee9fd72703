// Matlock soft clay and its API form with a user J: ultimate resistance, curve shape, defaults,
// warnings, errors and printed points.
#include "pycurves/soft_clay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pycurves/py_test_support.h"

namespace quorv {
namespace {

using pytest::TypicalInputs;

// This is an absolute tolerance, used where the expected values are of order one to a few hundred.
constexpr double kTol = 1e-9;

const SoftClayCurve& Params(const PyCurve& c) { return c.Params<SoftClayCurve>(); }

// The node is placed at depth z for x, z and zEq alike. Setting gamma' to zero makes pu depend
// only on c, J, b and depth. Pass SoilCode(SoilType::SoftClyJ) to get the API form.
PyInputs SoftClayAt(double z, double c, int soilType = SoilCode(SoilType::SoftClay)) {
  PyInputs in = TypicalInputs(soilType);
  in.x = in.z = in.zEq = z;
  in.strength = c;
  in.gammaAvg = 0.0;
  return in;
}

TEST(PySoftClay, UltimateResistanceFromSurfaceToDepth) {
  struct Case {
    double z, c, pu;  // [in], [lb/in^2], [lb/in]: b = 12 in, gamma' = 0, J = 0.5
  };
  constexpr Case kCases[] = {
      {0.0, 2.0, 72.0},      // 3 c b at the ground surface
      {24.0, 2.0, 96.0},     // (3 + 0.5 z/b) c b = 4 c b
      {1000.0, 2.0, 216.0},  // 9 c b at depth
  };
  // The deep row shows the 9·c·b cap: 3 + 0.5·1000/12 is about 44.7, which exceeds 9, so pu =
  // 9·2·12 = 216.
  for (const Case& k : kCases) {
    const PyCurve curve = BuildPyCurve(SoftClayAt(k.z, k.c));
    ASSERT_EQ(curve.runErrorCode, 0);
    EXPECT_NEAR(curve.pu, k.pu, kTol) << k.z;
  }
}

TEST(PySoftClay, StaticCurveReachesUltimateAtEightY50) {
  const PyCurve curve = BuildPyCurve(SoftClayAt(24.0, 2.0));
  const double y50 = Params(curve).y50;
  // y50 = 2.5·eps50·b = 2.5·0.01·12 = 0.3.
  EXPECT_NEAR(y50, 2.5 * 0.01 * 12.0, kTol);
  struct Case {
    double yOverY50, pOverPu;
  };
  // The expected ratios fit p/pu = 0.5·(y/y50)^(1/3) up to 8·y50, where it reaches 1. For example,
  // 0.125 gives 0.5·0.5 = 0.25 and 8 gives 0.5·2 = 1. Beyond 8·y50, p stays at pu.
  constexpr Case kCases[] = {{1.0, 0.5}, {8.0, 1.0}, {20.0, 1.0}, {0.125, 0.25}};
  for (const Case& k : kCases) {
    EXPECT_NEAR(PyResistance(curve, k.yOverY50 * y50), k.pOverPu * curve.pu, 1e-9) << k.yOverY50;
  }
}

TEST(PySoftClay, CyclicPlateauAndDecayAboveTransitionDepth) {
  PyInputs deep = SoftClayAt(1000.0, 2.0);
  deep.cyclic = true;
  const PyCurve below = BuildPyCurve(deep);
  const double y50 = Params(below).y50;
  // Below the transition depth the cyclic curve holds one plateau fraction of pu, from 3.5·y50 out
  // to 40·y50.
  for (double r : {3.5, 10.0, 40.0}) {
    EXPECT_NEAR(PyResistance(below, r * y50), 0.7211247851537042 * below.pu, 1e-9) << r;
  }
  PyInputs shallow = SoftClayAt(24.0, 2.0);
  shallow.cyclic = true;
  const PyCurve above = BuildPyCurve(shallow);
  const SoftClayCurve& s = Params(above);
  EXPECT_NEAR(s.xr, 6.0 * 12.0 * 2.0 / (0.5 * 2.0), kTol);  // gamma' = 0: x_r = 12 b
  const double pc = 0.7211247851537042 * above.pu;
  // With xr = 144 and z = 24, pmin = pc·24/144 = pc/6.
  const double pmin = pc * 24.0 / s.xr;
  EXPECT_NEAR(PyResistance(above, 3.0 * s.y50), pc, 1e-9);
  // The 3, 9 and 15 multiples of y50 show a straight fall from pc at 3·y50 to pmin at 15·y50, flat
  // after that; 9·y50 is the midpoint.
  EXPECT_NEAR(PyResistance(above, 9.0 * s.y50), (pc + pmin) / 2.0, 1e-9);
  EXPECT_NEAR(PyResistance(above, 15.0 * s.y50), pmin, 1e-9);
  EXPECT_NEAR(PyResistance(above, 30.0 * s.y50), pmin, 1e-9);
}

TEST(PySoftClay, TransitionDepthNotLessThanTwoAndAHalfWidths) {
  PyInputs in = SoftClayAt(24.0, 0.1);
  // The formula gives 13.6, so the floor of 2.5·b = 30 must apply.
  in.gammaAvg = 0.04;  // 6 b c / (gamma' b + J c) = 7.2 / 0.53 = 13.6 < 30
  EXPECT_NEAR(Params(BuildPyCurve(in)).xr, 30.0, kTol);
}

TEST(PySoftClay, DefaultEps50ByCohesionBand) {
  struct Case {
    UnitSystem units;
    double c, eps50;
  };
  // Cohesion is in psi, so c·144 is psf. For example, 600 psf gives 0.01, exactly 1000 psf gives
  // 0.005 (the boundary takes the stiffer band), just under 500 psf gives 0.02 and 4000 psf gives
  // 0.004. The SI rows give 0.01 and 0.005.
  constexpr Case kCases[] = {
      {UnitSystem::UsCustomary, 600.0 / 144.0, 0.01},
      {UnitSystem::UsCustomary, 6.944444444444445, 0.005},  // exactly 1000 psf
      {UnitSystem::UsCustomary, 3.4722222222222, 0.02},     // just below 500 psf
      {UnitSystem::UsCustomary, 27.77777777777778, 0.004},
      {UnitSystem::Si, 23.94012949016667, 0.01},
      {UnitSystem::Si, 191.5, 0.005},
  };
  for (const Case& k : kCases) {
    PyInputs in = SoftClayAt(24.0, k.c);
    in.units = k.units;
    in.eps50 = 0.0;
    EXPECT_DOUBLE_EQ(Params(BuildPyCurve(in)).eps50, k.eps50) << k.c;
  }
  // Generic units have no default band, so each soil type stops with its own error code.
  PyInputs generic = SoftClayAt(24.0, 2.0);
  generic.units = UnitSystem::Generic;
  generic.eps50 = 0.0;
  EXPECT_EQ(BuildPyCurve(generic).runErrorCode, kErrSoftClayEps50Band);
  generic.soilType = SoilCode(SoilType::SoftClyJ);
  EXPECT_EQ(BuildPyCurve(generic).runErrorCode, kErrSoftClayJEps50Band);
}

TEST(PySoftClay, StrengthWarningsInsideLayerOrOnInterface) {
  struct Case {
    int soilType;
    UnitSystem units;
    double c;
    bool atInterface;
    int warning;  // 0: none
  };
  // At 1300 psf, Matlock soft clay warns inside a layer but not on an interface, while the J form
  // does the reverse. In SI the warning starts at 60 and not at 59.
  constexpr Case kCases[] = {
      {SoilCode(SoilType::SoftClay), UnitSystem::UsCustomary, 1300.0 / 144.0, false,
       kWarnSoftClayStrengthUs},
      {SoilCode(SoilType::SoftClay), UnitSystem::UsCustomary, 1300.0 / 144.0, true, 0},
      {SoilCode(SoilType::SoftClyJ), UnitSystem::UsCustomary, 1300.0 / 144.0, false, 0},
      {SoilCode(SoilType::SoftClyJ), UnitSystem::UsCustomary, 1300.0 / 144.0, true,
       kWarnSoftClayStrengthUs},
      {SoilCode(SoilType::SoftClay), UnitSystem::Si, 60.0, false, kWarnSoftClayStrengthSi},
      {SoilCode(SoilType::SoftClay), UnitSystem::Si, 59.0, false, 0},
  };
  for (const Case& k : kCases) {
    PyInputs in = SoftClayAt(24.0, k.c, k.soilType);
    in.units = k.units;
    in.atInterface = k.atInterface;
    const PyCurve curve = BuildPyCurve(in);
    ASSERT_EQ(curve.warnings.count, k.warning ? 1 : 0) << k.soilType << " " << k.c;
    if (k.warning) {
      EXPECT_EQ(curve.warnings.kinds[0], k.warning);
    }
  }
}

TEST(PySoftClay, ZeroCohesionStopsInsideLayerAndGivesZeroResistanceAtItsTop) {
  PyInputs inside = SoftClayAt(24.0, 0.0);
  // Zero cohesion at a node that is not the first of its layer stops the run, with a code for each
  // soil type.
  EXPECT_EQ(BuildPyCurve(inside).runErrorCode, kErrSoftClayZeroCohesion);
  inside.soilType = SoilCode(SoilType::SoftClyJ);
  EXPECT_EQ(BuildPyCurve(inside).runErrorCode, kErrSoftClayJZeroCohesion);

  // The first node of the layer, at the ground surface: N_p would be 0/0.
  for (double gamma : {0.0, 0.04}) {
    // At the first node at the ground surface, zero cohesion is accepted instead of failing. Both
    // pu and every secant modulus are exactly zero, with or without unit weight.
    PyInputs top = SoftClayAt(0.0, 0.0);
    top.gammaAvg = gamma;
    top.firstNodeOfLayer = true;
    const PyCurve curve = BuildPyCurve(top);
    ASSERT_EQ(curve.runErrorCode, 0);
    EXPECT_EQ(curve.pu, 0.0);
    for (double y : {0.0, 0.01, 1.0}) {
      const PyModulus es = PySecantModulus(curve, y, 0.0);
      EXPECT_EQ(es.runErrorCode, 0);
      EXPECT_EQ(es.es, 0.0) << y;
    }
  }
}

TEST(PySoftClay, LimitingModulusIsTheSameInBothUnitSystems) {
  for (UnitSystem units : {UnitSystem::UsCustomary, UnitSystem::Si}) {
    PyInputs in = SoftClayAt(24.0, 2.0);
    in.units = units;
    const PyCurve curve = BuildPyCurve(in);
    const double y50 = Params(curve).y50;
    // The secant of the parabola at 1e-5 y50: 0.5 pu (1e-5)^(1/3) / (1e-5 y50).
    const double Elim = 0.5 * curve.pu * std::cbrt(1e-5) / (1e-5 * y50);
    // Any y below 1e-5·y50, including 0 and half the threshold, returns the secant taken at the
    // threshold itself.
    EXPECT_NEAR(PySecantModulus(curve, 0.0, 0.0).es, Elim, 1e-9 * Elim);
    EXPECT_NEAR(PySecantModulus(curve, 0.5e-5 * y50, 0.0).es, Elim, 1e-9 * Elim);
  }
}

// Below 1e-5 y50 the curve is the straight line to the parabola's point there: p has no step,
// so an iteration whose node deflection sits at the threshold cannot flip between two moduli.
TEST(PySoftClay, CurveIsContinuousAtTheLimitingModulusThreshold) {
  for (int soilType : {SoilCode(SoilType::SoftClay), SoilCode(SoilType::SoftClyJ)}) {
    const PyCurve curve = BuildPyCurve(SoftClayAt(24.0, 2.0, soilType));
    const double yt = 1e-5 * Params(curve).y50;
    const double below = PyResistance(curve, yt * (1.0 - 1e-12));
    const double at = PyResistance(curve, yt);
    EXPECT_NEAR(below, at, 1e-9 * at) << soilType;
    // The tolerance is scaled by at / yt, the size of a secant modulus near the threshold.
    EXPECT_NEAR(PySecantModulus(curve, yt * (1.0 - 1e-12), 0.0).es,
                PySecantModulus(curve, yt * (1.0 + 1e-12), 0.0).es, 1e-9 * at / yt)
        << soilType;
  }
}

TEST(PySoftClay, EquivalentDepthKeptAboveTransitionDepthBelowGround) {
  // Ground 120 in below the pile head; the node is 200 in below the head, 80 in below ground,
  // above x_r = 6 b c / (gamma' b + J c) = 97.3 in: the equivalent depth 40 in holds.
  PyInputs in = TypicalInputs(SoilCode(SoilType::SoftClay));
  // The node is in layer 2, below the first layer, which is the case where zEq is taken from the
  // input rather than from z.
  in.layer = 2;
  in.x = 200.0;
  in.z = 80.0;
  in.zEq = 40.0;
  in.strength = 2.0;
  const PyCurve curve = BuildPyCurve(in);
  EXPECT_NEAR(curve.zEq, 40.0, kTol);
  // The three terms are 3·c·b = 72, gamma'·z·b = 0.04·80·12 = 38.4 using the true depth, and
  // J·c·zEq = 0.5·2·40 = 40 using the equivalent depth, for a total of 150.4.
  EXPECT_NEAR(curve.pu, 72.0 + 0.04 * 80.0 * 12.0 + 0.5 * 40.0 * 2.0, 1e-9);
  // At 110 in the node lies below xr = 144 / 1.48 ≈ 97.3, so zEq reverts to the true depth.
  in.z = in.x = 110.0;  // below x_r: the true depth
  EXPECT_NEAR(BuildPyCurve(in).zEq, 110.0, kTol);
}

// A deflection of the same sign as theta divides pu by 1 + tan θ, and the opposite sign divides it
// by 1 − tan θ. Zero deflection or zero slope gives 1. The 96 is pu at z = 24 from the first test.
TEST(PySoftClay, SlopingGroundFactorsByDeflectionSign) {
  const double theta = 10.0 * 3.14159265358979323846 / 180.0;
  struct Case {
    double theta, deflection, factor;
  };
  const Case kCases[] = {
      {theta, 1.0, 1.0 / (1.0 + std::tan(theta))},
      {theta, -1.0, 1.0 / (1.0 - std::tan(theta))},
      {theta, 0.0, 1.0},
      {-theta, 1.0, 1.0 / (1.0 - std::tan(theta))},
      {0.0, 1.0, 1.0},
  };
  for (const Case& k : kCases) {
    PyInputs in = SoftClayAt(24.0, 2.0);
    in.theta = k.theta;
    in.deflection = k.deflection;
    const PyCurve curve = BuildPyCurve(in);
    EXPECT_NEAR(Params(curve).slopeFactor, k.factor, 1e-9);
    EXPECT_NEAR(curve.pu, 96.0 * k.factor, 1e-7) << k.theta << " " << k.deflection;
  }
}

TEST(PySoftClay, PrintedCurvesOf17And33Points) {
  const PyCurve curve = BuildPyCurve(SoftClayAt(24.0, 2.0));
  const double y50 = Params(curve).y50;
  const PrintedPyCurve c17 = PyPrintedCurve(curve, 0);
  ASSERT_EQ(c17.count, 17);
  EXPECT_EQ(c17.points[0].y, 0.0);
  // Points 1 through 14 fit y = (2k/15)^3·y50, so point 15 would be 8·y50, where p reaches pu.
  // Point 16 extends half a y50 past it.
  EXPECT_NEAR(c17.points[1].y, y50 * std::pow(2.0 / 15.0, 3), 1e-12);
  EXPECT_NEAR(c17.points[14].y, y50 * std::pow(28.0 / 15.0, 3), 1e-12);
  EXPECT_NEAR(c17.points[15].y, 8.0 * y50, 1e-12);
  EXPECT_NEAR(c17.points[15].p, curve.pu, 1e-9);
  EXPECT_NEAR(c17.points[16].y, 8.5 * y50, 1e-12);

  const PrintedPyCurve c33 = PyPrintedCurve(curve, 33);
  ASSERT_EQ(c33.count, 33);
  // In the 33-point form, index 16 is the origin and the two halves mirror exactly in both y and
  // p.
  EXPECT_EQ(c33.points[16].y, 0.0);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(c33.points[static_cast<std::size_t>(16 - k)].y,
              -c33.points[static_cast<std::size_t>(16 + k)].y);
    EXPECT_EQ(c33.points[static_cast<std::size_t>(16 - k)].p,
              -c33.points[static_cast<std::size_t>(16 + k)].p);
  }

  // The API form with J, cyclic loading and both multipliers checks that yMult scales y and pMult
  // scales p on the printed points.
  PyInputs cyclic = SoftClayAt(24.0, 2.0, SoilCode(SoilType::SoftClyJ));
  cyclic.cyclic = true;
  cyclic.pMult = 0.5;
  cyclic.yMult = 2.0;
  const PyCurve api = BuildPyCurve(cyclic);
  const PrintedPyCurve cj = PyPrintedCurve(api, 33);  // the API form always prints 17
  ASSERT_EQ(cj.count, 17);
  EXPECT_NEAR(cj.points[14].y, 2.0 * 9.0 * Params(api).y50, 1e-12);
  EXPECT_NEAR(cj.points[13].p, 0.5 * 0.7211247851537042 * api.pu, 1e-9);
}

}  // namespace
}  // namespace quorv

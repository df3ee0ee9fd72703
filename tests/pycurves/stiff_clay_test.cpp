// Stiff clay with and without free water: empirical factors, ultimate deflections, defaults,
// warnings and errors.
#include "pycurves/stiff_clay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pycurves/py_test_support.h"

namespace quorv {
namespace {

using pytest::TypicalInputs;

// The expected factors are cubics in r: from r = 1 to r = 2 the three non-constant terms of As
// scale by 2, 4 and 8, and r = 0 leaves only the constants 0.2345 and 0.2. At r = 4 the test
// expects As = 0.6 and Ac = 0.3.
TEST(PyStiffClay, FreeWaterFactorsAsAndAc) {
  struct Case {
    double r, As, Ac;  // r = z_eq / b
  };
  constexpr Case kCases[] = {
      {4.0, 0.6, 0.3},
      {1.0, 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 0.2 + 0.153333 - 0.075 + 0.011667},
      {0.0, 0.2345, 0.2},
      {2.0, 0.2345 + 0.5917592 - 0.3144444 + 0.0551848, 0.3},  // r > 1.5: A_c = 0.3
  };
  for (const Case& k : kCases) {
    PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyBW));
    // Setting zEq from b makes zEq / b equal r exactly, whatever b TypicalInputs supplies.
    in.zEq = k.r * in.b;
    const PyCurve curve = BuildPyCurve(in);
    const auto& s = curve.Params<StiffClayFreeWaterCurve>();
    // Streaming r identifies the failing row, since every row runs in the same loop.
    EXPECT_NEAR(s.As, k.As, 1e-12) << k.r;
    EXPECT_NEAR(s.Ac, k.Ac, 1e-12) << k.r;
  }
}

TEST(PyStiffClay, FreeWaterInitialLineGovernsNearZero) {
  PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyBW));
  in.subgradeK = {1.0, 1.0};  // k z = 120 lb/in^2: well below the parabola near y = 0
  const PyCurve curve = BuildPyCurve(in);
  // At these tiny deflections the resistance must equal k z y exactly, so the straight initial
  // line caps the curve.
  for (double y : {1e-6, 1e-4, 1e-3}) EXPECT_NEAR(PyResistance(curve, y), 120.0 * y, 1e-12);
  // At y = 0 the secant modulus falls back to the initial slope k z.
  EXPECT_NEAR(PySecantModulus(curve, 0.0, 0.0).es, 120.0, 1e-12);
}

TEST(PyStiffClay, FreeWaterStaticCurveEndsAtResidual) {
  PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyBW));
  // A very large k makes the initial line steep, so the parabola and residual branches decide the
  // shape checked here.
  in.subgradeK = {1e6, 1e6};
  const PyCurve curve = BuildPyCurve(in);
  const auto& s = curve.Params<StiffClayFreeWaterCurve>();
  // p = pc (0.5 sqrt(6 As) - 0.75 As - 0.411) from 18 As y50 on, continuous there.
  const double residual = s.pc * (0.5 * std::sqrt(6.0 * s.As) - 0.75 * s.As - 0.411);
  // The curve is checked where the residual branch begins, at 18 As y50, and far beyond it at 100
  // y50. Both must give the residual value, and pu must be reported as that same value.
  EXPECT_NEAR(PyResistance(curve, 18.0 * s.As * s.y50), residual, 1e-9);
  EXPECT_NEAR(PyResistance(curve, 100.0 * s.y50), residual, 1e-9);
  EXPECT_NEAR(curve.pu, residual, 1e-9);
}

TEST(PyStiffClay, NoWaterReachesUltimateAtSixteenY50AndStretchesWithCycles) {
  struct Case {
    bool cyclic;
    double cycles, yUltOverY50;
  };
  // The expected yUlt / y50 matches 16 plus 9.6 log10 N: 16 at N = 1 and 16 + 19.2 at N = 100.
  // Static loading keeps 16.
  constexpr Case kCases[] = {{false, 0.0, 16.0}, {true, 100.0, 16.0 + 19.2}, {true, 1.0, 16.0}};
  for (const Case& k : kCases) {
    PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyAW));
    in.cyclic = k.cyclic;
    in.numberOfCycles = k.cycles;
    const PyCurve curve = BuildPyCurve(in);
    const auto& s = curve.Params<StiffClayNoWaterCurve>();
    // y50 = 2.5 eps50 b, here 2.5 * 0.01 * 12 = 0.3.
    EXPECT_NEAR(s.y50, 2.5 * 0.01 * 12.0, 1e-12);
    // The tolerance scales with pu, so this check holds whatever size pu has.
    EXPECT_NEAR(PyResistance(curve, k.yUltOverY50 * s.y50), curve.pu, 1e-9 * curve.pu);
    // Just short of yUlt the curve must still be below pu. Together with the next check, this
    // shows pu is first reached at yUlt.
    EXPECT_LT(PyResistance(curve, 0.99 * k.yUltOverY50 * s.y50), curve.pu);
    EXPECT_NEAR(PyResistance(curve, 2.0 * k.yUltOverY50 * s.y50), curve.pu, 1e-9);
    const PrintedPyCurve printed = PyPrintedCurve(curve, 0);
    // Seventeen printed points. The 16th lies at yUlt and the last one a quarter further out.
    ASSERT_EQ(printed.count, 17);
    EXPECT_NEAR(printed.points[15].y, k.yUltOverY50 * s.y50, 1e-9);
    EXPECT_NEAR(printed.points[16].y, 1.25 * k.yUltOverY50 * s.y50, 1e-9);
  }
}

TEST(PyStiffClay, NoWaterStaticCountsOneCycle) {
  PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyAW));
  in.numberOfCycles = 0.0;
  // Zero cycles under static loading is stored as N = 1, which adds no cyclic stretch.
  EXPECT_EQ(BuildPyCurve(in).Params<StiffClayNoWaterCurve>().N, 1.0);
}

TEST(PyStiffClay, DefaultEps50ByBandAndCriterion) {
  struct Case {
    int soilType;
    UnitSystem units;
    double c, eps50;
  };
  // Strengths are in lb/in^2 for US customary rows (600 / 144 is 600 lb/ft^2). The SI pairs
  // straddle the 0.011 / 0.007 boundary just below 47.88 kN/m^2. The expected switch point differs
  // between StfClyBW and StfClyAW in the seventh or eighth digit.
  constexpr Case kCases[] = {
      {SoilCode(SoilType::StfClyAW), UnitSystem::UsCustomary, 600.0 / 144.0, 0.011},
      {SoilCode(SoilType::StfClyAW), UnitSystem::UsCustomary, 6.944444444444445, 0.007},
      {SoilCode(SoilType::StfClyBW), UnitSystem::UsCustomary, 13.88888888888889, 0.005},
      {SoilCode(SoilType::StfClyAK), UnitSystem::UsCustomary, 27.77777777777778, 0.004},
      {SoilCode(SoilType::StfClyBW), UnitSystem::Si, 47.88025898033334, 0.007},
      {SoilCode(SoilType::StfClyBW), UnitSystem::Si, 47.880258, 0.011},
      {SoilCode(SoilType::StfClyAW), UnitSystem::Si, 47.88025694, 0.007},
      {SoilCode(SoilType::StfClyAW), UnitSystem::Si, 47.8802569, 0.011},
  };
  for (const Case& k : kCases) {
    PyInputs in = TypicalInputs(k.soilType);
    in.units = k.units;
    in.strength = k.c;
    // Zero eps50 asks for the default.
    in.eps50 = 0.0;
    const PyCurve curve = BuildPyCurve(in);
    // Free-water clay keeps its parameters in a different struct from both no-water criteria, so
    // the lookup must match the soil type.
    const double eps50 = k.soilType == SoilCode(SoilType::StfClyBW)
                             ? curve.Params<StiffClayFreeWaterCurve>().eps50
                             : curve.Params<StiffClayNoWaterCurve>().eps50;
    EXPECT_DOUBLE_EQ(eps50, k.eps50) << k.soilType << " " << k.c;
  }
}

TEST(PyStiffClay, DefaultSubgradeModulusByBandLoadingAndUnits) {
  struct Case {
    int soilType;
    UnitSystem units;
    bool cyclic;
    double c, k;
  };
  // The SI defaults expected for StfClyBW and StfClyAK differ slightly at the same strength.
  constexpr Case kCases[] = {
      {SoilCode(SoilType::StfClyBW), UnitSystem::UsCustomary, false, 600.0 / 144.0, 250.0},
      {SoilCode(SoilType::StfClyBW), UnitSystem::UsCustomary, true, 600.0 / 144.0, 100.0},
      {SoilCode(SoilType::StfClyAK), UnitSystem::UsCustomary, false, 13.88888888888889, 1000.0},
      {SoilCode(SoilType::StfClyBW), UnitSystem::Si, false, 200.0, 542894.2},
      {SoilCode(SoilType::StfClyAK), UnitSystem::Si, false, 200.0, 542894.4},
      {SoilCode(SoilType::StfClyAK), UnitSystem::Si, true, 100.0, 108578.9},
  };
  for (const Case& k : kCases) {
    PyInputs in = TypicalInputs(k.soilType);
    in.units = k.units;
    in.cyclic = k.cyclic;
    in.strength = k.c;
    // A zero top value selects the default k. The expected values show the bottom value of 500 is
    // then ignored.
    in.subgradeK = {0.0, 500.0};
    const PyCurve curve = BuildPyCurve(in);
    const double kUsed = k.soilType == SoilCode(SoilType::StfClyBW)
                             ? curve.Params<StiffClayFreeWaterCurve>().k
                             : curve.Params<StiffClayNoWaterCurve>().k;
    EXPECT_DOUBLE_EQ(kUsed, k.k) << k.soilType << " " << k.c;
  }
  // A bottom value of zero takes the top value; otherwise k is linear over the layer.
  PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyAK));
  in.subgradeK = {300.0, 0.0};
  EXPECT_DOUBLE_EQ(BuildPyCurve(in).Params<StiffClayNoWaterCurve>().k, 300.0);
  // 300 + (800 - 300) * 120 / 600 = 400.
  in.subgradeK = {300.0, 800.0};  // x = 120 of a 0 .. 600 layer
  EXPECT_DOUBLE_EQ(BuildPyCurve(in).Params<StiffClayNoWaterCurve>().k, 400.0);
}

TEST(PyStiffClay, WithKCappedByInitialLine) {
  PyInputs in = TypicalInputs(SoilCode(SoilType::StfClyAK));
  in.subgradeK = {0.01, 0.01};  // k z = 1.2 lb/in^2
  const PyCurve curve = BuildPyCurve(in);
  for (double y : {0.01, 1.0, 10.0}) EXPECT_NEAR(PyResistance(curve, y), 1.2 * y, 1e-12);
  EXPECT_NEAR(PySecantModulus(curve, 0.0, 0.0).es, 1.2, 1e-12);
}

TEST(PyStiffClay, ZeroCohesionAndStrengthWarnings) {
  struct Case {
    int soilType;
    UnitSystem units;
    double c;
    bool first, atInterface;
    int error, warning;
  };
  // Zero cohesion gives an error and no warning. StfClyAK shares the no-water error code. The 400
  // lb/ft^2 StfClyAW row warns only away from a layer interface; the atInterface row expects no
  // warning.
  constexpr Case kCases[] = {
      {SoilCode(SoilType::StfClyBW), UnitSystem::UsCustomary, 0.0, false, false,
       kErrStiffClayWaterZeroCohesion, 0},
      {SoilCode(SoilType::StfClyAW), UnitSystem::UsCustomary, 0.0, false, false,
       kErrStiffClayNoWaterZeroCohesion, 0},
      {SoilCode(SoilType::StfClyAK), UnitSystem::UsCustomary, 0.0, false, false,
       kErrStiffClayNoWaterZeroCohesion, 0},
      {SoilCode(SoilType::StfClyAW), UnitSystem::UsCustomary, 400.0 / 144.0, false, false, 0, 3061},
      {SoilCode(SoilType::StfClyAW), UnitSystem::UsCustomary, 400.0 / 144.0, false, true, 0, 0},
      {SoilCode(SoilType::StfClyBW), UnitSystem::UsCustomary, 60.0, false, false, 0, 3052},
      {SoilCode(SoilType::StfClyAK), UnitSystem::Si, 20.0, false, false, 0, 3263},
      {SoilCode(SoilType::StfClyBW), UnitSystem::Si, 400.0, false, false, 0, 3054},
  };
  for (const Case& k : kCases) {
    PyInputs in = TypicalInputs(k.soilType);
    in.units = k.units;
    // Strength and average cohesion are set to the same value so that either one can trigger the
    // checks.
    in.strength = in.averageCohesion = k.c;
    in.firstNodeOfLayer = k.first;
    in.atInterface = k.atInterface;
    const PyCurve curve = BuildPyCurve(in);
    EXPECT_EQ(curve.runErrorCode, k.error) << k.soilType << " " << k.c;
    // ASSERT rather than EXPECT, so that kinds[0] is read only when a warning exists.
    ASSERT_EQ(curve.warnings.count, k.warning ? 1 : 0) << k.soilType << " " << k.c;
    if (k.warning) {
      EXPECT_EQ(curve.warnings.kinds[0], k.warning);
    }
  }
}

}  // namespace
}  // namespace quorv

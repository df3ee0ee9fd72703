// Reese sand and API sand: default k, factors A and B, curve shapes, API identities, errors.
#include "pycurves/sand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pycurves/py_test_support.h"

namespace quorv {
namespace {

using pytest::TypicalInputs;

// Slope angles are given to the inputs in radians, so cases write degrees times this factor.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Both ends of subgradeK get the same k, so the layer has uniform k. Passing 0 makes the build
// derive a default k from the friction angle and unit weight, which the first test relies on.
PyInputs SandInputs(int soilType, double k) {
  PyInputs in = TypicalInputs(soilType);  // phi = 35, gamma' = 0.04, b = 12, z = 120
  in.subgradeK = {k, k};
  return in;
}

// With subgradeK zero, Reese and API sand must produce the same default k from phi and gamma' in
// each unit system. The comments on the 0.035 and 0.06 rows mark below and above the water table.
// The check uses a relative tolerance of 1e-9 times the expected k.
TEST(PySand, DefaultSubgradeModulusFromFrictionAngle) {
  struct Case {
    UnitSystem units;
    double phi, gamma, k;
  };
  constexpr Case kCases[] = {
      {UnitSystem::UsCustomary, 30.0, 0.035, 34.54497000000015},  // below the water table
      {UnitSystem::UsCustomary, 30.0, 0.06, 47.693999999999974},  // above it
      {UnitSystem::UsCustomary, 20.0, 0.035, 20.0 * 10.206825192482938 / 27.6423},
      {UnitSystem::UsCustomary, 49.0, 0.035, 228.76571999999987},
      {UnitSystem::UsCustomary, 49.0, 0.05, 394.71299999999997},
      {UnitSystem::Si, 30.0, 10.0, 34.54497000000015 * 271.4471378},
      {UnitSystem::Si, 49.0, 10.0, 62097.79992075618},
      {UnitSystem::Si, 49.0, 13.0, 107143.7141024514},
  };
  for (const Case& c : kCases) {
    // Each case runs under both soil codes, so the two builds must share the default-k rule.
    for (int soilType : {SoilCode(SoilType::Sand), SoilCode(SoilType::ApiSand)}) {
      PyInputs in = SandInputs(soilType, 0.0);
      in.units = c.units;
      in.frictionAngle = c.phi;
      in.gammaAvg = c.gamma;
      const PyCurve curve = BuildPyCurve(in);
      ASSERT_EQ(curve.runErrorCode, 0);
      // Params<T> must name the parameter struct of the soil type just built, so the type is
      // picked by code.
      const double k = soilType == SoilCode(SoilType::Sand) ? curve.Params<SandCurve>().k
                                                            : curve.Params<ApiSandCurve>().k;
      EXPECT_NEAR(k, c.k, 1e-9 * c.k) << soilType << " " << c.phi << " " << c.gamma;
    }
  }
}

// The factors follow zEq / b. For example, the static row r = 6.5 expects A = 0.88 and B = 0.50,
// while the cyclic row at the same r keeps A = 0.88 but expects B = 0.55.
TEST(PySand, FactorsAAndBByDepthOverWidth) {
  struct Case {
    bool cyclic;
    double r, A, B;
  };
  constexpr Case kCases[] = {
      {false, 6.5, 0.88, 0.50}, {false, 0.25, 2.655, 1.985}, {true, 3.5, 0.92, 0.625},
      {false, 4.0, 0.90, 0.53}, {true, 6.5, 0.88, 0.55},
  };
  for (const Case& c : kCases) {
    PyInputs in = SandInputs(SoilCode(SoilType::Sand), 100.0);
    in.cyclic = c.cyclic;
    // Only zEq changes and z keeps its typical 120, so the factors must be read from the
    // equivalent depth.
    in.zEq = c.r * in.b;
    const PyCurve curve = BuildPyCurve(in);
    const SandCurve& s = curve.Params<SandCurve>();
    EXPECT_NEAR(s.A, c.A, 1e-12) << c.r;
    EXPECT_NEAR(s.B, c.B, 1e-12) << c.r;
  }
}

// The shape index is chosen from k alone: 100 gives 1, 35 gives 2 and 10 gives 3. The typical node
// sits at z = 120 with b = 12, so z / b = 10. There pu = 0.88 Ps and pm = 0.5 Ps, the same A and B
// as the r = 6.5 static row.
TEST(PySand, ShapeFollowsTheInitialModulus) {
  struct Case {
    double k;
    int shape;
  };
  constexpr Case kCases[] = {{100.0, 1}, {35.0, 2}, {10.0, 3}};
  for (const Case& c : kCases) {
    const PyCurve curve = BuildPyCurve(SandInputs(SoilCode(SoilType::Sand), c.k));
    const SandCurve& s = curve.Params<SandCurve>();
    ASSERT_EQ(s.shape, c.shape) << c.k;
    EXPECT_NEAR(s.yu, 0.45, 1e-12);
    EXPECT_NEAR(s.ym, 0.2, 1e-12);
    EXPECT_NEAR(s.pu, 0.88 * s.Ps, 1e-9);
    EXPECT_NEAR(s.pm, 0.5 * s.Ps, 1e-9);
    const PrintedPyCurve printed = PyPrintedCurve(curve, 0);
    // A point count of 0 asks for the default printed curve of 17 points.
    ASSERT_EQ(printed.count, 17);
    // No printed point may lie above the initial line kz·y. The relative and absolute slack
    // absorbs rounding at the origin and along the line itself.
    for (const PyPoint& p : printed.points) EXPECT_LE(p.p, s.kz * p.y * (1.0 + 1e-12) + 1e-12);
    switch (c.shape) {
      case 1:  // parabola from y_k, line from y_m, plateau from y_u
        EXPECT_NEAR(printed.points[1].y, s.yk, 1e-15);
        EXPECT_NEAR(printed.points[1].p, s.kz * s.yk, 1e-9);
        EXPECT_NEAR(printed.points[12].y, s.ym, 1e-15);
        EXPECT_NEAR(printed.points[12].p, s.pm, 1e-9);
        EXPECT_NEAR(printed.points[14].p, s.pu, 1e-9);
        break;
      case 2:  // initial line, then the line m-u
        EXPECT_NEAR(printed.points[14].y, s.yu, 1e-15);
        // y = 0.4 lies between ym = 0.2 and yu = 0.45, so p comes from the straight line of slope
        // m through (ym, pm).
        EXPECT_NEAR(PyResistance(curve, 0.4), s.pm + s.m * (0.4 - s.ym), 1e-9);
        EXPECT_NEAR(PyResistance(curve, 0.1), s.kz * 0.1, 1e-9);
        break;
      case 3:  // initial line up to p_u
        // In shape 3 the curve hits pu at y = pu / kz. At half that y, p is half of pu. At twice
        // that y, p stays capped at pu.
        EXPECT_NEAR(printed.points[14].y, s.pu / s.kz, 1e-12);
        EXPECT_NEAR(PyResistance(curve, 0.5 * s.pu / s.kz), 0.5 * s.pu, 1e-9);
        EXPECT_NEAR(PyResistance(curve, 2.0 * s.pu / s.kz), s.pu, 1e-9);
        break;
    }
  }
}

TEST(PySand, NoResistanceAtTheGroundSurface) {
  for (int soilType : {SoilCode(SoilType::Sand), SoilCode(SoilType::ApiSand)}) {
    PyInputs in = SandInputs(soilType, 100.0);
    // Setting x, z and zEq all to zero puts the node at the ground surface. Resistance must then
    // be exactly zero even at y = 1.
    in.x = in.z = in.zEq = 0.0;
    in.gammaAvg = 0.04;
    const PyCurve curve = BuildPyCurve(in);
    ASSERT_EQ(curve.runErrorCode, 0);
    for (double y : {0.0, 0.01, 1.0}) EXPECT_EQ(PyResistance(curve, y), 0.0) << soilType;
  }
}

TEST(PySand, ApiCoefficientsMatchReeseWedge) {
  // tan(beta - phi) = 1 / tan(beta): the API C1, C2, C3 forms equal the Reese wedge and flow.
  const PyCurve reese = BuildPyCurve(SandInputs(SoilCode(SoilType::Sand), 100.0));
  const PyCurve api = BuildPyCurve(SandInputs(SoilCode(SoilType::ApiSand), 100.0));
  const SandCurve& s = reese.Params<SandCurve>();
  const ApiSandCurve& a = api.Params<ApiSandCurve>();
  // The API and Reese forms are compared at identical inputs with a relative tolerance.
  EXPECT_NEAR(a.Pus, s.Pst, 1e-9 * s.Pst);
  EXPECT_NEAR(a.Pud, s.Psd, 1e-9 * s.Psd);
  // This absolute value pins the Reese wedge at the typical inputs. The sloping-ground test uses
  // it as its flat reference.
  EXPECT_NEAR(s.Pst, 1907.9226695189193, 1e-8);
}

// The static rows fit A = 3 − 0.8 z/b with a floor of 0.9. For example, z/b = 2 gives 1.4, z/b =
// 0.5 gives 2.6, and z/b = 2.625 and above give 0.9. The cyclic row expects 0.9 at z/b = 1.
TEST(PySand, ApiFactorA) {
  struct Case {
    bool cyclic;
    double zOverB, A;
  };
  constexpr Case kCases[] = {
      {false, 2.0, 1.4}, {false, 2.625, 0.9}, {false, 3.0, 0.9},
      {false, 0.5, 2.6}, {true, 1.0, 0.9},
  };
  for (const Case& c : kCases) {
    PyInputs in = SandInputs(SoilCode(SoilType::ApiSand), 100.0);
    in.cyclic = c.cyclic;
    in.x = in.z = in.zEq = c.zOverB * in.b;
    const PyCurve curve = BuildPyCurve(in);
    const ApiSandCurve& a = curve.Params<ApiSandCurve>();
    EXPECT_NEAR(a.A, c.A, 1e-12) << c.zOverB;
    const double y = 0.1;
    // The curve is A·pu·tanh(kz·y / (A·pu)). At y = 1e3 the tanh is 1 to machine precision, so p
    // equals A·pu.
    EXPECT_NEAR(PyResistance(curve, y), a.A * a.pu * std::tanh(a.kz * y / (a.A * a.pu)), 1e-9);
    EXPECT_NEAR(PyResistance(curve, 1e3), a.A * a.pu, 1e-9 * a.pu);
  }
}

TEST(PySand, InputErrorsAndWarnings) {
  struct Case {
    int soilType;
    UnitSystem units;
    double phi, k, theta;
    bool first;
    int error, warning;
  };
  // Errors come from zero friction, from a slope equal in size to phi (±30° with phi = 30) and
  // from a default k in Generic units. API sand with k given runs in Generic units. Phi = 49 warns
  // for Reese sand and phi = 19 warns for API sand.
  const Case kCases[] = {
      {SoilCode(SoilType::Sand), UnitSystem::UsCustomary, 0.0, 100.0, 0.0, true,
       kErrSandZeroFriction, 0},
      {SoilCode(SoilType::ApiSand), UnitSystem::UsCustomary, 0.0, 100.0, 0.0, false,
       kErrApiSandZeroFriction, 0},
      {SoilCode(SoilType::Sand), UnitSystem::UsCustomary, 30.0, 100.0, 30.0 * kDeg, false,
       kErrSandSlope, 0},
      {SoilCode(SoilType::ApiSand), UnitSystem::UsCustomary, 30.0, 100.0, -30.0 * kDeg, false,
       kErrApiSandSlope, 0},
      {SoilCode(SoilType::Sand), UnitSystem::Generic, 30.0, 0.0, 0.0, false,
       kErrSandDefaultKGeneric, 0},
      {SoilCode(SoilType::ApiSand), UnitSystem::Generic, 30.0, 0.0, 0.0, false,
       kErrSandDefaultKGeneric, 0},
      {SoilCode(SoilType::ApiSand), UnitSystem::Generic, 30.0, 100.0, 0.0, false, 0, 0},
      {SoilCode(SoilType::Sand), UnitSystem::UsCustomary, 49.0, 100.0, 0.0, false, 0,
       kWarnSandFriction},
      {SoilCode(SoilType::ApiSand), UnitSystem::UsCustomary, 19.0, 100.0, 0.0, false, 0,
       kWarnApiSandFriction},
  };
  for (const Case& c : kCases) {
    PyInputs in = SandInputs(c.soilType, c.k);
    in.units = c.units;
    in.frictionAngle = c.phi;
    in.theta = c.theta;
    in.firstNodeOfLayer = c.first;
    const PyCurve curve = BuildPyCurve(in);
    EXPECT_EQ(curve.runErrorCode, c.error) << c.soilType << " " << c.phi;
    // Exactly one warning is expected when one is named, and none otherwise.
    ASSERT_EQ(curve.warnings.count, c.warning ? 1 : 0) << c.soilType << " " << c.phi;
    if (c.warning) {
      EXPECT_EQ(curve.warnings.kinds[0], c.warning);
    }
  }
  // API sand with zero friction at the first node of its layer carries on.
  PyInputs first = SandInputs(SoilCode(SoilType::ApiSand), 100.0);
  first.frictionAngle = 0.0;
  first.firstNodeOfLayer = true;
  EXPECT_EQ(BuildPyCurve(first).runErrorCode, 0);
}

TEST(PySand, SlopingGroundWeakensTheWedgeDownhill) {
  // Deflection towards the downhill side (same sign as the slope): S = 1 + tan t tan beta > 1.
  PyInputs in = SandInputs(SoilCode(SoilType::Sand), 100.0);
  // The deflection sign relative to the slope sign selects the wedge side. Downhill must fall
  // below the flat value and uphill must rise above it.
  in.theta = 10.0 * kDeg;
  in.deflection = 1.0;
  // Pst is copied into a double before the temporary curve is destroyed at the end of the full
  // expression.
  const double downhill = BuildPyCurve(in).Params<SandCurve>().Pst;
  in.deflection = -1.0;
  const double uphill = BuildPyCurve(in).Params<SandCurve>().Pst;
  EXPECT_LT(downhill, 1907.9226695189193);
  EXPECT_GT(uphill, 1907.9226695189193);
}

}  // namespace
}  // namespace quorv

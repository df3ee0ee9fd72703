// Rock criteria: weak rock, vuggy limestone and massive rock at their key points against hand
// calculations, their checks and warnings, the Hoek-Brown rock types, their report blocks and
// error messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/py_steps.h"
#include "pycurves/massive_rock.h"
#include "pycurves/py_test_support.h"
#include "pycurves/rock_types.h"
#include "pycurves/weak_rock.h"

namespace quorv {
namespace {

using pytest::Layer;
using pytest::PyRun;

// Relative tolerance; each check scales it by the hand value it compares against, so a value of
// 49920 may differ by about 5e-8.
constexpr double kRel = 1e-12;

// ---- Weak rock ----------------------------------------------------------------------------

// q_ur = 500 psi, E_ir = 50000 psi, RQD = 30 % (alpha_r = 0.8), k_rm = 0.0005, b = 24 in.
TEST(WeakRock, UltimateAndInitialModulusAtTheKeyDepths) {
  // One depth into the rock with the values worked out by hand for it.
  struct Case {
    double xr;
    double pur, Kir;  // hand-calculated
  };
  // The factor alpha_r is 1 - RQD/150 (the constant here is 1/150 rounded), so RQD 30 gives 0.8.
  const double alpha = 1.0 - 0.006666666667 * 30.0;
  // Worked values: at x_r = 0, p_ur = 0.8*500*24 = 9600 and K_ir = 100 E_ir. At 36, p_ur = 9600*(1
  // + 1.4*1.5) = 29760 and K_ir = 300 E_ir. From 72 = 3b onward, the shallow factor 1 + 1.4*3 =
  // 5.2 matches the deep one, so p_ur = 49920 and K_ir = 500 E_ir stay constant.
  const Case kCases[] = {
      {0.0, alpha * 500.0 * 24.0, 100.0 * 50000.0},                       // top of the rock
      {36.0, alpha * 500.0 * 24.0 * (1.0 + 1.4 * 1.5), 50000.0 * 300.0},  // x_r = 1.5 b
      {72.0, 5.2 * alpha * 500.0 * 24.0, 500.0 * 50000.0},                // x_r = 3 b: both agree
      {72.0 + 1e-9, 5.2 * alpha * 500.0 * 24.0, 500.0 * 50000.0},         // just deeper
      {500.0, 5.2 * alpha * 500.0 * 24.0, 500.0 * 50000.0},
  };
  for (const Case& c : kCases) {
    // The arguments are q_ur, E_ir, RQD, k_rm, the depth into rock x_r and the width b, in that
    // order.
    const WeakRockCurve w = WeakRockParameters(500.0, 50000.0, 30.0, 0.0005, c.xr, 24.0);
    EXPECT_NEAR(w.pur, c.pur, kRel * c.pur) << c.xr;
    EXPECT_NEAR(w.Kir, c.Kir, kRel * c.Kir) << c.xr;
    // y_rm = k_rm * b = 0.0005 * 24 = 0.012 and does not vary with depth.
    EXPECT_DOUBLE_EQ(w.yrm, 0.012);
    // y_A with the published exponent 1.333 (not 4/3).
    const double yA = std::pow(c.pur / (2.0 * std::pow(0.012, 0.25) * c.Kir), 1.333);
    // Compares y_A against the hand value from the published exponent.
    EXPECT_NEAR(w.yA, yA, kRel * yA) << c.xr;
    // Initial line below y_A, the quarter-power curve and its cap p_ur beyond.
    EXPECT_NEAR(WeakRockP(w, 0.5 * w.yA), c.Kir * 0.5 * w.yA, kRel * c.pur) << c.xr;
    // On the quarter-power branch p = 0.5 p_ur (y/y_rm)^0.25, so y = y_rm gives exactly half of
    // p_ur.
    EXPECT_NEAR(WeakRockP(w, 0.012), 0.5 * c.pur, kRel * c.pur) << c.xr;
    // At 16 y_rm the quarter power is 2, so the curve reaches p_ur exactly at the point where the
    // cap begins.
    EXPECT_NEAR(WeakRockP(w, 16.0 * 0.012), c.pur, kRel * c.pur) << c.xr;
    // Far beyond the cap, the result must be p_ur bit for bit.
    EXPECT_DOUBLE_EQ(WeakRockP(w, 100.0), w.pur) << c.xr;
  }
}

// A profile of clay over two weak-rock layers (in inches, US customary).
SoilProfile ClayOverTwoRocks() {
  // Soft clay from 0 to 120 in, then weak rock from 120 to 240 and from 240 to the tip at 600.
  SoilProfile s;
  s.layerCount = 3;
  s.layers(1) = Layer(SoilCode(SoilType::SoftClay), 0.0, 120.0);
  s.layers(1).cohesion = {5.0, 5.0};
  for (int n = 2; n <= 3; ++n) {
    SoilLayerData& r = s.layers(n);
    // Both rock layers share the same properties, so only the depth into rock separates their
    // curves.
    r = Layer(SoilCode(SoilType::WeakRock), n == 2 ? 120.0 : 240.0, n == 2 ? 240.0 : 600.0);
    r.cohesion = {500.0, 500.0};
    r.subgradeK = {50000.0, 50000.0};
    r.rqd = {30.0, 30.0};
    r.kRm = {0.0005, 0.0005};
  }
  s.pileLength = 600.0;
  return s;
}

// Builds the inputs for a weak-rock node at depth x in the given layer. The width is 24 in and the
// strength 500. The node is never marked as the first node of its layer, so the layer-thickness
// check does not apply.
PyInputs WeakRockNode(const SoilProfile& s, int layer, double x) {
  PyInputs in = pytest::TypicalInputs(SoilCode(SoilType::WeakRock));
  in.profile = &s;
  in.layer = layer;
  in.layerTop = s.layers(layer).layerTop;
  in.layerBottom = s.layers(layer).layerBottom;
  // Ground is at the head here, so the depth, the depth below ground and the equivalent depth are
  // all the same value.
  in.x = in.z = in.zEq = x;
  in.b = 24.0;
  in.strength = 500.0;
  in.firstNodeOfLayer = false;
  return in;
}

TEST(WeakRock, DepthIntoRockRunsThroughTheRockLayersAbove) {
  const SoilProfile s = ClayOverTwoRocks();
  struct Case {
    int layer;
    double x, xr;
  };
  // In layer 3, x = 240 gives x_r = 120 and not 0, because the depth into rock is measured from
  // the top of the upper rock layer at 120. The 1e-7 tolerance leaves room for a tiny offset in
  // x_r.
  const Case kCases[] = {{2, 120.0, 0.0}, {2, 150.0, 30.0}, {3, 240.0, 120.0}, {3, 300.0, 180.0}};
  for (const Case& c : kCases) {
    const PyCurve curve = BuildPyCurve(WeakRockNode(s, c.layer, c.x));
    ASSERT_EQ(curve.runErrorCode, 0) << c.x;
    EXPECT_NEAR(curve.Params<WeakRockCurve>().xr, c.xr, 1e-7) << c.x;
  }
}

// Multipliers are applied to the built curve: p is scaled by pMult and y is stretched by yMult.
TEST(WeakRock, ModulusIsKirOnTheInitialLineAndSecantWithMultipliersBeyond) {
  const SoilProfile s = ClayOverTwoRocks();
  PyInputs in = WeakRockNode(s, 3, 400.0);
  in.pMult = 0.5;
  in.yMult = 2.0;
  const PyCurve curve = BuildPyCurve(in);
  const WeakRockCurve& w = curve.Params<WeakRockCurve>();
  // Half of y_A, stretched by yMult, is still on the initial line, and there the secant modulus is
  // expected to be K_ir with neither multiplier applied.
  EXPECT_DOUBLE_EQ(PySecantModulus(curve, 0.5 * w.yA * 2.0, 0.0).es, w.Kir);
  const double y = 0.1;  // beyond y_A
  // Beyond y_A the secant is pMult * p(y) / (yMult * y), which here is 0.5 * p(0.1) / 0.2.
  EXPECT_NEAR(PySecantModulus(curve, y * 2.0, 0.0).es, 0.5 * WeakRockP(w, y) / (2.0 * y),
              1e-12 * w.Kir);
}

TEST(WeakRock, ChecksStopWithTheirErrorsAndWarn) {
  struct Case {
    const char* what;
    UnitSystem units;
    double strength;
    double rqd, krm;
    // The bottom is always 600, so x = 601 falls below the layer and top = 600 makes the layer
    // flat.
    double top;  // of the rock layer (bottom 600)
    double x;
    bool first;
    double b;
    int error;
    // A nonzero value must be the only warning raised.
    int warning;  // 0: none expected
  };
  // The SI rows use metres and kPa, with x = 3 m and b = 0.6 m. Zero strength gives a different
  // error in generic units. Both k_rm = 0 and k_rm = 0.02 must stop the run, and b = 0 leaves y_rm
  // at zero.
  const Case kCases[] = {
      {"usual", UnitSystem::UsCustomary, 500.0, 30.0, 0.0002, 0.0, 300.0, false, 24.0, 0, 0},
      {"weak US", UnitSystem::UsCustomary, 50.0, 30.0, 0.0002, 0.0, 300.0, false, 24.0, 0,
       kWarnWeakRockStrengthLowUs},
      {"strong US", UnitSystem::UsCustomary, 1500.0, 30.0, 0.0002, 0.0, 300.0, false, 24.0, 0,
       kWarnWeakRockStrengthHighUs},
      {"weak SI", UnitSystem::Si, 500.0, 30.0, 0.0002, 0.0, 3.0, false, 0.6, 0,
       kWarnWeakRockStrengthLowSi},
      {"strong SI", UnitSystem::Si, 7000.0, 30.0, 0.0002, 0.0, 3.0, false, 0.6, 0,
       kWarnWeakRockStrengthHighSi},
      {"small k_rm", UnitSystem::UsCustomary, 500.0, 30.0, 0.00001, 0.0, 300.0, false, 24.0, 0,
       kWarnWeakRockKrmLow},
      {"large k_rm", UnitSystem::UsCustomary, 500.0, 30.0, 0.001, 0.0, 300.0, false, 24.0, 0,
       kWarnWeakRockKrmHigh},
      {"zero strength", UnitSystem::UsCustomary, 0.0, 30.0, 0.0002, 0.0, 300.0, false, 24.0,
       kErrWeakRockStrength, 0},
      {"zero strength generic", UnitSystem::Generic, 0.0, 30.0, 0.0002, 0.0, 300.0, false, 24.0,
       kErrWeakRockZeroStrengthBelowTop, 0},
      {"RQD over 100", UnitSystem::UsCustomary, 500.0, 120.0, 0.0002, 0.0, 300.0, false, 24.0,
       kErrWeakRockRqdRange, 0},
      {"RQD negative", UnitSystem::UsCustomary, 500.0, -1.0, 0.0002, 0.0, 300.0, false, 24.0,
       kErrWeakRockRqdRange, 0},
      {"below the soil", UnitSystem::UsCustomary, 500.0, 30.0, 0.0002, 0.0, 601.0, false, 24.0,
       kErrWeakRockRqdDepth, 0},
      {"k_rm 0.02", UnitSystem::UsCustomary, 500.0, 30.0, 0.02, 0.0, 300.0, false, 24.0,
       kErrWeakRockKrm, 0},
      {"k_rm 0", UnitSystem::UsCustomary, 500.0, 30.0, 0.0, 0.0, 300.0, false, 24.0,
       kErrWeakRockKrm, 0},
      {"no width", UnitSystem::UsCustomary, 500.0, 30.0, 0.0002, 0.0, 300.0, false, 0.0,
       kErrWeakRockYrm, 0},
      {"flat layer", UnitSystem::UsCustomary, 500.0, 30.0, 0.0002, 600.0, 600.0, true, 24.0,
       kErrWeakRockLayerThickness, 0},
  };
  for (const Case& c : kCases) {
    SoilProfile s;
    // The units are set on the profile and again on the node inputs, so both paths see the same
    // system.
    s.units = c.units;
    s.layerCount = 1;
    SoilLayerData& r = s.layers(1);
    r = Layer(SoilCode(SoilType::WeakRock), c.top, 600.0);
    r.rqd = {c.rqd, c.rqd};
    r.kRm = {c.krm, c.krm};
    r.subgradeK = {50000.0, 50000.0};
    PyInputs in = WeakRockNode(s, 1, c.x);
    in.units = c.units;
    in.strength = c.strength;
    in.firstNodeOfLayer = c.first;
    in.b = c.b;
    const PyCurve curve = BuildPyCurve(in);
    EXPECT_EQ(curve.runErrorCode, c.error) << c.what;
    // A warning counts only when it is the single warning raised and has the expected kind.
    const bool warned = curve.warnings.count == 1 && curve.warnings.kinds[0] == c.warning;
    // When no warning is expected, the curve must raise none at all.
    EXPECT_TRUE(c.warning == 0 ? curve.warnings.count == 0 : warned) << c.what;
  }
}

// ---- Vuggy limestone ------------------------------------------------------------------------

// q_u = 3000 psi (s_u = 1500), b = 24 in, gamma' = 0.04 pci at z = 240 in.
TEST(VuggyLimestone, BilinearToFractureThenOnlyTheOverburdenWedge) {
  // The arguments are q_u, b, gamma' and the depth z; s_u is q_u / 2 = 1500.
  const VuggyLimestoneCurve v = VuggyLimestoneParameters(3000.0, 24.0, 0.04, 240.0);
  const double su = 1500.0, b = 24.0;
  struct Case {
    double y, p;
  };
  // The first slope is 2000 s_u up to y_1 = 0.0004b = 0.0096, which gives 0.8 b s_u = 28800. The
  // second slope is 100 s_u up to y_2 = 0.0024b, which gives b s_u = 36000. Past y_2 only
  // 0.5*0.04*24*240 = 115.2 remains.
  const Case kCases[] = {
      {0.0, 0.0},
      {0.5 * 0.0004 * b, 2000.0 * su * 0.5 * 0.0004 * b},
      {0.0004 * b, 0.8 * b * su},  // both branches meet at y_1
      {0.0014 * b, 0.8 * b * su + 100.0 * su * 0.001 * b},
      {0.0024 * b, b * su},                                 // peak at fracture
      {0.0024 * b * (1.0 + 1e-9), 0.5 * 0.04 * b * 240.0},  // fractured rock
      {1.0, 0.5 * 0.04 * b * 240.0},
  };
  for (const Case& c : kCases) {
    // The absolute tolerance is 1e-9 * 36000, so it is the same for every point whatever p is.
    EXPECT_NEAR(VuggyLimestoneP(v, c.y), c.p, 1e-9 * b * su) << c.y;
  }
  // The fracture deflection must be 0.0024 * 24 = 0.0576.
  EXPECT_NEAR(v.y2, 0.0024 * b, 1e-15);
}

TEST(VuggyLimestone, StrengthWarningBelowTheTopOnlyAndTotalDeflection) {
  PyInputs in = pytest::TypicalInputs(SoilCode(SoilType::VuggyLs));
  in.strength = 200.0;  // s_u = 100 psi, below 500
  in.x = 0.0;           // at the top of the layer: no check
  // At the layer top the strength check is skipped, so s_u = 100 raises nothing.
  EXPECT_EQ(BuildPyCurve(in).warnings.count, 0);
  in.x = 120.0;
  const PyCurve curve = BuildPyCurve(in);
  ASSERT_EQ(curve.warnings.count, 1);
  EXPECT_EQ(curve.warnings.kinds[0], kWarnVuggyStrength);
  // Vuggy limestone curves are flagged as using total deflection.
  EXPECT_TRUE(curve.totalDeflection);
  in.strength = 3000.0;  // s_u = 1500
  EXPECT_EQ(BuildPyCurve(in).warnings.count, 0);
  in.units = UnitSystem::Si;  // 1500 kPa is below 3447.38 kPa
  // The same number read as kPa is too weak, so SI raises one warning where US customary raised
  // none.
  EXPECT_EQ(BuildPyCurve(in).warnings.count, 1);
  // Below y = 1e-14 the modulus is the initial slope over the y-multiplier.
  in.yMult = 2.0;
  // At y = 0 the secant is the first slope 2000 s_u = 3e6 divided by yMult 2, giving 1.5e6.
  EXPECT_DOUBLE_EQ(PySecantModulus(BuildPyCurve(in), 0.0, 0.0).es, 2000.0 * 1500.0 / 2.0);
}

// ---- Massive rock -------------------------------------------------------------------------

TEST(MassiveRock, EquivalentMohrCoulombTouchesTheHoekBrownCircle) {
  // m_b = 0: the envelope is Tresca's, phi = 0 and c = q_u s^a / 2.
  const MohrCoulombEquivalent t = HoekBrownToMohrCoulomb(100.0, 5000.0, 0.0, 0.25, 0.5);
  // With m_b = 0 the friction angle must vanish.
  EXPECT_NEAR(t.phi, 0.0, 1e-7);
  // s^a = 0.25^0.5 = 0.5, so c = 5000 * 0.5 / 2 = 1250.
  EXPECT_NEAR(t.c, 5000.0 * 0.5 / 2.0, 1e-6);
  // Any m_b: (sigma_n, tau) lies on the Mohr circle of (sigma3, sigma1), and the line of slope
  // tan(phi) through it passes through c at sigma = 0.
  for (double sigma3 : {0.0, 50.0, 800.0}) {
    // 2.85 is close to the m_b that GSI 50 gives for m_i = 17 in the next test.
    for (double mb : {0.5, 2.85, 17.0}) {
      const MohrCoulombEquivalent e = HoekBrownToMohrCoulomb(sigma3, 5000.0, mb, 0.0039, 0.506);
      // The centre and radius of the Mohr circle through sigma_3 and the sigma_1 that is returned.
      const double centre = 0.5 * (e.sigma1 + sigma3), radius = 0.5 * (e.sigma1 - sigma3);
      // The tangent point (sigma_n, tau) lies on that circle when its distance from the centre
      // equals the radius.
      EXPECT_NEAR(std::hypot(e.sigmaN - centre, e.tau), radius, 1e-9 * radius);
      // The Mohr-Coulomb line through the tangent point meets the tau axis at c.
      EXPECT_NEAR(e.c + e.sigmaN * std::tan(e.phi), e.tau, 1e-9 * e.tau);
      // sigma_1 from the generalised Hoek-Brown criterion with q_u = 5000.
      const double sigma1 = sigma3 + 5000.0 * std::pow(mb * sigma3 / 5000.0 + 0.0039, 0.506);
      EXPECT_NEAR(e.sigma1, sigma1, 1e-9 * sigma1);
    }
  }
}

// Inputs for 24-in rock under 120 in of overburden, with H = 48. zg = 168 is the sum 120 + 48.
MassiveRockInputs TypicalMassiveRock() {
  MassiveRockInputs m;
  m.qu = 5000.0;
  m.gsi = 50.0;
  m.mi = 17.0;
  m.nu = 0.25;
  m.Ei = 1.0e6;
  // All three unit weights are equal, so the overburden grows linearly at 0.04 per inch.
  m.gamma = m.gammaTop = m.gammaH3 = 0.04;
  // ei is the pile's bending stiffness and enters K_i through E_m b^4.
  m.ei = 1.45e10;
  m.b = 24.0;
  m.H = 48.0;
  m.topBelowGround = 120.0;
  m.zg = 168.0;
  return m;
}

TEST(MassiveRock, HoekBrownConstantsModulusOptionsAndHyperbola) {
  MassiveRockInputs in = TypicalMassiveRock();
  const MassiveRockCurve m = MassiveRockParameters(in);
  // m_b = m_i exp((GSI - 100)/28), which is about 2.85 at GSI 50.
  EXPECT_NEAR(m.mb, 17.0 * std::exp(-50.0 / 28.0), 1e-12);
  // s = exp((GSI - 100)/9).
  EXPECT_NEAR(m.s, std::exp(-50.0 / 9.0), 1e-15);
  // The tolerance is zero: a must come out as exactly 0.5 at GSI 50.
  EXPECT_NEAR(m.a, 0.5, 0.0);
  // No positive E_m was given, so the modulus is computed from E_i.
  EXPECT_FALSE(m.modulusFromInput);
  // E_m = E_i/100 * exp(GSI/21.7), which is about 1.0e5 at GSI 50.
  const double Em = 1.0e6 / 100.0 * std::exp(50.0 / 21.7);
  EXPECT_NEAR(m.Em, Em, 1e-9 * Em);
  // K_i = 2 E_m e^-0.5 (EI / (E_m b^4))^0.284.
  const double Ki = Em * 2.0 * std::exp(-0.5) * std::pow(1.45e10 / (Em * std::pow(24.0, 4)), 0.284);
  EXPECT_NEAR(m.Ki, Ki, 1e-9 * Ki);
  // The ultimate resistance is the smaller of the shallow and deep values, and both must be
  // positive.
  EXPECT_DOUBLE_EQ(m.pu, std::min(m.pus, m.pud));
  EXPECT_GT(m.pus, 0.0);
  EXPECT_GT(m.pud, 0.0);
  // Deep resistance by hand: sigma_3 = z gamma', tau_max = 5.4194 sqrt(q_u) [psi].
  const MohrCoulombEquivalent d = HoekBrownToMohrCoulomb(168.0 * 0.04, 5000.0, m.mb, m.s, m.a);
  // Ka = tan^2(45 deg - phi/2) from the equivalent friction angle.
  const double Ka = std::pow(std::tan(std::numbers::pi / 4.0 - d.phi / 2.0), 2.0);
  // A negative active pressure is floored at zero before it is subtracted.
  const double active = std::max(0.0, d.sigma3 * Ka - 2.0 * d.c * std::sqrt(Ka));
  const double pud =
      (std::numbers::pi / 4.0 * d.sigma1 - active + 2.0 * 5.4194 * std::sqrt(5000.0) / 3.0) * 24.0;
  EXPECT_NEAR(m.pud, pud, 1e-9 * pud);
  // p(0) = 0, p(p_u/K_i) = p_u/2, p approaches p_u.
  EXPECT_EQ(MassiveRockP(m, 0.0), 0.0);
  // A hyperbola p = y / (1/K_i + y/p_u) gives p_u/2 at y = p_u/K_i.
  EXPECT_NEAR(MassiveRockP(m, m.pu / m.Ki), 0.5 * m.pu, 1e-12 * m.pu);
  // At a million times p_u/K_i the hyperbola sits within about 1e-6 of p_u.
  EXPECT_NEAR(MassiveRockP(m, 1e6 * m.pu / m.Ki), m.pu, 1e-5 * m.pu);
  // A GSI of 100 is intact rock: m_b = m_i, s = 1.
  in.gsi = 100.0;
  // GSI 100 makes both exponents zero.
  const MassiveRockCurve intact = MassiveRockParameters(in);
  EXPECT_DOUBLE_EQ(intact.mb, 17.0);
  EXPECT_DOUBLE_EQ(intact.s, 1.0);
  // Option 2: a positive input rock mass modulus is used as it is.
  in.EmInput = 2.0e5;
  // A positive EmInput overrides the computed E_m.
  const MassiveRockCurve given = MassiveRockParameters(in);
  EXPECT_TRUE(given.modulusFromInput);
  EXPECT_DOUBLE_EQ(given.Em, 2.0e5);
  // SI: tau_max = 14.23025 sqrt(q_u [kPa]) and b_ref = 0.3048 m.
  MassiveRockInputs si = in;
  si.units = UnitSystem::Si;
  // 34474 kPa is about 5000 psi, and b = 0.6096 m is 24 in.
  si.qu = 34474.0;
  si.b = 0.6096;
  // In SI, tau_max uses the SI coefficient on q_u in kPa.
  EXPECT_NEAR(MassiveRockParameters(si).tauMax, 14.23025 * std::sqrt(34474.0), 1e-9);
}

// Sand from 0 to 120 over massive rock from 120 to 600. The rock has type code 10, GSI 50, E_i 1e6
// and no rock mass modulus.
SoilProfile MassiveRockProfile() {
  SoilProfile s;
  s.layerCount = 2;
  s.layers(1) = Layer(SoilCode(SoilType::Sand), 0.0, 120.0);
  s.layers(1).unitWeight = {0.04, 0.04};
  SoilLayerData& r = s.layers(2);
  r = Layer(SoilCode(SoilType::MassRock), 120.0, 600.0);
  r.unitWeight = {0.05, 0.05};
  r.rockStrength = {5000.0, 5000.0};
  r.rockTypeIndex = {10.0, 10.0};
  r.poissonRatio = {0.25, 0.25};
  r.rockMassQuality = {50.0, 50.0};
  r.intactRockModulus = {1.0e6, 1.0e6};
  s.pileLength = 600.0;
  return s;
}

// Inputs for a node in the rock layer at depth x. The call state is passed through so that
// successive builds can share it.
PyInputs MassiveRockNode(const SoilProfile& s, double x, PyCallState* call) {
  PyInputs in = pytest::TypicalInputs(SoilCode(SoilType::MassRock));
  in.profile = &s;
  in.layer = 2;
  in.layerTop = 120.0;
  in.layerBottom = 600.0;
  in.x = in.z = in.zEq = x;
  in.b = 24.0;
  in.call = call;
  return in;
}

TEST(MassiveRock, ChecksStopWithTheirErrorsAndWarn) {
  struct Case {
    const char* what;
    double nuTop, nuBottom, emTop, emBottom, ei;
    double x;
    int error, warning;
  };
  // Poisson's ratio runs from 0.3 to 0.5 and reaches 0.5 only at x = 600; at 500 it is about 0.46.
  // E_i/q_u = 2e5/5000 = 40 and E_m/q_u = 2e6/5000 = 400 each warn. E_m/q_u = 5e5/5000 = 100 does
  // not warn, even with E_i = 0.
  const Case kCases[] = {
      {"usual", 0.25, 0.25, 0.0, 0.0, 1.0e6, 300.0, 0, 0},
      {"nu 0.5 at the bottom", 0.3, 0.5, 0.0, 0.0, 1.0e6, 600.0, kErrMassRockPoissonHigh, 0},
      {"nu 0.5 above the bottom", 0.3, 0.5, 0.0, 0.0, 1.0e6, 500.0, 0, 0},
      {"nu zero", 0.0, 0.0, 0.0, 0.0, 1.0e6, 300.0, kErrMassRockPoissonLow, 0},
      {"above the layer", 0.25, 0.25, 0.0, 0.0, 1.0e6, 100.0, kErrMassRockPoissonDepth, 0},
      {"negative E_m", 0.25, 0.25, -1.0, -1.0, 1.0e6, 300.0, kErrMassRockModulusNegative, 0},
      {"no modulus", 0.25, 0.25, 0.0, 0.0, 0.0, 300.0, kErrMassRockModuli, 0},
      {"E_i/q_u 40", 0.25, 0.25, 0.0, 0.0, 2.0e5, 300.0, 0, kWarnMassRockIntactModulusRatio},
      {"E_m/q_u 400", 0.25, 0.25, 2.0e6, 2.0e6, 1.0e6, 300.0, 0, kWarnMassRockInputModulusRatio},
      {"E_m/q_u 100", 0.25, 0.25, 5.0e5, 5.0e5, 0.0, 300.0, 0, 0},
  };
  for (const Case& c : kCases) {
    // A fresh profile and call state for each case, so no state leaks between rows.
    SoilProfile s = MassiveRockProfile();
    s.layers(2).poissonRatio = {c.nuTop, c.nuBottom};
    s.layers(2).rockMassModulus = {c.emTop, c.emBottom};
    s.layers(2).intactRockModulus = {c.ei, c.ei};
    PyCallState call;
    const PyCurve curve = BuildPyCurve(MassiveRockNode(s, c.x, &call));
    EXPECT_EQ(curve.runErrorCode, c.error) << c.what;
    const bool warned = curve.warnings.count == 1 && curve.warnings.kinds[0] == c.warning;
    EXPECT_TRUE(c.warning == 0 ? curve.warnings.count == 0 : warned) << c.what;
  }
  // A layer of no thickness.
  SoilProfile flat = MassiveRockProfile();
  // The bottom is raised to the top, making the rock layer zero thick; the node inputs are given
  // the same bottom.
  flat.layers(2).layerBottom = 120.0;
  PyCallState call;
  PyInputs in = MassiveRockNode(flat, 120.0, &call);
  in.layerBottom = 120.0;
  EXPECT_EQ(BuildPyCurve(in).runErrorCode, kErrMassRockPoissonThickness);
}

TEST(MassiveRock, NodeReadsTheLayerAndKeepsTheLastBendingStiffnessThatIsANumber) {
  const SoilProfile s = MassiveRockProfile();
  PyCallState call;
  // Node 300 in is 180 in below the rock top, so H = 180.
  const PyCurve first = BuildPyCurve(MassiveRockNode(s, 300.0, &call));
  ASSERT_EQ(first.runErrorCode, 0);
  const MassiveRockCurve& m = first.Params<MassiveRockCurve>();
  EXPECT_DOUBLE_EQ(m.mi, 17.0);  // rock type 10: sandstones
  EXPECT_DOUBLE_EQ(m.H, 180.0);
  EXPECT_NEAR(m.sigmaTop, 120.0 * 0.04, 1e-12);  // overburden of the sand above the rock
  PyInputs nan = MassiveRockNode(s, 300.0, &call);
  // The second build shares the call state but has a NaN bending stiffness.
  nan.ei = std::nan("");
  const PyCurve second = BuildPyCurve(nan);
  // The K_i from the last finite stiffness, kept in the call state, is reused.
  EXPECT_DOUBLE_EQ(second.Params<MassiveRockCurve>().Ki, m.Ki);
  // At rest the modulus is K_i over the y-multiplier.
  PyInputs stretched = MassiveRockNode(s, 300.0, &call);
  stretched.yMult = 4.0;
  // At rest the secant modulus is K_i divided by the y-multiplier of 4.
  EXPECT_DOUBLE_EQ(PySecantModulus(BuildPyCurve(stretched), 0.0, 0.0).es, m.Ki / 4.0);
}

// ---- Hoek-Brown rock types ------------------------------------------------------------------

TEST(HoekBrownRockTypes, CodesGiveTheirGroupNameAndConstant) {
  struct Case {
    int code;
    const char* group;
    const char* name;
    int mi;
  };
  // Codes 1 to 15 are sedimentary, 16 to 25 metamorphic and 26 to 42 igneous. Codes 43 to 71 are
  // user-defined, each with its own m_i.
  const Case kCases[] = {
      {1, "sedimentary", "anhydrite", 12},
      {10, "sedimentary", "sandstones", 17},
      {15, "sedimentary", "sparitic limestones", 10},
      {16, "metamorphic", "amphibolites", 26},
      {25, "metamorphic", "slates", 7},
      {26, "igneous", "agglomerate", 19},
      {35, "igneous", "granite", 32},
      {42, "igneous", "tuff", 13},
      {43, "unclassified", "User-defined", 4},
      {71, "unclassified", "User-defined", 32},
  };
  for (const Case& c : kCases) {
    HoekBrownRockType t;
    ASSERT_TRUE(FindHoekBrownRockType(c.code, &t)) << c.code;
    EXPECT_EQ(t.group, c.group) << c.code;
    EXPECT_EQ(t.name, c.name) << c.code;
    EXPECT_EQ(t.mi, c.mi) << c.code;
    // For a known code the fallback of 99 is ignored.
    EXPECT_EQ(HoekBrownMiForRockType(c.code, 99.0), c.mi) << c.code;
  }
  // Codes outside 1 to 71 return the fallback as given.
  for (int code : {0, 72, -3}) EXPECT_EQ(HoekBrownMiForRockType(code, 11.0), 11.0) << code;
}

// ---- Shared: every rock curve is printed with its point count --------------------------------

TEST(RockCriteria, PrintedCurvesHaveSeventeenPointsAndStartAtZero) {
  const SoilProfile rock = MassiveRockProfile();
  const SoilProfile weak = ClayOverTwoRocks();
  PyCallState call;
  // One curve from each criterion: weak rock in layer 3 at 400, the typical vuggy node, and
  // massive rock at 300.
  const PyCurve curves[] = {BuildPyCurve(WeakRockNode(weak, 3, 400.0)),
                            BuildPyCurve(pytest::TypicalInputs(SoilCode(SoilType::VuggyLs))),
                            BuildPyCurve(MassiveRockNode(rock, 300.0, &call))};
  for (const PyCurve& c : curves) {
    ASSERT_EQ(c.runErrorCode, 0) << c.soilType;
    const PrintedPyCurve printed = PyPrintedCurve(c, 0);
    // Every printed curve has 17 points.
    EXPECT_EQ(printed.count, 17) << c.soilType;
    EXPECT_EQ(printed.points[0].y, 0.0);
    EXPECT_EQ(printed.points[0].p, 0.0);
    // Printed deflections must rise strictly from point to point.
    for (int j = 1; j < printed.count; ++j) {
      EXPECT_GT(printed.points[static_cast<std::size_t>(j)].y,
                printed.points[static_cast<std::size_t>(j - 1)].y)
          << c.soilType << " " << j;
    }
  }
  // Massive rock prints p/p_u = 0.5 at Y = p_u/K_i (point 6).
  const MassiveRockCurve& m = curves[2].Params<MassiveRockCurve>();
  // The sixth printed point lies at y = p_u/K_i, so its p is p_u/2.
  EXPECT_NEAR(PyPrintedCurve(curves[2], 0).points[5].p, 0.5 * m.pu, 1e-12 * m.pu);
}

// ---- Error blocks ---------------------------------------------------------------------------

TEST(RockCriteria, ErrorBlocksNameTheLayerAndListTheKrmProfile) {
  struct Case {
    int code;
    const char* codeName;
    const char* text;  // found in the report and in the runtime message file
  };
  // The k_rm table lists each layer's top and bottom values. The clay shows zero, layer 2 shows
  // 0.0005, and layer 3 shows the 0.02 set below.
  const Case kCases[] = {
      {kErrWeakRockKrm, "INP00163",
       "**** Input Data Error No. 63 ****\n"
       "\n"
       "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
       "          or greater than 0.01 at depth = 300.000 in\n"
       "Solution: Check the input values for layer 3\n"
       "\n"
       "The input data are:\n"
       "\n"
       "   Depth        k_rm   \n"
       "   in           -   \n"
       "----------   ----------\n"
       "       0.000    0.000000\n"
       "     120.000    0.000000\n"
       "     120.000    0.000500\n"
       "     240.000    0.000500\n"
       "     240.000    0.020000\n"
       "     600.000    0.020000\n"},
      {kErrWeakRockStrength, "INP00062",
       "**** Input Data Error No. 62 ****\n\n"
       "Problem:   The input value for compressive strength is less than or equal to zero.\n"
       "Solution:  Check the input values for layer 3\n"},
      {kErrWeakRockRqdRange, "INP00049",
       "Problem:  The interpolated value of RQD used for p-y curves in weak rock \n"
       "was found to be invalid because it was either less than zero or more than \n"
       "100 percent.\n"},
      {kErrWeakRockYrm, "RUN00022",
       "Solution: Check the input values for weak rock properties in soil layer 3\n"},
      {kErrMassRockPoissonHigh, "INP00086",
       "\n***** Input Error No. 86 *****\n\n"
       "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 3\n"},
      {kErrMassRockModulusNegative, "INP00089",
       "The interpolated value for rock mass modulus is less than zero for layer 3\n"},
  };
  for (const Case& c : kCases) {
    PyRun f;
    f.run().py.profile = ClayOverTwoRocks();
    // Layer 3's k_rm is set to the out-of-range 0.02 that error 63 reports.
    f.run().py.profile.layers(3).kRm = {0.02, 0.02};
    PyPassResult pass;
    // The pass result is built by hand: a curve-stage failure at node 51 in layer 3 at depth 300.
    pass.runErrorCode = c.code;
    pass.errorStage = PyErrorStage::Curve;
    pass.errorNode = 51;
    pass.errorLayer = 3;
    pass.errorDepth = 300.0;
    // A pass that carries an error must report failure and copy its code into the run status.
    EXPECT_FALSE(ReportPyPass(f.run(), pass)) << c.code;
    EXPECT_EQ(f.run().status.runErrorCode, c.code);
    // Each text must appear both in the report and in the message file, along with the code's
    // name.
    EXPECT_NE(f.report.find(c.text), std::string::npos) << f.report;
    EXPECT_NE(f.messages.find(c.text), std::string::npos) << f.messages;
    EXPECT_NE(f.report.find(c.codeName), std::string::npos) << c.code;
  }
}

}  // namespace
}  // namespace quorv

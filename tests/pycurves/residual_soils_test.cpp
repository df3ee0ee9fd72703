// Piedmont residual soil, loess and cemented c-phi soil: key points of each curve against hand
// values, the joins of the pieces, the errors of each criterion, and whole piles in each soil
// (alone and with clay or sand), in both unit systems and against the fine-mesh reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/cemented_silt.h"
#include "pycurves/loess.h"
#include "pycurves/piedmont.h"
#include "pycurves/py_test_support.h"
#include "pycurves/sand.h"
#include "report/py_report.h"
#include "support/fine_mesh_pile.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using pytest::HeadOf;
using pytest::HeadResult;

using pytest::Layer;
using pytest::TypicalInputs;

constexpr double kKpaPerPsi = 6.894757293168;
// lb/in^3 to kN/m^3: 4.4482216152605e-3 kN / (0.0254 m)^3.
constexpr double kKnPerM3PerPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);

// ---- Piedmont residual soil ------------------------------------------------------------------

// E_si from each test: 22 N60, 0.8136 q_c, 0.076 E_D, 0.235 E_M (lb/in^3, stresses in psi); the
// same soil described in SI (stresses in kPa) gives the same modulus in kN/m^3.
TEST(Piedmont, InitialModulusFromEachTestInBothUnitSystems) {
  struct Case {
    int test;
    double measurementUs;  // N60, or a stress [psi]
    bool stress;
    double EsiUs;  // [lb/in^3]
  };
  const Case kCases[] = {
      {1, 20.0, false, 440.0},
      {2, 800.0, true, 0.813581360593824 * 800.0},
      {3, 4000.0, true, 304.0},
      {4, 2000.0, true, 470.0},
  };
  for (const Case& c : kCases) {
    const PiedmontCurve us =
        criteria::MakePiedmontCurve(UnitSystem::UsCustomary, c.test, c.measurementUs, 24.0);
    EXPECT_NEAR(us.Esi, c.EsiUs, 1e-12 * c.EsiUs) << c.test;
    const double measurementSi = c.stress ? c.measurementUs * kKpaPerPsi : c.measurementUs;
    const PiedmontCurve si =
        criteria::MakePiedmontCurve(UnitSystem::Si, c.test, measurementSi, 24.0 * 0.0254);
    EXPECT_NEAR(si.Esi, c.EsiUs * kKnPerM3PerPci, 1e-8 * si.Esi) << c.test;
  }
  EXPECT_EQ(criteria::MakePiedmontCurve(UnitSystem::UsCustomary, 5, 1.0, 24.0).test,
            PiedmontTest::None);
}

// p = E_si b y up to 0.001 b, E_si b y (1 - 0.216247 ln(1000 y / b)) to 0.0375 b, then
// 0.0081120 E_si b^2: the first join is exact; at the second the logarithmic piece has its
// peak, 0.0081093 E_si b^2, 0.034 % below the published plateau.
TEST(Piedmont, PiecesAndTheirJoins) {
  const double b = 24.0;
  const PiedmontCurve s = criteria::MakePiedmontCurve(UnitSystem::UsCustomary, 1, 20.0, b);
  const double E = 440.0;
  struct Case {
    double yOverB, pOverEb2;
  };
  const Case kCases[] = {
      {0.0005, 0.0005},
      {0.001, 0.001},
      {0.01, 0.01 * (1.0 - 0.21624703162973105 * std::log(10.0))},
      {0.0375, 0.00811202840151955},
      {0.1, 0.00811202840151955},
  };
  for (const Case& c : kCases) {
    EXPECT_NEAR(criteria::PiedmontP(s, c.yOverB * b), c.pOverEb2 * E * b * b, 1e-12 * E * b * b)
        << c.yOverB;
  }
  const double below1 = criteria::PiedmontP(s, s.y1 * (1.0 - 1e-12));
  EXPECT_NEAR(below1, criteria::PiedmontP(s, s.y1), 1e-9 * below1);
  const double below2 = criteria::PiedmontP(s, s.y2 * (1.0 - 1e-12));
  EXPECT_NEAR(below2, s.pu, 4e-4 * s.pu);
}

// ---- Loess ------------------------------------------------------------------------------------

// p_u = b 0.409 q_c' / (1 + 0.24 ln N) with N = |NumberOfCycles| and at least one cycle: static
// loading (N stored as 0) takes the single-cycle curve; q_c' is reduced within 2 b of the ground
// surface, by the depth below the ground (a stick-up pile has x > z).
TEST(Loess, UltimateResistanceByCyclesAndDepth) {
  const double b = 12.0, qc = 500.0;
  struct Case {
    double z, cycles, pu;
  };
  const Case kCases[] = {
      {120.0, 1.0, b * 0.409 * qc},
      {120.0, 0.0, b * 0.409 * qc},  // static loading
      {120.0, -1.0, b * 0.409 * qc},
      {120.0, 10.0, b * 0.409 * qc / (1.0 + 0.24 * std::log(10.0))},
      {12.0, 1.0, b * 0.409 * qc * 1.0},  // z = b: q_c (0.5 + 0.5)
      {6.0, 1.0, b * 0.409 * qc * 0.75},  // z = b/2
      {0.0, 1.0, b * 0.409 * qc * 0.5},
  };
  for (const Case& c : kCases) {
    const LoessCurve s = criteria::MakeLoessCurve(UnitSystem::UsCustomary, c.z, b, qc, c.cycles);
    EXPECT_NEAR(s.pu, c.pu, 1e-12 * c.pu) << c.z << " " << c.cycles;
    EXPECT_NEAR(s.Ei, c.pu / 0.117, 1e-9 * s.Ei);
    // At y = y_r the curve reaches p_u / (2 + 0.1/e).
    EXPECT_NEAR(criteria::LoessP(s, 0.117), c.pu / (2.0 + 0.1 / std::exp(1.0)), 1e-12 * c.pu);
  }
  // Through the node's inputs: 5 ft of stick-up, the node 0.5 ft below the ground surface.
  SoilProfile profile;
  profile.layerCount = 1;
  profile.layers(1) = Layer(SoilCode(SoilType::KsLoess), 60.0, 600.0);
  profile.layers(1).coneTipResistance = {qc, qc};
  PyInputs in = TypicalInputs(SoilCode(SoilType::KsLoess));
  in.profile = &profile;
  in.x = 66.0;
  in.z = in.zEq = 6.0;
  in.layerTop = 60.0;
  in.numberOfCycles = 0.0;
  const PyCurve curve = BuildPyCurve(in);
  ASSERT_EQ(curve.runErrorCode, 0);
  EXPECT_NEAR(curve.pu, b * 0.409 * qc * 0.75, 1e-9);
  EXPECT_GT(PySecantModulus(curve, 0.0, 0.0).es, 0.0);  // the initial modulus, not 0/0
  // The layering integrand counts the cycles with log10.
  in.numberOfCycles = 10.0;
  EXPECT_NEAR(criteria::LoessLayering(in).pu, b * 0.409 * qc * 0.75 / 1.24, 1e-9);
}

TEST(Loess, MoreThanTenCyclesStopTheCurve) {
  SoilProfile profile;
  profile.layerCount = 1;
  profile.layers(1) = Layer(SoilCode(SoilType::KsLoess), 0.0, 600.0);
  profile.layers(1).coneTipResistance = {500.0, 500.0};
  PyInputs in = TypicalInputs(SoilCode(SoilType::KsLoess));
  in.profile = &profile;
  for (double cycles : {10.0, 10.1, -10.0}) {
    in.numberOfCycles = cycles;
    EXPECT_EQ(BuildPyCurve(in).runErrorCode, 0) << cycles;
  }
  in.numberOfCycles = 11.0;
  const PyCurve curve = BuildPyCurve(in);
  EXPECT_EQ(curve.runErrorCode, kErrLoessCycles);
  EXPECT_EQ(curve.errorValue, 11.0);
}

// ---- Cemented c-phi soil ------------------------------------------------------------------------

// A node 10 ft down, 12-in pile, c = 5 psi, phi = 35 degrees, gamma' = 0.04 pci, k = 100 pci.
PyInputs CementedInputs() {
  PyInputs in = TypicalInputs(SoilCode(SoilType::CemSilt));
  in.layerTop = 0.0;
  return in;
}

// Pu,c = c b (3 + gamma' z / c + 0.5 z_eq / b) = 60 (3 + 0.96 + 5) = 537.6 lb/in; Pu,phi is the
// Reese sand's P_s at the same node; p_m = 1.5 Pu,phi + Pu,c and p_u = A Pu,phi + Pu,c, the
// resistance the curve keeps beyond y_u.
TEST(CementedSilt, ResistancesAtANode) {
  const PyInputs in = CementedInputs();
  const PyCurve curve = BuildPyCurve(in);
  ASSERT_EQ(curve.runErrorCode, 0);
  const CementedSiltCurve& s = curve.Params<CementedSiltCurve>();
  EXPECT_NEAR(s.puC, 537.6, 1e-9);
  PyInputs sandIn = in;
  sandIn.soilType = SoilCode(SoilType::Sand);
  const PyCurve sand = BuildPyCurve(sandIn);
  ASSERT_EQ(sand.runErrorCode, 0);
  EXPECT_NEAR(s.puPhi, sand.Params<SandCurve>().Ps, 1e-9 * s.puPhi);
  EXPECT_NEAR(s.A, sand.Params<SandCurve>().A, 1e-15);
  EXPECT_NEAR(s.pm, 1.5 * s.puPhi + 537.6, 1e-9 * s.pm);
  EXPECT_NEAR(s.pu, s.A * s.puPhi + 537.6, 1e-9 * s.pu);
  EXPECT_NEAR(PyResistance(curve, 1.1 * s.yu), s.pu, 1e-9 * s.pu);
  EXPECT_NEAR(s.kz, 100.0 * 120.0, 1e-9);
}

// A nearly cohesive soil keeps its cohesion beyond y_u: p_u includes Pu,c, so p there is at least
// Pu,c (a curve on the friction part alone would fall to almost nothing).
TEST(CementedSilt, UltimateResistanceKeepsTheCohesion) {
  PyInputs in = CementedInputs();
  in.frictionAngle = 1.0;
  in.strength = 10.0;
  const PyCurve curve = BuildPyCurve(in);
  ASSERT_EQ(curve.runErrorCode, 0);
  const CementedSiltCurve& s = curve.Params<CementedSiltCurve>();
  EXPECT_GT(PyResistance(curve, 2.0 * s.yu), s.puC);
  EXPECT_GT(PyResistance(curve, 2.0 * s.yu), 0.9 * s.pm);
}

// Each curve type from hand-set resistances: the pieces join without a jump, p never exceeds
// the initial line, and p(y) ends at p_u.
TEST(CementedSilt, CurveTypesJoinTheirPieces) {
  struct Case {
    const char* name;
    double puPhi, puC, A, kz;
    int type;
  };
  const double b = 12.0;
  const Case kCases[] = {
      {"parabolic, falling m-u", 400.0, 200.0, 0.88, 5000.0, 1},
      {"parabolic, rising m-u", 400.0, 200.0, 2.5, 5000.0, 1},
      {"tri-linear, falling m-u", 400.0, 200.0, 0.88, 3000.0, 2},
      {"tri-linear, rising m-u", 400.0, 0.0, 2.5, 2600.0, 2},
      {"bi-linear", 400.0, 200.0, 0.88, 1000.0, 3},
  };
  for (const Case& c : kCases) {
    CementedSiltCurve s;
    s.puPhi = c.puPhi;
    s.puC = c.puC;
    s.A = c.A;
    s.kz = c.kz;
    criteria::ShapeCementedSiltCurve(b, 120.0, s);
    ASSERT_EQ(s.type, c.type) << c.name << " yk " << s.yk << " Ymu " << s.Ymu << " Yur " << s.Yur;
    const double joins[] = {s.yk, s.ym, s.Ymu, s.yu, s.Yur};
    for (double y : joins) {
      if (!(y > 0.0) || !std::isfinite(y)) continue;
      const double below = criteria::CementedSiltP(s, y * (1.0 - 1e-10));
      const double above = criteria::CementedSiltP(s, y * (1.0 + 1e-10));
      EXPECT_NEAR(below, above, 1e-6 * std::fabs(above) + 1e-9) << c.name << " at " << y;
    }
    for (int i = 1; i <= 200; ++i) {
      const double y = 2.0 * s.yu * i / 200.0;
      EXPECT_LE(criteria::CementedSiltP(s, y), c.kz * y * (1.0 + 1e-12) + 1e-9) << c.name;
    }
    EXPECT_NEAR(criteria::CementedSiltP(s, 3.0 * s.yu + s.Yur), s.pu, 1e-9 * s.pu) << c.name;
  }
  // A line m-u far steeper than p_m / y_m leaves the parabola's junction beyond y_m: no type.
  CementedSiltCurve s;
  s.puPhi = 400.0;
  s.A = 4.0;
  s.kz = 1e6;
  criteria::ShapeCementedSiltCurve(b, 120.0, s);
  EXPECT_EQ(s.type, 0);
}

// Default k, lb/in^3: cohesion part by c (< 1000, < 2000, < 4000 psf, more) and loading, plus a
// friction part by phi (<= 30, <= 36, more) and by the water table (gamma' above 0.04507 pci).
TEST(CementedSilt, DefaultSubgradeModulus) {
  struct Case {
    UnitSystem units;
    double cPsf, phi, gamma;  // gamma' [lb/in^3]
    bool cyclic;
    double k;  // [lb/in^3]
  };
  const Case kCases[] = {
      {UnitSystem::UsCustomary, 500.0, 25.0, 0.06, false, 250.0 + 25.0},
      {UnitSystem::UsCustomary, 1000.0, 30.0, 0.04, false, 500.0 + 20.0},
      {UnitSystem::UsCustomary, 1999.0, 30.5, 0.06, true, 200.0 + 90.0},
      {UnitSystem::UsCustomary, 2000.0, 36.0, 0.04, false, 1000.0 + 60.0},
      {UnitSystem::UsCustomary, 5000.0, 40.0, 0.06, true, 800.0 + 225.0},
      {UnitSystem::UsCustomary, 5000.0, 40.0, 0.04, false, 2000.0 + 125.0},
      {UnitSystem::Si, 500.0, 25.0, 0.06, false, 67861.8 + 6786.18},
      {UnitSystem::Si, 3000.0, 33.0, 0.04, true, 108578.9 + 16286.83},
      {UnitSystem::Si, 5000.0, 40.0, 0.06, false, 542894.4 + 61075.6},
  };
  for (const Case& c : kCases) {
    PyInputs in = CementedInputs();
    const bool si = c.units == UnitSystem::Si;
    in.units = c.units;
    in.strength = si ? c.cPsf * 0.04788025898033584 : c.cPsf / 144.0;
    in.frictionAngle = c.phi;
    in.gammaAvg = si ? c.gamma * kKnPerM3PerPci : c.gamma;
    in.cyclic = c.cyclic;
    in.subgradeK = {0.0, 0.0};
    if (si) {
      in.b = 0.3048;
      in.x = in.z = in.zEq = 3.048;
      in.layerBottom = 15.24;
    }
    const PyCurve curve = BuildPyCurve(in);
    ASSERT_EQ(curve.runErrorCode, 0) << c.cPsf << " " << c.phi;
    EXPECT_NEAR(curve.Params<CementedSiltCurve>().k, c.k, 1e-9 * c.k) << c.cPsf << " " << c.phi;
  }
}

// Each error of the criterion, from the node's inputs.
TEST(CementedSilt, ErrorsOfTheCriterion) {
  struct Case {
    const char* name;
    double c, phi, slopeDegrees, x;
    UnitSystem units;
    int code;
  };
  const Case kCases[] = {
      {"no cohesion below the top", 0.0, 35.0, 0.0, 120.0, UnitSystem::UsCustomary,
       kErrCemSiltZeroCohesion},
      {"no cohesion at the top", 0.0, 35.0, 0.0, 0.0, UnitSystem::UsCustomary, 0},
      {"no friction", 5.0, 0.0, 0.0, 120.0, UnitSystem::UsCustomary, kErrCemSiltZeroFriction},
      {"slope beyond phi", 5.0, 20.0, 25.0, 120.0, UnitSystem::UsCustomary, kErrCemSiltSlope},
      {"slope at phi, cohesion", 5.0, 20.0, 20.0, 120.0, UnitSystem::UsCustomary, 0},
      {"slope at phi, no cohesion", 0.0, 20.0, 20.0, 0.0, UnitSystem::UsCustomary,
       kErrCemSiltSlopeNoCohesion},
      {"default k in generic units", 5.0, 35.0, 0.0, 120.0, UnitSystem::Generic, kErrInternal},
  };
  for (const Case& c : kCases) {
    PyInputs in = CementedInputs();
    in.units = c.units;
    in.strength = c.c;
    in.frictionAngle = c.phi;
    in.theta = c.slopeDegrees * 3.14159265358979323846 / 180.0;
    in.x = in.z = in.zEq = c.x;
    if (c.units == UnitSystem::Generic) in.subgradeK = {0.0, 0.0};
    const PyCurve curve = BuildPyCurve(in);
    EXPECT_EQ(curve.runErrorCode, c.code) << c.name;
  }
}

// Runtime Error No. 46 lists the curve's parameters in the report, not in the runtime file.
TEST(CementedSilt, CurveShapeErrorListsTheCurveParameters) {
  pytest::PyRun r;
  PyPassResult pass;
  pass.runErrorCode = kErrCemSiltCurveShape;
  pass.errorLayer = 2;
  pass.errorStage = PyErrorStage::Curve;
  PyCurve curve;
  curve.soilType = SoilCode(SoilType::CemSilt);
  curve.x = curve.z = curve.zEq = 120.0;
  curve.b = 12.0;
  CementedSiltCurve s;
  s.puPhi = 400.0;
  curve.SetParams(s);
  pass.errorCurve = curve;
  r.run().py.profile.layerCount = 2;
  const PyMessageView view{{RunOutputs{r.run().report, r.run().plot, r.run().messages},
                            r.run().units, UnitSystem::UsCustomary},
                           r.run().py.profile,
                           100};
  WritePyPassError(view, pass);
  const std::string head =
      "**** Runtime Error No. 46 ****\n"
      "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
      "Solution: Check the input data for the cemented c-phi soil layers.\n";
  EXPECT_EQ(r.report.substr(0, head.size()), head);
  EXPECT_NE(r.report.find("Soil Layer Number"), std::string::npos);
  EXPECT_NE(r.report.find("Pu,phi                         "), std::string::npos);
  EXPECT_NE(r.report.find("Pu = A Pu,phi + Pu,c"), std::string::npos);
  EXPECT_EQ(r.messages, head);
}

// ---- Whole piles
// ----------------------------------------------------------------------------------

constexpr double kFoot = 0.3048;               // [m]
constexpr double kInch = kFoot / 12.0;         // [m]
constexpr double kPound = 4.4482216152605e-3;  // [kN]

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// A layer's lines in US customary units; `siScale` converts each value of a property line to SI.
struct SoilLayerText {
  int soilType;
  double topFt, bottomFt;
  std::vector<double> values;  // one property line, the same at top and bottom
  std::vector<double> toSi;    // factor of each value to SI
};

constexpr double kPcf = kPound / (kFoot * kFoot * kFoot);
constexpr double kPsf = kPound / (kFoot * kFoot);
constexpr double kPsi = kPound / (kInch * kInch);
constexpr double kPci = kPound / (kInch * kInch * kInch);

SoilLayerText Piedmont(double top, double bottom, int test, double value, double toSi) {
  std::vector<double> v = {120.0, static_cast<double>(test), 0.0, 0.0, 0.0, 0.0};
  v[static_cast<std::size_t>(1 + test)] = value;
  std::vector<double> f = {kPcf, 1.0, 1.0, 1.0, 1.0, 1.0};
  f[static_cast<std::size_t>(1 + test)] = toSi;
  return {SoilCode(SoilType::Piedmont), top, bottom, v, f};
}
SoilLayerText Loess(double top, double bottom, double qcPsi) {
  return {SoilCode(SoilType::KsLoess), top, bottom, {110.0, qcPsi}, {kPcf, kPsi}};
}
SoilLayerText Cemented(double top, double bottom, double cPsf, double phi, double k) {
  return {SoilCode(SoilType::CemSilt),
          top,
          bottom,
          {115.0, cPsf, phi, 0.0, k},
          {kPcf, kPsf, 1.0, 1.0, kPci}};
}
SoilLayerText SoftClay(double top, double bottom, double cPsf) {
  return {SoilCode(SoilType::SoftClay), top, bottom, {50.0, cPsf, 0.01}, {kPcf, kPsf, 1.0}};
}
SoilLayerText Sand(double top, double bottom, double phi) {
  return {SoilCode(SoilType::Sand), top, bottom, {60.0, phi, 60.0}, {kPcf, 1.0, kPci}};
}

// A 24-in steel pipe 60 ft long (E = 29e6 psi, I = 2549.35 in^4), free head, 100 increments.
constexpr double kEI = 29.0e6 * 2549.3533510029047;  // [lb in^2]
constexpr double kLengthFt = 60.0;

std::string PileInput(const std::vector<SoilLayerText>& layers, double V, bool si,
                      double cycles = 0.0) {
  const auto len = [&](double inches) { return Number(si ? inches * kInch : inches); };
  const auto mm = [&](double inches, int power) {
    return Number(si ? inches * std::pow(25.4, power) : inches);
  };
  std::string s = "QUORVP9\nTITLE\nresidual soils\n\n\n\n\nOPTIONS\n";
  s += si ? "Units SI\n" : "Units USCS\n";
  s += "UseLRFD NO\nComputeEIOnly NO\n";
  s += cycles > 0.0 ? "Loading CYCLIC\n" + Number(cycles) + "\n" : "Loading STATIC\n";
  s += "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
       "NumberPileIncrements\n100\nIterationsLimit\n1000\n";
  s += "MaxDeflectionLimit\n" + len(100.0) + "\nConvergenceTolerance\n" + len(1e-9) + "\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\n"
       "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n11\n" + Number(si ? kLengthFt * kFoot : kLengthFt) + "\n3\n";
  s += Number(si ? 29.0e6 * kPsi : 29.0e6) + "\n";
  for (const std::string& v :
       {mm(24.0, 1), mm(24.0, 1), mm(0.5, 1), mm(0.5, 1), mm(36.913713679680734, 2),
        mm(36.913713679680734, 2), mm(2549.3533510029047, 4), mm(2549.3533510029047, 4)}) {
    s += v + "\n";
  }
  s += "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
  for (const SoilLayerText& l : layers) {
    s += std::to_string(l.soilType) + " " + Number(si ? l.topFt * kFoot : l.topFt) + " " +
         Number(si ? l.bottomFt * kFoot : l.bottomFt) + "\n";
    std::string line;
    for (std::size_t i = 0; i < l.values.size(); ++i) {
      line += Number(si ? l.values[i] * l.toSi[i] : l.values[i]) + " ";
    }
    s += line + "\n" + line + "\n";
  }
  s += "LOADING\n1\n1 1 " + Number(si ? V * kPound : V) + " 0 0 1\n";
  return s + "END\n";
}

struct PileCase {
  const char* name;
  std::vector<SoilLayerText> layers;
  double V;  // [lb]
};

std::vector<PileCase> PileCases() {
  return {
      {"Piedmont SPT", {Piedmont(0, 70, 1, 20.0, 1.0)}, 20000.0},
      {"Piedmont CPT", {Piedmont(0, 70, 2, 800.0, kPsi)}, 20000.0},
      {"Piedmont DMT", {Piedmont(0, 70, 3, 4000.0, kPsi)}, 20000.0},
      {"Piedmont PMT", {Piedmont(0, 70, 4, 2000.0, kPsi)}, 20000.0},
      {"Loess", {Loess(0, 70, 300.0)}, 20000.0},
      {"Cem Silt", {Cemented(0, 70, 600.0, 32.0, 200.0)}, 20000.0},
      {"Cem Silt default k", {Cemented(0, 70, 1500.0, 34.0, 0.0)}, 20000.0},
      {"soft clay over Piedmont",
       {SoftClay(0, 10, 500.0), Piedmont(10, 70, 1, 25.0, 1.0)},
       15000.0},
      {"sand over loess", {Sand(0, 8, 34.0), Loess(8, 70, 300.0)}, 15000.0},
      {"loess over sand", {Loess(0, 12, 300.0), Sand(12, 70, 36.0)}, 15000.0},
      {"soft clay over cemented",
       {SoftClay(0, 8, 400.0), Cemented(8, 70, 800.0, 32.0, 300.0)},
       15000.0},
      {"cemented over sand", {Cemented(0, 10, 600.0, 30.0, 200.0), Sand(10, 70, 36.0)}, 15000.0},
  };
}

// Every pile converges; the same pile described in metres and kilonewtons gives the same head
// deflection and largest moment to the plot file's seven digits.
TEST(ResidualSoilPiles, ConvergeAndAgreeInBothUnitSystems) {
  for (const PileCase& c : PileCases()) {
    const testing::RunFiles us = testing::RunInputText(PileInput(c.layers, c.V, false));
    ASSERT_EQ(us.result, 0) << c.name << "\n" << us.report;
    EXPECT_NE(us.messages.find("The convergence criteria have been met for load case 1"),
              std::string::npos)
        << c.name;
    const testing::RunFiles si = testing::RunInputText(PileInput(c.layers, c.V, true));
    ASSERT_EQ(si.result, 0) << c.name << "\n" << si.report;
    const HeadResult a = HeadOf(us.plot);
    const HeadResult b = HeadOf(si.plot);
    ASSERT_TRUE(a.found && b.found) << c.name;
    EXPECT_GT(a.y, 0.0) << c.name;
    EXPECT_NEAR(a.y * kInch, b.y, 2e-6 * std::fabs(b.y)) << c.name;
    EXPECT_NEAR(a.M * kPound * kInch, b.M, 2e-6 * std::fabs(b.M)) << c.name;
  }
}

// Static loading stores no cycles: loess then resists with its single-cycle curve (taken as
// zero cycles, p_u would be -0 and the pile would find no support).
TEST(ResidualSoilPiles, StaticLoessResists) {
  const testing::RunFiles out =
      testing::RunInputText(PileInput({Loess(0, 70, 300.0)}, 20000.0, false));
  ASSERT_EQ(out.result, 0) << out.report;
  const HeadResult h = HeadOf(out.plot);
  ASSERT_TRUE(h.found);
  EXPECT_GT(h.y, 0.0);
  EXPECT_LT(h.y, 2.0);  // [in]
}

TEST(ResidualSoilPiles, LoessWithElevenCyclesStopsWithError70) {
  const testing::RunFiles out =
      testing::RunInputText(PileInput({Loess(0, 70, 300.0)}, 20000.0, false, 11.0));
  EXPECT_EQ(out.result, 170);
  const std::string text =
      "**** Input Data Error No. 70 ****\n\nProblem: Soil layer 1 is a loess and the input value "
      "for the number of cycles of loading =         11.0\n";
  EXPECT_NE(out.report.find(text), std::string::npos) << out.report;
  EXPECT_NE(out.messages.find(text), std::string::npos);
  EXPECT_NE(out.report.find("INP00170"), std::string::npos);
}

TEST(ResidualSoilPiles, UnknownPiedmontTestStops) {
  const testing::RunFiles out =
      testing::RunInputText(PileInput({Piedmont(0, 70, 1, 20.0, 1.0)}, 20000.0, false));
  ASSERT_EQ(out.result, 0);
  SoilLayerText bad = Piedmont(0, 70, 1, 20.0, 1.0);
  bad.values[1] = 7.0;
  const testing::RunFiles stopped = testing::RunInputText(PileInput({bad}, 20000.0, false));
  EXPECT_EQ(stopped.result, kErrInternal);
  EXPECT_NE(stopped.report.find("The type of field test of Piedmont layer 1 is 7: it must be 1 "
                                "(SPT), 2 (CPT), 3 (DMT) or 4 (PMT)."),
            std::string::npos)
      << stopped.report;
}

// One pile per criterion against the fine-mesh reference, both given the same p(x, y): the
// criterion's curve with its properties at each depth (uniform layers, ground at the head).
TEST(ResidualSoilPiles, AgreeWithTheFineMeshReference) {
  const double b = 24.0;
  struct Case {
    const char* name;
    SoilLayerText layer;
    std::function<double(double x, double y)> p;
  };
  const double gamma = 115.0 / 1728.0;
  const std::vector<Case> kCases = {
      {"Piedmont", Piedmont(0, 70, 1, 20.0, 1.0),
       [&](double, double y) {
         return criteria::PiedmontP(
             criteria::MakePiedmontCurve(UnitSystem::UsCustomary, 1, 20.0, b), y);
       }},
      {"Loess", Loess(0, 70, 300.0),
       [&](double x, double y) {
         return criteria::LoessP(
             criteria::MakeLoessCurve(UnitSystem::UsCustomary, x, b, 300.0, 0.0), y);
       }},
      {"Cem Silt", Cemented(0, 70, 600.0, 32.0, 200.0),
       [&](double x, double y) {
         PyInputs in = TypicalInputs(SoilCode(SoilType::CemSilt));
         in.x = in.z = in.zEq = x;
         in.b = b;
         in.layerBottom = 840.0;
         in.strength = 600.0 / 144.0;
         in.frictionAngle = 32.0;
         in.gammaAvg = gamma;
         in.subgradeK = {200.0, 200.0};
         const PyCurve curve = BuildPyCurve(in);
         return curve.runErrorCode ? 0.0 : PyResistance(curve, y);
       }},
  };
  for (const Case& c : kCases) {
    const double V = 20000.0;
    const testing::RunFiles out = testing::RunInputText(PileInput({c.layer}, V, false));
    ASSERT_EQ(out.result, 0) << c.name;
    const HeadResult engine = HeadOf(out.plot);
    testing::FineMeshPile pile;
    pile.length = kLengthFt * 12.0;
    pile.ei = kEI;
    pile.headShear = V;
    pile.increments = 1000;
    const testing::FineMeshResult ref = testing::SolveFineMeshPile(pile, c.p);
    ASSERT_TRUE(ref.converged) << c.name;
    EXPECT_NEAR(engine.y, ref.headDeflection, 0.01 * ref.headDeflection) << c.name;
    EXPECT_NEAR(std::fabs(engine.M), std::fabs(ref.maxMoment), 0.01 * std::fabs(ref.maxMoment))
        << c.name;
  }
}

}  // namespace
}  // namespace quorv

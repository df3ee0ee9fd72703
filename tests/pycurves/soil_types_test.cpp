// The soil-type table, the shared properties of every implemented criterion, the elastic and
// user-input curves, the property functions and the analysis-mode pass over the layers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "input/input.h"
#include "pycurves/py_test_support.h"
#include "report/py_report.h"

namespace quorv {
namespace {

using pytest::Layer;
using pytest::TypicalInputs;

// Every row with a criterion: p(0) = 0, p never falls before the ultimate, the secant modulus is
// finite and positive, and the p-multiplier scales p.
void CheckSharedProperties(const PyInputs& base, const char* where) {
  const PyCurve curve = BuildPyCurve(base);
  ASSERT_EQ(curve.runErrorCode, 0) << where;
  EXPECT_EQ(PyResistance(curve, 0.0), 0.0) << where;
  const double yEnd = curve.yPeak;
  ASSERT_GT(yEnd, 0.0) << where;
  double previous = 0.0;
  for (int i = 1; i <= 400; ++i) {
    const double y = yEnd * i / 400.0;
    const double p = PyResistance(curve, y);
    EXPECT_GE(p, previous * (1.0 - 1e-12)) << where << " y = " << y;
    previous = p;
  }
  PyInputs doubled = base;
  doubled.pMult = 2.0 * base.pMult;
  const PyCurve stronger = BuildPyCurve(doubled);
  for (double f : {1e-3, 0.1, 0.5, 1.0, 3.0}) {
    const double y = f * yEnd;
    const PyModulus es = PySecantModulus(curve, y, 0.0);
    EXPECT_EQ(es.runErrorCode, 0) << where;
    EXPECT_TRUE(std::isfinite(es.es)) << where << " y = " << y;
    EXPECT_GT(es.es, 0.0) << where << " y = " << y;
    if (y >= curve.yTiny) {
      EXPECT_NEAR(PySecantModulus(stronger, y, 0.0).es, 2.0 * es.es, 1e-9 * es.es) << where;
    }
  }
  const PyModulus atZero = PySecantModulus(curve, 0.0, 0.0);
  EXPECT_TRUE(std::isfinite(atZero.es) && atZero.es > 0.0) << where;
}

// The typical profile of the p-y tests with its layer of the given type, and typical in-situ test
// values (Piedmont residual soil, loess) besides the rock and blow-count values it holds.
SoilProfile TypicalProfile(int soilType) {
  SoilProfile s = pytest::TypicalProfile();
  SoilLayerData& layer = s.layers(1);
  layer.soilType = soilType;
  layer.piedmontTest = {1.0, 1.0};                // SPT
  layer.sptBlowCount = {15.0, 25.0};              // N60
  layer.coneTipResistance = {500.0, 800.0};       // [lb/in^2]
  layer.dilatometerModulus = {3000.0, 5000.0};    // [lb/in^2]
  layer.pressuremeterModulus = {1500.0, 2500.0};  // [lb/in^2]
  return s;
}

TEST(PySoilTypes, EveryCriterionRowHasTheSharedProperties) {
  const UserPyCurve top = pytest::RisingUserCurve(1.0);
  const UserPyCurve bottom = pytest::RisingUserCurve(2.0);
  int checked = 0;
  for (int code = 1; code <= kSoilTypeTableSize; ++code) {
    const SoilTypeRow* row = FindSoilType(code);
    ASSERT_NE(row, nullptr) << code;
    if (row->build == nullptr) continue;
    for (bool cyclic : {false, true}) {
      for (double z : {30.0, 120.0, 480.0}) {
        PyInputs in = TypicalInputs(code);
        const SoilProfile profile = TypicalProfile(code);
        in.profile = &profile;
        in.x = in.z = in.zEq = z;
        in.cyclic = cyclic;
        in.numberOfCycles = cyclic ? 10.0 : 0.0;  // loess takes 1 to 10 cycles
        in.userTop = &top;
        in.userBottom = &bottom;
        const std::string where = std::string(SoilTypeLabel(row->code)) +
                                  (cyclic ? " cyclic z=" : " z=") + std::to_string(z);
        CheckSharedProperties(in, where.c_str());
      }
    }
    ++checked;
  }
  EXPECT_GE(checked, 9);
}

// The curve carries its criterion's parameters by value in its own storage: a row whose build
// forgot to store them, or stored something that points back into the curve, would evaluate
// garbage once the curve is returned, copied or overwritten. Every built curve holds its
// parameters, and a copy made over a curve of another criterion prints the same points and
// resists the same as the original.
TEST(PySoilTypes, EveryCriterionCurveCarriesItsParametersWhenCopied) {
  const UserPyCurve top = pytest::RisingUserCurve(1.0);
  const UserPyCurve bottom = pytest::RisingUserCurve(2.0);
  for (int code = 1; code <= kSoilTypeTableSize; ++code) {
    const SoilTypeRow& row = *FindSoilType(code);
    if (!HasCurveFunctions(row)) continue;
    for (bool cyclic : {false, true}) {
      PyInputs in = TypicalInputs(code);
      const SoilProfile profile = TypicalProfile(code);
      in.profile = &profile;
      in.cyclic = cyclic;
      in.numberOfCycles = cyclic ? 10.0 : 0.0;  // loess takes 1 to 10 cycles
      in.userTop = &top;
      in.userBottom = &bottom;
      const PyCurve original = BuildPyCurve(in);
      ASSERT_EQ(original.runErrorCode, 0) << SoilTypeLabel(row.code);
      EXPECT_TRUE(original.HasParams())
          << SoilTypeLabel(row.code) << ": the build stored no parameters";
      // Overwrite a curve of another criterion (the previous row's, or sand's for the first).
      PyCurve copy = BuildPyCurve(TypicalInputs(code == 1 ? SoilCode(SoilType::Sand) : 1));
      copy = original;
      const PrintedPyCurve expected = PyPrintedCurve(original, 0);
      const PrintedPyCurve printed = PyPrintedCurve(copy, 0);
      ASSERT_GT(expected.count, 0) << SoilTypeLabel(row.code);
      ASSERT_EQ(printed.count, expected.count) << SoilTypeLabel(row.code);
      for (int j = 0; j < expected.count; ++j) {
        const PyPoint& e = expected.points[static_cast<std::size_t>(j)];
        const PyPoint& p = printed.points[static_cast<std::size_t>(j)];
        EXPECT_EQ(p.y, e.y) << SoilTypeLabel(row.code) << " point " << j + 1;
        EXPECT_EQ(p.p, e.p) << SoilTypeLabel(row.code) << " point " << j + 1;
        EXPECT_EQ(PyResistance(copy, e.y), PyResistance(original, e.y)) << SoilTypeLabel(row.code);
      }
    }
  }
}

// Two curves of one criterion resist alike: the same limits and the same secant modulus at
// every deflection of a cycle from far below to far beyond the ultimate, both signs.
void ExpectSameCurve(const PyCurve& a, const PyCurve& b, const std::string& where) {
  ASSERT_EQ(a.runErrorCode, b.runErrorCode) << where;
  if (a.runErrorCode != 0) return;
  EXPECT_EQ(a.pu, b.pu) << where;
  EXPECT_EQ(a.yTiny, b.yTiny) << where;
  EXPECT_EQ(a.eTiny, b.eTiny) << where;
  EXPECT_EQ(a.totalDeflection, b.totalDeflection) << where;
  EXPECT_EQ(a.warnings.count, b.warnings.count) << where;
  for (double y : {1e-9, 1e-5, 1e-3, 0.01, 0.05, 0.2, 0.5, 1.0, 3.0, 10.0}) {
    for (double sign : {1.0, -1.0}) {
      const PyModulus ea = PySecantModulus(a, sign * y, 0.0);
      const PyModulus eb = PySecantModulus(b, sign * y, 0.0);
      EXPECT_EQ(ea.es, eb.es) << where << " y = " << sign * y;
      EXPECT_EQ(ea.runErrorCode, eb.runErrorCode) << where << " y = " << sign * y;
    }
  }
}

// The analysis builds a node's curve once per load case and evaluates it at every iteration's
// deflection, unless the row declares that its curve reads the deflection on sloping ground or
// the bending stiffness of the pile, which change from one iteration to the next. A criterion
// that read either without its row saying so would be evaluated on a stale curve: every row
// builds the same curve at any deflection and bending stiffness but through what it declares,
// on flat ground, on a slope and against one.
TEST(PySoilTypes, CurvesFollowThePileOnlyThroughWhatTheRowDeclares) {
  const UserPyCurve top = pytest::RisingUserCurve(1.0);
  const UserPyCurve bottom = pytest::RisingUserCurve(2.0);
  struct Variant {
    double deflection;  // [in]
    double ei;          // [lb in^2]
  };
  constexpr Variant kReference = {0.5, 1.45e10};
  constexpr Variant kVariants[] = {
      {-0.5, 1.45e10}, {0.0, 1.45e10}, {1e-3, 1.45e10}, {0.5, 3.0e9}, {-0.2, 6.0e10}};
  for (int code = 1; code <= kSoilTypeTableSize; ++code) {
    const SoilTypeRow& row = *FindSoilType(code);
    if (!HasCurveFunctions(row)) continue;
    const SoilProfile profile = TypicalProfile(code);
    for (double theta : {0.0, 0.2, -0.2}) {  // [rad]
      PyInputs in = TypicalInputs(code);
      in.profile = &profile;
      in.userTop = &top;
      in.userBottom = &bottom;
      in.groundSlope = in.theta = theta;
      in.deflection = kReference.deflection;
      in.ei = kReference.ei;
      PyCallState referenceCall;
      in.call = &referenceCall;
      const PyCurve reference = BuildPyCurve(in);
      for (const Variant& v : kVariants) {
        const bool deflectionCounts = (row.reads & kReadsDeflectionOnSlope) && theta != 0.0 &&
                                      v.deflection != kReference.deflection;
        const bool eiCounts = (row.reads & kReadsBendingStiffness) && v.ei != kReference.ei;
        if (deflectionCounts || eiCounts) continue;
        PyInputs other = in;
        other.deflection = v.deflection;
        other.ei = v.ei;
        PyCallState call;
        other.call = &call;
        ExpectSameCurve(reference, BuildPyCurve(other),
                        std::string(SoilTypeLabel(row.code)) + " theta=" + std::to_string(theta) +
                            " y=" + std::to_string(v.deflection) + " EI=" + std::to_string(v.ei));
      }
    }
  }
}

// A whole elastic pile in SI units on one soil layer of the given type (properties as the
// type's lines take them; values a type does not read are left over on the line).
std::string PileOnLayers(const std::string& layers) {
  return "QUORVP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n100\nMaxDeflectionLimit\n2.5\nPrintSummaryOnly YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n"
         "5.3515E9\nSOIL LAYERS\n" +
         layers + "LOADING\n1\n1 1 300 150 500 1\nEND\n";
}

std::string LayerLines(int code, double top, double bottom) {
  std::string text =
      std::to_string(code) + " " + std::to_string(top) + " " + std::to_string(bottom) + "\n";
  if (code == SoilCode(SoilType::FrzSoil)) return text;  // no property lines
  std::string side = "10 50 0.01 0.5 3 35 1\n";
  if (code == SoilCode(SoilType::UserPy)) side = "10 2\n0 0\n0.01 100\n";            // a count, then the points
  if (code == SoilCode(SoilType::MassRock)) side = "10 5000 2 0.3 50 1E6 5E5\n";  // its third is an integer
  return text + side + side;
}

// Through the table: a pile in a layer of every soil type with a criterion reaches the analysis,
// alone and under a soft clay (frozen soil alone has no curve by definition). A row holds all the
// curve functions of its criterion or none, and a row without a criterion label holds none.
TEST(PySoilTypes, EveryCriterionRowReachesTheAnalysis) {
  for (int code = 1; code <= kSoilTypeCount; ++code) {
    const SoilTypeRow* row = FindSoilType(code);
    ASSERT_NE(row, nullptr) << code;
    const bool none =
        row->build == nullptr && row->resistance == nullptr && row->printedPoints == nullptr;
    EXPECT_TRUE(HasCurveFunctions(*row) || none) << SoilTypeLabel(row->code);
    EXPECT_EQ(row->criterion, HasCurveFunctions(*row)) << SoilTypeLabel(row->code);
    if (!row->criterion) continue;
    const testing::RunFiles alone =
        testing::RunInputText(PileOnLayers("1\n" + LayerLines(code, 0, 35)));
    // The layer reaches its criterion (whose own checks may still refuse these generic values).
    EXPECT_NE(alone.messages.find("Computing lateral response"), std::string::npos)
        << SoilTypeLabel(row->code);
    const testing::RunFiles below =
        testing::RunInputText(PileOnLayers("2\n" + LayerLines(SoilCode(SoilType::SoftClay), 0, 5) +
                                           LayerLines(code, 5, 35)));
    EXPECT_NE(below.messages.find("Computing lateral response"), std::string::npos)
        << SoilTypeLabel(row->code);
  }
}

TEST(PySoilTypes, TableLabelsAndClasses) {
  struct Case {
    int code;
    std::string_view label;
    SoilClass soilClass;
  };
  constexpr Case kCases[] = {
      {1, "SoftClay", SoilClass::Cohesive},   {7, "API Sand", SoilClass::Cohesionless},
      {10, "WeakRock", SoilClass::Rock},      {16, "Elast SG", SoilClass::ElasticSubgrade},
      {17, "User p-y", SoilClass::UserCurve}, {18, "Frz Soil", SoilClass::None},
      {20, "Undefined", SoilClass::None},
  };
  for (const Case& c : kCases) {
    const SoilTypeRow* row = FindSoilType(c.code);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SoilTypeLabel(c.code), c.label);
    EXPECT_EQ(row->soilClass, c.soilClass);
    EXPECT_LE(SoilTypeLabel(c.code).size(), 10u);
  }
  EXPECT_EQ(FindSoilType(0), nullptr);
  EXPECT_EQ(FindSoilType(21), nullptr);
  EXPECT_EQ(SoilClassOf(SoilCode(SoilType::CemSilt), 1.0), SoilClass::Cohesive);
  EXPECT_EQ(SoilClassOf(SoilCode(SoilType::CemSilt), 0.0), SoilClass::Cohesionless);
}

TEST(PySoilTypes, EveryNumberedErrorHasItsTextAndCodeName) {
  constexpr int kCodes[] = {
      kErrApiSandZeroFriction,
      kErrApiSandSlope,
      kErrAverageCohesionDepth,
      kErrFrictionDepth,
      kErrStrengthDepth,
      kErrSandZeroFriction,
      kErrSandSlope,
      kErrSoftClayZeroCohesion,
      kErrStiffClayNoWaterZeroCohesion,
      kErrStiffClayWaterZeroCohesion,
      kErrUnitWeightDepth,
      kErrStrengthIncrement,
      kErrSoftClayJZeroCohesion,
      kErrSandDefaultKGeneric,
      kErrLayerWithoutNode,
      kErrSandModulusNaN,
      kErrSandMaxModulusNaN,
      kErrSoftClayLimitModulusNaN,
      kErrSoftClayModulusNaN,
      kErrSoftClayJLimitModulusNaN,
      kErrSoftClayJModulusNaN,
      kErrCemSiltZeroFriction,
      kErrCemSiltSlopeNoCohesion,
      kErrCemSiltZeroCohesion,
      kErrCemSiltSlope,
      kErrCemSiltCurveShape,
  };
  for (int code : kCodes) {
    const PyMessageText* m = FindPyMessage(code);
    ASSERT_NE(m, nullptr) << code;
    const int n = code % 100;
    const std::string banner =
        code < 200 ? "**** Input Data Error No. " + std::to_string(n) : "**** Runtime Error No";
    bool found = false;
    for (int i = 0; i < m->reportLineCount; ++i) {
      found = found || m->report[i].substr(0, banner.size()) == banner;
    }
    EXPECT_TRUE(found) << code;
    char name[9];
    std::snprintf(name, sizeof name, "%s%05d", code < 200 ? "INP" : "RUN", n);
    EXPECT_EQ(m->codeName, name);
  }
  EXPECT_EQ(FindPyMessage(kErrSoftClayEps50Band), nullptr);  // stops without a message
  // The loess cycles error keeps the code name its front end knows.
  ASSERT_NE(FindPyMessage(kErrLoessCycles), nullptr);
  EXPECT_EQ(FindPyMessage(kErrLoessCycles)->codeName, "INP00170");
}

TEST(PySoilTypes, ElasticSubgradeIsLinear) {
  PyInputs in = TypicalInputs(SoilCode(SoilType::ElastSg));
  in.elasticSubgrade = {10.0, 20.0};
  in.x = 300.0;  // mid-depth of a 0 .. 600 layer: k = 15
  const PyCurve curve = BuildPyCurve(in);
  for (double y : {0.0, 0.01, 1.0, 10.0}) {
    EXPECT_NEAR(PySecantModulus(curve, y, 0.0).es, 1.5 * 10.0 * 12.0, 1e-9) << y;
  }
  const PrintedPyCurve printed = PyPrintedCurve(curve, 0);
  ASSERT_EQ(printed.count, 17);
  EXPECT_NEAR(printed.points[16].y, 0.2 * 12.0, 1e-12);
}

TEST(PySoilTypes, UserCurvesInterpolatedInDepthAndFlatBeyondLastPoint) {
  const UserPyCurve top = pytest::RisingUserCurve(1.0);
  const UserPyCurve bottom = pytest::RisingUserCurve(3.0);
  PyInputs in = TypicalInputs(SoilCode(SoilType::UserPy));
  in.userTop = &top;
  in.userBottom = &bottom;
  in.x = 300.0;  // halfway: the mean of the two curves
  const PyCurve curve = BuildPyCurve(in);
  struct Case {
    double y, p;
  };
  constexpr Case kCases[] = {{0.1, 100.0}, {0.3, 2.0 * 85.0}, {2.0, 300.0}, {4.0, 300.0}};
  for (const Case& c : kCases) EXPECT_NEAR(PyResistance(curve, c.y), c.p, 1e-9) << c.y;
  EXPECT_NEAR(PySecantModulus(curve, 0.0, 0.0).es, 1000.0, 1e-9);  // initial slope
  in.x = 700.0;  // outside the layer's depth range
  EXPECT_EQ(PySecantModulus(BuildPyCurve(in), 0.5, 0.0).es, 0.0);
}

// A profile of two layers, 0 .. 120 and 120 .. 600 in, US customary.
SoilProfile TwoLayers(int upper, int lower) {
  SoilProfile s;
  s.layerCount = 2;
  s.layers(1) = Layer(upper, 0.0, 120.0);
  s.layers(2) = Layer(lower, 120.0, 600.0);
  s.pileLength = 600.0;
  s.incrementLength = 6.0;
  return s;
}

TEST(PyProperties, StrengthAtLayerInterfaces) {
  struct Case {
    int upper, lower;
    double G, N, x, c;
  };
  constexpr Case kCases[] = {
      {SoilCode(SoilType::SoftClay), SoilCode(SoilType::StfClyAW), 2.0, 6.0, 120.0, 4.0},
      {SoilCode(SoilType::SoftClay), SoilCode(SoilType::WeakRock), 2.0, 100.0, 120.0,
       52.0},  // (2 c + q_u) / 2
      {SoilCode(SoilType::WeakRock), SoilCode(SoilType::SoftClay), 100.0, 2.0, 120.0,
       52.0},  // (2 c + q_u) / 2
      {SoilCode(SoilType::Sand), SoilCode(SoilType::ApiSand), 0.0, 0.0, 120.0, 0.0},
      {SoilCode(SoilType::Sand), SoilCode(SoilType::SoftClay), 0.0, 3.0, 120.0, 3.0},
      {SoilCode(SoilType::SoftClay), SoilCode(SoilType::Sand), 2.0, 0.0, 120.0, 2.0},
      {SoilCode(SoilType::SoftClay), SoilCode(SoilType::SoftClay), 2.0, 6.0, 60.0,
       2.0},  // inside layer 1: c = 2 throughout
  };
  for (const Case& k : kCases) {
    SoilProfile s = TwoLayers(k.upper, k.lower);
    s.layers(1).cohesion = {k.G, k.G};
    s.layers(2).cohesion = {k.N, k.N};
    const StrengthAtDepth c = fn_c(s, k.x);
    EXPECT_EQ(c.runErrorCode, 0) << k.upper << "/" << k.lower;
    EXPECT_NEAR(c.value, k.c, 1e-12) << k.upper << "/" << k.lower;
    EXPECT_EQ(c.atInterface, k.x == 120.0);
  }
  SoilProfile s = TwoLayers(SoilCode(SoilType::SoftClay), SoilCode(SoilType::SoftClay));
  s.layers(1).cohesion = {2.0, 2.0};
  s.layers(2).cohesion = {6.0, 6.0};
  s.pileLength = 120.0;  // an interface at the tip takes the upper value
  EXPECT_NEAR(fn_c(s, 120.0).value, 2.0, 1e-12);
  EXPECT_EQ(fn_c(s, 700.0).runErrorCode, kErrStrengthDepth);
  s = TwoLayers(SoilCode(SoilType::UserPy), SoilCode(SoilType::Sand));
  EXPECT_EQ(fn_c(s, 120.0).runErrorCode, kErrInterfaceClasses);
}

TEST(PyProperties, Eps50AndJAtLayerBoundaries) {
  SoilProfile s = TwoLayers(SoilCode(SoilType::SoftClay), SoilCode(SoilType::Sand));
  s.layers(1).epsilon50 = {0.01, 0.01};
  s.layers(1).jFactor = {0.5, 0.5};
  EXPECT_NEAR(fn_Eps50_at_Depth_X(s, 120.0), 0.005, 1e-15);
  EXPECT_NEAR(fn_J_at_Depth_X(s, 120.0), 0.5, 1e-15);
  s = TwoLayers(SoilCode(SoilType::Sand), SoilCode(SoilType::SoftClay));
  s.layers(2).epsilon50 = {0.01, 0.02};
  s.layers(2).jFactor = {0.25, 0.25};
  EXPECT_NEAR(fn_Eps50_at_Depth_X(s, 120.0), 0.01, 1e-15);
  EXPECT_NEAR(fn_J_at_Depth_X(s, 120.0), 0.25, 1e-15);
  EXPECT_NEAR(fn_Eps50_at_Depth_X(s, 360.0), 0.015, 1e-15);
  EXPECT_EQ(fn_J_at_Depth_X(s, 700.0), 0.0);
}

TEST(PyProperties, AverageEffectiveUnitWeight) {
  SoilProfile s = TwoLayers(SoilCode(SoilType::Sand), SoilCode(SoilType::Sand));
  s.layers(1).unitWeight = {0.03, 0.05};
  s.layers(2).unitWeight = {0.02, 0.02};
  struct Case {
    double x, gamma;
  };
  constexpr Case kCases[] = {
      {0.0, 0.03},    // at the surface: the first positive value
      {60.0, 0.035},  // mean of 0.03 .. 0.04
      {120.0, 0.04},  // mean of 0.03 .. 0.05
      {240.0, (0.04 * 120.0 + 0.02 * 120.0) / 240.0},
  };
  for (const Case& c : kCases) {
    const ValueAtDepth g = fn_AvgGamma_at_Depth_X(s, c.x);
    EXPECT_EQ(g.runErrorCode, 0);
    EXPECT_NEAR(g.value, c.gamma, 1e-12) << c.x;
  }
  s.groundSurfaceDepth = 24.0;
  EXPECT_EQ(fn_AvgGamma_at_Depth_X(s, 12.0).value, 0.0);  // above the ground surface
  EXPECT_EQ(fn_AvgGamma_at_Depth_X(s, 700.0).runErrorCode, kErrUnitWeightDepth);
}

TEST(PyProperties, MultipliersByDepth) {
  SoilProfile s = TwoLayers(SoilCode(SoilType::Sand), SoilCode(SoilType::Sand));
  EXPECT_EQ(fn_pMult_at_Depth_X(s, 60.0), 1.0);  // modifiers not in use
  s.usePyModifiers = true;
  s.pyModifierCount = 4;
  s.pyModifiers(1) = {24.0, 0.8, 1.0};
  s.pyModifiers(2) = {120.0, 0.4, 2.0};
  s.pyModifiers(3) = {120.0, 0.2, 3.0};
  s.pyModifiers(4) = {240.0, 0.6, 1.0};
  struct Case {
    double x, pMult, yMult;
  };
  constexpr Case kCases[] = {
      {12.0, 1.0, 1.0},  {24.0, 0.8, 1.0},
      {72.0, 0.6, 1.5},  {120.0, 0.2, 3.0},  // a repeated depth takes the lower row
      {180.0, 0.4, 2.0}, {300.0, 1.0, 1.0},
  };
  for (const Case& c : kCases) {
    EXPECT_NEAR(fn_pMult_at_Depth_X(s, c.x), c.pMult, 1e-12) << c.x;
    EXPECT_NEAR(fn_yMult_at_Depth_X(s, c.x), c.yMult, 1e-12) << c.x;
  }
}

// Nodes every 12 in down a 240-in pile; layer assignment as the solver makes it.
struct PassFixture {
  Table1<double, kMaxNodes> depth, width, deflection;
  Table1<int, kMaxLayers> first, last;
  Table1<double, kMaxNodes> es;
  Table1<bool, kMaxLayers> belowRock;
  PyNodeArrays nodes;
  PassFixture() {
    nodes.nodeCount = 21;
    for (int i = 1; i <= 21; ++i) {
      depth(i) = 12.0 * (i - 1);
      width(i) = 12.0;
      deflection(i) = 0.1;
    }
    nodes.depth = &depth;
    nodes.width = &width;
    nodes.deflection = &deflection;
    nodes.layerFirstNode = &first;
    nodes.layerLastNode = &last;
  }
};

TEST(PyDispatch, SetsModuliAndStopsAtThinLayerUnlessBelowRock) {
  SoilProfile s;
  s.layerCount = 3;
  s.layers(1) = Layer(SoilCode(SoilType::SoftClay), 0.0, 100.0);
  s.layers(2) = Layer(SoilCode(SoilType::SoftClay), 100.0, 106.0);  // too thin for a node
  s.layers(3) = Layer(SoilCode(SoilType::SoftClay), 106.0, 240.0);
  for (int n = 1; n <= 3; ++n) {
    s.layers(n).cohesion = {2.0, 2.0};
    s.layers(n).unitWeight = {0.03, 0.03};
    s.layers(n).epsilon50 = {0.01, 0.01};
  }
  s.pileLength = 240.0;
  s.incrementLength = 12.0;
  PassFixture f;
  f.first(1) = 1;
  f.last(1) = 9;
  f.first(3) = 10;
  f.last(3) = 21;
  LayeringCorrection layering;
  PyPassResult r =
      Compute_py_Curves_For_Layers(s, layering, f.nodes, 1, &f.belowRock, &f.es, nullptr);
  EXPECT_EQ(r.runErrorCode, kErrLayerWithoutNode);
  EXPECT_EQ(r.errorLayer, 2);

  f.belowRock.Fill(false);
  r = Compute_py_Curves_For_Layers(s, layering, f.nodes, 2, &f.belowRock, &f.es, nullptr);
  EXPECT_EQ(r.runErrorCode, 0);
  for (int i = 1; i <= 21; ++i) EXPECT_GT(f.es(i), 0.0) << i;

  // Layers wholly above the pile head hold no node and are no error.
  SoilProfile above = s;
  above.layers(1) = Layer(SoilCode(SoilType::SoftClay), -48.0, -24.0);
  above.layers(2) = Layer(SoilCode(SoilType::SoftClay), -24.0, 0.0);
  above.layers(3) = Layer(SoilCode(SoilType::SoftClay), 0.0, 240.0);
  above.groundSurfaceDepth = -48.0;
  for (int n = 1; n <= 3; ++n) above.layers(n).cohesion = {2.0, 2.0};
  PassFixture g;
  g.first(3) = 1;
  g.last(3) = 21;
  r = Compute_py_Curves_For_Layers(above, layering, g.nodes, 1, &g.belowRock, &g.es, nullptr);
  EXPECT_EQ(r.runErrorCode, 0);

  // An elastic subgrade counts as rock for the layers below it: layer 2 is no error then.
  s.layers(1).soilType = SoilCode(SoilType::ElastSg);
  s.layers(1).elasticSubgrade = {50.0, 50.0};
  f.belowRock.Fill(false);
  f.es.Fill(-1.0);
  r = Compute_py_Curves_For_Layers(s, layering, f.nodes, 1, &f.belowRock, &f.es, nullptr);
  EXPECT_EQ(r.runErrorCode, 0);
  EXPECT_TRUE(f.belowRock(2));
}

TEST(PyDispatch, FrozenSoilLayerKeepsItsModuli) {
  SoilProfile s;
  s.layerCount = 1;
  s.layers(1) = Layer(SoilCode(SoilType::FrzSoil), 0.0, 240.0);
  s.pileLength = 240.0;
  PassFixture f;
  f.first(1) = 1;
  f.last(1) = 21;
  f.es.Fill(7.0);
  const PyPassResult r = Compute_py_Curves_For_Layers(s, LayeringCorrection{}, f.nodes, 1,
                                                      &f.belowRock, &f.es, nullptr);
  EXPECT_EQ(r.runErrorCode, 0);
  EXPECT_EQ(f.es(5), 7.0);
}

// A pile of 51 nodes every 12 in through four layers: soft clay, API sand, stiff clay without
// free water and massive rock, with every property their criteria read.
struct KeptCurvesFixture {
  SoilProfile profile;
  Table1<double, kMaxNodes> depth, width, deflection, ei, soilMovement, distributedLoad;
  Table1<int, kMaxLayers> first, last;
  PyNodeArrays nodes;
  KeptCurvesFixture(double theta, bool soilMoves) {
    profile = pytest::TypicalProfile();
    const SoilLayerData typical = profile.layers(1);
    constexpr int kCodes[] = {SoilCode(SoilType::SoftClay), SoilCode(SoilType::ApiSand),
                              SoilCode(SoilType::StfClyAW), SoilCode(SoilType::MassRock)};
    constexpr double kTops[] = {0.0, 120.0, 300.0, 456.0, 600.0};
    profile.layerCount = 4;
    for (int n = 1; n <= 4; ++n) {
      SoilLayerData& l = profile.layers(n);
      l = typical;
      l.soilType = kCodes[n - 1];
      l.layerTop = kTops[n - 1];
      l.layerBottom = kTops[n];
      l.epsilon50 = {0.01, 0.01};
      l.frictionAngle = {34.0, 36.0};
      l.subgradeK = {90.0, 90.0};
    }
    profile.groundSlopeAngle = theta;
    profile.incrementLength = 12.0;
    nodes.nodeCount = 51;
    for (int i = 1; i <= 51; ++i) {
      depth(i) = 12.0 * (i - 1);
      width(i) = 24.0;
      soilMovement(i) = 0.05 * (1.0 - depth(i) / 600.0);
      distributedLoad(i) = 0.0;
    }
    // A node on a boundary belongs to the layer below.
    for (int n = 1; n <= 4; ++n) {
      first(n) = static_cast<int>(kTops[n - 1] / 12.0) + 1;
      last(n) = n == 4 ? 51 : static_cast<int>(kTops[n] / 12.0);
    }
    nodes.depth = &depth;
    nodes.width = &width;
    nodes.deflection = &deflection;
    nodes.ei = &ei;
    nodes.soilMovement = soilMoves ? &soilMovement : nullptr;
    nodes.distributedLoad = &distributedLoad;
    nodes.layerFirstNode = &first;
    nodes.layerLastNode = &last;
  }
  // Pass k: the head moves one way, then back through zero to the other side; the pile softens.
  void SetPass(int k) {
    const double head = k <= 2 ? 0.6 * k : 1.5 - 0.8 * k;
    for (int i = 1; i <= 51; ++i) {
      const double r = 1.0 - depth(i) / 300.0;
      deflection(i) = head * r * std::fabs(r) + 1e-4 * (k % 2);
      ei(i) = 7.4e10 / (1.0 + 0.3 * k * (i % 3));
    }
  }
};

// The analysis keeps the node curves of a load case between its passes. The moduli, load terms,
// below-rock flags and warnings must be those of building every curve at every pass, bit for
// bit, on flat and sloping ground (curves that rebuild with the sign of the deflection), with
// massive rock (its curve follows the bending stiffness) and with soil movement.
TEST(PyDispatch, KeptCurvesGiveTheModuliOfCurvesBuiltAtEveryPass) {
  struct Case {
    const char* name;
    double theta;  // ground slope [rad]
    bool soilMoves;
  };
  constexpr Case kCases[] = {{"flat", 0.0, false},
                             {"slope", 0.15, false},
                             {"against the slope", -0.15, false},
                             {"soil movement", 0.0, true}};
  for (const Case& c : kCases) {
    auto fixture = std::make_unique<KeptCurvesFixture>(c.theta, c.soilMoves);
    KeptCurvesFixture& f = *fixture;
    auto kept = std::make_unique<PyNodeCurves>();
    kept->Clear();
    const LayeringCorrection layering;
    Table1<bool, kMaxLayers> rockKept, rockBuilt;
    rockKept.Fill(false);
    rockBuilt.Fill(false);
    auto esKept = std::make_unique<Table1<double, kMaxNodes>>();
    auto esBuilt = std::make_unique<Table1<double, kMaxNodes>>();
    auto loadKept = std::make_unique<Table1<double, kMaxNodes>>();
    auto loadBuilt = std::make_unique<Table1<double, kMaxNodes>>();
    for (int k = 1; k <= 5; ++k) {
      f.SetPass(k);
      const int iteration = k == 1 ? 1 : k - 1;  // the case preparation and iteration 1 both pass 1
      const PyPassResult a =
          Compute_py_Curves_For_Layers(f.profile, layering, f.nodes, iteration, &rockKept,
                                       esKept.get(), loadKept.get(), kept.get());
      const PyPassResult b = Compute_py_Curves_For_Layers(
          f.profile, layering, f.nodes, iteration, &rockBuilt, esBuilt.get(), loadBuilt.get());
      ASSERT_EQ(b.runErrorCode, 0) << c.name << " pass " << k;
      ASSERT_EQ(a.runErrorCode, 0) << c.name << " pass " << k;
      for (int i = 1; i <= f.nodes.nodeCount; ++i) {
        ASSERT_EQ((*esKept)(i), (*esBuilt)(i)) << c.name << " pass " << k << " node " << i;
        if (c.soilMoves) {
          ASSERT_EQ((*loadKept)(i), (*loadBuilt)(i)) << c.name << " pass " << k << " node " << i;
        }
      }
      for (int n = 1; n <= f.profile.layerCount; ++n) {
        EXPECT_EQ(rockKept(n), rockBuilt(n)) << c.name << " layer " << n;
      }
      ASSERT_EQ(a.warnings.kindCount, b.warnings.kindCount) << c.name << " pass " << k;
      for (int w = 0; w < a.warnings.kindCount; ++w) {
        const auto at = static_cast<std::size_t>(w);
        EXPECT_EQ(a.warnings.kinds[at], b.warnings.kinds[at]) << c.name;
        EXPECT_EQ(a.warnings.counts[at], b.warnings.counts[at]) << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace quorv

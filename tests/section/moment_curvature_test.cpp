// Moment-curvature: closed forms for a steel pipe (E I at small curvature, Fy Z at large), the
// rectangular-stress-block nominal moment of a reinforced rectangle, equilibrium at every point,
// curvature steps, run messages, nominal-moment interpolation and the thrust checks.
#include "section/moment_curvature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section/section_fixtures.h"
#include "support/collecting_diagnostics.h"

namespace quorv {
namespace {

using testing::AddBar;
using testing::DrilledShaft;
using testing::RectangleWithBars;
using testing::SquarePrestressed;
using testing::SteelPipe;

constexpr double kPi = std::numbers::pi;
constexpr UnitSystem kUs = UnitSystem::UsCustomary;

MomentCurvatureCurve CurveOf(const PileSection& in, double thrust) {
  const SectionAnalysis a =
      InitializeSectionAnalysis(PrepareSection(in, kUs));
  EXPECT_EQ(a.error, SectionError::None);
  MomentCurvatureCurve curve;
  testing::CollectingDiagnostics diag;
  EXPECT_TRUE(ComputeMomentCurvatureCurve(a, thrust, &curve, diag));
  return curve;
}

TEST(SectionMomentCurvature, SteelPipeStartsAtEIAndApproachesFyZ) {
  // 24 in x 0.5 in pipe, Fy = 36 ksi, E = 29000 ksi.
  const double D = 24.0, t = 0.5, Fy = 36.0, E = 29000.0;
  const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
  const double Z = (std::pow(D, 3) - std::pow(D - 2 * t, 3)) / 6.0;
  const double My = Fy * I / (D / 2.0);
  const MomentCurvatureCurve c = CurveOf(SteelPipe(D, t, Fy, E), 0.0);
  ASSERT_GT(c.pointCount, 80);
  // Slope at small curvature: E I, to the accuracy of 100 fibres (0.1 %).
  EXPECT_NEAR(c.bendingStiffness(1) / (E * I), 1.0, 1e-3);
  EXPECT_NEAR(c.naDepth(1), D / 2.0, 1e-6);
  // The curve ends at five times the yield strain; the moment is then within 1 % below Fy Z.
  const int n = c.pointCount;
  EXPECT_GE(std::fabs(c.maxCompressiveStrain(n)), 5.0 * Fy / E);
  EXPECT_LT(c.moment(n), Fy * Z * 1.001);
  EXPECT_GT(c.moment(n), Fy * Z * 0.99);
  EXPECT_DOUBLE_EQ(c.nominalMoment, c.moment(n));
  // "Y" appears with the first yield, at the yield moment Fy I / (D/2).
  int firstY = 0;
  for (int p = 1; p <= n && firstY == 0; ++p) {
    if (c.runMessage(p)[1] == 'Y') firstY = p;
  }
  ASSERT_GT(firstY, 1);
  EXPECT_LE(c.moment(firstY - 1), My * 1.001);
  EXPECT_GE(c.moment(firstY), My * 0.98);
}

TEST(SectionMomentCurvature, ReinforcedRectangleMatchesTheStressBlock) {
  // b = 12 in, h = 20 in, three #8 bars (0.79 in^2) at d = 17.5 in, f'c = 4 ksi, fy = 60 ksi.
  // a = As fy / (0.85 f'c b) = 142.2 / 40.8 = 3.485 in; Mn = As fy (d - a/2) = 2240.7 in-kips.
  PileSection in = RectangleWithBars(20.0, 12.0);
  for (double x : {-4.0, 0.0, 4.0}) AddBar(in, 1.0, 0.79, x, -7.5);
  const double As = 3 * 0.79;
  const double a = As * 60.0 / (0.85 * 4.0 * 12.0);
  const double MnHand = As * 60.0 * (17.5 - a / 2.0);
  const MomentCurvatureCurve c = CurveOf(in, 0.0);
  EXPECT_EQ(c.strainAtNominalMoment, 0.003);
  EXPECT_NEAR(c.nominalMoment / MnHand, 1.0, 0.03) << c.nominalMoment << " vs " << MnHand;
  EXPECT_FALSE(c.nominalMomentBelowStrain);
  // Under-reinforced: the bars yield, the concrete cracks, and at 0.003 the section is
  // tension-controlled; "T" appears exactly where its two conditions hold.
  const int n = c.pointCount;
  EXPECT_EQ(c.runMessage(n)[0], 'C');
  EXPECT_EQ(c.runMessage(n)[1], 'Y');
  bool sawT = false;
  for (int p = 1; p <= n; ++p) {
    const bool t = c.extremeBarStrain(p) < -0.005 && c.maxCompressiveStrain(p) >= 0.003;
    EXPECT_EQ(c.runMessage(p)[2] == 'T', t) << p;
    sawT = sawT || t;
    if (p > 1) {
      EXPECT_GE(c.moment(p), c.moment(p - 1)) << p;
    }
  }
  EXPECT_TRUE(sawT);
  EXPECT_GE(c.maxCompressiveStrain(n), 0.0038);
  EXPECT_LT(c.maxCompressiveStrain(n - 1), 0.0038);
}

PileSection CasedShaftWithCore() {
  PileSection in = DrilledShaft(36.0, 10, 1.0, 0.79, 3.0);
  in.sectionKind = static_cast<int>(SectionKind::ShaftWithCasingAndCore);
  in.steelWallThickness = 0.5;
  in.steelYieldStress = 36.0 * testing::kPsiPerKsi;
  in.steelModulus = 29000.0 * testing::kPsiPerKsi;
  in.coreOuterDiameter = 12.0;
  in.coreWallThickness = 0.75;
  in.coreYieldStress = 50.0 * testing::kPsiPerKsi;
  in.coreModulus = 29000.0 * testing::kPsiPerKsi;
  in.coreFilled = true;
  return in;
}

PileSection OctagonWithVoid() {
  PileSection in = SquarePrestressed(24.0, 16, 0.0, kStrandPatternCircle);
  in.sectionKind = static_cast<int>(SectionKind::OctagonalPrestressedWithVoid);
  in.voidDiameter = 11.0;
  return in;
}

TEST(SectionMomentCurvature, EveryPointIsInEquilibriumWithTheThrust) {
  struct Case {
    std::string name;
    PileSection in;
    double thrust;
  };
  const Case cases[] = {
      {"shaft, 1000 kips", DrilledShaft(36.0, 12, 1.128, 1.0), 1000.0},
      {"shaft, -200 kips", DrilledShaft(36.0, 12, 1.128, 1.0), -200.0},
      {"casing and filled core, 500 kips", CasedShaftWithCore(), 500.0},
      {"pipe, 300 kips", SteelPipe(24.0, 0.5), 300.0},
      {"square prestressed, 0", SquarePrestressed(16.0, 12, 2.0), 0.0},
      {"octagon with void, 200 kips", OctagonWithVoid(), 200.0},
  };
  for (const Case& k : cases) {
    const SectionAnalysis a =
        InitializeSectionAnalysis(PrepareSection(k.in, kUs));
    ASSERT_EQ(a.error, SectionError::None) << k.name;
    MomentCurvatureCurve c;
    testing::CollectingDiagnostics diag;
    ASSERT_TRUE(ComputeMomentCurvatureCurve(a, k.thrust, &c, diag)) << k.name;
    ASSERT_GT(c.pointCount, 5) << k.name;
    const CurveConditions cond = ConditionsForThrust(a, k.thrust);
    ForceEvaluation e;
    for (int p = 1; p <= c.pointCount; ++p) {
      const double N = EvaluateSectionForces(a, cond, c.naDepth(p), c.curvature(p), &e);
      // Force balance to the Newton tolerance: |dN/dc| * 1e-6 in, a few kips at most.
      EXPECT_NEAR(N, k.thrust, 0.05) << k.name << " point " << p;
      EXPECT_DOUBLE_EQ(c.bendingStiffness(p), c.moment(p) / c.curvature(p));
    }
  }
}

PileSection ShaftWithCasing() {
  PileSection in = DrilledShaft(36.0, 12, 1.128, 1.0);
  in.sectionKind = static_cast<int>(SectionKind::ShaftWithCasing);
  in.steelWallThickness = 0.5;
  in.steelYieldStress = 36.0 * testing::kPsiPerKsi;
  in.steelModulus = 29000.0 * testing::kPsiPerKsi;
  return in;
}

// Curves of many kinds and thrusts, through cracking, yield, the strand power curves, crushing
// and a thrust that cracks the whole section.
struct SearchCase {
  std::string name;
  PileSection in;
  double thrust;
};
std::vector<SearchCase> SearchCases() {
  return {
      {"shaft, 0", DrilledShaft(36.0, 12, 1.128, 1.0), 0.0},
      {"shaft, 150 kips", DrilledShaft(36.0, 12, 1.128, 1.0), 150.0},
      {"shaft, 1200 kips", DrilledShaft(36.0, 12, 1.128, 1.0), 1200.0},
      {"shaft, -200 kips", DrilledShaft(36.0, 12, 1.128, 1.0), -200.0},
      {"cased shaft, 300 kips", ShaftWithCasing(), 300.0},
      {"casing and filled core, 500 kips", CasedShaftWithCore(), 500.0},
      {"pipe, 300 kips", SteelPipe(24.0, 0.5), 300.0},
      {"square prestressed, 0", SquarePrestressed(16.0, 12, 2.0), 0.0},
      {"square prestressed, 400 kips", SquarePrestressed(16.0, 12, 2.0), 400.0},
      {"octagon with void, 200 kips", OctagonWithVoid(), 200.0},
  };
}

TEST(SectionNeutralAxisSearch, OnePassGivesTheForcesToTheBitAndTheSlope) {
  for (const SearchCase& k : SearchCases()) {
    const SectionAnalysis a =
        InitializeSectionAnalysis(PrepareSection(k.in, kUs));
    ASSERT_EQ(a.error, SectionError::None) << k.name;
    const CurveConditions cond = ConditionsForThrust(a, k.thrust);
    const double h = a.slices.sectionDepthH;
    ForceEvaluation e;
    // Uncracked, cracked, yielded and partly crushed states.
    for (const double phi : {2e-6, 1e-5, 1e-4, 4e-4}) {
      for (const double c : {0.13 * h, 0.41 * h, 0.77 * h, 1.3 * h}) {
        const ForceAndSlope fs = EvaluateForceAndSlope(a, cond, c, phi);
        EXPECT_EQ(fs.force, EvaluateSectionForces(a, cond, c, phi, &e))
            << k.name << " phi " << phi << " c " << c;
        // The three forces of a central difference, with a step across which the bottom fibre
        // may crack and the top slice crush.
        const double delta = 0.01 * h;
        const ForcesAround n = EvaluateForcesAround(a, cond, c, delta, phi);
        EXPECT_EQ(n.minus, EvaluateSectionForces(a, cond, c - delta, phi, &e)) << k.name;
        EXPECT_EQ(n.centre, EvaluateSectionForces(a, cond, c, phi, &e)) << k.name;
        EXPECT_EQ(n.plus, EvaluateSectionForces(a, cond, c + delta, phi, &e)) << k.name;
        // The slope against a central difference where no fibre changes branch in between.
        const double d = 1e-6;
        const bool crackingBetween =
            ((c - d - h) * phi < a.concrete.epsT) != ((c + d - h) * phi < a.concrete.epsT);
        if (a.concreteShape && crackingBetween) continue;
        const double slope = (EvaluateSectionForces(a, cond, c + d, phi, &e) -
                              EvaluateSectionForces(a, cond, c - d, phi, &e)) /
                             (2 * d);
        EXPECT_NEAR(fs.slope, slope, 1e-4 * std::max(1.0, std::fabs(slope)))
            << k.name << " phi " << phi << " c " << c;
      }
    }
  }
}

// The curve's exact-slope search must find, at every point, the balance the central-difference
// search finds from the previous point's depth (the output prints the depth to 1e-7 in and the
// moment to ten digits), and do it in a few passes over the slices.
TEST(SectionNeutralAxisSearch, CurveFindsTheBalanceOfTheCentralDifferenceSearchAtEveryPoint) {
  for (const SearchCase& k : SearchCases()) {
    const SectionAnalysis a =
        InitializeSectionAnalysis(PrepareSection(k.in, kUs));
    ASSERT_EQ(a.error, SectionError::None) << k.name;
    MomentCurvatureCurve c;
    testing::CollectingDiagnostics diag;
    ASSERT_TRUE(ComputeMomentCurvatureCurve(a, k.thrust, &c, diag)) << k.name;
    const CurveConditions cond = ConditionsForThrust(a, k.thrust);
    double previous = a.slices.sectionDepthH / 2.0;
    for (int p = 1; p <= c.pointCount; ++p) {
      const NeutralAxisResult na = FindNeutralAxis(a, cond, c.curvature(p), previous);
      ASSERT_TRUE(na.found) << k.name << " point " << p;
      EXPECT_NEAR(c.naDepth(p), na.depth, 1e-11 * std::max(1.0, std::fabs(na.depth)))
          << k.name << " point " << p;
      previous = c.naDepth(p);
    }
    EXPECT_LE(c.searchEvaluations, 4 * c.pointCount) << k.name;
  }
}

// Just before the shaft cracks there are two balances: one with the tension zone intact, one
// cracked below the cracking depth. A prediction in the cracked branch must not pull the search
// away from the balance the search from the previous depth finds.
TEST(SectionNeutralAxisSearch, KeepsTheBalanceOfThePreviousBranchWhereTwoExist) {
  const SectionAnalysis a = InitializeSectionAnalysis(
      PrepareSection(DrilledShaft(36.0, 12, 1.128, 1.0), kUs));
  ASSERT_EQ(a.error, SectionError::None);
  const double thrust = 150.0;
  MomentCurvatureCurve c;
  testing::CollectingDiagnostics diag;
  ASSERT_TRUE(ComputeMomentCurvatureCurve(a, thrust, &c, diag));
  int last = 0;  // the last point before the section cracks
  for (int p = 2; p <= c.pointCount && last == 0; ++p) {
    if (c.runMessage(p)[0] == 'C') last = p - 1;
  }
  ASSERT_GT(last, 1);
  const CurveConditions cond = ConditionsForThrust(a, thrust);
  const double phi = c.curvature(last);
  const double cracking = a.slices.sectionDepthH + a.concrete.epsT / phi;
  ASSERT_GT(c.naDepth(last), cracking);
  ForceEvaluation e;
  const NeutralAxisResult cracked = FindNeutralAxis(a, cond, phi, cracking - 3.0);
  ASSERT_TRUE(cracked.found);
  ASSERT_LT(cracked.depth, cracking);  // the second balance exists
  const NeutralAxisResult na = SolveNeutralAxis(a, cond, phi, c.naDepth(last - 1), cracked.depth);
  ASSERT_TRUE(na.found);
  EXPECT_NEAR(na.depth, c.naDepth(last), 1e-11 * c.naDepth(last));
}

TEST(SectionMomentCurvature, PrestressedSectionStopsWhenTheTensileZoneIsDeep) {
  const SectionAnalysis a = InitializeSectionAnalysis(
      PrepareSection(SquarePrestressed(16.0, 12, 2.0), kUs));
  ASSERT_EQ(a.error, SectionError::None);
  // Prestress state against hand values: Pe = 0.8 Pi; epsPc = Pe/(Ac Ec); epsPs = -Pe/(As Es).
  const PrestressState& ps = a.prestress;
  const double Pe = 0.8 * 12 * 0.153 * 0.7 * 270.0;
  EXPECT_NEAR(ps.Pe, Pe, 1e-9);
  EXPECT_NEAR(ps.As, 12 * 0.153, 1e-9);
  EXPECT_NEAR(ps.Ac, 256.0 - 8.0 - 12 * 0.153, 1e-9);
  EXPECT_NEAR(ps.epsPc, Pe / (ps.Ac * a.concrete.Ec), 1e-15);
  EXPECT_NEAR(ps.epsPs, -Pe / (ps.As * 28500.0), 1e-15);
  EXPECT_NEAR(ps.Pn, (0.85 * 6.0 - 0.6 * ps.epsPc * a.concrete.Ec) * (ps.Ac + ps.As), 1e-9);
  EXPECT_NEAR(ps.Pt, -ps.As * 270.0, 1e-9);
  EXPECT_NEAR(ps.MnPci, 0.37 * 16.0 * ps.As * 270.0, 1e-9);

  MomentCurvatureCurve c;
  testing::CollectingDiagnostics diag;
  ASSERT_TRUE(ComputeMomentCurvatureCurve(a, 0.0, &c, diag));
  const int n = c.pointCount;
  const bool z = c.runMessage(n)[1] == 'Z';
  EXPECT_TRUE(z || c.maxCompressiveStrain(n) >= 0.0038);
  if (z) {
    EXPECT_LT(c.naDepth(n), 1.6);
  }
  for (int p = 1; p < n; ++p) {
    EXPECT_FALSE(c.naDepth(p) < 1.6 && c.curvature(p) > 0.0) << p;
    EXPECT_NE(c.runMessage(p)[1], 'Z') << p;
  }
}

TEST(SectionMomentCurvature, UncrackedPrestressedPileStartsAtItsTransformedEI) {
  // Square piles, f'c = 6 ksi, twelve 0.5 in strands (0.153 in2, Es = 28500 ksi) along the faces
  // between the corners (pattern 2: three on each face, the middle one mid-face),
  // Pe = 0.8 x 0.7 fpu As, no thrust. Before cracking M/phi is the transformed-section stiffness
  // Et (Ig - S) + Es S, S = sum A y^2 of the strands about the mid-depth (hand placement below),
  // Et the tangent of the concrete parabola, 2 f'c/eps0 (1 - x), at the uniform strain x eps0 that
  // balances the strands: f'c (2x - x^2) Ac + As Es (x eps0 + epsPs) = 0.
  struct Case {
    double w;
    double sumY2;  // strand line w/2 - 3.25 in; 3 strands on each face line, the rest between
  };
  const Case cases[] = {
      {14.0, 6 * 3.75 * 3.75 + 4 * 2.5 * 2.5},                  // spacing 2.5 in
      {18.0, 6 * 5.75 * 5.75 + 4 * (46.0 / 12) * (46.0 / 12)},  // spacing 46/12 in
  };
  const double fc = 6.0, Es = 28500.0, As = 12 * 0.153;
  const double Ec = 57.0 * std::sqrt(1000.0 * fc);
  const double eps0 = 1.7 * fc / Ec;
  const double Pe = 0.8 * 0.7 * 270.0 * As;
  for (const Case& k : cases) {
    const double Ac = k.w * k.w - As;
    const double S = 0.153 * k.sumY2;
    const double epsPs = -Pe / (As * Es);
    const double qa = -fc * Ac, qb = 2.0 * fc * Ac + As * Es * eps0, qc = As * Es * epsPs;
    const double x = (-qb + std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    const double Et = 2.0 * fc / eps0 * (1.0 - x);
    const double EIHand = Et * (std::pow(k.w, 4) / 12.0 - S) + Es * S;

    const MomentCurvatureCurve c =
        CurveOf(SquarePrestressed(k.w, 12, 0.0, kStrandPatternBetweenCorners), 0.0);
    ASSERT_GT(c.pointCount, 2) << k.w;
    EXPECT_EQ(c.runMessage(1)[0], ' ') << k.w;
    // Measured: points 1 and 2 agree to 1e-5, the hand value to 3e-5 (100 slices).
    EXPECT_NEAR(c.bendingStiffness(1) / c.bendingStiffness(2), 1.0, 1e-4) << k.w;
    EXPECT_NEAR(c.bendingStiffness(1) / EIHand, 1.0, 5e-4) << k.w;
  }
}

TEST(SectionCurvatureSteps, BaseStepBySizeAndMultipliers) {
  struct Case {
    UnitSystem units;
    double D, step;
  };
  const Case cases[] = {{kUs, 30.0, 1.25e-6},
                        {kUs, 36.0, 6.25e-7},
                        {kUs, 84.0, 3.125e-7},
                        {kUs, 11.0, 1.25e-6},
                        {UnitSystem::Si, 0.9144, 2.4606299e-5}};
  for (const Case& c : cases) EXPECT_NEAR(BaseCurvatureStep(c.units, c.D), c.step, 1e-12) << c.D;
  double phi = 0.0;
  double at[151] = {};
  for (int p = 1; p <= 150; ++p) at[p] = phi += CurvatureStepAtPoint(1.0, p);
  EXPECT_EQ(at[39], 39.0);
  EXPECT_EQ(at[40], 41.0);
  EXPECT_EQ(at[80], 127.0);
  EXPECT_EQ(at[120], 487.0);
  EXPECT_EQ(at[150], 1927.0);
}

MomentCurvatureCurve TwoPointCurve(double e1, double m1, double e2, double m2, double thrust) {
  MomentCurvatureCurve c;
  c.thrust = thrust;
  c.pointCount = 3;
  c.maxCompressiveStrain(1) = 0.001;
  c.moment(1) = 500.0;
  c.maxCompressiveStrain(2) = e1;
  c.moment(2) = m1;
  c.maxCompressiveStrain(3) = e2;
  c.moment(3) = m2;
  return c;
}

TEST(SectionNominalMoment, InterpolatedAtStrainPointZeroZeroThree) {
  struct Case {
    std::string name;
    MomentCurvatureCurve curve;
    double moment, strain;
    bool warning;
  };
  const Case cases[] = {
      {"interpolated", TwoPointCurve(0.0025, 1000, 0.0035, 1100, 100), 1050, 0.003, false},
      {"exactly 0.003", TwoPointCurve(0.0025, 1000, 0.003, 1100, 100), 1000, 0.0025, true},
      {"never reached, thrust", TwoPointCurve(0.0020, 1000, 0.0024, 1100, 100), 1100, 0.0024, true},
      {"never reached, no thrust", TwoPointCurve(0.0020, 1000, 0.0024, 1100, 0), 1100, 0.0024,
       false},
  };
  for (const Case& c : cases) {
    const NominalMoment mn = NominalMomentOfCurve(c.curve, false);
    EXPECT_NEAR(mn.moment, c.moment, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(mn.strain, c.strain) << c.name;
    EXPECT_EQ(mn.belowTargetStrain, c.warning) << c.name;
  }
  EXPECT_EQ(NominalMomentOfCurve(cases[0].curve, true).moment, 1100.0);  // pipe: last point
}

TEST(SectionThrustChecks, EIOnlyKeepsTheValidRangeAndPileModesStopAtTheFirstOffender) {
  const std::vector<double> thrusts = {-500.0, 0.0, 500.0};
  const ThrustCheck ei = CheckThrusts(thrusts, 1000.0, -300.0, ThrustCheckMode::EIOnly);
  EXPECT_EQ(ei.error, SectionError::None);
  EXPECT_EQ(ei.thrusts, (std::vector<double>{0.0, 500.0}));
  EXPECT_TRUE(ei.dropped);
  bool dropped = false;
  EXPECT_EQ(
      FilterThrustsForEIOnly(std::vector<double>{-300.0, 1.0, 1000.0}, 1000.0, -300.0, &dropped),
      (std::vector<double>{1.0}));
  EXPECT_TRUE(dropped);
  FilterThrustsForEIOnly(std::vector<double>{0.0, 10.0}, 1000.0, -300.0, &dropped);
  EXPECT_FALSE(dropped);

  struct Case {
    ThrustCheckMode mode;
    std::vector<double> thrusts;
    SectionError error;
    int loadCase;
    double capacity;
  };
  const Case cases[] = {
      {ThrustCheckMode::PileAnalysis,
       {0, 900, 1200, 1500},
       SectionError::ThrustAboveCompressionCapacity,
       3,
       1000},
      {ThrustCheckMode::PileAnalysis, {-400, 0}, SectionError::ThrustBelowTensionCapacity, 1, -300},
      {ThrustCheckMode::PileAnalysisLrfd,
       {0, 1001},
       SectionError::LrfdThrustAboveCompressionCapacity,
       2,
       1000},
      {ThrustCheckMode::PileAnalysisLrfd,
       {-301},
       SectionError::LrfdThrustBelowTensionCapacity,
       1,
       -300},
      {ThrustCheckMode::PileAnalysis, {-300, 1000}, SectionError::None, 0, 0},
      {ThrustCheckMode::Unchecked, {-5000, 5000}, SectionError::None, 0, 0},
  };
  for (const Case& c : cases) {
    const ThrustCheck r = CheckThrusts(c.thrusts, 1000.0, -300.0, c.mode);
    EXPECT_EQ(r.error, c.error) << static_cast<int>(c.error);
    EXPECT_EQ(r.loadCase, c.loadCase) << static_cast<int>(c.error);
    EXPECT_EQ(r.capacity, c.capacity) << static_cast<int>(c.error);
    if (c.error == SectionError::None) {
      EXPECT_EQ(r.thrusts, c.thrusts);
    }
  }
}

TEST(SectionMomentCurvature, SectionCurvesRefuseThrustsAboveTheCapacity) {
  const PreparedSection p =
      PrepareSection(DrilledShaft(36.0, 12, 1.128, 1.0), kUs);
  const std::vector<double> thrusts = {0.0, 1.0e5};
  const SectionCurves r = ComputeSectionMomentCurvature(p, thrusts, ThrustCheckMode::PileAnalysis);
  EXPECT_EQ(r.error, SectionError::ThrustAboveCompressionCapacity);
  EXPECT_EQ(r.check.loadCase, 2);
  EXPECT_TRUE(r.curves.empty());
  // Without the check the search cannot balance such a thrust and fails with error 16.
  const SectionCurves u = ComputeSectionMomentCurvature(p, thrusts, ThrustCheckMode::Unchecked);
  EXPECT_EQ(u.error, SectionError::NeutralAxisNotFound);
  EXPECT_EQ(RunErrorCode(u.error), 216);
}

// ---- Faults reported as diagnostic values ---------------------------------------------------

// The fields a message prints, as reported.
struct ExpectedFault {
  int number;
  int form;
  std::vector<DiagnosticField> fields;
};
void ExpectOneRuntimeError(const testing::CollectingDiagnostics& diag, const ExpectedFault& e,
                           const std::string& name) {
  ASSERT_EQ(diag.reported.size(), 1u) << name;
  const Diagnostic& d = diag.reported[0];
  EXPECT_EQ(d.kind, DiagnosticKind::RuntimeError) << name;
  EXPECT_EQ(d.number, e.number) << name;
  EXPECT_EQ(d.form, e.form) << name;
  EXPECT_EQ(d.fields, e.fields) << name;
  EXPECT_TRUE(diag.failed()) << name;
}

TEST(SectionFaultDiagnostics, NeutralAxisNotFoundUnderAThrustNoSectionBalances) {
  const SectionAnalysis a = InitializeSectionAnalysis(
      PrepareSection(DrilledShaft(36.0, 12, 1.128, 1.0), kUs));
  testing::CollectingDiagnostics diag;
  ASSERT_TRUE(ReportSetUpFault(a, diag));
  MomentCurvatureCurve c;
  EXPECT_FALSE(ComputeMomentCurvatureCurve(a, 1.0e5, &c, diag));
  ExpectOneRuntimeError(diag, {16, 0, {}}, "neutral axis");
}

TEST(SectionFaultDiagnostics, FirstThrustBeyondTheCapacityNamesTheFirstCaseWithIt) {
  // Pn = 1000 kips, Pt = -300 kips; the checked thrusts are sorted and distinct, the cases are not.
  struct Case {
    const char* name;
    bool lrfd;
    std::vector<double> thrusts;
    std::vector<double> caseThrusts;
    ExpectedFault fault;
  };
  const Case cases[] = {
      {"compression",
       false,
       {0.0, 500.0, 2000.0},
       {500.0, 2000.0, 0.0, 2000.0},
       {24, 0, {2LL, 2000.0, 1000.0}}},
      {"tension", false, {-400.0, 0.0}, {0.0, 0.0, -400.0}, {25, 0, {3LL, -400.0, -300.0}}},
      {"LRFD compression", true, {1500.0}, {1500.0}, {26, 0, {1LL, 1500.0, 1000.0}}},
      {"LRFD tension", true, {-400.0, 1200.0}, {1200.0, -400.0}, {27, 0, {2LL, -400.0, -300.0}}},
      // A thrust no case carries keeps its own position in the list.
      {"no such case", false, {0.0, 2000.0}, {}, {24, 0, {2LL, 2000.0, 1000.0}}},
  };
  for (const Case& c : cases) {
    testing::CollectingDiagnostics diag;
    EXPECT_FALSE(CheckPileAnalysisThrusts(c.thrusts, c.caseThrusts, 1000.0, -300.0, c.lrfd, diag));
    ExpectOneRuntimeError(diag, c.fault, c.name);
  }
  testing::CollectingDiagnostics clean;
  EXPECT_TRUE(CheckPileAnalysisThrusts(std::vector<double>{-300.0, 1000.0},
                                       std::vector<double>{1000.0}, 1000.0, -300.0, false, clean));
  EXPECT_TRUE(clean.reported.empty());
}

TEST(SectionFaultDiagnostics, PrestressedSectionWithoutStrandsReportsItsSteelArea) {
  PileSection in = SquarePrestressed(16.0, 0);
  in.strandsAutoPositioned = false;  // no strand placed: the steel area is zero
  const SectionAnalysis a =
      InitializeSectionAnalysis(PrepareSection(in, kUs));
  testing::CollectingDiagnostics diag;
  EXPECT_FALSE(ReportSetUpFault(a, diag));
  ExpectOneRuntimeError(diag, {15, 0, {0.0}}, "steel area");
}

TEST(SectionFaultDiagnostics, PreparationFaultsCarryTheSectionAndTheBarCount) {
  struct Case {
    const char* name;
    PileSection in;
    ExpectedFault fault;
  };
  PileSection tooMany = DrilledShaft(36.0, 200, 1.0, 0.79);
  tooMany.barsPerBundle = 2;
  tooMany.barCount = 400;
  const Case cases[] = {
      {"wall", SteelPipe(24.0, 0.0), {kErrSectionGeometry, kFormWallThickness, {3LL}}},
      {"too many bars", tooMany, {kErrSectionGeometry, kFormTooManyBars, {3LL, 400LL}}},
      {"bar circle", DrilledShaft(6.0, 6, 1.0, 0.79), {44, 0, {}}},
  };
  for (const Case& c : cases) {
    testing::CollectingDiagnostics diag;
    const int inputBars = c.in.barCount;
    EXPECT_FALSE(ReportPreparationFault(PrepareSection(c.in, kUs), 3,
                                        inputBars, diag));
    ExpectOneRuntimeError(diag, c.fault, c.name);
  }
}

TEST(SectionFaultDiagnostics, CurveWarningsByKind) {
  MomentCurvatureCurve c;
  c.tooManyPoints = true;
  c.nominalMomentBelowStrain = true;
  testing::CollectingDiagnostics printed;
  ReportCurveWarnings(c, 4, true, printed);
  ASSERT_EQ(printed.reported.size(), 2u);
  EXPECT_EQ(printed.Numbers(DiagnosticKind::Warning),
            (std::vector<int>{kWarnCurveTooManyPoints, kWarnNominalMomentBelowStrain}));
  EXPECT_EQ(printed.reported[0].Int(0), 4);
  EXPECT_FALSE(printed.failed());
  // A table that is not printed raises no note of its length.
  testing::CollectingDiagnostics summary;
  ReportCurveWarnings(c, 4, false, summary);
  EXPECT_EQ(summary.Numbers(DiagnosticKind::Warning),
            (std::vector<int>{kWarnNominalMomentBelowStrain}));
}

}  // namespace
}  // namespace quorv

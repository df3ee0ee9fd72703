// Bending-stiffness tables: storage with the nominal moment in lb-in, EI interpolation along a
// curve, and the axial structural capacities of the reinforced and steel-pipe kinds.
#include "section/stiffness_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section/section_fixtures.h"

namespace quorv {
namespace {

using testing::DrilledShaft;
using testing::SteelPipe;

constexpr double kPi = std::numbers::pi;

TEST(SectionInterpolateEIAtMoment, SegmentRules) {
  // Ten points: M = 100 p, EI = 1000 - 50 p.
  std::vector<double> M, EI;
  for (int p = 1; p <= 10; ++p) {
    M.push_back(100.0 * p);
    EI.push_back(1000.0 - 50.0 * p);
  }
  struct Case {
    double m, ei;
  };
  const Case cases[] = {
      {450.0, 775.0},   // between M4 and M5: linear, 800 + 0.5 (750 - 800)
      {950.0, 500.0},   // between M9 and M10: the last segment gives EI10
      {2000.0, 500.0},  // beyond the curve: EI10
      {150.0, 925.0},   // first segment
      {50.0, 975.0},    // below M1: the first segment extended
      {200.0, 900.0},   // exactly M2
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(InterpolateEIAtMoment(M, EI, c.m), c.ei) << c.m;
  // A flat first segment keeps its first EI rather than divide by zero.
  const std::vector<double> flatM = {100.0, 100.0, 200.0}, flatEI = {900.0, 800.0, 700.0};
  EXPECT_EQ(InterpolateEIAtMoment(flatM, flatEI, 50.0), 900.0);
  EXPECT_EQ(InterpolateEIAtMoment(std::vector<double>{1, 2}, std::vector<double>{9, 8}, 5.0), 8.0);
}

TEST(SectionStiffnessTables, StoreCurvesAndNominalMomentInPoundInches) {
  MomentCurvatureCurve a, b;
  a.thrust = 0.0;
  b.thrust = 100.0;
  for (MomentCurvatureCurve* c : {&a, &b}) {
    c->pointCount = 3;
    for (int p = 1; p <= 3; ++p) {
      c->curvature(p) = 1e-5 * p;
      c->moment(p) = 100.0 * p + c->thrust;
      c->bendingStiffness(p) = c->moment(p) / c->curvature(p);
    }
    c->nominalMoment = 1050.0 + c->thrust;
  }
  const std::vector<MomentCurvatureCurve> curves = {a, b};
  SectionStiffnessTables us;
  StoreSectionTables(curves, 2, UnitSystem::UsCustomary, &us);
  EXPECT_EQ(us.thrustLevelCount, 2);
  EXPECT_EQ(us.thrustLevel(2), 100.0);
  EXPECT_EQ(us.tablePointCount(2, 2), 3);
  EXPECT_EQ(us.tableMoment(3, 2, 2), 400.0);
  EXPECT_DOUBLE_EQ(us.tableCurvature(3, 2, 2), 3e-5);
  EXPECT_EQ(us.nominalMomentCapacity(1, 2), 1.05e6);  // 1050 in-kips in lb-in
  EXPECT_EQ(us.tablePointCount(1, 1), 0);             // section 1 untouched
  EXPECT_DOUBLE_EQ(InterpolateEIAtMoment(us, 1, 2, 150.0), InterpolateEIAtMoment(a, 150.0));
  SectionStiffnessTables si;
  StoreSectionTables(curves, 1, UnitSystem::Si, &si);
  EXPECT_EQ(si.nominalMomentCapacity(2, 1), 1150.0);
}

double Disc(double D) { return kPi * D * D / 4.0; }

TEST(SectionAxialCapacities, ClosedFormsByKind) {
  struct Case {
    std::string name;
    PileSection in;
    double Pn, Pt;
    bool cracking;
  };
  PileSection shaft = DrilledShaft(36.0, 12, 1.128, 1.0);
  PileSection cased = shaft;
  cased.sectionKind = static_cast<int>(SectionKind::ShaftWithCasing);
  cased.steelWallThickness = 0.5;
  cased.steelYieldStress = 36.0 * testing::kPsiPerKsi;
  cased.steelModulus = 29000.0 * testing::kPsiPerKsi;
  PileSection filled = cased;
  filled.sectionKind = static_cast<int>(SectionKind::ShaftWithCasingAndCore);
  filled.coreOuterDiameter = 12.0;
  filled.coreWallThickness = 0.75;
  filled.coreYieldStress = 50.0 * testing::kPsiPerKsi;
  filled.coreModulus = 29000.0 * testing::kPsiPerKsi;
  filled.coreFilled = true;
  PileSection hollow = filled;
  hollow.coreFilled = false;
  const double Acas = Disc(36.0) - Disc(35.0);
  const double Ak = Disc(12.0) - Disc(10.5);
  const Case cases[] = {
      {"round shaft", shaft, 0.85 * 4.0 * (Disc(36.0) - 12.0) + 60.0 * 12.0, -720.0, true},
      {"steel pipe", SteelPipe(24.0, 0.5), 36.0 * (Disc(24.0) - Disc(23.0)),
       -36.0 * (Disc(24.0) - Disc(23.0)), false},
      {"casing", cased, 36.0 * Acas + 0.85 * 4.0 * (Disc(35.0) - 12.0) + 720.0,
       -(720.0 + 36.0 * Acas), true},
      {"casing, filled core", filled,
       36.0 * Acas + 50.0 * Ak + 720.0 + 0.85 * 4.0 * (Disc(35.0) - Ak - 12.0),
       -(720.0 + 36.0 * Acas + 50.0 * Ak), true},
      {"casing, hollow core", hollow,
       36.0 * Acas + 50.0 * Ak + 720.0 + 0.85 * 4.0 * (Disc(35.0) - Disc(12.0) - 12.0),
       -(720.0 + 36.0 * Acas + 50.0 * Ak), true},
  };
  for (const Case& c : cases) {
    const SectionGeometry g =
        PrepareSection(c.in, UnitSystem::UsCustomary).geometry;
    const ConcreteLaw law = MakeConcreteLaw(4.0, true, UnitSystem::UsCustomary);
    const AxialCapacities cap = ComputeAxialCapacities(g, law);
    EXPECT_NEAR(cap.nominalCompression, c.Pn, 1e-9 * c.Pn) << c.name;
    EXPECT_NEAR(cap.nominalTension, c.Pt, 1e-9 * std::fabs(c.Pt)) << c.name;
    EXPECT_EQ(cap.crackingLoad < 0.0, c.cracking) << c.name;
  }
  // 36 in shaft: 4139.98 kips; 24 in pipe: 1328.9 kips.
  EXPECT_NEAR(cases[0].Pn, 4139.98, 0.01);
  EXPECT_NEAR(cases[1].Pn, 1328.9, 0.05);
  // Cracking of the round shaft: epsT (Es As + Ec Ac).
  const ConcreteLaw law = MakeConcreteLaw(4.0, true, UnitSystem::UsCustomary);
  const AxialCapacities cap = ComputeAxialCapacities(
      PrepareSection(shaft, UnitSystem::UsCustomary).geometry, law);
  EXPECT_NEAR(cap.crackingLoad, law.epsT * (29000.0 * 12.0 + law.Ec * (Disc(36.0) - 12.0)), 1e-9);
}

// ---- Kinds whose bending is given -------------------------------------------------------

TEST(SectionGivenBendingTables, EveryKindWithGivenBendingHasItsBuilder) {
  for (int code = 0; code <= 20; ++code) {
    const SectionKindRow& row = KindRow(code);
    const bool given = row.tables != BendingTables::MomentCurvature;
    EXPECT_EQ(row.givenTables != nullptr, given) << code;
  }
}

TEST(SectionGivenBendingTables, ElasticPlasticYieldsAtMpOverEIAndStaysFlat) {
  // US customary section as the input holds it: E = 29e6 psi, I = 1000 in^4, Mp = 2.9e6 lb-in,
  // so EI = 29e6 kip-in^2 in the tables, phi_y = Mp/EI = 1e-4 rad/in, Mp = 2900 in-kips.
  PileSection ps;
  ps.sectionKind = static_cast<int>(SectionKind::ElasticPlastic);
  ps.elasticModulus = 29.0e6;
  ps.inertiaTop = 1000.0;
  ps.plasticMomentTop = 2.9e6;
  SectionStiffnessTables t;
  const std::vector<double> run = {0.0, 50.0};
  const std::vector<double> levels =
      KindRow(ps.sectionKind).givenTables(ps, run, 2, UnitSystem::UsCustomary, &t);
  EXPECT_EQ(levels, run);
  for (int k = 1; k <= 2; ++k) {
    ASSERT_EQ(t.tablePointCount(k, 2), 150);
    EXPECT_NEAR(t.tableCurvature(100, k, 2), 1.0e-4, 1e-15);
    EXPECT_NEAR(t.tableMoment(100, k, 2), 2900.0, 1e-9);
    EXPECT_NEAR(t.tableBendingStiffness(50, k, 2), 29.0e6 / 1000.0 * 1000.0, 1e-6);
    EXPECT_NEAR(t.tableCurvature(150, k, 2), 11.0e-4, 1e-15);  // out to 11 phi_y
    EXPECT_NEAR(t.tableMoment(150, k, 2), 2900.0, 0.01);       // nearly flat
    EXPECT_NEAR(t.tableBendingStiffness(150, k, 2), 2900.0 / 11.0e-4, 10.0);
    EXPECT_DOUBLE_EQ(t.nominalMomentCapacity(k, 2), 2.9e6);  // lb-in, as every capacity
  }
}

TEST(SectionGivenBendingTables, UserCurveStandsAtItsOwnThrustsInKips) {
  // One curve of two points in lb-in and lb-in^2 at 100 kips: from M = 0 at the first EI, the
  // two segments share the 148 free points by equal steps (74 each), then the last point.
  PileSection ps;
  ps.sectionKind = static_cast<int>(SectionKind::UserCurve);
  ps.axialThrustCount = 1;
  UserCurveThrust c;
  c.axialThrust = 100.0e3;
  c.pointCount = 2;
  c.moment(1) = 1.0e6;
  c.ei(1) = 4.0e9;
  c.moment(2) = 2.0e6;
  c.ei(2) = 2.0e9;
  ps.userCurve.push_back(c);
  SectionStiffnessTables t;
  const std::vector<double> levels =
      KindRow(ps.sectionKind)
          .givenTables(ps, std::vector<double>{0.0, 5.0}, 1, UnitSystem::UsCustomary, &t);
  EXPECT_EQ(levels, std::vector<double>{100.0});
  const int n = t.tablePointCount(1, 1);
  ASSERT_EQ(n, 2 * 74 + 1);
  EXPECT_DOUBLE_EQ(t.tableMoment(1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(t.tableMoment(75, 1, 1), 1000.0);
  EXPECT_DOUBLE_EQ(t.tableBendingStiffness(75, 1, 1), 4.0e6);
  EXPECT_DOUBLE_EQ(t.tableMoment(n, 1, 1), 2000.0);
  EXPECT_DOUBLE_EQ(t.tableCurvature(n, 1, 1), 2000.0 / 2.0e6);
  EXPECT_DOUBLE_EQ(t.nominalMomentCapacity(1, 1), 2.0e6);
}

// The tables take memory curve by curve as they are written: a curve that was never stored
// (another section, a higher thrust level) reads as empty and zero, next to one that was.
TEST(SectionStiffnessTables, CurvesNeverStoredReadAsZeros) {
  PileSection ps;
  ps.sectionKind = static_cast<int>(SectionKind::Elastic);
  ps.elasticModulus = 29.0e6;
  ps.inertiaTop = 1000.0;
  SectionStiffnessTables t;
  KindRow(ps.sectionKind)
      .givenTables(ps, std::vector<double>{0.0, 50.0}, 3, UnitSystem::UsCustomary, &t);
  const SectionStiffnessTables& read = t;
  EXPECT_EQ(read.tablePointCount(2, 3), 150);
  EXPECT_DOUBLE_EQ(read.tableBendingStiffness(150, 2, 3), 29.0e6);
  const struct {
    int k, s;
  } unstored[] = {{3, 3}, {1, 1}, {2, 4}, {kMaxThrustLevels, kMaxStiffnessSections}};
  for (const auto& c : unstored) {
    EXPECT_EQ(read.tablePointCount(c.k, c.s), 0) << c.k << " " << c.s;
    EXPECT_EQ(read.tableMoment(1, c.k, c.s), 0.0);
    EXPECT_EQ(read.tableCurvature(kMaxCurvePoints, c.k, c.s), 0.0);
    EXPECT_EQ(read.nominalMomentCapacity(c.k, c.s), 0.0);
    EXPECT_EQ(InterpolateEIAtMoment(read, c.k, c.s, 100.0), 0.0);
  }
  // A write to one point of a new curve leaves the rest of that curve at zero.
  t.tableMoment(7, 5, 2) = 12.5;
  EXPECT_EQ(read.tableMoment(7, 5, 2), 12.5);
  EXPECT_EQ(read.tableMoment(6, 5, 2), 0.0);
  EXPECT_EQ(read.tablePointCount(5, 2), 0);
}

}  // namespace
}  // namespace quorv

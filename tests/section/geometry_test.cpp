// Section preparation: outlines, bars on a circle with bundles and cage offset, strand
// placement, the bar-circle checks and the gross properties.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "input/bar_layout.h"
#include "section/section.h"
#include "section/section_fixtures.h"

namespace quorv {
namespace {

using testing::DrilledShaft;
using testing::SquarePrestressed;
using testing::SteelPipe;

constexpr double kPi = std::numbers::pi;
constexpr double kUs = 1e-12;  // coordinates are exact up to rounding

TEST(SectionBarsOnACircle, BundlesOfTwoSitOneDiameterApartAlongTheArc) {
  PileSection in = DrilledShaft(36.0, 4, 1.0, 0.79, 3.0);
  in.barsPerBundle = 2;
  in.barCount = 8;
  const PreparedSection p = PrepareSection(in, UnitSystem::UsCustomary);
  ASSERT_TRUE(p.Ok());
  const SectionGeometry& g = p.geometry;
  ASSERT_EQ(g.barCount, 8);
  const double R = (36.0 - 1.0) / 2.0 - 3.0;  // 14.5
  for (int j = 1; j <= 4; ++j) {
    const double centre = (j - 1) * kPi / 2.0;
    const int a = 2 * j - 1, b = 2 * j;
    EXPECT_NEAR(std::hypot(g.barX(a), g.barY(a)), R, kUs);
    EXPECT_NEAR(std::hypot(g.barX(b), g.barY(b)), R, kUs);
    const double ta = std::atan2(g.barY(a), g.barX(a));
    const double tb = std::atan2(g.barY(b), g.barX(b));
    EXPECT_NEAR(std::remainder(tb - ta, 2 * kPi) * R, 1.0, kUs) << j;  // arc of one diameter
    const double mid = std::atan2(g.barY(a) + g.barY(b), g.barX(a) + g.barX(b));
    EXPECT_NEAR(std::cos(mid - centre), 1.0, 1e-12) << j;
  }
  // Bars of a bundle touch; the reported spacing is the gap between bundles (bars 2 and 3).
  const double gap = std::hypot(g.barX(2) - g.barX(3), g.barY(2) - g.barY(3)) - 1.0;
  EXPECT_NEAR(p.properties.edgeToEdgeSpacing, gap, kUs);
  EXPECT_NEAR(p.properties.minimumSpacing, gap, kUs);
  EXPECT_EQ(p.properties.minimumSpacingBar1, 2);
  EXPECT_EQ(p.properties.minimumSpacingBar2, 3);
}

TEST(SectionBarsOnACircle, SingleBarAtTheCentreAndCageOffsetMovesEveryBar) {
  PileSection one = DrilledShaft(30.0, 1, 1.0, 0.79);
  const PreparedSection p1 =
      PrepareSection(one, UnitSystem::UsCustomary);
  ASSERT_EQ(p1.geometry.barCount, 1);
  EXPECT_EQ(p1.geometry.barX(1), 0.0);
  EXPECT_EQ(p1.geometry.barY(1), 0.0);
  EXPECT_FALSE(p1.properties.hasMinimumSpacing);

  PileSection base = DrilledShaft(36.0, 6, 1.0, 0.79);
  PileSection moved = base;
  moved.cageOffset = 1.5;
  const SectionGeometry g0 =
      PrepareSection(base, UnitSystem::UsCustomary).geometry;
  const SectionGeometry g1 =
      PrepareSection(moved, UnitSystem::UsCustomary).geometry;
  for (int i = 1; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(g1.barX(i), g0.barX(i));
    EXPECT_NEAR(g1.barY(i), g0.barY(i) + 1.5, kUs);
  }
}

TEST(SectionBarsOnACircle, ChecksInOrder) {
  struct Case {
    double D, d, cover;
    int bundles, perBundle;
    SectionError first;
    bool stopped;
  };
  const Case cases[] = {
      {1.0, 2.0, 3.0, 6, 1, SectionError::BarDiameterExceedsPile, true},
      {0.0, 0.0, 3.0, 6, 1, SectionError::PileDiameterNotPositive, true},
      {36.0, 1.0, 0.0, 6, 1, SectionError::CoverNotPositive, false},
      {36.0, 1.0, 3.0, 301, 1, SectionError::BundleCountOutOfRange, false},
      {36.0, 1.0, 3.0, 6, 4, SectionError::BarsPerBundleOutOfRange, false},
      {6.0, 1.0, 3.0, 6, 1, SectionError::BarCircleNotPositive, false},
      {36.0, 1.0, 3.0, 200, 2, SectionError::TooManyBars, false},
  };
  for (const Case& c : cases) {
    PileSection in = DrilledShaft(c.D, c.bundles, c.d, 0.79, c.cover);
    in.barsPerBundle = c.perBundle;
    in.barCount = c.bundles * c.perBundle;
    const PreparedSection p =
        PrepareSection(in, UnitSystem::UsCustomary);
    ASSERT_GE(p.errorCount, 1) << static_cast<int>(c.first);
    EXPECT_EQ(p.errors[0], c.first);
    EXPECT_EQ(p.stopped, c.stopped) << static_cast<int>(c.first);
  }
  EXPECT_EQ(RunErrorCode(SectionError::BundleCountOutOfRange), 242);
}

TEST(SectionOutlines, ChamferedSquareAndOctagonVertices) {
  const SectionGeometry sq = PrepareSection(SquarePrestressed(16.0, 8, 2.0),
                                            UnitSystem::UsCustomary)
                                 .geometry;
  EXPECT_EQ(sq.shape, SectionShape::PolygonSolid);
  const double sx[] = {6, 8, 8, 6, -6, -8, -8, -6};
  const double sy[] = {-8, -6, 6, 8, 8, 6, -6, -8};
  ASSERT_EQ(sq.outlineCount, 8);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_DOUBLE_EQ(sq.outlineX(i), sx[i - 1]) << i;
    EXPECT_DOUBLE_EQ(sq.outlineY(i), sy[i - 1]) << i;
  }
  PileSection oct = SquarePrestressed(24.0, 8, 0.0, kStrandPatternCircle);
  oct.sectionKind = static_cast<int>(SectionKind::OctagonalPrestressed);
  const SectionGeometry o =
      PrepareSection(oct, UnitSystem::UsCustomary).geometry;
  const double e = 4.9704;
  const double ox[] = {e, 12, 12, e, -e, -12, -12, -e};
  const double oy[] = {-12, -e, e, 12, 12, e, -e, -12};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(o.outlineX(i), ox[i - 1], 1e-12) << i;
    EXPECT_NEAR(o.outlineY(i), oy[i - 1], 1e-12) << i;
  }
  // Without a chamfer the square is a rectangle.
  EXPECT_EQ(
      PrepareSection(SquarePrestressed(16.0, 8), UnitSystem::UsCustomary)
          .geometry.shape,
      SectionShape::RectangularSolid);
}

TEST(SectionStrandsAlongFaces, SixteenStrandsSitOnTheOffsetSquareSymmetrically) {
  for (int pattern : {kStrandPatternFromCorner, kStrandPatternBetweenCorners}) {
    const PreparedSection p = PrepareSection(SquarePrestressed(18.0, 16, 0.0, pattern),
                                             UnitSystem::UsCustomary);
    ASSERT_TRUE(p.Ok());
    const SectionGeometry& g = p.geometry;
    ASSERT_EQ(g.barCount, 16);
    const double s = 9.0 - 3.0 - 0.25;  // half-side of the square through the strand centres
    double sumX = 0, sumY = 0, sumY2 = 0, sumX2 = 0;
    for (int i = 1; i <= 16; ++i) {
      EXPECT_NEAR(std::max(std::fabs(g.barX(i)), std::fabs(g.barY(i))), s, 1e-12) << i;
      sumX += g.barX(i);
      sumY += g.barY(i);
      sumX2 += g.barX(i) * g.barX(i);
      sumY2 += g.barY(i) * g.barY(i);
    }
    EXPECT_NEAR(sumX, 0.0, 1e-9) << pattern;
    EXPECT_NEAR(sumY, 0.0, 1e-9) << pattern;
    EXPECT_NEAR(sumX2, sumY2, 1e-9) << pattern;
  }
}

// Pattern 1 walks the strand line counter-clockwise from the right-hand end of the bottom face,
// a strand on that corner; pattern 2 starts half a spacing along. On an 18 in square with 3 in
// cover and 0.5 in strands the line is 11.5 in square; eight strands are 5.75 in apart.
TEST(SectionStrandsAlongFaces, PatternOneStartsOnACornerPatternTwoHalfASpacingOn) {
  const double a = 5.75;
  const double h = a / 2.0;
  struct Case {
    int pattern;
    double x[8], y[8];
  };
  const Case cases[] = {
      {kStrandPatternFromCorner, {a, a, a, 0, -a, -a, -a, 0}, {-a, 0, a, a, a, 0, -a, -a}},
      {kStrandPatternBetweenCorners, {a, a, h, -h, -a, -a, -h, h}, {-h, h, a, a, h, -h, -a, -a}},
  };
  for (const Case& c : cases) {
    const PreparedSection p =
        PrepareSection(SquarePrestressed(18.0, 8, 0.0, c.pattern), UnitSystem::UsCustomary);
    ASSERT_TRUE(p.Ok()) << c.pattern;
    ASSERT_EQ(p.geometry.barCount, 8);
    for (int i = 1; i <= 8; ++i) {
      EXPECT_NEAR(p.geometry.barX(i), c.x[i - 1], 1e-12) << c.pattern << " strand " << i;
      EXPECT_NEAR(p.geometry.barY(i), c.y[i - 1], 1e-12) << c.pattern << " strand " << i;
      EXPECT_EQ(p.geometry.barDiameter(i), 0.5);
      EXPECT_EQ(p.geometry.barArea(i), 0.153);
    }
  }
}

// On an octagon the strand line is the octagon moved inwards by cover and half a strand. With 8
// strands pattern 1 puts one on each of its vertices; with 16, pattern 2 puts them near the
// quarter points of the faces, symmetric about both axes.
TEST(SectionStrandsAlongFaces, OctagonStrandsFollowTheInnerOctagon) {
  PileSection oct = SquarePrestressed(24.0, 8, 0.0, kStrandPatternFromCorner);
  oct.sectionKind = static_cast<int>(SectionKind::OctagonalPrestressed);
  const double w = 24.0 - 2.0 * (3.0 + 0.25);
  const double a = w / 2.0;
  const double e = 0.2071 * w;
  const double vx[8] = {e, a, a, e, -e, -a, -a, -e};
  const double vy[8] = {-a, -e, e, a, a, e, -e, -a};
  const SectionGeometry g1 = PrepareSection(oct, UnitSystem::UsCustomary).geometry;
  ASSERT_EQ(g1.barCount, 8);
  for (int i = 1; i <= 8; ++i) {  // the faces differ in length by a few parts in 10^5
    EXPECT_NEAR(g1.barX(i), vx[i - 1], 1e-3 * w) << i;
    EXPECT_NEAR(g1.barY(i), vy[i - 1], 1e-3 * w) << i;
  }
  oct.strandCount = 16;
  oct.strandPattern = kStrandPatternBetweenCorners;
  const SectionGeometry g2 = PrepareSection(oct, UnitSystem::UsCustomary).geometry;
  ASSERT_EQ(g2.barCount, 16);
  // Half a spacing (1/32 of the perimeter) along the first, diagonal, face.
  const double diagonal = std::numbers::sqrt2 * (a - e);
  const double t = 4.0 * (diagonal + 2.0 * e) / 32.0 / diagonal;
  EXPECT_NEAR(g2.barX(1), e + t * (a - e), 1e-12);
  EXPECT_NEAR(g2.barY(1), -a + t * (a - e), 1e-12);
  double sumX = 0, sumY = 0;
  for (int i = 1; i <= 16; ++i) {
    sumX += g2.barX(i);
    sumY += g2.barY(i);
  }
  EXPECT_NEAR(sumX, 0.0, 1e-9);
  EXPECT_NEAR(sumY, 0.0, 1e-9);
}

// The chamfer of a square pile carries over to the strand line, less what the inset takes off
// the 45-degree face: leg c - inset (2 - sqrt 2). Pattern 1 starts at the right-hand end of the
// bottom face, on the inner outline.
TEST(SectionStrandsAlongFaces, ChamferedSquareStrandLineKeepsTheChamfer) {
  const double inset = 3.25;
  const double c = 4.0 - inset * (2.0 - std::numbers::sqrt2);
  const double a = 9.0 - inset;
  const SectionGeometry g =
      PrepareSection(SquarePrestressed(18.0, 8, 4.0), UnitSystem::UsCustomary).geometry;
  ASSERT_EQ(g.barCount, 8);
  EXPECT_NEAR(g.barX(1), a - c, 1e-12);
  EXPECT_NEAR(g.barY(1), -a, 1e-12);
  for (int i = 1; i <= 8; ++i) {
    // Every strand lies on the inner outline: on a face, or on a chamfer |x| + |y| = 2a - c.
    const double onFace = std::max(std::fabs(g.barX(i)), std::fabs(g.barY(i))) - a;
    const double onChamfer = std::fabs(g.barX(i)) + std::fabs(g.barY(i)) - (2.0 * a - c);
    EXPECT_TRUE(std::fabs(onFace) < 1e-12 || std::fabs(onChamfer) < 1e-12) << i;
    EXPECT_LE(onChamfer, 1e-12) << i;
  }
}

// Bars in a circle in a rectangular pile are laid on the circle of the smaller side, so that no
// bar falls outside the concrete.
TEST(SectionBarsOnACircle, RectangleUsesItsSmallerSide) {
  PileSection in = DrilledShaft(36.0, 6, 1.0, 0.79, 3.0);
  in.sectionKind = static_cast<int>(SectionKind::RectangularConcrete);
  in.sectionWidth = 24.0;
  const PreparedSection p = PrepareSection(in, UnitSystem::UsCustomary);
  ASSERT_TRUE(p.Ok());
  const double R = (24.0 - 1.0) / 2.0 - 3.0;
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(std::hypot(p.geometry.barX(i), p.geometry.barY(i)), R, kUs) << i;
  }
}

TEST(SectionGrossProperties, SteelPipe) {
  const PreparedSection p =
      PrepareSection(SteelPipe(24.0, 0.5), UnitSystem::UsCustomary);
  EXPECT_NEAR(p.properties.casingArea, kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), 1e-9);
  EXPECT_NEAR(p.properties.casingInertia, kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4)),
              1e-7);
  EXPECT_NEAR(p.properties.pipePlasticModulus, (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0,
              1e-9);
  EXPECT_NEAR(p.properties.pipePlasticMoment, 36.0 * p.properties.pipePlasticModulus, 1e-9);
}

TEST(SectionGrossProperties, StrandTableAndWallCheck) {
  const StrandProperties s = LookUpStrand(1, 3, UnitSystem::UsCustomary);
  EXPECT_TRUE(s.valid);
  EXPECT_DOUBLE_EQ(s.diameter, 0.5);
  EXPECT_DOUBLE_EQ(s.area, 0.153);
  EXPECT_DOUBLE_EQ(s.fpu, 270.0);
  const StrandProperties si = LookUpStrand(5, 0, UnitSystem::Si);
  EXPECT_NEAR(si.diameter, 0.625 * 0.0254, 1e-15);
  EXPECT_NEAR(si.fpu, 157.0 * kSectionKpaPerKsi, 1e-9);
  EXPECT_FALSE(LookUpStrand(2, 5, UnitSystem::UsCustomary).valid);

  const PreparedSection p =
      PrepareSection(SteelPipe(24.0, 0.0), UnitSystem::UsCustomary);
  ASSERT_EQ(p.errorCount, 1);
  EXPECT_EQ(p.errors[0], SectionError::WallThicknessNotPositive);
}

// Bars laid out on a circle and the same bars given one by one at the positions the circle gave
// make the same geometry and the same gross properties; only the gap between bundles belongs to
// the circle.
TEST(SectionBarsOnACircle, AgreeWithTheSameBarsGivenOneByOne) {
  for (int perBundle : {1, 2, 3}) {
    PileSection in = DrilledShaft(48.0, 8, 1.128, 1.0, 3.0);
    in.barsPerBundle = perBundle;
    in.barCount = 8 * perBundle;
    in.cageOffset = 0.5;
    const PreparedSection placed = PrepareSection(in, UnitSystem::UsCustomary);
    ASSERT_TRUE(placed.Ok()) << perBundle;
    const SectionGeometry& g = placed.geometry;
    PileSection laidOut = in;
    laidOut.rebarInCircle = false;
    for (int i = 1; i <= g.barCount; ++i) {
      laidOut.barDiameters(i) = g.barDiameter(i);
      laidOut.barAreas(i) = g.barArea(i);
      laidOut.barX(i) = g.barX(i);
      laidOut.barY(i) = g.barY(i);
    }
    const PreparedSection given = PrepareSection(laidOut, UnitSystem::UsCustomary);
    ASSERT_TRUE(given.Ok()) << perBundle;
    ASSERT_EQ(given.geometry.barCount, g.barCount) << perBundle;
    for (int i = 1; i <= g.barCount; ++i) {
      EXPECT_EQ(given.geometry.barX(i), g.barX(i)) << perBundle << " bar " << i;
      EXPECT_EQ(given.geometry.barY(i), g.barY(i)) << perBundle << " bar " << i;
    }
    const SectionProperties& a = placed.properties;
    const SectionProperties& b = given.properties;
    EXPECT_GT(a.edgeToEdgeSpacing, 0.0) << perBundle;
    EXPECT_EQ(b.minimumSpacing, a.minimumSpacing) << perBundle;
    EXPECT_EQ(b.barArea, a.barArea) << perBundle;
    EXPECT_EQ(b.concreteArea, a.concreteArea) << perBundle;
    EXPECT_EQ(b.modulusOfRupture, a.modulusOfRupture) << perBundle;
  }
}

// The data model holds psi and lb in US customary runs and kPa and kN in SI; the section works
// in ksi and kips, or kPa and kN. Each stress and force is scaled once on the way in.
TEST(SectionUnits, StressesAndForcesAreScaledOnceOnTheWayIn) {
  struct Case {
    UnitSystem units;
    double scale;
  };
  for (const Case& c : {Case{UnitSystem::UsCustomary, 1000.0}, Case{UnitSystem::Si, 1.0}}) {
    EXPECT_EQ(SectionUnitScale(c.units), c.scale);
    PileSection cased = DrilledShaft(36.0, 10, 1.0, 0.79);
    cased.sectionKind = static_cast<int>(SectionKind::ShaftWithCasingAndCore);
    cased.steelWallThickness = 0.5;
    cased.steelYieldStress = 36000.0;
    cased.steelModulus = 2.9e7;
    cased.coreOuterDiameter = 12.0;
    cased.coreWallThickness = 0.75;
    cased.coreYieldStress = 50000.0;
    cased.coreModulus = 2.8e7;
    const SectionGeometry g = PrepareSection(cased, c.units).geometry;
    EXPECT_EQ(g.concreteStrength, 4000.0 / c.scale);
    EXPECT_EQ(g.steelYield, 60000.0 / c.scale);
    EXPECT_EQ(g.steelModulus, 2.9e7 / c.scale);
    EXPECT_EQ(g.casingYield, 36000.0 / c.scale);
    EXPECT_EQ(g.casingModulus, 2.9e7 / c.scale);
    EXPECT_EQ(g.coreYield, 50000.0 / c.scale);
    EXPECT_EQ(g.coreModulus, 2.8e7 / c.scale);

    PileSection square = SquarePrestressed(16.0, 12);
    square.initialPrestressForce = 346000.0;
    EXPECT_EQ(
        PrepareSection(square, c.units).geometry.initialPrestressForce,
        346000.0 / c.scale);
  }
  EXPECT_EQ(SectionUnitsOf(kUnitsUsCustomary), UnitSystem::UsCustomary);
}

}  // namespace
}  // namespace quorv

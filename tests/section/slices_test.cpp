// Slicing: the strips of every component add up to the component's closed-form area, and the
// lookup and segment rules hold at their edges.
#include "section/slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "section/section_fixtures.h"

namespace quorv {
namespace {

using testing::AddBar;
using testing::DrilledShaft;
using testing::RectangleWithBars;
using testing::SquarePrestressed;
using testing::SteelPipe;

constexpr double kPi = std::numbers::pi;
constexpr double kAreaTolerance = 1e-9;  // relative: the sums telescope, so only rounding remains

double Disc(double D) { return kPi * D * D / 4.0; }

struct Totals {
  double concrete = 0.0, bars = 0.0, casing = 0.0, coreSteel = 0.0, coreConcrete = 0.0;
};

Totals Sum(const SliceTable& t) {
  Totals s;
  for (int i = 1; i <= kSliceCount; ++i) {
    s.concrete += t.concreteSliceArea(i);
    s.bars += t.barSliceArea(i);
    s.casing += t.casingSliceArea(i);
    s.coreSteel += t.coreSteelSliceArea(i);
    s.coreConcrete += t.coreConcreteSliceArea(i);
  }
  return s;
}

struct AreaCase {
  std::string name;
  std::function<PileSection()> make;
  Totals expected;  // hand-computed component areas
};

PileSection ShaftWithCasing() {
  PileSection in = DrilledShaft(36.0, 10, 1.0, 0.79, 3.0);
  in.sectionKind = static_cast<int>(SectionKind::ShaftWithCasing);
  in.steelWallThickness = 0.5;
  in.steelYieldStress = 36.0 * testing::kPsiPerKsi;
  in.steelModulus = 29000.0 * testing::kPsiPerKsi;
  return in;
}

PileSection ShaftWithCore(bool filled) {
  PileSection in = ShaftWithCasing();
  in.sectionKind = static_cast<int>(SectionKind::ShaftWithCasingAndCore);
  in.coreOuterDiameter = 12.0;
  in.coreWallThickness = 0.75;
  in.coreYieldStress = 50.0 * testing::kPsiPerKsi;
  in.coreModulus = 29000.0 * testing::kPsiPerKsi;
  in.coreFilled = filled;
  return in;
}

PileSection HollowOctagon() {
  PileSection in = SquarePrestressed(24.0, 16, 0.0, kStrandPatternCircle);
  in.sectionKind = static_cast<int>(SectionKind::OctagonalPrestressedWithVoid);
  in.voidDiameter = 11.0;
  return in;
}

PileSection RectangleTwoBars() {
  PileSection in = RectangleWithBars(20.0, 12.0);
  AddBar(in, 1.128, 1.0, -3.0, -7.5);
  AddBar(in, 1.128, 1.0, 3.0, -7.5);
  return in;
}

TEST(SectionSliceTable, ComponentAreasAddUpForEveryShape) {
  const double casing = kPi * (36.0 * 36.0 - 35.0 * 35.0) / 4.0;
  const double core = kPi * (12.0 * 12.0 - 10.5 * 10.5) / 4.0;
  const double strands16 = 16 * 0.153;
  // Octagon of width 24 with the 0.2071 corner factor: w^2 - 4 * (a - e)^2 / 2 * 2.
  const double a = 12.0, e = 0.2071 * 24.0;
  const double octagon = 24.0 * 24.0 - 2.0 * (a - e) * (a - e);
  const AreaCase cases[] = {
      {"round shaft, 12 bars",
       [] { return DrilledShaft(36.0, 12, 1.0, 0.79); },
       {Disc(36.0) - 12 * 0.79, 12 * 0.79, 0, 0, 0}},
      {"rectangle, two bars", RectangleTwoBars, {240.0 - 2.0, 2.0, 0, 0, 0}},
      {"steel pipe",
       [] { return SteelPipe(24.0, 0.5); },
       {0, 0, kPi * (24.0 * 24.0 - 23.0 * 23.0) / 4.0, 0, 0}},
      {"shaft with casing", ShaftWithCasing, {Disc(36.0) - casing - 7.9, 7.9, casing, 0, 0}},
      {"casing, filled core",
       [] { return ShaftWithCore(true); },
       {Disc(36.0) - casing - 7.9 - Disc(12.0), 7.9, casing, core, Disc(10.5)}},
      {"casing, hollow core",
       [] { return ShaftWithCore(false); },
       {Disc(36.0) - casing - 7.9 - Disc(12.0), 7.9, casing, core, 0}},
      {"chamfered square, 16 strands",
       [] { return SquarePrestressed(16.0, 16, 2.0); },
       {256.0 - 2.0 * 4.0 - strands16, strands16, 0, 0, 0}},
      {"square without chamfer",
       [] { return SquarePrestressed(14.0, 12); },
       {196.0 - 12 * 0.153, 12 * 0.153, 0, 0, 0}},
      {"hollow octagon", HollowOctagon, {octagon - Disc(11.0) - strands16, strands16, 0, 0, 0}},
  };
  for (const AreaCase& c : cases) {
    const PreparedSection p =
        PrepareSection(c.make(), UnitSystem::UsCustomary);
    ASSERT_TRUE(p.Ok()) << c.name;
    const Totals s = Sum(BuildSliceTable(p.geometry));
    const Totals& x = c.expected;
    EXPECT_NEAR(s.concrete, x.concrete, kAreaTolerance * x.concrete + 1e-12) << c.name;
    EXPECT_NEAR(s.bars, x.bars, kAreaTolerance * x.bars + 1e-12) << c.name;
    EXPECT_NEAR(s.casing, x.casing, kAreaTolerance * x.casing + 1e-12) << c.name;
    EXPECT_NEAR(s.coreSteel, x.coreSteel, kAreaTolerance * x.coreSteel + 1e-12) << c.name;
    EXPECT_NEAR(s.coreConcrete, x.coreConcrete, kAreaTolerance * x.coreConcrete + 1e-12) << c.name;
    // The reported concrete area includes the concrete inside a filled core.
    const double concrete = x.concrete + x.coreConcrete;
    EXPECT_NEAR(p.properties.concreteArea, concrete, 1e-9 * concrete + 1e-12) << c.name;
  }
}

TEST(SectionSliceTable, CircleSlicesAreThinnestAtTheEdgesAndWidestAtMidDepth) {
  PileSection in = DrilledShaft(36.0, 12, 1.0, 0.79);
  in.barCount = 0;
  const SliceTable t = BuildSliceTable(
      PrepareSection(in, UnitSystem::UsCustomary).geometry);
  EXPECT_DOUBLE_EQ(t.sliceThickness, 0.36);
  EXPECT_DOUBLE_EQ(t.sliceTopY[0], 18.0);
  EXPECT_NEAR(t.sliceTopY[100], -18.0, 1e-12);
  EXPECT_DOUBLE_EQ(t.sliceCentreDepth(1), 0.18);
  EXPECT_NEAR(t.concreteSliceArea(1), t.concreteSliceArea(100), 1e-9);
  EXPECT_NEAR(t.concreteSliceArea(50), t.concreteSliceArea(51), 1e-9);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_GE(t.concreteSliceArea(i), t.concreteSliceArea(1) - 1e-12) << i;
    EXPECT_LE(t.concreteSliceArea(i), t.concreteSliceArea(50) + 1e-12) << i;
  }
  // The middle slice is close to a rectangle of the full diameter.
  EXPECT_NEAR(t.concreteSliceArea(50), 36.0 * 0.36, 0.01);
  // Slice 1: segment of depth 0.36 in a circle of 36.
  const double theta = std::acos(1.0 - 0.36 / 18.0);
  EXPECT_NEAR(t.concreteSliceArea(1), 36.0 * 36.0 / 8.0 * (2 * theta - std::sin(2 * theta)), 1e-12);
}

TEST(SectionSliceTable, BarWithinOneSliceTakesItsWholeArea) {
  PileSection in = RectangleWithBars(20.0, 12.0);
  // Slices are 0.2 thick; a bar of diameter 0.1 centred at y = 5.1 spans 5.05 .. 5.15.
  AddBar(in, 0.1, 0.5, 0.0, 5.1);
  const SliceTable t = BuildSliceTable(
      PrepareSection(in, UnitSystem::UsCustomary).geometry);
  const int k = FindSliceY(t, 5.1);
  EXPECT_EQ(k, 25);  // 10 - 5.1 = 4.9 below the top: slice 25 spans 4.8 .. 5.0
  EXPECT_DOUBLE_EQ(t.barSliceArea(k), 0.5);
  EXPECT_NEAR(t.concreteSliceArea(k), 12.0 * 0.2 - 0.5, 1e-12);
}

TEST(SectionSliceTable, BarSmallerThanItsNominalDiameterKeepsItsArea) {
  // A bar whose area is far below that of its nominal disc (equivalent diameter 0.5 against 2):
  // the lower part of its band takes the remainder and the total is exactly its area.
  PileSection in = RectangleWithBars(20.0, 12.0);
  const double A = kPi * 0.25 / 4.0;
  AddBar(in, 2.0, A, 0.0, 0.0);
  const SliceTable t = BuildSliceTable(
      PrepareSection(in, UnitSystem::UsCustomary).geometry);
  double sum = 0.0;
  for (int i = 1; i <= 100; ++i) sum += t.barSliceArea(i);
  EXPECT_NEAR(sum, A, 1e-15);
  // The band runs from slice 46 (top at y = 1) to slice 55; the equivalent disc is used up by
  // the third slice, so the slices below it hold nothing but the bottom one nothing negative.
  for (int i = 1; i <= 100; ++i) EXPECT_GE(t.barSliceArea(i), -1e-15) << i;
  EXPECT_EQ(t.barSliceArea(45), 0.0);
  EXPECT_GT(t.barSliceArea(46), 0.0);
}

TEST(SectionSliceTable, BarAreaStaysCentredOnTheBar) {
  // A bar centred on the mid-line of slice 25 (slices 0.2 thick; 4.9 below the top, y = 5.1)
  // must keep its centroid there whatever its area against its nominal disc: the first moment of
  // the slice areas about the mid-lines is exactly that of the bar. A strand (0.153 in2 in a
  // 0.5 in disc) hung from the top of its band would sit (0.5 - 0.441)/2 = 0.029 in high.
  struct Case {
    const char* name;
    double d, A;
  };
  const Case cases[] = {
      {"0.5 in strand", 0.5, 0.153},
      {"#8 bar", 1.0, 0.79},
      {"area far below the nominal disc", 2.0, kPi * 0.25 / 4.0},
      {"area above the nominal disc", 1.0, 1.2},
  };
  for (const Case& c : cases) {
    PileSection in = RectangleWithBars(20.0, 12.0);
    AddBar(in, c.d, c.A, 0.0, 5.1);
    const SliceTable t = BuildSliceTable(
        PrepareSection(in, UnitSystem::UsCustomary).geometry);
    double area = 0.0, moment = 0.0;
    for (int i = 1; i <= kSliceCount; ++i) {
      area += t.barSliceArea(i);
      moment += t.barSliceArea(i) * t.sliceCentreDepth(i);
    }
    EXPECT_NEAR(area, c.A, 1e-14) << c.name;
    EXPECT_NEAR(moment / area, 4.9, 1e-12) << c.name;
  }
}

TEST(SectionSliceTable, LookupAndSegmentEdges) {
  PileSection in = RectangleWithBars(10.0, 10.0);
  const SliceTable t = BuildSliceTable(
      PrepareSection(in, UnitSystem::UsCustomary).geometry);
  struct Case {
    double y;
    int slice;
  };
  // A y on a boundary belongs to the slice below it; nothing falls outside the table.
  const Case cases[] = {{5.0, 1},     {4.95, 1},   {4.85, 2},   {0.05, 50}, {0.0, 51},
                        {-4.95, 100}, {-5.0, 100}, {-7.0, 100}, {6.0, 1}};
  for (const Case& c : cases) EXPECT_EQ(FindSliceY(t, c.y), c.slice) << c.y;
  EXPECT_EQ(CircularSegmentArea(10.0, -1.0), 0.0);
  EXPECT_EQ(CircularSegmentArea(10.0, 0.0), 0.0);
  EXPECT_NEAR(CircularSegmentArea(10.0, 5.0), Disc(10.0) / 2.0, 1e-12);
  EXPECT_NEAR(CircularSegmentArea(10.0, 10.0), Disc(10.0), 1e-12);
  EXPECT_NEAR(CircularSegmentArea(10.0, 12.0), Disc(10.0), 1e-12);
}

TEST(SectionSliceTable, HollowPileHasNoCoreSteelOrCoreConcrete) {
  const PreparedSection p =
      PrepareSection(HollowOctagon(), UnitSystem::UsCustomary);
  const Totals s = Sum(BuildSliceTable(p.geometry));
  EXPECT_EQ(s.coreSteel, 0.0);
  EXPECT_EQ(s.coreConcrete, 0.0);
  EXPECT_EQ(s.casing, 0.0);
}

TEST(SectionPolygonClip, ClipsASquareAtAnyLevel) {
  const double x[] = {-1, 1, 1, -1};
  const double y[] = {-1, -1, 1, 1};
  EXPECT_NEAR(PolygonAreaBelow(x, y, 4, 2.0), 4.0, 1e-15);
  EXPECT_NEAR(PolygonAreaBelow(x, y, 4, 0.5), 3.0, 1e-15);
  EXPECT_NEAR(PolygonAreaBelow(x, y, 4, -1.0), 0.0, 1e-15);
  EXPECT_NEAR(PolygonAreaBelow(x, y, 4, -3.0), 0.0, 1e-15);
}

}  // namespace
}  // namespace quorv

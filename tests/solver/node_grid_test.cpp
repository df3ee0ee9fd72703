// Node grid, section properties at depth and the assignment of nodes to sections and layers.
#include <cmath>
#include <memory>
#include <numbers>

#include "gtest/gtest.h"
#include "solver/solver.h"

namespace quorv {
namespace {

constexpr double kPi = std::numbers::pi;

// Two sections of one profile: section 1 a uniform point pair, section 2 as given.
SectionProfile TwoSectionProfile(const PileSectionGeometry& lower, const SectionPropertyPoint& top2,
                                 const SectionPropertyPoint& bottom2) {
  SectionProfile p;
  p.sectionCount = 2;
  p.sections(1) = {1, 0, 0.0, 600.0};
  p.sections(2) = lower;
  p.pointCount = 4;
  p.points(1) = {0.0, 36.0, 0.0, 1000.0, 3.0e6, 100.0};
  p.points(2) = {600.0, 36.0, 0.0, 1000.0, 3.0e6, 100.0};
  p.points(3) = top2;
  p.points(4) = bottom2;
  return p;
}

TEST(SolverNodeGrid, TipOnPileLengthAndBatteredDepths) {
  auto nodes = std::make_unique<PileNodes>();
  BuildNodeGrid(1200.0, 100, 0.0, nodes.get());
  EXPECT_EQ(101, nodes->nodeCount);
  EXPECT_DOUBLE_EQ(12.0, nodes->h);
  EXPECT_EQ(1200.0, nodes->x(101));

  BuildNodeGrid(1200.0, 100, 20.0 * kPi / 180.0, nodes.get());
  EXPECT_DOUBLE_EQ(600.0, nodes->x(51));
  EXPECT_NEAR(563.816, nodes->z(51), 1e-3);  // 600 cos 20 degrees

  // An increment that does not divide exactly still puts the tip on the pile length.
  BuildNodeGrid(1.0, 49, 0.0, nodes.get());
  EXPECT_EQ(1.0, nodes->x(50));
}

TEST(SolverSectionPropertiesAtDepth, InterpolatesEIAndTakesUpperSectionAtBoundary) {
  // Section 2 a non-elastic kind whose modulus changes: EI is interpolated as a product.
  const SectionProfile p =
      TwoSectionProfile({1, 0, 600.0, 1200.0}, {600.0, 30.0, 0.0, 800.0, 2.0e6, 80.0},
                        {1200.0, 20.0, 0.0, 400.0, 4.0e6, 60.0});
  const NodeSectionProperties boundary = SectionPropertiesAtDepth(p, 600.0);
  EXPECT_DOUBLE_EQ(36.0, boundary.b);
  EXPECT_DOUBLE_EQ(3.0e9, boundary.EI);
  const NodeSectionProperties mid = SectionPropertiesAtDepth(p, 900.0);
  EXPECT_DOUBLE_EQ(25.0, mid.b);
  EXPECT_DOUBLE_EQ(600.0, mid.I);
  EXPECT_DOUBLE_EQ(70.0, mid.A);
  EXPECT_DOUBLE_EQ(0.5 * (1.6e9 + 1.6e9), mid.EI);
  const NodeSectionProperties below = SectionPropertiesAtDepth(p, 1300.0);
  EXPECT_DOUBLE_EQ(1.6e9, below.EI);
  EXPECT_DOUBLE_EQ(20.0, below.b);
}

TEST(SolverSectionPropertiesAtDepth, TaperedElasticShapesFromDimensions) {
  struct Case {
    int shape;
    double widthTop, widthBottom, depthTop, depthBottom;
    double b, I, A;  // expected at mid-depth of the section (x = 900)
  };
  const double d = 25.0;  // mid-depth width of the tapers below
  const Case kCases[] = {
      {kElasticShapeRectangular, 30.0, 20.0, 12.0, 8.0, d, d * 1000.0 / 12.0, d * 10.0},
      {kElasticShapeCircular, 30.0, 20.0, 0.0, 0.0, d, kPi * std::pow(d, 4) / 64.0,
       kPi * d * d / 4.0},
      {kElasticShapeCircularPipe, 30.0, 20.0, 1.0, 0.5, d,
       kPi * (std::pow(d, 4) - std::pow(d - 1.5, 4)) / 64.0,
       kPi * (d * d - (d - 1.5) * (d - 1.5)) / 4.0},
      // Equal dimensions keep the interpolated profile values.
      {kElasticShapeCircular, 30.0, 30.0, 0.0, 0.0, 25.0, 600.0, 70.0},
      // An H-pile keeps the profile width (flange width on the strong axis) and its I and A.
      {kElasticShapeHPileStrongAxis, 14.6, 0.0, 13.6, 0.0, 25.0, 600.0, 70.0},
  };
  for (const Case& c : kCases) {
    const PileSectionGeometry g{static_cast<int>(SectionKind::Elastic),
                                c.shape,
                                600.0,
                                1200.0,
                                2.9e7,
                                c.widthTop,
                                c.widthBottom,
                                c.depthTop,
                                c.depthBottom};
    const SectionProfile p = TwoSectionProfile(g, {600.0, 30.0, 0.0, 800.0, 2.9e7, 80.0},
                                               {1200.0, 20.0, 0.0, 400.0, 2.9e7, 60.0});
    const NodeSectionProperties mid = SectionPropertiesAtDepth(p, 900.0);
    EXPECT_NEAR(c.b, mid.b, 1e-12) << c.shape;
    EXPECT_NEAR(c.I, mid.I, 1e-9 * c.I) << c.shape;
    EXPECT_NEAR(c.A, mid.A, 1e-12 * c.A) << c.shape;
    EXPECT_NEAR(2.9e7 * c.I, mid.EI, 1e-9 * 2.9e7 * c.I) << c.shape;
  }
}

TEST(SolverNodeSections, BoundaryNodeBelongsToUpperSection) {
  const SectionProfile p =
      TwoSectionProfile({1, 0, 600.0, 1200.0}, {600.0, 30.0, 0.0, 800.0, 2.0e6, 80.0},
                        {1200.0, 30.0, 0.0, 800.0, 2.0e6, 80.0});
  auto nodes = std::make_unique<PileNodes>();
  BuildNodeGrid(1200.0, 100, 0.0, nodes.get());
  SetNodeSectionProperties(p, nodes.get());
  EXPECT_EQ(1, nodes->nodeSection(51));
  EXPECT_EQ(2, nodes->nodeSection(52));
  EXPECT_DOUBLE_EQ(3.0e9, nodes->EI0(51));
  EXPECT_EQ(1, nodes->sectionFirstNode(1));
  EXPECT_EQ(51, nodes->sectionLastNode(1));
  EXPECT_EQ(52, nodes->sectionFirstNode(2));
  EXPECT_EQ(101, nodes->sectionLastNode(2));
}

TEST(SolverNodeLayers, BoundaryNodeBelongsToLowerLayerAndLastLayerTakesTheRest) {
  auto nodes = std::make_unique<PileNodes>();
  BuildNodeGrid(1200.0, 100, 0.0, nodes.get());  // z = 12 (i - 1)
  LayerBounds layers;
  layers.layerCount = 4;
  const double bounds[][2] = {{0.0, 120.0}, {120.0, 300.0}, {301.0, 305.0}, {305.0, 600.0}};
  for (int a = 1; a <= 4; ++a) {
    layers.layerTop(a) = bounds[a - 1][0];
    layers.layerBottom(a) = bounds[a - 1][1];
  }
  LayerNodeRanges ranges;
  Table1<int, kMaxNodes> nodeLayer;
  AssignNodesToLayers(layers, *nodes, &ranges, &nodeLayer);
  // Layer: first and last node; layer 3 lies between nodes 26 and 27 and holds none; layer 4
  // ends above the tip and takes the remaining nodes.
  const int kExpected[][2] = {{1, 10}, {11, 26}, {0, 0}, {27, 101}};
  for (int a = 1; a <= 4; ++a) {
    EXPECT_EQ(kExpected[a - 1][0], ranges.firstNode(a)) << a;
    EXPECT_EQ(kExpected[a - 1][1], ranges.lastNode(a)) << a;
  }
  EXPECT_FALSE(LayerHoldsNodes(ranges, 3));
  EXPECT_EQ(2, nodeLayer(11));
  EXPECT_EQ(4, nodeLayer(101));
  EXPECT_EQ(4, ranges.lastLayerWithNode);
  EXPECT_EQ(0, ranges.faultCount);
}

}  // namespace
}  // namespace quorv

namespace quorv {
namespace {

// The combined stress takes the extreme fibre across the section in the direction of the load,
// not across the face the soil meets.
TEST(SolverNodeSections, ExtremeFibreLiesInThePlaneOfBending) {
  struct Case {
    int shape;
    double widthTop, depthTop;  // flange width or width; section depth or pole diameter
    double profileWidth, secondDimension;
    double c;
  };
  const Case kCases[] = {
      {kElasticShapeRectangular, 24.0, 12.0, 24.0, 12.0, 6.0},  // wide face against the soil
      {kElasticShapeCircular, 30.0, 0.0, 30.0, 0.0, 15.0},
      {kElasticShapeHPileStrongAxis, 14.6, 13.6, 14.6, 13.6, 6.8},  // bent about the strong axis
      {kElasticShapeHPileWeakAxis, 14.6, 13.6, 13.6, 13.6, 7.3},    // bent about the weak axis
      {kElasticShapeEmbeddedPole, 16.0, 0.0, 30.0, 16.0, 8.0},      // pole in a 30 in hole
  };
  for (const Case& c : kCases) {
    const PileSectionGeometry g{static_cast<int>(SectionKind::Elastic),
                                c.shape,
                                600.0,
                                1200.0,
                                2.9e7,
                                c.widthTop,
                                c.widthTop,
                                c.depthTop,
                                c.depthTop};
    const SectionProfile p =
        TwoSectionProfile(g, {600.0, c.profileWidth, c.secondDimension, 800.0, 2.9e7, 80.0},
                          {1200.0, c.profileWidth, c.secondDimension, 800.0, 2.9e7, 80.0});
    auto nodes = std::make_unique<PileNodes>();
    BuildNodeGrid(1200.0, 100, 0.0, nodes.get());
    SetNodeSectionProperties(p, nodes.get());
    EXPECT_DOUBLE_EQ(c.c, nodes->c(76)) << c.shape;
    EXPECT_DOUBLE_EQ(c.profileWidth, nodes->b(76)) << c.shape;
  }
}

}  // namespace
}  // namespace quorv

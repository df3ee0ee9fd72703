// The strand catalogue and the checks of bars and strands laid out by rule.
#include "input/bar_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "input/input.h"

namespace quorv {
namespace {

// A bar diameter beyond this (in the length unit) is taken as a slip of the input.
constexpr double kImplausibleBarDiameter = 100.0;

// A grade holds room for eight sizes, and only the first sizeCount entries are meant to be read;
// the unused slots are zero-initialised by the aggregate initialiser.
struct StrandGrade {
  int sizeCount;
  StrandSize sizes[8];
};

// A grade's position in this array is its type number for FindStrand, so inserting or reordering a
// grade renumbers every grade after it.
constexpr StrandGrade kStrandGrades[] = {
    // 0 PCI 250
    {7,
     {{0.34, 0.058, 250000},
      {0.25, 0.036, 250000},
      {0.3125, 0.058, 250000},
      {0.375, 0.08, 250000},
      {0.4375, 0.108, 250000},
      {0.5, 0.144, 250000},
      {0.6, 0.216, 250000}}},
    // 1 PCI 270
    {8,
     {{0.34, 0.058, 270000},
      {0.375, 0.085, 270000},
      {0.4375, 0.115, 270000},
      {0.5, 0.153, 270000},
      {0.5, 0.167, 270000},
      {0.5625, 0.192, 270000},
      {0.6, 0.217, 270000},
      {0.7, 0.294, 270000}}},
    // 2 PCI 300
    {5,
     {{0.375, 0.085, 300000},
      {0.438, 0.115, 300000},
      {0.5, 0.153, 300000},
      {0.5, 0.167, 300000},
      {0.6, 0.217, 300000}}},
    // 3 smooth 145 ksi bars
    {6,
     {{0.75, 0.442, 145000},
      {0.875, 0.601, 145000},
      {1.0, 0.785, 145000},
      {1.125, 0.994, 145000},
      {1.25, 1.227, 145000},
      {1.375, 1.485, 145000}}},
    // 4 smooth 160 ksi bars
    {6,
     {{0.75, 0.442, 160000},
      {0.875, 0.601, 160000},
      {1.0, 0.785, 160000},
      {1.125, 0.994, 160000},
      {1.25, 1.227, 160000},
      {1.375, 1.485, 160000}}},
    // 5 deformed bars, 150 to 160 ksi by size
    {6,
     {{0.625, 0.28, 157000},
      {1.0, 0.85, 150000},
      {1.0, 0.85, 160000},
      {1.25, 1.25, 150000},
      {1.25, 1.25, 160000},
      {1.375, 1.58, 150000}}},
};
constexpr int kStrandGradeCount = static_cast<int>(std::size(kStrandGrades));

}  // namespace

// Type is checked against the number of grades and size against that grade's own sizeCount, so an
// unfilled slot of the eight is never returned; FindStrand(2, 5) gives nullptr because grade 2 has
// sizes 0 to 4 only.
const StrandSize* FindStrand(int type, int size) {
  if (type < 0 || type >= kStrandGradeCount) return nullptr;
  const StrandGrade& grade = kStrandGrades[type];
  if (size < 0 || size >= grade.sizeCount) return nullptr;
  return &grade.sizes[size];
}

BarCircle BarCircleOf(const PileSection& s) {
  BarCircle c;
  // sectionKind is stored as an int and cast here, and every kind not named below takes the
  // default, the section diameter.
  switch (static_cast<SectionKind>(s.sectionKind)) {
    case SectionKind::ShaftWithCasing:
    case SectionKind::ShaftWithCasingAndCore:
      // The bars lie inside the steel wall, so both walls come off the outside diameter: 36 with a
      // 0.5 wall gives a circle of 35.
      c.circleDiameter = s.sectionDiameter - 2.0 * s.steelWallThickness;
      break;
    case SectionKind::RectangularConcrete:
      // The smaller side keeps the circle inside the rectangle: 30 by 24 gives a circle of 24.
      c.circleDiameter = std::min(s.sectionDiameter, s.sectionWidth);
      break;
    default:
      c.circleDiameter = s.sectionDiameter;
      break;
  }
  c.barDiameter = s.barDiameter;
  c.cover = s.coverThickness;
  c.bundleCount = s.bundleCount;
  c.barsPerBundle = s.barsPerBundle;
  return c;
}

BarCircle StrandCircleOf(const PileSection& s, double strandDiameter) {
  // The ring counts as strandCount bundles of one strand each, laid on the full section diameter,
  // with the strand cover in place of the bar cover.
  return BarCircle{s.sectionDiameter, strandDiameter, s.strandCover, s.strandCount, 1};
}

bool StrandsAlongSides(const PileSection& s) {
  const auto kind = static_cast<SectionKind>(s.sectionKind);
  const bool round =
      kind == SectionKind::RoundPrestressed || kind == SectionKind::RoundPrestressedWithVoid;
  // The round prestressed kinds always lay their strands on a circle, whatever pattern the input
  // names.
  return s.strandPattern != kStrandPatternCircle && !round;
}

double LaidBarDiameter(const BarCircle& c) {
  // fabs makes a large negative diameter count as 0 too.
  return std::fabs(c.barDiameter) > kImplausibleBarDiameter ? 0.0 : c.barDiameter;
}

double BarCircleRadius(const BarCircle& c) {
  // The laid diameter is used, so 36, 1 and cover 3 give (36 - 1)/2 - 3 = 14.5, while an
  // implausible diameter of 500 gives 36/2 - 3 = 15.
  return (c.circleDiameter - LaidBarDiameter(c)) / 2.0 - c.cover;
}

int FirstCircleFault(const BarCircle& c) {
  // The checks run in a fixed order and the first that fails names the error. This first one
  // compares the raw bar diameter, not the laid one.
  if (c.circleDiameter < c.barDiameter) return kErrBarWiderThanPile;
  if (c.circleDiameter <= 0.0) return kErrCirclePileDiameter;
  if (c.cover <= 0.0) return kErrCircleCover;
  if (c.bundleCount < 1 || c.bundleCount > kMaxBundles) return kErrBundleCount;
  if (c.barsPerBundle < 1 || c.barsPerBundle > kMaxBarsPerBundle) return kErrBarsPerBundle;
  // The product is checked only after each factor has passed its own range, so both are bounded
  // when multiplied.
  if (c.bundleCount * c.barsPerBundle > kMaxBars) return kErrTableCapacity;
  if (BarCircleRadius(c) <= 0.0) return kErrBarCircleDiameter;
  return 0;
}

double StrandLineWidth(double sectionWidth, double cover, double strandDiameter) {
  // Width 24, cover 2 and strand 0.5 give 24 - 2 * (2 + 0.25) = 19.5.
  return sectionWidth - 2.0 * (cover + strandDiameter / 2.0);
}

int FirstSidesFault(double sectionWidth, double cover, double strandDiameter) {
  if (cover <= 0.0) return kErrCircleCover;
  if (StrandLineWidth(sectionWidth, cover, strandDiameter) <= 0.0) return kErrBarCircleDiameter;
  return 0;
}

}  // namespace quorv

// Preparation of a section for analysis: its shape, polygon outline, bars on a circle (with
// bundles and cage offset) or one by one, strand positions, and the gross properties.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/circles.h"
#include "base/portable_math.h"
#include "input/bar_layout.h"
#include "input/input.h"
#include "section/section.h"

namespace quorv {

namespace {

constexpr double kThirdBarDrop = 0.8660254037844386;  // sqrt(3)/2: third bar of a bundle
constexpr double kOctagonCornerFactor = 0.2071;       // half-side of the octagon over its width
constexpr double kSpacingFloor = 0.0001;              // touching bars are not a spacing
constexpr double kInchToM = 0.0254;                   // the strand catalogue is in inches
constexpr double kPsiPerKsi = 1000.0;                 // and psi

// ---- Errors -------------------------------------------------------------------------------

void AddError(PreparedSection& out, SectionError e) {
  if (out.errorCount < static_cast<int>(out.errors.size())) out.errors[out.errorCount++] = e;
}

// The fault of a layout by rule, as the section records it: the printed numbers 39 to 44 are
// the same, more bars than the tables hold is TooManyBars.
SectionError SectionErrorOf(int fault) {
  return fault == kErrTableCapacity ? SectionError::TooManyBars : static_cast<SectionError>(fault);
}
static_assert(static_cast<int>(SectionError::BarDiameterExceedsPile) == kErrBarWiderThanPile &&
              static_cast<int>(SectionError::PileDiameterNotPositive) == kErrCirclePileDiameter &&
              static_cast<int>(SectionError::CoverNotPositive) == kErrCircleCover &&
              static_cast<int>(SectionError::BundleCountOutOfRange) == kErrBundleCount &&
              static_cast<int>(SectionError::BarsPerBundleOutOfRange) == kErrBarsPerBundle &&
              static_cast<int>(SectionError::BarCircleNotPositive) == kErrBarCircleDiameter);

// ---- Outlines -----------------------------------------------------------------------------

// The vertices of a square of width w with 45-degree corner chamfers of leg c, counter-clockwise
// from the right-hand end of the bottom face.
void ChamferedSquareVertices(double w, double c, double (&x)[8], double (&y)[8]) {
  const double a = w / 2.0;
  const double px[8] = {a - c, a, a, a - c, -a + c, -a, -a, -a + c};
  const double py[8] = {-a, -a + c, a - c, a, a, a - c, -a + c, -a};
  std::copy(std::begin(px), std::end(px), x);
  std::copy(std::begin(py), std::end(py), y);
}

// The vertices of a regular octagon of width w across flats (half-side 0.2071 w), in the same
// order.
void OctagonVertices(double w, double (&x)[8], double (&y)[8]) {
  const double a = w / 2.0;
  const double e = kOctagonCornerFactor * w;
  const double px[8] = {e, a, a, e, -e, -a, -a, -e};
  const double py[8] = {-a, -e, e, a, a, e, -e, -a};
  std::copy(std::begin(px), std::end(px), x);
  std::copy(std::begin(py), std::end(py), y);
}

// ---- Bars on a circle ---------------------------------------------------------------------

// Lays out bundleCount x barsPerBundle bar centres on the circle of radius R = (D - d)/2 - cover
// (coordinates from the pile centre): bundle j centred at (j - 1) 2 pi/n from the x axis, the two
// bars of a pair one bar diameter apart along the arc, the third bar of a bundle of three inside
// the pair, on the radius R - (sqrt 3/2) d, so that the three touch. A single bar sits at the
// centre and a single pair straddles it. Returns false, placing nothing, when the counts do not
// fit the tables.
bool PlaceOnCircle(const BarCircle& c, Table1<double, kMaxBars>* x, Table1<double, kMaxBars>* y) {
  const int n = c.bundleCount;
  const int k = c.barsPerBundle;
  if (n < 1 || k < 1 || k > kMaxBarsPerBundle || n > kMaxBars / k) return false;
  const double d = LaidBarDiameter(c);
  const double radius = BarCircleRadius(c);
  if (n == 1 && k == 1) {
    (*x)(1) = 0.0;
    (*y)(1) = 0.0;
    return true;
  }
  if (n == 1 && k == 2) {
    (*x)(1) = -d / 2.0;
    (*y)(1) = 0.0;
    (*x)(2) = d / 2.0;
    (*y)(2) = 0.0;
    return true;
  }
  const double pitch = 2.0 * kPi / n;
  // The angle one bar diameter subtends on the circle; none on a circle of no size.
  const double delta = radius > 0.0 ? d / radius : 0.0;
  auto put = [x, y](int i, double r, double angle) {
    (*x)(i) = r * Cos(angle);
    (*y)(i) = r * Sin(angle);
  };
  for (int j = 1; j <= n; ++j) {
    const double theta = (j - 1) * pitch;
    if (k == 1) {
      put(j, radius, theta);
      continue;
    }
    const int first = k * (j - 1) + 1;
    put(first, radius, theta - delta / 2.0);
    put(first + 1, radius, theta + delta / 2.0);
    if (k == 3) put(first + 2, radius - kThirdBarDrop * d, theta);
  }
  return true;
}

// Checks a circle of bars or strands and lays them out on it. Errors 39 and 40 stop the
// preparation; after 41 and 44 the bars are still placed (the recorded error stops the
// moment-curvature computation). Returns whether bars were placed.
bool CheckAndPlaceOnCircle(const BarCircle& c, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.barCount = 0;
  const int fault = FirstCircleFault(c);
  if (fault != 0) AddError(out, SectionErrorOf(fault));
  if (fault == kErrBarWiderThanPile || fault == kErrCirclePileDiameter) {
    out.stopped = true;
    return false;
  }
  if (!PlaceOnCircle(c, &g.barX, &g.barY)) return false;
  g.barCount = c.bundleCount * c.barsPerBundle;
  return true;
}

// ---- Strands along the faces of square and octagonal piles --------------------------------

// Strand centres along the faces of a square or octagonal section (patterns 1 and 2): the
// outline moved inwards by the cover and half a strand, walked counter-clockwise from the
// right-hand end of its bottom face, the strands spaced equally along it. Pattern 1 starts on
// that vertex (so corners carry strands when the count allows); pattern 2 starts half a spacing
// along, between corners. With a count that is a multiple of the number of faces both patterns
// are symmetric about the two axes.
bool PlaceAlongFaces(const PileSection& in, double strandDiameter, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.barCount = 0;
  const int fault = FirstSidesFault(in.sectionDiameter, in.strandCover, strandDiameter);
  if (fault != 0) AddError(out, SectionErrorOf(fault));
  if (in.strandCount < 1 || in.strandCount > kMaxBars) {
    AddError(out, SectionError::BundleCountOutOfRange);
    return false;
  }
  if (fault == kErrBarCircleDiameter) return false;

  const double inset = in.strandCover + strandDiameter / 2.0;
  const double w = StrandLineWidth(in.sectionDiameter, in.strandCover, strandDiameter);
  double vx[8];
  double vy[8];
  int vertices = 8;
  const double a = w / 2.0;
  const auto kind = static_cast<SectionKind>(in.sectionKind);
  if (kind == SectionKind::OctagonalPrestressed ||
      kind == SectionKind::OctagonalPrestressedWithVoid) {
    OctagonVertices(w, vx, vy);
  } else {
    // A chamfer of leg c on the outline becomes c - inset (2 - sqrt 2) on the inner line.
    const double c = std::max(0.0, in.cornerChamfer - inset * (2.0 - std::numbers::sqrt2));
    if (c > 0.0 && c < a) {
      ChamferedSquareVertices(w, c, vx, vy);
    } else {
      const double px[4] = {a, a, -a, -a};
      const double py[4] = {-a, a, a, -a};
      std::copy(std::begin(px), std::end(px), vx);
      std::copy(std::begin(py), std::end(py), vy);
      vertices = 4;
    }
  }
  double perimeter = 0.0;
  double side[8];
  for (int k = 0; k < vertices; ++k) {
    const int next = (k + 1) % vertices;
    side[k] = Hypot(vx[next] - vx[k], vy[next] - vy[k]);
    perimeter += side[k];
  }
  const double spacing = perimeter / in.strandCount;
  const double shift = in.strandPattern == kStrandPatternBetweenCorners ? 0.5 : 0.0;
  for (int i = 1; i <= in.strandCount; ++i) {
    double along = (i - 1 + shift) * spacing;
    int k = 0;
    while (k < vertices - 1 && along > side[k]) {
      along -= side[k];
      ++k;
    }
    const int next = (k + 1) % vertices;
    const double t = side[k] > 0.0 ? std::min(1.0, along / side[k]) : 0.0;
    g.barX(i) = vx[k] + t * (vx[next] - vx[k]);
    g.barY(i) = vy[k] + t * (vy[next] - vy[k]);
  }
  g.barCount = in.strandCount;
  return true;
}

// ---- Shapes -------------------------------------------------------------------------------

void SetOutline(SectionGeometry& g, const double (&x)[8], const double (&y)[8]) {
  g.outlineCount = 8;
  for (int i = 1; i <= 8; ++i) {
    g.outlineX(i) = x[i - 1];
    g.outlineY(i) = y[i - 1];
  }
}

// A square of width w with 45-degree corner chamfers of leg c.
void ChamferedSquare(SectionGeometry& g, double w, double c) {
  double x[8];
  double y[8];
  ChamferedSquareVertices(w, c, x, y);
  SetOutline(g, x, y);
}

// A regular octagon of width w across flats.
void Octagon(SectionGeometry& g, double w) {
  double x[8];
  double y[8];
  OctagonVertices(w, x, y);
  SetOutline(g, x, y);
}

double PolygonArea(const SectionGeometry& g) {
  double twice = 0.0;
  for (int i = 1; i <= g.outlineCount; ++i) {
    const int j = i % g.outlineCount + 1;
    twice += g.outlineX(i) * g.outlineY(j) - g.outlineX(j) * g.outlineY(i);
  }
  return 0.5 * twice;
}

// A wall of thickness t on the outer diameter D: the annulus down to D - 2t.
double WallArea(double D, double t) { return AnnulusArea(D, D - 2.0 * t); }
double WallInertia(double D, double t) { return AnnulusInertia(D, D - 2.0 * t); }

void SetShapeAndMaterials(const PileSection& in, double scale, SectionGeometry& g) {
  const SectionKindRow& kind = KindRow(in.sectionKind);
  const bool chamfered = in.cornerChamfer != 0.0;
  g.shape = chamfered ? kind.chamferedShape : kind.shape;
  if (g.shape == SectionShape::None) return;
  g.diameter = in.sectionDiameter;
  g.depth = in.sectionDiameter;
  g.width = kind.separateWidth ? in.sectionWidth : in.sectionDiameter;
  if (kind.outline == OutlineRule::ChamferedSquare) {
    if (chamfered) ChamferedSquare(g, in.sectionDiameter, in.cornerChamfer);
  } else if (kind.outline == OutlineRule::Octagon) {
    Octagon(g, in.sectionDiameter);
  }
  if (kind.casing) {
    g.casingDiameter = in.sectionDiameter;
    g.casingThickness = in.steelWallThickness;
    g.casingYield = in.steelYieldStress / scale;
    g.casingModulus = in.steelModulus / scale;
  }
  if (kind.core) {
    g.coreDiameter = in.coreOuterDiameter;
    g.coreThickness = in.coreWallThickness;
    g.coreYield = in.coreYieldStress / scale;
    g.coreModulus = in.coreModulus / scale;
    g.coreFilled = in.coreFilled;
  }
  if (kind.hollow) g.voidDiameter = in.voidDiameter;
  if (kind.concrete) {
    g.concreteStrength = in.concreteStrength / scale;
    g.aggregateSize = in.aggregateSize;
  }
}

void PlaceBars(const PileSection& in, double scale, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.steelLaw = SteelLaw::ElasticPlasticBars;
  g.steelYield = in.rebarYieldStress / scale;
  g.steelModulus = in.rebarModulus / scale;
  if (in.rebarInCircle) {
    if (in.barCount <= 0) return;
    out.positionsComputed = CheckAndPlaceOnCircle(BarCircleOf(in), out);
    for (int i = 1; i <= g.barCount; ++i) {
      g.barDiameter(i) = in.barDiameter;
      g.barArea(i) = in.barArea;
      // The cage may sit off the centre of the pile, in the direction of bending.
      g.barY(i) += in.cageOffset;
    }
    return;
  }
  if (in.barCount > kMaxBars) {
    AddError(out, SectionError::TooManyBars);
    return;
  }
  g.barCount = std::max(0, in.barCount);
  for (int i = 1; i <= g.barCount; ++i) {
    g.barDiameter(i) = in.barDiameters(i);
    g.barArea(i) = in.barAreas(i);
    g.barX(i) = in.barX(i);
    g.barY(i) = in.barY(i);
  }
}

void PlaceStrands(const PileSection& in, double scale, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.hasStrands = true;
  g.steelLaw = SteelLawOfStrandType(in.strandType);
  g.initialPrestressForce = in.initialPrestressForce / scale;
  g.prestressLossFraction = in.prestressLossFraction;
  const bool autoPositioned = in.strandsAutoPositioned;
  const int sectionSize = autoPositioned || in.strandCount < 1 ? in.strandSize : in.strandSizes(1);
  const StrandProperties strand = LookUpStrand(in.strandType, sectionSize, g.units);
  g.steelYield = strand.fpu;
  g.steelModulus =
      StrandModulusKsi(g.steelLaw) * (g.units == UnitSystem::Si ? kSectionKpaPerKsi : 1.0);
  if (!autoPositioned) {
    if (in.strandCount > kMaxBars) {
      AddError(out, SectionError::TooManyBars);
      return;
    }
    g.barCount = std::max(0, in.strandCount);
    for (int i = 1; i <= g.barCount; ++i) {
      const StrandProperties s = LookUpStrand(in.strandType, in.strandSizes(i), g.units);
      g.barDiameter(i) = s.diameter;
      g.barArea(i) = s.area;
      g.barX(i) = in.strandX(i);
      g.barY(i) = in.strandY(i);
    }
    return;
  }
  out.positionsComputed = StrandsAlongSides(in)
                              ? PlaceAlongFaces(in, strand.diameter, out)
                              : CheckAndPlaceOnCircle(StrandCircleOf(in, strand.diameter), out);
  for (int i = 1; i <= g.barCount; ++i) {
    g.barDiameter(i) = strand.diameter;
    g.barArea(i) = strand.area;
  }
}

double ClearDistance(const SectionGeometry& g, int i, int j) {
  const double dist = Hypot(g.barX(i) - g.barX(j), g.barY(i) - g.barY(j));
  return dist - 0.5 * (g.barDiameter(i) + g.barDiameter(j));
}

void ComputeProperties(const PileSection& in, PreparedSection& out) {
  const SectionGeometry& g = out.geometry;
  SectionProperties& p = out.properties;
  const SectionKindRow& kind = KindRow(in.sectionKind);
  const double D = in.sectionDiameter;

  if (g.shape == SectionShape::RectangularSolid || g.shape == SectionShape::RectangularWithVoid) {
    p.grossArea = g.depth * g.width;
  } else if (IsPolygonShape(g.shape)) {
    p.grossArea = PolygonArea(g);
  } else {
    p.grossArea = DiscArea(D);
  }
  for (int i = 1; i <= g.barCount; ++i) p.barArea += g.barArea(i);
  if (in.rebarInCircle && !g.hasStrands && g.barCount == 0) {
    p.barArea = in.barCount * in.barArea;  // bars that could not be placed still count
  }
  if (p.grossArea != 0.0) p.steelAreaRatio = 100.0 * p.barArea / p.grossArea;

  if (g.casingDiameter > 0.0) {
    p.casingArea = WallArea(g.casingDiameter, g.casingThickness);
    p.casingInertia = WallInertia(g.casingDiameter, g.casingThickness);
  }
  if (kind.core) {
    p.coreArea = WallArea(g.coreDiameter, g.coreThickness);
    p.coreInertia = WallInertia(g.coreDiameter, g.coreThickness);
  }
  if (kind.pipe) {
    p.concreteArea = 0.0;
  } else if (kind.core) {
    p.concreteArea = g.coreFilled
                         ? DiscArea(D) - p.barArea - p.casingArea - p.coreArea
                         : DiscArea(D) - p.barArea - DiscArea(g.coreDiameter) - p.casingArea;
  } else if (kind.casing) {
    p.concreteArea = DiscArea(D) - p.casingArea - p.barArea;
  } else {
    p.concreteArea = p.grossArea - DiscArea(g.voidDiameter) - p.barArea;
  }
  p.allSteelArea = p.barArea + p.casingArea + p.coreArea;
  if (p.grossArea != 0.0) p.allSteelRatio = 100.0 * p.allSteelArea / p.grossArea;

  if (kind.pipe) {
    const double t = g.casingThickness;
    p.pipePlasticModulus = Pow(D, 3) / 6.0 - Pow(D - 2.0 * t, 3) / 6.0;
    p.pipeBendingStiffness = g.casingModulus * p.casingInertia;
    p.pipePlasticMoment = g.casingYield * p.pipePlasticModulus;
  } else if (g.concreteStrength > 0.0) {
    // -7.5 sqrt(f'c) in psi, expressed in the run's stress unit.
    const double fcKsi =
        g.units == UnitSystem::Si ? g.concreteStrength / kSectionKpaPerKsi : g.concreteStrength;
    const double frKsi = -0.0075 * std::sqrt(1000.0 * fcKsi);
    p.modulusOfRupture = g.units == UnitSystem::Si ? frKsi * kSectionKpaPerKsi : frKsi;
  }

  // Bar spacing, for the round reinforced kinds.
  if (!kind.roundBars) return;
  if (in.rebarInCircle) {
    // Gap between neighbouring bundles: bars 1-2 singly, 2-3 in pairs, 2-4 in threes.
    const int k = in.barsPerBundle;
    const int a = k == 1 ? 1 : 2;
    const int b = k == 1 ? 2 : (k == 2 ? 3 : 4);
    if (b <= g.barCount) {
      const double dist = Hypot(g.barX(a) - g.barX(b), g.barY(a) - g.barY(b));
      p.edgeToEdgeSpacing = dist - g.barDiameter(1);
    }
  }
  if (g.barCount > 1) {
    p.hasMinimumSpacing = true;
    bool found = false;
    for (int i = 1; i <= g.barCount; ++i) {
      for (int j = 1; j <= g.barCount; ++j) {
        if (j == i) continue;
        const double gap = ClearDistance(g, i, j);
        if (gap > kSpacingFloor && (!found || gap < p.minimumSpacing)) {
          found = true;
          p.minimumSpacing = gap;
          p.minimumSpacingBar1 = i;
          p.minimumSpacingBar2 = j;
        }
      }
    }
    if (!found) {
      p.minimumSpacing = ClearDistance(g, 1, 2);
      p.minimumSpacingBar1 = 1;
      p.minimumSpacingBar2 = 2;
    }
  }
}

}  // namespace

const char* ToString(SectionShape shape) {
  switch (shape) {
    case SectionShape::None:
      return "None";
    case SectionShape::RectangularSolid:
      return "RectangularSolid";
    case SectionShape::RectangularWithVoid:
      return "RectangularWithVoid";
    case SectionShape::RoundSolid:
      return "RoundSolid";
    case SectionShape::RoundWithVoid:
      return "RoundWithVoid";
    case SectionShape::RoundWithCasing:
      return "RoundWithCasing";
    case SectionShape::RoundWithCasingAndCore:
      return "RoundWithCasingAndCore";
    case SectionShape::SteelPipe:
      return "SteelPipe";
    case SectionShape::PolygonSolid:
      return "PolygonSolid";
    case SectionShape::PolygonWithVoid:
      return "PolygonWithVoid";
  }
  return "None";
}

SteelLaw SteelLawOfStrandType(int strandType) {
  switch (strandType) {
    case 0:
      return SteelLaw::Pci250;
    case 1:
      return SteelLaw::Pci270;
    case 2:
      return SteelLaw::Grade300;
    case 3:
      return SteelLaw::Smooth145;
    case 4:
      return SteelLaw::Smooth160;
    case 5:
      return SteelLaw::DeformedBars;
    default:
      return SteelLaw::Pci270;
  }
}

StrandProperties LookUpStrand(int strandType, int strandSize, UnitSystem units) {
  StrandProperties s;
  const StrandSize* row = FindStrand(strandType, strandSize);
  if (row == nullptr) return s;
  s.valid = true;
  const bool si = units == UnitSystem::Si;
  const double fpuKsi = row->fpu / kPsiPerKsi;
  s.diameter = si ? row->diameter * kInchToM : row->diameter;
  s.area = si ? row->area * kInchToM * kInchToM : row->area;
  s.fpu = si ? fpuKsi * kSectionKpaPerKsi : fpuKsi;
  return s;
}

PreparedSection PrepareSection(const PileSection& in, UnitSystem units) {
  PreparedSection out;
  SectionGeometry& g = out.geometry;
  g.sectionKind = in.sectionKind;
  g.units = units;
  const double scale = SectionUnitScale(units);
  SetShapeAndMaterials(in, scale, g);
  if (g.shape == SectionShape::None) return out;

  const SectionKindRow& kind = KindRow(in.sectionKind);
  if ((g.casingDiameter > 0.0 || kind.pipe) && in.steelWallThickness <= 0.0) {
    AddError(out, SectionError::WallThicknessNotPositive);
  }
  if (kind.bars) {
    PlaceBars(in, scale, out);
  } else if (kind.strands) {
    PlaceStrands(in, scale, out);
  } else {
    g.steelLaw = SteelLaw::None;
  }
  if (out.stopped) return out;
  ComputeProperties(in, out);
  return out;
}

bool ReportPreparationFault(const PreparedSection& prepared, int section, int inputBarCount,
                            Diagnostics& diag) {
  if (prepared.Ok()) return true;
  switch (prepared.errors[0]) {
    case SectionError::TooManyBars:
      return diag.Fail(RuntimeError(kErrSectionGeometry)
                           .Form(kFormTooManyBars)
                           .With(section)
                           .With(inputBarCount));
    case SectionError::WallThicknessNotPositive:
      return diag.Fail(RuntimeError(kErrSectionGeometry).Form(kFormWallThickness).With(section));
    default:  // the checks of bars on a circle, 39 to 44
      return diag.Fail(RuntimeError(static_cast<int>(prepared.errors[0])));
  }
}

}  // namespace quorv

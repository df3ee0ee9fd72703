// Preparation of a section for analysis: its shape, polygon outline, bars on a circle (with
// bundles and cage offset) or one by one, strand positions, and the gross properties.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/portable_math.h"
#include "section/section.h"

namespace quorv {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMaxSensibleBarDiameter = 100.0;     // larger diameters are taken as 0
constexpr double kThirdBarDrop = 0.8660254037844386;  // sqrt(3)/2: third bar of a bundle
constexpr double kOctagonCornerFactor = 0.2071;       // half-side of the octagon over its width
constexpr double kSpacingFloor = 0.0001;              // touching bars are not a spacing

// ---- Strand table -------------------------------------------------------------------------

struct StrandRow {
  double diameter;  // [in]
  double area;      // [in^2]
  double fpu;       // [ksi]
};
constexpr StrandRow kPci250[] = {{0.34, 0.058, 250}, {0.25, 0.036, 250},   {0.3125, 0.058, 250},
                                 {0.375, 0.08, 250}, {0.4375, 0.108, 250}, {0.5, 0.144, 250},
                                 {0.6, 0.216, 250}};
constexpr StrandRow kPci270[] = {{0.34, 0.058, 270}, {0.375, 0.085, 270}, {0.4375, 0.115, 270},
                                 {0.5, 0.153, 270},  {0.5, 0.167, 270},   {0.5625, 0.192, 270},
                                 {0.6, 0.217, 270},  {0.7, 0.294, 270}};
constexpr StrandRow kPci300[] = {{0.375, 0.085, 300},
                                 {0.438, 0.115, 300},
                                 {0.5, 0.153, 300},
                                 {0.5, 0.167, 300},
                                 {0.6, 0.217, 300}};
constexpr StrandRow kSmooth145[] = {{0.75, 0.442, 145},  {0.875, 0.601, 145}, {1.0, 0.785, 145},
                                    {1.125, 0.994, 145}, {1.25, 1.227, 145},  {1.375, 1.485, 145}};
constexpr StrandRow kSmooth160[] = {{0.75, 0.442, 160},  {0.875, 0.601, 160}, {1.0, 0.785, 160},
                                    {1.125, 0.994, 160}, {1.25, 1.227, 160},  {1.375, 1.485, 160}};
constexpr StrandRow kDeformed[] = {{0.625, 0.28, 157}, {1.0, 0.85, 150},  {1.0, 0.85, 160},
                                   {1.25, 1.25, 150},  {1.25, 1.25, 160}, {1.375, 1.58, 150}};

template <std::size_t N>
bool Find(const StrandRow (&rows)[N], int size, StrandRow* row) {
  if (size < 0 || size >= static_cast<int>(N)) return false;
  *row = rows[size];
  return true;
}

// ---- Errors -------------------------------------------------------------------------------

void AddError(PreparedSection& out, SectionError e) {
  if (out.errorCount < static_cast<int>(out.errors.size())) out.errors[out.errorCount++] = e;
}

// ---- Bars on a circle ---------------------------------------------------------------------

// Places n bundles of k bars of diameter d on the circle through the bar centres, radius
// R = (D - d)/2 - cover, bundle j centred at (j - 1) 2 pi/n from the x axis. Bars of a bundle
// of two sit one bar diameter apart along the arc; the third bar of a bundle sits inside, on the
// radius R - (sqrt 3/2) d, so that the three touch. Returns false when nothing was placed.
bool PlaceOnCircle(double D, double cover, double dInput, int n, int k, double area,
                   PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.barCount = 0;
  if (D < dInput) {
    AddError(out, SectionError::BarDiameterExceedsPile);
    out.stopped = true;
    return false;
  }
  if (D <= 0.0) {
    AddError(out, SectionError::PileDiameterNotPositive);
    out.stopped = true;
    return false;
  }
  if (cover <= 0.0) AddError(out, SectionError::CoverNotPositive);
  const bool bundlesOk = n >= 1 && n <= kMaxBars;
  const bool sizeOk = k >= 1 && k <= kMaxBarsPerBundle;
  if (!bundlesOk) AddError(out, SectionError::BundleCountOutOfRange);
  if (!sizeOk) AddError(out, SectionError::BarsPerBundleOutOfRange);
  const double d = std::fabs(dInput) > kMaxSensibleBarDiameter ? 0.0 : dInput;
  const double R = (D - d) / 2.0 - cover;
  double delta = 0.0;  // angle one bar diameter subtends on the circle
  if (R <= 0.0) {
    AddError(out, SectionError::BarCircleNotPositive);
  } else {
    delta = d / R;
  }
  if (!bundlesOk || !sizeOk) return false;
  if (n * k > kMaxBars) {
    AddError(out, SectionError::TooManyBars);
    return false;
  }

  g.barCount = n * k;
  for (int i = 1; i <= g.barCount; ++i) {
    g.barDiameter(i) = d;
    g.barArea(i) = area;
  }
  auto put = [&g](int i, double radius, double angle) {
    g.barX(i) = radius * Cos(angle);
    g.barY(i) = radius * Sin(angle);
  };
  if (n == 1 && k == 1) {  // a single bar sits at the centre
    g.barX(1) = 0.0;
    g.barY(1) = 0.0;
  } else if (n == 1 && k == 2) {  // a single pair straddles the centre
    g.barX(1) = -d / 2.0;
    g.barY(1) = 0.0;
    g.barX(2) = d / 2.0;
    g.barY(2) = 0.0;
  } else {
    const double pitch = 2.0 * kPi / n;
    for (int j = 1; j <= n; ++j) {
      const double theta = (j - 1) * pitch;
      if (k == 1) {
        put(j, R, theta);
      } else {
        put(k * (j - 1) + 1, R, theta - delta / 2.0);
        put(k * (j - 1) + 2, R, theta + delta / 2.0);
        if (k == 3) put(3 * j, R - kThirdBarDrop * d, theta);
      }
    }
  }
  return true;
}

// ---- Strands along the faces of square and octagonal piles --------------------------------

// Strands at equal spacing along the outline offset inward by cover + d/2 (the line through the
// strand centres). Pattern 1 starts mid-way along the bottom face, pattern 2 at the right-hand
// corner of the bottom face; with a strand count that is a multiple of the number of faces both
// are symmetric about the two axes.
bool PlaceAlongFaces(const PileSection& in, double d, double area, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  const double w = in.sectionDiameter;
  const double cover = in.strandCover;
  const int n = in.strandCount;
  g.barCount = 0;
  if (w < d) {
    AddError(out, SectionError::BarDiameterExceedsPile);
    out.stopped = true;
    return false;
  }
  if (w <= 0.0) {
    AddError(out, SectionError::PileDiameterNotPositive);
    out.stopped = true;
    return false;
  }
  if (cover <= 0.0) AddError(out, SectionError::CoverNotPositive);
  const bool countOk = n >= 1 && n <= kMaxBars;
  if (!countOk) AddError(out, SectionError::BundleCountOutOfRange);
  const double offset = cover + d / 2.0;
  if (w / 2.0 - offset <= 0.0) {
    AddError(out, SectionError::BarCircleNotPositive);
    return false;
  }
  if (!countOk) return false;

  // The outline, counter-clockwise; the rectangle of a square pile without chamfer.
  std::array<double, kMaxOutlineVertices> ox{};
  std::array<double, kMaxOutlineVertices> oy{};
  int m = g.outlineCount;
  if (m == 0) {
    const double a = w / 2.0;
    const double sx[] = {-a, a, a, -a};
    const double sy[] = {-a, -a, a, a};
    m = 4;
    for (int i = 0; i < m; ++i) {
      ox[i] = sx[i];
      oy[i] = sy[i];
    }
  } else {
    for (int i = 0; i < m; ++i) {
      ox[i] = g.outlineX(i + 1);
      oy[i] = g.outlineY(i + 1);
    }
  }
  // Offset every edge inward (to its left) and intersect consecutive offset edges.
  std::array<double, kMaxOutlineVertices> px{};
  std::array<double, kMaxOutlineVertices> py{};
  for (int i = 0; i < m; ++i) {
    const int prev = (i + m - 1) % m;
    const int next = (i + 1) % m;
    const double ux1 = ox[i] - ox[prev], uy1 = oy[i] - oy[prev];
    const double ux2 = ox[next] - ox[i], uy2 = oy[next] - oy[i];
    const double l1 = Hypot(ux1, uy1), l2 = Hypot(ux2, uy2);
    const double ax = ox[prev] - offset * uy1 / l1, ay = oy[prev] + offset * ux1 / l1;
    const double bx = ox[i] - offset * uy2 / l2, by = oy[i] + offset * ux2 / l2;
    const double cross = ux1 * uy2 - uy1 * ux2;
    const double s = ((bx - ax) * uy2 - (by - ay) * ux2) / cross;
    px[i] = ax + s * ux1;
    py[i] = ay + s * uy1;
  }
  // The bottom face: the edge whose two ends are lowest.
  int bottom = 0;
  double perimeter = 0.0;
  for (int i = 0; i < m; ++i) {
    const int j = (i + 1) % m;
    perimeter += Hypot(px[j] - px[i], py[j] - py[i]);
    const int b2 = (bottom + 1) % m;
    if (py[i] + py[j] < py[bottom] + py[b2] - 1e-12) bottom = i;
  }
  const int bottomEnd = (bottom + 1) % m;
  const double bottomLength = Hypot(px[bottomEnd] - px[bottom], py[bottomEnd] - py[bottom]);
  const double start =
      in.strandPattern == kStrandPatternFaceCentre ? bottomLength / 2.0 : bottomLength;
  const double pitch = perimeter / n;
  g.barCount = n;
  for (int s = 1; s <= n; ++s) {
    // Walk the path from the start of the bottom face.
    double along = std::fmod(start + (s - 1) * pitch, perimeter);
    int e = bottom;
    for (int guard = 0; guard < m; ++guard) {
      const int f = (e + 1) % m;
      const double len = Hypot(px[f] - px[e], py[f] - py[e]);
      if (along <= len || guard == m - 1) {
        const double r = len > 0.0 ? std::min(along / len, 1.0) : 0.0;
        g.barX(s) = px[e] + r * (px[f] - px[e]);
        g.barY(s) = py[e] + r * (py[f] - py[e]);
        break;
      }
      along -= len;
      e = f;
    }
    g.barDiameter(s) = d;
    g.barArea(s) = area;
  }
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
  const double a = w / 2.0;
  const double x[8] = {a - c, a, a, a - c, -a + c, -a, -a, -a + c};
  const double y[8] = {-a, -a + c, a - c, a, a, a - c, -a + c, -a};
  SetOutline(g, x, y);
}

// A regular octagon of width w across flats (half-side 0.2071 w).
void Octagon(SectionGeometry& g, double w) {
  const double a = 0.5 * w;
  const double e = kOctagonCornerFactor * w;
  const double x[8] = {e, a, a, e, -e, -a, -a, -e};
  const double y[8] = {-a, -e, e, a, a, e, -e, -a};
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

double Disc(double D) { return kPi * D * D / 4.0; }
double Annulus(double D, double t) { return kPi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0; }
double AnnulusInertia(double D, double t) {
  return kPi * (Pow(D, 4) - Pow(D - 2.0 * t, 4)) / 64.0;
}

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

void PlaceBars(const PileSection& in, double scale, bool onCircle, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.steelLaw = SteelLaw::ElasticPlasticBars;
  g.steelYield = in.rebarYieldStress / scale;
  g.steelModulus = in.rebarModulus / scale;
  if (onCircle) {
    const int n = in.barsPerBundle > 0 ? in.barCount / in.barsPerBundle : in.bundleCount;
    const double D = g.casingDiameter > 0.0 ? in.sectionDiameter - 2.0 * in.steelWallThickness
                                            : in.sectionDiameter;
    if (in.barCount <= 0) return;
    out.positionsComputed =
        PlaceOnCircle(D, in.coverThickness, in.barDiameter, n, in.barsPerBundle, in.barArea, out);
    // The cage may sit off the centre of the pile, towards the compression side.
    for (int i = 1; i <= g.barCount; ++i) g.barY(i) += in.cageOffset;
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

void PlaceStrands(const PileSection& in, double scale, bool autoPositioned, PreparedSection& out) {
  SectionGeometry& g = out.geometry;
  g.hasStrands = true;
  g.steelLaw = SteelLawOfStrandType(in.strandType);
  g.initialPrestressForce = in.initialPrestressForce / scale;
  g.prestressLossFraction = in.prestressLossFraction;
  const int sectionSize = autoPositioned || in.strandCount < 1 ? in.strandSize : in.strandSizes(1);
  const StrandProperties strand = LookUpStrand(in.strandType, sectionSize, g.units);
  g.steelYield = strand.fpu;
  g.steelModulus = StrandModulusKsi(g.steelLaw) * (g.units == UnitSystem::Si ? kKsiToKpa : 1.0);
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
  const bool faces =
      in.strandPattern != kStrandPatternCircle && KindRow(in.sectionKind).strandsAlongFaces;
  out.positionsComputed = faces ? PlaceAlongFaces(in, strand.diameter, strand.area, out)
                                : PlaceOnCircle(in.sectionDiameter, in.strandCover, strand.diameter,
                                                in.strandCount, 1, strand.area, out);
}

double ClearDistance(const SectionGeometry& g, int i, int j) {
  const double dist = Hypot(g.barX(i) - g.barX(j), g.barY(i) - g.barY(j));
  return dist - 0.5 * (g.barDiameter(i) + g.barDiameter(j));
}

void ComputeProperties(const PileSection& in, bool barsPlaced, PreparedSection& out) {
  const SectionGeometry& g = out.geometry;
  SectionProperties& p = out.properties;
  const SectionKindRow& kind = KindRow(in.sectionKind);
  const double D = in.sectionDiameter;

  if (g.shape == SectionShape::RectangularSolid || g.shape == SectionShape::RectangularWithVoid) {
    p.grossArea = g.depth * g.width;
  } else if (IsPolygonShape(g.shape)) {
    p.grossArea = PolygonArea(g);
  } else {
    p.grossArea = Disc(D);
  }
  for (int i = 1; i <= g.barCount; ++i) p.barArea += g.barArea(i);
  if (barsPlaced && !g.hasStrands && g.barCount == 0) {
    p.barArea = in.barCount * in.barArea;  // bars that could not be placed still count
  }
  if (p.grossArea != 0.0) p.steelAreaRatio = 100.0 * p.barArea / p.grossArea;

  if (g.casingDiameter > 0.0) {
    p.casingArea = Annulus(g.casingDiameter, g.casingThickness);
    p.casingInertia = AnnulusInertia(g.casingDiameter, g.casingThickness);
  }
  if (kind.core) {
    p.coreArea = Annulus(g.coreDiameter, g.coreThickness);
    p.coreInertia = AnnulusInertia(g.coreDiameter, g.coreThickness);
  }
  if (kind.pipe) {
    p.concreteArea = 0.0;
  } else if (kind.core) {
    p.concreteArea = g.coreFilled ? Disc(D) - p.barArea - p.casingArea - p.coreArea
                                  : Disc(D) - p.barArea - Disc(g.coreDiameter) - p.casingArea;
  } else if (kind.casing) {
    p.concreteArea = Disc(D) - p.casingArea - p.barArea;
  } else {
    p.concreteArea = p.grossArea - Disc(g.voidDiameter) - p.barArea;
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
        g.units == UnitSystem::Si ? g.concreteStrength / kKsiToKpa : g.concreteStrength;
    const double frKsi = -0.0075 * std::sqrt(1000.0 * fcKsi);
    p.modulusOfRupture = g.units == UnitSystem::Si ? frKsi * kKsiToKpa : frKsi;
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
  StrandRow row{};
  bool found = false;
  switch (strandType) {
    case 0:
      found = Find(kPci250, strandSize, &row);
      break;
    case 1:
      found = Find(kPci270, strandSize, &row);
      break;
    case 2:
      found = Find(kPci300, strandSize, &row);
      break;
    case 3:
      found = Find(kSmooth145, strandSize, &row);
      break;
    case 4:
      found = Find(kSmooth160, strandSize, &row);
      break;
    case 5:
      found = Find(kDeformed, strandSize, &row);
      break;
    default:
      break;
  }
  StrandProperties s;
  if (!found) return s;
  s.valid = true;
  const bool si = units == UnitSystem::Si;
  s.diameter = si ? row.diameter * 0.0254 : row.diameter;
  s.area = si ? row.area * 0.0254 * 0.0254 : row.area;
  s.fpu = si ? row.fpu * kKsiToKpa : row.fpu;
  return s;
}

PreparedSection PrepareSection(const PileSection& in, UnitSystem units, BarPositions positions) {
  PreparedSection out;
  SectionGeometry& g = out.geometry;
  g.sectionKind = in.sectionKind;
  g.units = units;
  const double scale = SectionUnitScale(units);
  SetShapeAndMaterials(in, scale, g);
  if (g.shape == SectionShape::None) return out;

  // Bars on a circle and auto-positioned strands are placed here only when asked; otherwise the
  // positions the section holds are used as they are.
  const bool fromPattern = positions == BarPositions::FromPattern;
  const bool barsOnCircle = fromPattern && in.rebarInCircle;
  const SectionKindRow& kind = KindRow(in.sectionKind);
  if ((g.casingDiameter > 0.0 || kind.pipe) && in.steelWallThickness <= 0.0) {
    AddError(out, SectionError::WallThicknessNotPositive);
  }
  if (kind.bars) {
    PlaceBars(in, scale, barsOnCircle, out);
  } else if (kind.strands) {
    PlaceStrands(in, scale, fromPattern && in.strandsAutoPositioned, out);
  } else {
    g.steelLaw = SteelLaw::None;
  }
  if (out.stopped) return out;
  ComputeProperties(in, barsOnCircle, out);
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

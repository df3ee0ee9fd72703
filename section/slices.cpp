// Slicing of a cross-section into 100 strips and the area of every component in each strip.
// Circles are spread by cumulative segment areas, so the strips of one circle add up exactly to
// its area; polygons by clipping the outline at the strip boundaries.
#include "base/circles.h"
#include "section/slices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/portable_math.h"

namespace quorv {

namespace {

constexpr double kMergeDistanceSquared = 1e-8;  // clipped points closer than this are one
constexpr int kMaxClippedPoints = 100;          // a clipped outline beyond this has no area

enum class Sign { Add, Subtract };

// Spreads a disc over the slices by the cumulative-to-slice rule. The disc of diameter
// `discDiameter` and area `area` occupies the band from `topY` down to `topY - extent`; every
// slice from the one holding the top to the one above the bottom receives the segment area down
// to its lower boundary (times `segmentScale`) less what the slices above took, the bottom slice
// the remainder.
void SpreadDisc(const SliceTable& t, double topY, double extent, double discDiameter, double area,
                Sign sign, Table1<double, kSliceCount>& out, double segmentScale = 1.0) {
  const double s = sign == Sign::Add ? 1.0 : -1.0;
  const int top = FindSliceY(t, topY);
  const int bottom = FindSliceY(t, topY - extent);
  if (top >= bottom) {
    out(top) += s * area;
    return;
  }
  double previous = 0.0;
  for (int k = top; k < bottom; ++k) {
    const double cumulative =
        segmentScale * CircularSegmentArea(discDiameter, topY - t.sliceTopY[k]);
    out(k) += s * (cumulative - previous);
    previous = cumulative;
  }
  out(bottom) += s * (area - previous);
}

void SpreadCircle(const SliceTable& t, double topY, double D, Sign sign,
                  Table1<double, kSliceCount>& out) {
  SpreadDisc(t, topY, D, D, DiscArea(D), sign, out);
}

void SliceConcrete(const SectionGeometry& g, SliceTable& t) {
  switch (g.shape) {
    case SectionShape::RectangularSolid:
    case SectionShape::RectangularWithVoid:
      t.concreteSliceArea.Fill(g.width * g.depth / kSliceCount);
      break;
    case SectionShape::PolygonSolid:
    case SectionShape::PolygonWithVoid: {
      const double* x = g.outlineX.data();
      const double* y = g.outlineY.data();
      double above = PolygonAreaBelow(x, y, g.outlineCount, t.sliceTopY[0]);
      for (int i = 1; i <= kSliceCount; ++i) {
        const double below = PolygonAreaBelow(x, y, g.outlineCount, t.sliceTopY[i]);
        t.concreteSliceArea(i) = above - below;
        above = below;
      }
      break;
    }
    case SectionShape::RoundSolid:
    case SectionShape::RoundWithVoid:
    case SectionShape::RoundWithCasing:
    case SectionShape::RoundWithCasingAndCore:
      SpreadCircle(t, t.sliceTopY[0], g.diameter, Sign::Add, t.concreteSliceArea);
      break;
    case SectionShape::SteelPipe:
    case SectionShape::None:
      break;
  }
}

// Every bar spreads its area A over the band of its nominal diameter d, in proportion to the
// segments of its nominal disc, so that the area stays centred on the bar; bar areas are then
// taken out of the concrete. A strand's steel is less than its nominal disc (0.153 in2 in a
// 0.5 in strand): a disc of the equivalent diameter sqrt(4A/pi) = 0.44 in hung from the top of
// the band would sit 0.03 in high, and a symmetric pattern of strands pulling 280 kips of
// prestress would then bend the section by itself (8 in-kips in a 14 in pile), offsetting the
// whole moment-curvature curve and halving the secant EI of its first point.
void SliceBars(const SectionGeometry& g, SliceTable& t) {
  for (int i = 1; i <= g.barCount; ++i) {
    const double d = g.barDiameter(i);
    const double A = g.barArea(i);
    const double scale = d > 0.0 ? A / DiscArea(d) : 1.0;
    SpreadDisc(t, g.barY(i) + d / 2.0, d, d, A, Sign::Add, t.barSliceArea, scale);
  }
  for (int i = 1; i <= kSliceCount; ++i) t.concreteSliceArea(i) -= t.barSliceArea(i);
}

// The casing or pipe: the outer disc less the inner disc of the bore.
void SliceCasing(const SectionGeometry& g, SliceTable& t) {
  const double D = g.casingDiameter;
  const double tw = g.casingThickness;
  SpreadCircle(t, D / 2.0, D, Sign::Add, t.casingSliceArea);
  if (tw > 0.0) SpreadCircle(t, D / 2.0 - tw, D - 2.0 * tw, Sign::Subtract, t.casingSliceArea);
  if (g.shape == SectionShape::SteelPipe) return;
  for (int i = 1; i <= kSliceCount; ++i) t.concreteSliceArea(i) -= t.casingSliceArea(i);
}

// A core or void centred on the section: its whole disc leaves the outer concrete; a steel core
// adds its annulus, and a filled core the concrete inside it. A void is a core of no wall.
void SliceCore(const SectionGeometry& g, SliceTable& t) {
  const bool isVoid = HasVoid(g.shape);
  const double Dc = isVoid ? g.voidDiameter : g.coreDiameter;
  const double tc = isVoid ? 0.0 : g.coreThickness;
  if (Dc <= 0.0) return;
  SpreadCircle(t, Dc / 2.0, Dc, Sign::Subtract, t.concreteSliceArea);
  if (isVoid) return;
  // A core wall of no thickness carries no steel; a solid core bar has no inner disc.
  const double Di = Dc - 2.0 * std::max(tc, 0.0);
  if (tc > 0.0) {
    SpreadCircle(t, Dc / 2.0, Dc, Sign::Add, t.coreSteelSliceArea);
    if (Di > 0.0) SpreadCircle(t, Di / 2.0, Di, Sign::Subtract, t.coreSteelSliceArea);
  }
  if (g.coreFilled && Di > 0.0) SpreadCircle(t, Di / 2.0, Di, Sign::Add, t.coreConcreteSliceArea);
}

}  // namespace

double CircularSegmentArea(double D, double h) {
  if (D <= 0.0) return 0.0;
  const double x = std::clamp(1.0 - h / (D / 2.0), -1.0, 1.0);
  const double theta = Acos(x);
  return D * D / 8.0 * (2.0 * theta - Sin(2.0 * theta));
}

double PolygonAreaBelow(const double* x, const double* y, int n, double y0) {
  if (n < 3 || n > kMaxOutlineVertices) return 0.0;
  // Clip against the half-plane y <= y0, walking the closed outline edge by edge.
  std::array<double, 2 * kMaxOutlineVertices> cx{};
  std::array<double, 2 * kMaxOutlineVertices> cy{};
  int m = 0;
  auto push = [&](double px, double py) {
    if (m > 0) {
      const double dx = px - cx[m - 1];
      const double dy = py - cy[m - 1];
      if (dx * dx + dy * dy < kMergeDistanceSquared) return;
    }
    cx[m] = px;
    cy[m] = py;
    ++m;
  };
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const bool inI = y[i] <= y0;
    const bool inJ = y[j] <= y0;
    if (inI) push(x[i], y[i]);
    if (inI != inJ) {
      const double xc = x[j] == x[i] ? x[i] : x[i] + (x[j] - x[i]) * (y0 - y[i]) / (y[j] - y[i]);
      push(xc, y0);
    }
  }
  if (m > 1) {  // the outline is closed: the last point may repeat the first
    const double dx = cx[m - 1] - cx[0];
    const double dy = cy[m - 1] - cy[0];
    if (dx * dx + dy * dy < kMergeDistanceSquared) --m;
  }
  if (m < 3 || m > kMaxClippedPoints) return 0.0;
  double twice = 0.0;
  for (int i = 0; i < m; ++i) {
    const int j = (i + 1) % m;
    twice += cx[i] * cy[j] - cx[j] * cy[i];
  }
  return 0.5 * twice;
}

int FindSliceY(const SliceTable& t, double y) {
  if (y > t.sliceTopY[0]) return 1;
  for (int i = 1; i <= kSliceCount; ++i) {
    if (t.sliceTopY[i] < y && y <= t.sliceTopY[i - 1]) return i;
  }
  return kSliceCount;
}

SliceTable BuildSliceTable(const SectionGeometry& g) {
  SliceTable t;
  double yTop = 0.0;
  if (IsRoundShape(g.shape)) {
    t.sectionDepthH = g.diameter;
    yTop = g.diameter / 2.0;
  } else if (IsPolygonShape(g.shape)) {
    double ymin = 0.0;
    double ymax = 0.0;
    for (int i = 1; i <= g.outlineCount; ++i) {
      if (i == 1 || g.outlineY(i) < ymin) ymin = g.outlineY(i);
      if (i == 1 || g.outlineY(i) > ymax) ymax = g.outlineY(i);
    }
    t.sectionDepthH = ymax - ymin;
    yTop = ymax;
  } else {
    t.sectionDepthH = g.depth;
    yTop = g.depth / 2.0;
  }
  t.sliceThickness = std::fabs(t.sectionDepthH) / kSliceCount;
  for (int k = 0; k <= kSliceCount; ++k) t.sliceTopY[k] = yTop - k * t.sliceThickness;
  for (int i = 1; i <= kSliceCount; ++i) {
    t.sliceCentreDepth(i) = t.sliceThickness / 2.0 + (i - 1) * t.sliceThickness;
  }

  switch (g.shape) {
    case SectionShape::RectangularSolid:
    case SectionShape::RoundSolid:
    case SectionShape::PolygonSolid:
      SliceConcrete(g, t);
      SliceBars(g, t);
      break;
    case SectionShape::RectangularWithVoid:
    case SectionShape::RoundWithVoid:
    case SectionShape::PolygonWithVoid:
      SliceConcrete(g, t);
      SliceBars(g, t);
      SliceCore(g, t);
      break;
    case SectionShape::RoundWithCasing:
      SliceConcrete(g, t);
      SliceCasing(g, t);
      SliceBars(g, t);
      break;
    case SectionShape::RoundWithCasingAndCore:
      SliceConcrete(g, t);
      SliceCasing(g, t);
      SliceBars(g, t);
      SliceCore(g, t);
      break;
    case SectionShape::SteelPipe:
      SliceCasing(g, t);
      break;
    case SectionShape::None:
      break;
  }
  return t;
}

}  // namespace quorv

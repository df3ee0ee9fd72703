// Node grid of the pile, section properties at the nodes (tapered elastic shapes recomputed from
// their dimensions), and the assignment of nodes to pile sections and to soil layers.
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "base/circles.h"
#include "base/portable_math.h"
#include "section/section_kinds.h"
#include "solver/solver.h"

namespace quorv {
namespace {

// A node this close to a layer boundary, as a fraction of the pile length, is on it: far below
// any increment (at most 500 per pile) and far above the rounding of a depth.
constexpr double kNodeSnapFraction = 1e-9;


// Distance from the neutral axis to the extreme fibre in the plane of bending, for the combined
// stress of an elastic section. The width b is the face the soil meets; the fibre lies across
// the section in the direction of the load: half the depth of a rectangle or of an H-pile bent
// about its strong axis, half the flange width about its weak axis, half the pole's own diameter
// (b is the drilled hole), half the diameter of round sections.
double ExtremeFibre(const PileSectionGeometry& g, const NodeSectionProperties& p) {
  switch (g.elasticShape) {
    case kElasticShapeRectangular:
    case kElasticShapeHPileStrongAxis:
    case kElasticShapeEmbeddedPole:
      return p.secondDimension > 0.0 ? p.secondDimension / 2.0 : p.b / 2.0;
    case kElasticShapeHPileWeakAxis:
      return g.widthTop > 0.0 ? g.widthTop / 2.0 : p.b / 2.0;
    default:
      return p.b / 2.0;
  }
}

double Lerp(double top, double bottom, double t) { return top + t * (bottom - top); }

NodeSectionProperties PointProperties(const SectionPropertyPoint& p) {
  return {p.width, p.secondDimension, p.modulus * p.inertia, p.area, p.inertia};
}

bool IsElasticKind(int kind) { return KindRow(kind).elasticBending; }

// A tapered elastic section: the cross-section at x follows from the dimensions at x. Shapes
// with one set of dimensions (H-piles) or with equal top and bottom dimensions keep the profile
// values; the embedded pole keeps them always (its properties are interpolated from the input).
void RecomputeElasticShape(const PileSectionGeometry& s, double x, NodeSectionProperties* p) {
  const double length = s.sectionBottom - s.sectionTop;
  const double t = length > 0.0 ? (x - s.sectionTop) / length : 0.0;
  const double width = Lerp(s.widthTop, s.widthBottom, t);
  const double depth = Lerp(s.depthTop, s.depthBottom, t);
  const bool sameWidth = s.widthTop == s.widthBottom;
  const bool sameDepth = s.depthTop == s.depthBottom;
  switch (s.elasticShape) {
    case kElasticShapeRectangular:
      if (sameWidth && sameDepth) return;
      p->b = width;
      p->secondDimension = depth;
      p->I = width * depth * depth * depth / 12.0;
      p->A = width * depth;
      break;
    case kElasticShapeCircular:
      if (sameWidth) return;
      p->b = width;
      p->I = DiscInertia(width);
      p->A = DiscArea(width);
      break;
    case kElasticShapeCircularPipe: {
      if (sameWidth && sameDepth) return;
      const double inner = width - 2.0 * depth;  // depth holds the wall thickness
      p->b = width;
      p->secondDimension = depth;
      p->I = AnnulusInertia(width, inner);
      p->A = AnnulusArea(width, inner);
      break;
    }
    default:
      return;
  }
  p->EI = s.elasticModulus * p->I;
}

// Position t (0 at the top, 1 at the bottom) of x within a section.
double SectionFraction(const PileSectionGeometry& s, double x) {
  const double length = s.sectionBottom - s.sectionTop;
  return length > 0.0 ? (x - s.sectionTop) / length : 0.0;
}

// Layer ranges for depths d(1) .. d(count) ascending. A depth on a layer boundary belongs to the
// lower layer.
template <typename DepthTable>
void AssignDepthsToLayers(const LayerBounds& layers, const DepthTable& depth, int count,
                          LayerNodeRanges* ranges) {
  ranges->firstNode.Fill(0);
  ranges->lastNode.Fill(0);
  ranges->lastLayerWithNode = 0;
  ranges->depthCount = count;
  ranges->faultCount = 0;
  if (count < 1) return;
  for (int a = 1; a <= layers.layerCount; ++a) {
    int i = 1;
    while (i <= count && depth(i) < layers.layerTop(a)) ++i;
    if (i > count || layers.layerBottom(a) < depth(i)) continue;  // too thin to hold a depth
    ranges->firstNode(a) = i;
    ranges->lastLayerWithNode = a;
    if (layers.layerBottom(a) >= depth(count)) break;  // the layer holds the last depth
  }
  const int last = ranges->lastLayerWithNode;
  if (last == 0) return;
  ranges->lastNode(last) = count;
  for (int a = 1; a <= layers.layerCount; ++a) {
    if (a == last || ranges->firstNode(a) == 0) continue;
    int next = a + 1;
    while (next <= layers.layerCount && ranges->firstNode(next) == 0) ++next;
    if (next <= layers.layerCount) {
      ranges->lastNode(a) = ranges->firstNode(next) - 1;
    } else {
      ranges->lastNode(a) = -1;
      ++ranges->faultCount;
      ranges->faults(ranges->faultCount) = {a, layers.layerCount};
    }
  }
}

template <typename LayerTable>
void FillDepthLayers(const LayerBounds& layers, const LayerNodeRanges& ranges, int count,
                     LayerTable* depthLayer) {
  for (int i = 1; i <= count; ++i) (*depthLayer)(i) = 0;
  for (int a = 1; a <= layers.layerCount; ++a) {
    if (!LayerHoldsNodes(ranges, a)) continue;
    for (int i = ranges.firstNode(a); i <= ranges.lastNode(a); ++i) (*depthLayer)(i) = a;
  }
}

}  // namespace

NodeSectionProperties SectionPropertiesAtDepth(const SectionProfile& profile, double x) {
  const int count = profile.pointCount;
  if (count < 1) return {};
  if (count < 2) return PointProperties(profile.points(count));
  int k = 2;
  while (k <= count && x > profile.points(k).depth) ++k;
  NodeSectionProperties p;
  if (k > count || x == profile.points(count).depth) {
    k = count;
    p = PointProperties(profile.points(count));
  } else if (x == profile.points(k).depth) {
    p = PointProperties(profile.points(k));
  } else {
    const SectionPropertyPoint& p0 = profile.points(k - 1);
    const SectionPropertyPoint& p1 = profile.points(k);
    const double t = (x - p0.depth) / (p1.depth - p0.depth);
    p.b = Lerp(p0.width, p1.width, t);
    p.secondDimension = Lerp(p0.secondDimension, p1.secondDimension, t);
    p.I = Lerp(p0.inertia, p1.inertia, t);
    p.A = Lerp(p0.area, p1.area, t);
    p.EI = Lerp(p0.modulus * p0.inertia, p1.modulus * p1.inertia, t);
  }
  const int section = k / 2;
  if (section >= 1 && section <= profile.sectionCount) {
    const PileSectionGeometry& s = profile.sections(section);
    if (IsElasticKind(s.sectionKind)) RecomputeElasticShape(s, x, &p);
  }
  return p;
}

double PlasticMomentAtDepth(const PileSectionGeometry& s, double x, bool headNode) {
  const double Mpt = s.plasticMomentTop;
  if (headNode || s.inertiaTop <= 0.0) return Mpt;
  const double t = SectionFraction(s, x);
  const double width = Lerp(s.widthTop, s.widthBottom, t);
  const double depth = Lerp(s.depthTop, s.depthBottom, t);
  const bool sameWidth = s.widthTop == s.widthBottom;
  const bool sameDepth = s.depthTop == s.depthBottom;
  // Extreme-fibre stress at the top; the capacity at x is that stress on the section at x.
  const auto stressAtTop = [&](double cTop) { return Mpt * cTop / s.inertiaTop; };
  switch (s.elasticShape) {
    case kElasticShapeRectangular:
      if (sameWidth && sameDepth) return Mpt;
      return stressAtTop(s.depthTop / 2.0) * (width * Pow(depth, 3) / 12.0) / (depth / 2.0);
    case kElasticShapeCircular:
    case kElasticShapeEmbeddedPole:
      if (sameWidth) return Mpt;
      return stressAtTop(s.widthTop / 2.0) * DiscInertia(width) / (width / 2.0);
    case kElasticShapeCircularPipe: {
      if (sameWidth && sameDepth) return Mpt;
      const double inner = width - 2.0 * depth;  // depth holds the wall thickness
      return stressAtTop(s.widthTop / 2.0) * AnnulusInertia(width, inner) / (width / 2.0);
    }
    default:  // H-piles: one cross-section
      return Mpt;
  }
}

double ElasticPlasticStiffnessAtDepth(const PileSectionGeometry& s, double x) {
  const double t = SectionFraction(s, x);
  return Lerp(s.elasticModulus * s.inertiaTop, s.elasticModulus * s.inertiaBottom, t);
}

void BuildNodeGrid(double pileLength, int incrementCount, double pileBatterAngle,
                   PileNodes* nodes) {
  assert(incrementCount >= 4 && incrementCount + 1 <= kMaxNodes && "increment count");
  PileNodes& n = *nodes;
  n.incrementCount = incrementCount;
  n.nodeCount = incrementCount + 1;
  n.h = pileLength / incrementCount;
  const double cosBatter = Cos(pileBatterAngle);
  for (int i = 1; i <= n.nodeCount; ++i) {
    n.x(i) = (i - 1) * n.h;
    // The tip lies on the tip whatever the rounding of (i - 1) h.
    if (i == n.nodeCount) n.x(i) = pileLength;
    n.z(i) = n.x(i) * cosBatter;
  }
  n.b.Fill(0.0);
  n.EI.Fill(0.0);
  n.EI0.Fill(0.0);
  n.A.Fill(0.0);
  n.I.Fill(0.0);
  n.c.Fill(0.0);
  n.Es.Fill(0.0);
  n.w.Fill(0.0);
  n.ys.Fill(0.0);
  n.W.Fill(0.0);
  n.nodeSection.Fill(1);
  n.elasticBending.Fill(false);
  n.plasticMoment.Fill(0.0);
  n.ultimateReached.Fill(false);
  n.sectionCount = 0;
  n.sectionFirstNode.Fill(0);
  n.sectionLastNode.Fill(0);
}

void SetNodeSectionProperties(const SectionProfile& profile, PileNodes* nodes) {
  PileNodes& n = *nodes;
  AssignNodesToSections(profile, nodes);
  for (int i = 1; i <= n.nodeCount; ++i) {
    const NodeSectionProperties p = SectionPropertiesAtDepth(profile, n.x(i));
    n.b(i) = p.b;
    n.EI0(i) = p.EI;
    n.EI(i) = p.EI;
    n.A(i) = p.A;
    n.I(i) = p.I;
    n.c(i) = p.b / 2.0;
    const int s = n.nodeSection(i);
    if (s >= 1 && s <= profile.sectionCount) {
      const PileSectionGeometry& g = profile.sections(s);
      n.elasticBending(i) = IsElasticKind(g.sectionKind);
      if (n.elasticBending(i)) n.c(i) = ExtremeFibre(g, p);
      if (KindRow(g.sectionKind).tables == BendingTables::ElasticPlastic) {
        n.plasticMoment(i) = PlasticMomentAtDepth(g, n.x(i), i == 1);
      }
    }
  }
}

void AssignNodesToSections(const SectionProfile& profile, PileNodes* nodes) {
  PileNodes& n = *nodes;
  const int sections = profile.sectionCount < 1 ? 1 : profile.sectionCount;
  n.sectionCount = sections;
  n.nodeSection(1) = 1;
  for (int i = 2; i <= n.nodeCount; ++i) {
    int k = 1;
    if (profile.sectionCount > 1) {
      // A node on a boundary belongs to the upper section; a node below the last bottom (not
      // expected: x(N) is the pile length) stays in the last section.
      k = profile.sectionCount;
      for (int s = 1; s <= profile.sectionCount; ++s) {
        const PileSectionGeometry& g = profile.sections(s);
        if (g.sectionTop < n.x(i) && n.x(i) <= g.sectionBottom) {
          k = s;
          break;
        }
      }
    }
    n.nodeSection(i) = k;
  }
  n.sectionFirstNode.Fill(0);
  n.sectionLastNode.Fill(0);
  n.sectionFirstNode(1) = 1;
  for (int i = 2; i <= n.nodeCount; ++i) {
    const int s = n.nodeSection(i);
    if (n.sectionFirstNode(s) == 0) n.sectionFirstNode(s) = i;
  }
  // Each section ends on the node before the next section that holds a node.
  int nextFirst = n.nodeCount + 1;
  for (int s = sections; s >= 1; --s) {
    if (n.sectionFirstNode(s) == 0) continue;
    n.sectionLastNode(s) = nextFirst - 1;
    nextFirst = n.sectionFirstNode(s);
  }
}

bool LayerHoldsNodes(const LayerNodeRanges& ranges, int a) {
  return ranges.firstNode(a) >= 1 && ranges.lastNode(a) >= ranges.firstNode(a);
}

void SnapNodesToLayerBoundaries(const LayerBounds& layers, double pileBatterAngle,
                                PileNodes* nodes) {
  PileNodes& n = *nodes;
  if (n.nodeCount < 2) return;
  const double tolerance = kNodeSnapFraction * n.x(n.nodeCount);
  const double cosBatter = Cos(pileBatterAngle);
  for (int i = 1; i <= n.nodeCount; ++i) {
    for (int a = 1; a <= layers.layerCount; ++a) {
      for (double boundary : {layers.layerTop(a), layers.layerBottom(a)}) {
        if (n.z(i) == boundary || std::fabs(n.z(i) - boundary) > tolerance) continue;
        n.z(i) = boundary;
        if (cosBatter > 0.0) n.x(i) = boundary / cosBatter;
      }
    }
  }
}

void AssignNodesToLayers(const LayerBounds& layers, const PileNodes& nodes, LayerNodeRanges* ranges,
                         Table1<int, kMaxNodes>* nodeLayer) {
  AssignDepthsToLayers(layers, nodes.z, nodes.nodeCount, ranges);
  FillDepthLayers(layers, *ranges, nodes.nodeCount, nodeLayer);
}

}  // namespace quorv

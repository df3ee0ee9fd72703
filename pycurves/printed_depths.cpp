// The pile at the printed p-y depths: the layer of each depth, and the converged deflection and
// bending stiffness there, which the printed curves are built from.
#include "pycurves/pycurves.h"

namespace quorv {

void AssignPrintedDepthsToLayers(const SoilProfile& s, const ProblemState& p, int M,
                                 PrintedDepthRanges* r) {
  r->first.Fill(0);
  r->last.Fill(0);
  auto depth = [&](int i) { return p.pyOutputDepths(i).depth; };
  int lastWithDepth = 0;
  for (int a = 1; a <= s.layerCount; ++a) {
    int i = 1;
    while (i <= M && depth(i) < s.layers(a).layerTop) ++i;
    if (i > M || s.layers(a).layerBottom < depth(i)) continue;
    r->first(a) = i;
    lastWithDepth = a;
    if (s.layers(a).layerBottom >= depth(M)) break;
  }
  if (lastWithDepth == 0) return;
  r->last(lastWithDepth) = M;
  for (int a = 1; a < lastWithDepth; ++a) {
    if (r->first(a) == 0) continue;
    int next = a + 1;
    while (r->first(next) == 0) ++next;  // stops at lastWithDepth at the latest
    r->last(a) = r->first(next) - 1;     // below first(a) when a boundary depth went below
  }
}

double DeflectionAtDepth(const PyNodeArrays& pile, double x) {
  const int N = pile.nodeCount;
  if (pile.depth == nullptr || pile.deflection == nullptr || N < 1) return 0.0;
  const Table1<double, kMaxNodes>& z = *pile.depth;
  const Table1<double, kMaxNodes>& y = *pile.deflection;
  if (x <= z(1)) return y(1);
  for (int i = 2; i <= N; ++i) {
    if (x > z(i)) continue;
    const double span = z(i) - z(i - 1);
    if (span <= 0.0) return y(i);
    return y(i - 1) + (x - z(i - 1)) * (y(i) - y(i - 1)) / span;
  }
  return y(N);
}

double BendingStiffnessAtDepth(const PyNodeArrays& pile, double x) {
  const int N = pile.nodeCount;
  if (pile.depth == nullptr || pile.ei == nullptr || N < 1) return 0.0;
  for (int i = 1; i <= N; ++i) {
    if ((*pile.depth)(i) >= x) return (*pile.ei)(i);
  }
  return (*pile.ei)(N);
}

}  // namespace quorv

// Loads and soil movements of a load case at the nodes: the distributed-load profiles averaged
// over each node's tributary length, and the soil-movement profiles interpolated at the nodes.
#include <algorithm>
#include <cmath>

#include "solver/solver.h"

namespace quorv {
namespace {

// Two soil-movement depths closer than this are one point: the movement there is their mean.
constexpr double kSameSoilMovementDepth = 1e-5;  // [length]
constexpr int kMinSoilMovementPoints = 2;

// The tributary interval of a node, and the length its load is averaged over (h, or h/2 for the
// head and the tip).
struct Tributary {
  double from = 0.0;
  double to = 0.0;
  double length = 0.0;
};

Tributary TributaryOf(const PileNodes& nodes, int i, double pileLength) {
  const double h = nodes.h;
  const double x = nodes.x(i);
  Tributary t;
  t.from = std::max(0.0, x - h / 2.0);
  t.to = std::min(pileLength, x + h / 2.0);
  t.length = (i == 1 || i == nodes.nodeCount) ? h / 2.0 : h;
  return t;
}

}  // namespace

void SetDistributedLoads(const ProblemState& p, int c, PileNodes* nodes) {
  const ProgramOptions& o = p.options;
  for (int i = 1; i <= nodes->nodeCount; ++i) {
    const Tributary t = TributaryOf(*nodes, i, p.pileLength);
    double integral = 0.0;
    if (o.UseLRFD) {
      const LrfdCombination& combination = p.lrfdCombinations(c);
      for (int k = 1; k <= p.lrfdLoadCount; ++k) {
        const LrfdLoad& load = p.lrfdLoads(k);
        if (load.lrfdCategory < 1 || load.lrfdCategory > kLrfdCategoryCount) continue;
        const double factor = combination.loadFactors(load.lrfdCategory);
        integral +=
            factor * IntegrateLinearProfile(load.distLoad, load.distLoadPointCount, t.from, t.to);
      }
    } else if (o.DistLoadForOneCase || o.DistLoadForAllCases) {
      const DistributedLoadProfile& profile = p.distLoadProfiles(o.DistLoadForOneCase ? 0 : c);
      integral = IntegrateLinearProfile(profile.points, profile.pointCount, t.from, t.to);
    }
    nodes->w(i) = t.length > 0.0 ? integral / t.length : 0.0;
    nodes->W(i) = nodes->w(i);
  }
}

double SoilMovementAt(const SoilMovementProfile& profile, double x) {
  const int n = profile.pointCount;
  if (n < 1 || !(x >= profile.points(1).depth && x <= profile.points(n).depth)) return 0.0;
  int k = 2;
  while (k < n && x > profile.points(k).depth) ++k;
  const ProfilePoint& a = profile.points(k - 1);
  const ProfilePoint& b = profile.points(k);
  if (std::fabs(b.depth - a.depth) < kSameSoilMovementDepth) return 0.5 * (a.value + b.value);
  return a.value + (x - a.depth) * (b.value - a.value) / (b.depth - a.depth);
}

namespace {

void InterpolateSoilMovements(const SoilMovementProfile& profile, PileNodes* nodes) {
  for (int i = 1; i <= nodes->nodeCount; ++i) nodes->ys(i) = SoilMovementAt(profile, nodes->x(i));
}

}  // namespace

bool SetSoilMovements(const ProblemState& p, int c, PileNodes* nodes) {
  const ProgramOptions& o = p.options;
  bool used = false;
  if (o.SoilMoveForOneCase && p.soilMovementProfiles(0).pointCount >= kMinSoilMovementPoints) {
    InterpolateSoilMovements(p.soilMovementProfiles(0), nodes);
    used = true;
  }
  if (o.SoilMoveForAllCases && c <= kMaxLoadCases &&
      p.soilMovementProfiles(c).pointCount >= kMinSoilMovementPoints) {
    InterpolateSoilMovements(p.soilMovementProfiles(c), nodes);
    used = true;
  }
  return used;
}

}  // namespace quorv

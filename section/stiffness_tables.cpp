// Storage of moment-curvature curves in the bending-stiffness tables and EI interpolation.
#include "section/stiffness_tables.h"

#include <cassert>
#include <cmath>

namespace quorv {

namespace {

// In US customary runs, nominal moments arrive in in-kips and are stored in lb-in.
// NominalMomentInTableUnits divides them back.
constexpr double kLbPerKip = 1000.0;

}  // namespace

// Any call to a non-const accessor allocates a zeroed curve the first time, even when it only
// reads. Code that only reads should use a const reference, which goes through Stored and
// allocates nothing.
StiffnessCurveTable& SectionStiffnessTables::Writable(int k, int s) {
  // This takes a reference to the owning pointer itself, so the new curve stays in the array
  // rather than in a local copy.
  std::unique_ptr<StiffnessCurveTable>& curve = curves_[CurveIndex(k, s)];
  if (!curve) curve = std::make_unique<StiffnessCurveTable>();
  return *curve;
}

// thrustLevelCount and thrustLevel(k) are shared by all sections. Each call overwrites them with
// this section's thrusts, so the last section stored sets them. SectionRunResults keeps each
// section's own levels.
void StoreSectionTables(std::span<const MomentCurvatureCurve> curves, int s, UnitSystem units,
                        SectionStiffnessTables* tables) {
  assert(curves.size() <= static_cast<std::size_t>(kMaxThrustLevels) && "thrust levels");
  tables->thrustLevelCount = static_cast<int>(curves.size());
  for (int k = 1; k <= tables->thrustLevelCount; ++k) {
    const MomentCurvatureCurve& c = curves[static_cast<std::size_t>(k - 1)];
    tables->thrustLevel(k) = c.thrust;
    tables->tablePointCount(k, s) = c.pointCount;
    // For example, a curve's 2500 in-kips is stored as 2,500,000 lb-in in US customary runs. SI
    // values are stored as given.
    tables->nominalMomentCapacity(k, s) =
        units == UnitSystem::UsCustomary ? c.nominalMoment * kLbPerKip : c.nominalMoment;
    // Points beyond c.pointCount that remain from an earlier store are not cleared. Readers are
    // bounded by tablePointCount, so they never see them.
    for (int p = 1; p <= c.pointCount; ++p) {
      tables->tableMoment(p, k, s) = c.moment(p);
      tables->tableBendingStiffness(p, k, s) = c.bendingStiffness(p);
      tables->tableCurvature(p, k, s) = c.curvature(p);
    }
  }
}

// Example with moments {0, 100, 200, 300} and EI {5, 4, 3, 2}. At m = 150, i becomes 2 and the
// result is 4 + 50·(3−4)/100 = 3.5. At m = 50, i stays 1 and the result is 4.5. At m = −10, the
// first segment is extended to give 5.1. At m = 250, i reaches 3 = n−1, so the result is EI(4) = 2
// with no interpolation.
double InterpolateEIAtMoment(std::span<const double> moment, std::span<const double> ei, double m) {
  assert(moment.size() == ei.size() && "curve arrays");
  const int n = static_cast<int>(moment.size());
  if (n == 0) return 0.0;
  if (n == 1) return ei[0];
  // 1-based in the reasoning below: M(i) is moment[i - 1].
  auto M = [&](int i) { return moment[static_cast<std::size_t>(i - 1)]; };
  auto EI = [&](int i) { return ei[static_cast<std::size_t>(i - 1)]; };
  int i = 1;
  // The comparison is strict, so m equal to M(2) stays on the first segment and gives exactly
  // EI(2).
  if (m > M(2)) {
    i = 2;
    while (i < n - 1 && M(i + 1) < m) ++i;
  }
  // With two points, i = 1 already equals n−1, so every m gives EI(2).
  if (i >= n - 1) return EI(n);  // the last segment, or no segment reaches m
  // A flat first segment (equal moments) has no slope in the moment: its first EI stands.
  if (M(i + 1) == M(i)) return EI(i);
  return EI(i) + (m - M(i)) * (EI(i + 1) - EI(i)) / (M(i + 1) - M(i));
}

double InterpolateEIAtMoment(const MomentCurvatureCurve& curve, double m) {
  const std::span<const double> moment(curve.moment.data(),
                                       static_cast<std::size_t>(curve.pointCount));
  const std::span<const double> ei(curve.bendingStiffness.data(),
                                   static_cast<std::size_t>(curve.pointCount));
  return InterpolateEIAtMoment(moment, ei, m);
}

// Read through a const reference, so a section never stored reads as zero points and returns 0
// without allocating.
double InterpolateEIAtMoment(const SectionStiffnessTables& tables, int k, int s, double m) {
  const int n = tables.tablePointCount(k, s);
  if (n == 0) return 0.0;
  const std::span<const double> moment(&tables.tableMoment(1, k, s), static_cast<std::size_t>(n));
  const std::span<const double> ei(&tables.tableBendingStiffness(1, k, s),
                                   static_cast<std::size_t>(n));
  return InterpolateEIAtMoment(moment, ei, m);
}

// Example: phi 0.65 on a nominal 1000 gives a moment of 650, a thrust of 0.65 times the curve's
// thrust, and the curve's EI at 650.
FactoredCapacity FactoredCapacityOf(const MomentCurvatureCurve& curve, double phi) {
  const double moment = phi * curve.nominalMoment;
  return {phi, phi * curve.thrust, moment, InterpolateEIAtMoment(curve, moment)};
}

FactoredCapacity FactoredCapacityOf(const SectionStiffnessTables& tables, int k, int s,
                                    double thrust, UnitSystem units, double phi) {
  // The stored capacity is first brought back from lb-in to in-kips, so that it is in the same
  // unit as tableMoment before the EI lookup.
  const double moment = phi * NominalMomentInTableUnits(tables, k, s, units);
  return {phi, phi * thrust, moment, InterpolateEIAtMoment(tables, k, s, moment)};
}

double NominalMomentInTableUnits(const SectionStiffnessTables& tables, int k, int s,
                                 UnitSystem units) {
  const double scale = units == UnitSystem::UsCustomary ? 1000.0 : 1.0;  // lb-in per in-kip
  return tables.nominalMomentCapacity(k, s) / scale;
}

std::vector<CurveFilePoint> CurveFilePoints(const SectionStiffnessTables& tables, int k, int s,
                                            UnitSystem units) {
  // The file writes moments in lb-in, so the table's in-kips are multiplied by 1000 in US
  // customary runs.
  const double scale = units == UnitSystem::UsCustomary ? 1000.0 : 1.0;  // lb-in per in-kip
  std::vector<CurveFilePoint> points;
  for (int p = 1; p <= tables.tablePointCount(k, s); ++p) {
    const double m = tables.tableMoment(p, k, s) * scale;
    const double phi = tables.tableCurvature(p, k, s);
    // A NaN in either the moment or the curvature is written as the pair (0, 0). The point count
    // of the file is therefore kept.
    if (std::isnan(m) || std::isnan(phi)) {
      points.push_back({0.0, 0.0});
    } else {
      points.push_back({m, phi});
    }
  }
  return points;
}

}  // namespace quorv

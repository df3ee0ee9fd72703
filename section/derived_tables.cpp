// Bending-stiffness tables of the kinds whose bending is given rather than computed from a
// cross-section: the elastic kind, the elastic-plastic kind and the user's moment-EI curves.
#include <algorithm>
#include <cmath>
#include <vector>

#include "section/stiffness_tables.h"

namespace quorv {

namespace {

constexpr double kLbPerKip = 1000.0;  // also lb-in per in-kip
constexpr double kNegligibleMoment = 9.9999e-99;
constexpr int kElasticTablePoints = 150;
constexpr int kElasticPlasticYieldPoint = 100;
constexpr double kElasticCurvatureStep = 10.0;  // [1/length] elastic table: 10, 20, ... 1500

// The data model holds forces in lb in US customary runs; the tables hold kips.
double ForceScale(UnitSystem units) { return units == UnitSystem::UsCustomary ? kLbPerKip : 1.0; }

double StoredMoment(double m) { return std::fabs(m) < kNegligibleMoment ? 0.0 : m; }

}  // namespace

std::vector<double> BuildElasticTables(const PileSection& ps, std::span<const double> runThrusts,
                                       int s, UnitSystem units, SectionStiffnessTables* tables) {
  SectionStiffnessTables& t = *tables;
  const int thrustCount = static_cast<int>(runThrusts.size());
  const double ei = ps.elasticModulus * ps.inertiaTop / ForceScale(units);
  for (int k = 1; k <= thrustCount; ++k) {
    t.tablePointCount(k, s) = kElasticTablePoints;
    // An elastic section has no moment capacity: none is claimed.
    t.nominalMomentCapacity(k, s) = 0.0;
    for (int p = 1; p <= kElasticTablePoints; ++p) {
      const double phi = kElasticCurvatureStep * p;
      t.tableCurvature(p, k, s) = phi;
      t.tableBendingStiffness(p, k, s) = ei;
      t.tableMoment(p, k, s) = StoredMoment(phi * ei);
    }
  }
  return {runThrusts.begin(), runThrusts.end()};
}

std::vector<double> BuildElasticPlasticTables(const PileSection& ps,
                                              std::span<const double> runThrusts, int s,
                                              UnitSystem units, SectionStiffnessTables* tables) {
  SectionStiffnessTables& t = *tables;
  const int thrustCount = static_cast<int>(runThrusts.size());
  const double scale = ForceScale(units);
  const double EI = ps.elasticModulus * ps.inertiaTop;
  const double Mp = ps.plasticMomentTop;
  const double phiY = EI != 0.0 ? Mp / EI : 0.0;
  const double step = phiY / kElasticPlasticYieldPoint;
  for (int k = 1; k <= thrustCount; ++k) {
    t.tablePointCount(k, s) = kElasticTablePoints;
    // The plastic moment, held as every capacity of the tables (lb-in in US customary runs).
    t.nominalMomentCapacity(k, s) = Mp;
    for (int p = 1; p <= kElasticTablePoints; ++p) {
      double phi = 0.0, m = 0.0, ei = 0.0;
      if (p <= kElasticPlasticYieldPoint) {  // elastic branch up to the yield curvature
        phi = p * step;
        ei = EI;
        m = StoredMoment(phi * ei);
      } else {  // nearly flat at the plastic moment, out to 11 phi_y
        const int u = p - kElasticPlasticYieldPoint;
        phi = phiY * (1.0 + u / 5.0);
        m = (1.0 + 2e-8 * u) * Mp;
        ei = m / phi;
      }
      t.tableCurvature(p, k, s) = phi;
      t.tableMoment(p, k, s) = m / scale;
      t.tableBendingStiffness(p, k, s) = ei / scale;
    }
  }
  return {runThrusts.begin(), runThrusts.end()};
}

std::vector<double> BuildUserCurveTables(const PileSection& ps, std::span<const double>, int s,
                                         UnitSystem units, SectionStiffnessTables* tables) {
  SectionStiffnessTables& t = *tables;
  const int n = ps.axialThrustCount;
  const double scale = ForceScale(units);
  std::vector<double> thrusts;
  for (int k = 1; k <= n; ++k) {
    const UserCurveThrust& curve = ps.userCurve[static_cast<std::size_t>(k - 1)];
    thrusts.push_back(curve.axialThrust / scale);
    // The working curve: the input points, from M = 0 at the first EI when it starts above zero.
    std::vector<double> M, EI;
    if (curve.pointCount >= 1 && curve.moment(1) != 0.0) {
      M.push_back(0.0);
      EI.push_back(curve.ei(1) / scale);
    }
    for (int j = 1; j <= curve.pointCount; ++j) {
      M.push_back(curve.moment(j) / scale);
      EI.push_back(curve.ei(j) / scale);
    }
    const int v = curve.pointCount;
    const int N = static_cast<int>(M.size());
    int count = 0;
    auto store = [&](double m, double ei) {
      ++count;
      t.tableMoment(count, k, s) = m;
      t.tableBendingStiffness(count, k, s) = ei;
      t.tableCurvature(count, k, s) = ei != 0.0 ? m / ei : 0.0;
    };
    // Z equal steps of moment and EI on every segment, as many as the table has room for.
    const int Z = N > 1 ? (kMaxCurvePoints - v) / (N - 1) : 0;
    if (Z >= 1) {
      for (int j = 0; j + 1 < N; ++j) {
        for (int i = 0; i < Z; ++i) {
          store(M[j] + i * (M[j + 1] - M[j]) / Z, EI[j] + i * (EI[j + 1] - EI[j]) / Z);
        }
      }
      store(M[N - 1], EI[N - 1]);
    } else {
      for (int j = 1; j <= v; ++j) store(curve.moment(j) / scale, curve.ei(j) / scale);
    }
    t.tablePointCount(k, s) = count;
    double largest = 0.0;
    for (int p = 1; p <= count; ++p) largest = std::max(largest, t.tableMoment(p, k, s));
    // Held as every other capacity of the tables: lb-in in US customary runs.
    t.nominalMomentCapacity(k, s) = largest * scale;
  }
  return thrusts;
}

}  // namespace quorv

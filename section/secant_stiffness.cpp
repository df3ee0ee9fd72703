// The secant bending stiffness of a nonlinear section, read from its stored moment-curvature
// tables at a node's thrust, moment and curvature: the lookup the pile iteration makes at every
// node of every step.
#include "section/secant_stiffness.h"

#include <cmath>

namespace quorv {

namespace {

constexpr double kThousand = 1000.0;  // lb per kip, lb-in per in-kip

// Bending stiffness from the table of section s at thrust level t, moment M >= 0 and curvature
// phi >= 0 in the tables' units.
double TableSecantEI(const SectionStiffnessTables& tables, int t, int s, double M, double phi,
                     double* ei0, bool* ultimate) {
  const int n = tables.tablePointCount(t, s);
  if (n < 1) return 0.0;
  const double EI1 = tables.tableBendingStiffness(1, t, s);
  *ei0 = EI1;
  if (M <= tables.tableMoment(1, t, s)) return EI1;
  if (phi <= tables.tableCurvature(1, t, s)) return EI1;
  if (phi >= tables.tableCurvature(n, t, s)) {
    *ultimate = true;
    return tables.tableMoment(n, t, s) / phi;
  }
  int j = 1;
  while (j < n - 1 &&
         !(tables.tableCurvature(j, t, s) < phi && phi <= tables.tableCurvature(j + 1, t, s))) {
    ++j;
  }
  const double Mj = tables.tableMoment(j, t, s);
  const double Mk = tables.tableMoment(j + 1, t, s);
  const double phiJ = tables.tableCurvature(j, t, s);
  const double phiK = tables.tableCurvature(j + 1, t, s);
  const double m = Mk == Mj || phiK == phiJ ? Mj : Mj + (Mk - Mj) * (phi - phiJ) / (phiK - phiJ);
  return m / phi;
}

}  // namespace

int ThrustLevelIndex(const SectionRunResults& r, int s, double Q) {
  const int n = r.thrustLevelCount(s);
  const Table1<double, kMaxThrustLevels>& T = r.thrustLevel(s);
  if (n <= 1 || Q <= T(1)) return 1;
  if (Q >= T(n)) return n;
  int t = 1;
  while (t < n - 1 && !(T(t) <= Q && Q < T(t + 1))) ++t;
  return t;
}

SecantStiffness LookupSecantEI(const SectionStiffnessTables& tables, const SectionRunResults& r,
                               UnitSystem units, int s, double thrust, double moment,
                               double curvature) {
  SecantStiffness out;
  if (s < 1 || s > kMaxStiffnessSections || !r.tablesStored(s) || r.thrustLevelCount(s) < 1) {
    return out;
  }
  // The tables are in kips and inches in US customary runs; the pile solution in lb and inches.
  const double scale = units == UnitSystem::UsCustomary ? kThousand : 1.0;
  const double Q = thrust / scale;
  const double M = std::fabs(moment) / scale;
  const double phi = std::fabs(curvature);
  const int n = r.thrustLevelCount(s);
  const Table1<double, kMaxThrustLevels>& T = r.thrustLevel(s);
  const int t = ThrustLevelIndex(r, s, Q);
  double ei0 = 0.0;
  double ei = TableSecantEI(tables, t, s, M, phi, &ei0, &out.ultimateReached);
  if (t < n && Q > T(1)) {
    // Linear in the thrust between the levels around it.
    const double eiNext = TableSecantEI(tables, t + 1, s, M, phi, &ei0, &out.ultimateReached);
    ei = eiNext - (eiNext - ei) * (T(t + 1) - Q) / (T(t + 1) - T(t));
  }
  out.ei = ei * scale;
  out.ei0 = ei0 * scale;
  return out;
}

}  // namespace quorv

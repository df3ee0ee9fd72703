// One linear solution of the pile: central finite differences of the beam-column
//   (EI y'')'' + Q y'' + Es y = W,
// eliminated from the tip upward into y(m) = E(m) y(m-1) - A(m) y(m-2) + F(m), closed at the
// head by the pile-head conditions (a 4 x 4 or 5 x 5 system), then back-substituted downward.
#include <cassert>
#include <cmath>

#include "solver/solver.h"

namespace quorv {
namespace {

// Tip shear from the tip-shear curve at tip deflection |y|, with the sign of y. A curve of fewer
// than two points leaves the previous value.
double TipShear(const TipShearCurve& curve, double yTip, double previous) {
  const int n = curve.pointCount;
  if (n < 2) return previous;
  const double d = std::fabs(yTip);
  double v = curve.shear(n);
  for (int j = 2; j <= n; ++j) {
    if (d <= curve.y(j)) {
      const double y0 = curve.y(j - 1);
      const double y1 = curve.y(j);
      const double v0 = curve.shear(j - 1);
      const double v1 = curve.shear(j);
      v = y1 != y0 ? v0 + (v1 - v0) * (d - y0) / (y1 - y0) : v1;
      break;
    }
  }
  return yTip < 0.0 ? -v : v;
}

// Recursion coefficients of every node, from the tip upward. R = EI, k = Es, q = Q h^2.
void EliminateFromTip(const PileNodes& nodes, double q, double tipShear, PileSolution& s) {
  const int t = nodes.nodeCount;
  const double h = nodes.h;
  const double h2 = h * h;
  const double h3 = h2 * h;
  const double h4 = h2 * h2;
  const auto& k = nodes.Es;
  const auto& W = nodes.W;
  // The stiffness above the head (node 0) is taken as that of the head.
  const auto R = [&nodes](int m) { return nodes.EI(m < 1 ? 1 : m); };
  auto& A = s.recA;
  auto& E = s.recE;
  auto& B = s.recB;
  auto& C = s.recC;

  // Tip: zero moment, y(N+1) = 2 y(N) - y(N-1), and the tip shear V_t.
  double D = k(t) * h4 + R(t) + R(t - 1) - 2.0 * q;
  A(t) = (R(t) + R(t - 1)) / D;
  E(t) = 2.0 * (R(t) + R(t - 1) - q) / D;
  B(t) = W(t) * h4 / D;
  C(t) = -2.0 * tipShear * h3 / D;

  // The node above the tip: its stencil reaches y(N+1), eliminated by the zero tip moment.
  const double P = 2.0 * R(t - 1) - q;
  D = 4.0 * R(t - 1) + R(t - 2) + k(t - 1) * h4 - 2.0 * q - E(t) * P;
  A(t - 1) = R(t - 2) / D;
  E(t - 1) = (2.0 * (R(t - 1) * (1.0 - A(t)) + R(t - 2)) - (1.0 - A(t)) * q) / D;
  B(t - 1) = (W(t - 1) * h4 + B(t) * P) / D;
  C(t - 1) = C(t) * P / D;

  // Five-point equation at node m with y(m+1) and y(m+2) replaced by their recursions.
  for (int m = t - 2; m >= 1; --m) {
    const double G = 2.0 * R(m) + (2.0 - E(m + 2)) * R(m + 1) - q;
    D = (2.0 * R(m) - q) * (2.0 - E(m + 1)) + k(m) * h4 + R(m - 1) +
        ((1.0 - A(m + 2)) - E(m + 1) * (2.0 - E(m + 2))) * R(m + 1);
    A(m) = R(m - 1) / D;
    E(m) = (2.0 * (R(m) + R(m - 1)) - (1.0 - A(m + 1)) * q -
            (2.0 * R(m) + (2.0 - E(m + 2)) * R(m + 1)) * A(m + 1)) /
           D;
    B(m) = (W(m) * h4 + B(m + 1) * G - B(m + 2) * R(m + 1)) / D;
    C(m) = (C(m + 1) * G - C(m + 2) * R(m + 1)) / D;
  }
}

double F(const PileSolution& s, int m) { return s.recB(m) + s.recC(m); }

}  // namespace

GaussResult GaussSolve(HeadSystem& s, int n) {
  assert((n == 4 || n == 5) && "head system order");
  for (int k = 1; k <= n - 1; ++k) {
    const double pivot = s.A(k, k);
    if (std::fabs(pivot) < kSmallestPivot) return {false, k, pivot};
    for (int i = k + 1; i <= n; ++i) {
      if (s.A(i, k) == 0.0) continue;
      const double f = s.A(i, k) / pivot;
      for (int c = k + 1; c <= n; ++c) s.A(i, c) -= f * s.A(k, c);
      s.B(i) -= f * s.B(k);
    }
  }
  // The last pivot is not tested: a zero gives a non-finite deflection, caught by the iteration.
  s.X(n) = s.B(n) / s.A(n, n);
  for (int i = n - 1; i >= 1; --i) {
    double sum = s.B(i);
    for (int j = i + 1; j <= n; ++j) sum -= s.A(i, j) * s.X(j);
    s.X(i) = sum / s.A(i, i);
  }
  return {};
}

void ClearPileSolution(PileSolution* solution) {
  solution->y.Fill(0.0);
  solution->tipShear = 0.0;
  solution->dYmax = 0.0;
  solution->dYmaxNode = 0;
  solution->deltaDYmax = 0.0;
  solution->previousDYmax = 0.0;
}

SolveResult SolvePileDeflections(PileNodes& nodes, const CaseConditions& conditions, int iteration,
                                 PileSolution& s) {
  const int N = nodes.nodeCount;
  assert(N >= 5 && N <= kMaxNodes && "node count");
  const double h = nodes.h;
  auto& R = nodes.EI;
  auto& y = s.y;

  // A nonlinear section takes the head stiffness one node down, where the head curvature of the
  // first iterations would otherwise soften EI(2) alone.
  if (!nodes.elasticBending(2)) R(2) = R(1);

  if (conditions.useTipShear) s.tipShear = TipShear(conditions.tipShearCurve, y(N), s.tipShear);

  const double Q = conditions.axialThrust;
  const double q = Q * h * h;
  EliminateFromTip(nodes, q, s.tipShear, s);

  const double yOld1 = y(1);
  const double yOld2 = y(2);
  const PileHeadCondition& head = conditions.head;
  const double a = 2.0 - q / R(1);
  HeadSystem& hs = s.headSystem;
  switch (head.loadType) {
    case kLoadTypeShearMoment:
    case kLoadTypeShearSlope:
    case kLoadTypeShearRotationalStiff: {
      // Unknowns y(3), y(2), y(1), y(0), y(-1).
      hs.a.fill(0.0);
      const double V = head.condition1;
      hs.A(1, 1) = 1.0;  // shear: EI y''' + Q y' = V
      hs.A(1, 2) = -a;
      hs.A(1, 4) = a;
      hs.A(1, 5) = -1.0;
      hs.B(1) = 2.0 * V * h * h * h / R(1);
      hs.A(2, 1) = 1.0;  // recursion at node 3
      hs.A(2, 2) = -s.recE(3);
      hs.A(2, 3) = s.recA(3);
      hs.B(2) = F(s, 3);
      hs.A(3, 2) = 1.0;  // recursion at node 2
      hs.A(3, 3) = -s.recE(2);
      hs.A(3, 4) = s.recA(2);
      hs.B(3) = F(s, 2);
      if (head.loadType == kLoadTypeShearMoment) {  // EI y'' = M
        hs.A(4, 2) = 1.0;
        hs.A(4, 3) = -2.0;
        hs.A(4, 4) = 1.0;
        hs.B(4) = head.condition2 * h * h / R(1);
      } else if (head.loadType == kLoadTypeShearSlope) {  // y' = S
        hs.A(4, 2) = 1.0;
        hs.A(4, 4) = -1.0;
        hs.B(4) = 2.0 * h * head.condition2;
      } else {  // M = K_theta S
        const double c = h * head.condition2 / (2.0 * R(1));
        hs.A(4, 2) = 1.0 - c;
        hs.A(4, 3) = -2.0;
        hs.A(4, 4) = 1.0 + c;
        hs.B(4) = 0.0;
      }
      hs.A(5, 3) = 1.0;  // recursion at node 1
      hs.A(5, 4) = -s.recE(1);
      hs.A(5, 5) = s.recA(1);
      hs.B(5) = F(s, 1);
      const GaussResult g = GaussSolve(hs, 5);
      if (!g.ok) return {false, g};
      y(2) = hs.X(2);
      y(1) = hs.X(3);
      y(0) = hs.X(4);
      y(-1) = hs.X(5);
      break;
    }
    case kLoadTypeDeflectionMoment: {
      // Unknowns y(2), y(1), y(0), y(-1).
      hs.a.fill(0.0);
      hs.b.fill(0.0);
      hs.A(1, 1) = 1.0;  // EI y'' = M
      hs.A(1, 2) = -2.0;
      hs.A(1, 3) = 1.0;
      hs.B(1) = head.condition2 * h * h / R(1);
      hs.A(2, 2) = 1.0;  // y(1) = y_t
      hs.B(2) = head.condition1;
      hs.A(3, 1) = 1.0;  // recursion at node 2
      hs.A(3, 2) = -s.recE(2);
      hs.A(3, 3) = s.recA(2);
      hs.B(3) = F(s, 2);
      hs.A(4, 2) = 1.0;  // recursion at node 1
      hs.A(4, 3) = -s.recE(1);
      hs.A(4, 4) = s.recA(1);
      hs.B(4) = F(s, 1);
      const GaussResult g = GaussSolve(hs, 4);
      if (!g.ok) return {false, g};
      y(2) = hs.X(1);
      y(1) = hs.X(2);
      y(0) = hs.X(3);
      y(-1) = hs.X(4);
      break;
    }
    case kLoadTypeDeflectionSlope: {
      // Closed form: y(1) given, y(2) - y(0) = 2 h S, and the recursions at nodes 2 and 1.
      const double g = 2.0 * h * head.condition2;
      y(1) = head.condition1 + nodes.ys(1);
      y(2) = (s.recE(2) * y(1) + s.recA(2) * g + F(s, 2)) / (s.recA(2) + 1.0);
      y(0) = y(2) - g;
      y(-1) = (s.recE(1) * y(0) - y(1) + F(s, 1)) / s.recA(1);
      break;
    }
    default:
      assert(false && "pile-head load type");
      return {};
  }

  // A deflection that is not a number makes dYmax not a number, wherever it lies, so that the
  // iteration stops on it instead of passing it over.
  const double change1 = std::fabs(yOld1 - y(1));
  const double change2 = std::fabs(yOld2 - y(2));
  s.dYmax = (std::isnan(change1) || change1 > change2) ? change1 : change2;
  s.dYmaxNode = 2;
  for (int m = 3; m <= N; ++m) {
    const double yNew = F(s, m) + s.recE(m) * y(m - 1) - s.recA(m) * y(m - 2);
    const double change = std::fabs(y(m) - yNew);
    if (change > s.dYmax || (std::isnan(change) && !std::isnan(s.dYmax))) {
      s.dYmax = change;
      s.dYmaxNode = m;
    }
    y(m) = yNew;
  }
  if (iteration <= 1) s.previousDYmax = 0.0;
  s.deltaDYmax = std::fabs(s.dYmax - s.previousDYmax);
  s.previousDYmax = s.dYmax;
  y(N + 1) = 2.0 * y(N) - y(N - 1);
  return {};
}

}  // namespace quorv

// An independent check of whole-pile results: a free-head pile of constant bending stiffness on
// nonlinear soil springs, solved by central finite differences on a fine mesh with the secant
// soil modulus iterated until the deflections settle. It shares no code with the engine's solver
// (its own difference equations, its own banded elimination with row pivoting, its own
// iteration); the tests compare the engine's head deflection and largest moment with it.
//
// Conventions: x is the depth below the pile head, y the lateral deflection; a positive head
// shear and a positive head moment both push the head towards positive y
// (EI y'''(0) = shear, EI y''(0) = moment); the tip is free (no moment, no shear).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace quorv::testing {

struct FineMeshPile {
  double length = 0.0;      // [length]
  double ei = 0.0;          // [force length^2]
  double headShear = 0.0;   // [force]
  double headMoment = 0.0;  // [force length]
  int increments = 400;
  double startDeflection = 0.01;  // trial deflection of the first iteration [length]
  double tolerance = 1e-9;        // on the largest change of y, relative to the largest |y|
  int maxIterations = 1000;
};

struct FineMeshResult {
  bool converged = false;
  int iterations = 0;
  double headDeflection = 0.0;
  double maxMoment = 0.0;  // the moment of largest magnitude, with its sign
  double depthOfMaxMoment = 0.0;
  std::vector<double> y;  // node 0 (head) .. increments (tip)
};

namespace fine_mesh_detail {

// Solves a x = b for a matrix whose nonzeros lie within kl diagonals below and ku above the main
// diagonal (row-major n x n storage), by Gaussian elimination with partial pivoting inside the
// band; the fill of pivoting stays within kl + ku above the diagonal.
inline std::vector<double> SolveBanded(std::vector<double> a, std::vector<double> b, int kl,
                                       int ku) {
  const int n = static_cast<int>(b.size());
  auto at = [&](int i, int j) -> double& {
    return a[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
             static_cast<std::size_t>(j)];
  };
  for (int k = 0; k < n; ++k) {
    const int lastRow = std::min(n - 1, k + kl);
    const int lastCol = std::min(n - 1, k + kl + ku);
    int pivot = k;
    for (int i = k + 1; i <= lastRow; ++i) {
      if (std::fabs(at(i, k)) > std::fabs(at(pivot, k))) pivot = i;
    }
    if (pivot != k) {
      for (int j = k; j <= lastCol; ++j) std::swap(at(k, j), at(pivot, j));
      std::swap(b[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(pivot)]);
    }
    for (int i = k + 1; i <= lastRow; ++i) {
      const double f = at(i, k) / at(k, k);
      if (f == 0.0) continue;
      for (int j = k; j <= lastCol; ++j) at(i, j) -= f * at(k, j);
      b[static_cast<std::size_t>(i)] -= f * b[static_cast<std::size_t>(k)];
    }
  }
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int k = n - 1; k >= 0; --k) {
    double s = b[static_cast<std::size_t>(k)];
    const int lastCol = std::min(n - 1, k + kl + ku);
    for (int j = k + 1; j <= lastCol; ++j) s -= at(k, j) * x[static_cast<std::size_t>(j)];
    x[static_cast<std::size_t>(k)] = s / at(k, k);
  }
  return x;
}

}  // namespace fine_mesh_detail

// p(x, y): the soil resistance [force/length] at depth x for a deflection y >= 0 (the springs act
// against the deflection with the same magnitude on either side).
inline FineMeshResult SolveFineMeshPile(const FineMeshPile& pile,
                                        const std::function<double(double x, double y)>& p) {
  const int n = pile.increments;
  const double h = pile.length / n;
  const double EI = pile.ei;
  const int size = n + 5;  // y(-2) .. y(n+2); unknown k holds y(k - 2)
  auto col = [](int node) { return node + 2; };

  FineMeshResult result;
  std::vector<double> y(static_cast<std::size_t>(n + 1), pile.startDeflection);
  std::vector<double> es(static_cast<std::size_t>(n + 1), 0.0);
  for (int iteration = 1; iteration <= pile.maxIterations; ++iteration) {
    for (int i = 0; i <= n; ++i) {
      const double yi = std::fabs(y[static_cast<std::size_t>(i)]);
      const double yUsed = std::max(yi, 1e-12 * std::max(1.0, pile.length));
      es[static_cast<std::size_t>(i)] = p(i * h, yUsed) / yUsed;
    }
    std::vector<double> a(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0.0);
    std::vector<double> b(static_cast<std::size_t>(size), 0.0);
    auto A = [&](int row, int node) -> double& {
      return a[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
               static_cast<std::size_t>(col(node))];
    };
    // Head shear: EI (y2 - 2 y1 + 2 y-1 - y-2) / (2 h^3) = V.
    A(0, 2) += 1.0;
    A(0, 1) += -2.0;
    A(0, -1) += 2.0;
    A(0, -2) += -1.0;
    b[0] = 2.0 * h * h * h * pile.headShear / EI;
    // Head moment: EI (y-1 - 2 y0 + y1) / h^2 = M.
    A(1, -1) += 1.0;
    A(1, 0) += -2.0;
    A(1, 1) += 1.0;
    b[1] = h * h * pile.headMoment / EI;
    // Each node: EI y'''' + Es y = 0, the fourth difference scaled by h^4 / EI.
    const double scale = h * h * h * h / EI;
    for (int i = 0; i <= n; ++i) {
      const int row = i + 2;
      A(row, i - 2) += 1.0;
      A(row, i - 1) += -4.0;
      A(row, i) += 6.0 + scale * es[static_cast<std::size_t>(i)];
      A(row, i + 1) += -4.0;
      A(row, i + 2) += 1.0;
    }
    // Free tip: no moment, no shear.
    A(n + 3, n - 1) += 1.0;
    A(n + 3, n) += -2.0;
    A(n + 3, n + 1) += 1.0;
    A(n + 4, n + 2) += 1.0;
    A(n + 4, n + 1) += -2.0;
    A(n + 4, n - 1) += 2.0;
    A(n + 4, n - 2) += -1.0;
    const std::vector<double> all = fine_mesh_detail::SolveBanded(std::move(a), std::move(b), 4, 4);

    double change = 0.0, largest = 0.0;
    for (int i = 0; i <= n; ++i) {
      const double next = all[static_cast<std::size_t>(col(i))];
      change = std::max(change, std::fabs(next - y[static_cast<std::size_t>(i)]));
      largest = std::max(largest, std::fabs(next));
      y[static_cast<std::size_t>(i)] = next;
    }
    result.iterations = iteration;
    if (change <= pile.tolerance * std::max(largest, 1e-300)) {
      result.converged = true;
      // Moments from the converged deflections (the fictitious head node from the last solve).
      for (int i = 0; i <= n; ++i) {
        const double before = all[static_cast<std::size_t>(col(i - 1))];
        const double after = all[static_cast<std::size_t>(col(i + 1))];
        const double m = EI * (before - 2.0 * y[static_cast<std::size_t>(i)] + after) / (h * h);
        if (std::fabs(m) > std::fabs(result.maxMoment)) {
          result.maxMoment = m;
          result.depthOfMaxMoment = i * h;
        }
      }
      break;
    }
  }
  result.headDeflection = y[0];
  result.y = std::move(y);
  return result;
}

}  // namespace quorv::testing

// Independent answers for the pile solution: the uniform beam-column on a Winkler subgrade,
//   EI y'''' + Q y'' + k y = 0,  y = sum_j C_j exp(r_j x),  EI r^4 + Q r^2 + k = 0,
// with the four end conditions solved numerically (Hetenyi's finite beam, free tip), and the
// helpers that set a uniform pile up for the finite-difference solver.
#pragma once

#include <array>
#include <cmath>
#include <complex>
#include <memory>

#include "solver/solver.h"

namespace quorv::testing {

using Complex = std::complex<double>;

struct UniformPile {
  double L;   // length [length]
  double EI;  // [force·length^2]
  double k;   // subgrade modulus [force/length^2], > 0
  double Q;   // axial thrust, compression positive, below 2 sqrt(EI k)
};

// Exact deflection line of a uniform pile with a free tip (zero moment and shear) and one of the
// five pile-head conditions.
class ExactPile {
 public:
  ExactPile(const UniformPile& pile, const PileHeadCondition& head) : p_(pile) {
    const Complex disc = std::sqrt(Complex(pile.Q * pile.Q - 4.0 * pile.EI * pile.k, 0.0));
    const Complex r2a = (-pile.Q + disc) / (2.0 * pile.EI);
    const Complex r2b = (-pile.Q - disc) / (2.0 * pile.EI);
    r_ = {std::sqrt(r2a), -std::sqrt(r2a), std::sqrt(r2b), -std::sqrt(r2b)};
    // Growing exponentials are referred to the tip so that no term overflows on a long pile.
    for (int j = 0; j < 4; ++j) ref_[j] = r_[j].real() > 0.0 ? pile.L : 0.0;

    std::array<std::array<Complex, 5>, 4> m{};  // augmented rows
    const double EI = pile.EI;
    const double Q = pile.Q;
    const auto row = [&](int r, double x, double c0, double c1, double c2, double c3, double rhs) {
      for (int j = 0; j < 4; ++j) {
        const Complex e = std::exp(r_[j] * (x - ref_[j]));
        const Complex rj = r_[j];
        m[r][j] = e * (c0 + c1 * rj + c2 * rj * rj + c3 * rj * rj * rj);
      }
      m[r][4] = rhs;
    };
    const double v1 = head.condition1;
    const double v2 = head.condition2;
    switch (head.loadType) {
      case kLoadTypeShearMoment:
        row(0, 0.0, 0, Q, 0, EI, v1);
        row(1, 0.0, 0, 0, EI, 0, v2);
        break;
      case kLoadTypeShearSlope:
        row(0, 0.0, 0, Q, 0, EI, v1);
        row(1, 0.0, 0, 1, 0, 0, v2);
        break;
      case kLoadTypeShearRotationalStiff:
        row(0, 0.0, 0, Q, 0, EI, v1);
        row(1, 0.0, 0, -v2, EI, 0, 0.0);
        break;
      case kLoadTypeDeflectionMoment:
        row(0, 0.0, 1, 0, 0, 0, v1);
        row(1, 0.0, 0, 0, EI, 0, v2);
        break;
      default:
        row(0, 0.0, 1, 0, 0, 0, v1);
        row(1, 0.0, 0, 1, 0, 0, v2);
        break;
    }
    row(2, pile.L, 0, 0, EI, 0, 0.0);  // zero tip moment
    row(3, pile.L, 0, Q, 0, EI, 0.0);  // zero tip shear
    // Gauss elimination with partial pivoting.
    for (int c = 0; c < 4; ++c) {
      int best = c;
      for (int r = c + 1; r < 4; ++r) {
        if (std::abs(m[r][c]) > std::abs(m[best][c])) best = r;
      }
      std::swap(m[c], m[best]);
      for (int r = c + 1; r < 4; ++r) {
        const Complex f = m[r][c] / m[c][c];
        for (int cc = c; cc < 5; ++cc) m[r][cc] -= f * m[c][cc];
      }
    }
    for (int r = 3; r >= 0; --r) {
      Complex sum = m[r][4];
      for (int c = r + 1; c < 4; ++c) sum -= m[r][c] * coef_[c];
      coef_[r] = sum / m[r][r];
    }
  }

  // d^order y / dx^order at x.
  double D(int order, double x) const {
    Complex sum = 0.0;
    for (int j = 0; j < 4; ++j)
      sum += coef_[j] * std::pow(r_[j], order) * std::exp(r_[j] * (x - ref_[j]));
    return sum.real();
  }
  double Deflection(double x) const { return D(0, x); }
  double Slope(double x) const { return D(1, x); }
  double Moment(double x) const { return p_.EI * D(2, x); }
  double Shear(double x) const { return p_.EI * D(3, x) + p_.Q * D(1, x); }

 private:
  UniformPile p_;
  std::array<Complex, 4> r_{};
  std::array<double, 4> ref_{};
  std::array<Complex, 4> coef_{};
};

// Uniform elastic pile on n increments with Es = k at every node.
inline std::unique_ptr<PileNodes> UniformNodes(const UniformPile& pile, int n) {
  auto nodes = std::make_unique<PileNodes>();
  BuildNodeGrid(pile.L, n, 0.0, nodes.get());
  for (int i = 1; i <= nodes->nodeCount; ++i) {
    nodes->EI(i) = pile.EI;
    nodes->EI0(i) = pile.EI;
    nodes->Es(i) = pile.k;
    nodes->elasticBending(i) = true;
  }
  return nodes;
}

inline CaseConditions Conditions(double Q, const PileHeadCondition& head) {
  CaseConditions c;
  c.axialThrust = Q;
  c.head = head;
  return c;
}

}  // namespace quorv::testing

// Pile buckling: the trials of growing axial thrust, the hyperbolic fit of the head deflection,
// and the critical thrust of the pile linearised at its last converged trial.
#include "analyses/buckling.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "section/secant_stiffness.h"
#include "section/section.h"
#include "section/section_kinds.h"

namespace quorv {
namespace {

// Kinds below the elastic kind have a cross-section and a computed axial capacity.
constexpr int kElasticKind = static_cast<int>(SectionKind::Elastic);
constexpr double kThousand = 1000.0;  // lb per kip: the section tables hold thrusts in kips

// ---- The symmetric system of the linearised pile ----
//
// The pile's finite-difference equations are the stationary conditions of the discrete energy
//   (h^3) Pi = 1/2 sum_j w_j EI_j kappa_j^2 + 1/2 sum_j t_j Es_j h^4 y_j^2 + 1/2 k_t h^3 y_N^2
//              + 1/2 K_theta h (y_2 - y_0)^2 / 4 - 1/2 Q h^2 sum_j (y_j+1 - y_j)^2,
// kappa_j = y_j-1 - 2 y_j + y_j+1 at nodes j = 1 .. N - 1 (the free tip carries no moment),
// w_1 = 1/2 and t_1 = t_N = 1/2 (the half cells at the ends), y_0 the imaginary node above the
// head. In the interior its rows are the five-point beam-column equations of the solver term for
// term; at the ends they are the solver's rows with the imaginary nodes eliminated and the
// boundary rows halved, so both systems are singular at the same thrust. Head conditions (the
// homogeneous ones of the trials): free rotation leaves y_0 free (its row says M = 0, and the
// shear V = EI y''' + Q y' vanishes naturally); a fixed slope puts y_0 = y_2; a rotational
// restraint adds the spring term, whose y_0 row says M = K_theta S. The matrix is K - Q G with
// K (bending, soil, springs) positive definite for a pile held by its soil and G (the thrust)
// positive semidefinite.

constexpr int kMaxUnknowns = kMaxNodes + 1;

struct Pencil {
  int n = 0;  // unknowns 0 .. n - 1
  // Diagonal and the two subdiagonals: K(u, u), K(u, u - 1), K(u, u - 2); the same for G.
  std::array<double, kMaxUnknowns> k0{}, k1{}, k2{}, g0{}, g1{}, g2{};
};

// Unknown of node j (0 is the imaginary node above the head), or -1 when it is eliminated.
int UnknownOf(const LinearisedPile& pile, int j) {
  if (pile.headFixity == kBucklingShearSlope) return j >= 1 ? j - 1 : -1;
  return j;
}

// Adds weight c c^T for the coefficients c of `count` nodes into the bands of K or G.
void AddOuter(const LinearisedPile& pile, const int* nodes, const double* c, int count,
              double weight, std::array<double, kMaxUnknowns>& d0,
              std::array<double, kMaxUnknowns>& d1, std::array<double, kMaxUnknowns>& d2) {
  for (int a = 0; a < count; ++a) {
    const int ua = UnknownOf(pile, nodes[a]);
    for (int b = 0; b < count; ++b) {
      const int ub = UnknownOf(pile, nodes[b]);
      if (ua < 0 || ub < 0 || ub > ua) continue;
      const double v = weight * c[a] * c[b];
      const auto u = static_cast<std::size_t>(ua);
      switch (ua - ub) {
        case 0:
          d0[u] += v;
          break;
        case 1:
          d1[u] += v;
          break;
        default:
          assert(ua - ub == 2 && "pentadiagonal band");
          d2[u] += v;
          break;
      }
    }
  }
}

void AssemblePencil(const LinearisedPile& pile, Pencil* p) {
  const int N = pile.nodeCount;
  assert(N >= 2 && N <= kMaxNodes && "linearised pile nodes");
  const double h = pile.h;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const bool fixedSlope = pile.headFixity == kBucklingShearSlope;
  p->n = fixedSlope ? N : N + 1;
  // Bending, node 1 (half cell) to N - 1.
  for (int j = 1; j <= N - 1; ++j) {
    if (j == 1 && fixedSlope) {
      // y_0 = y_2: kappa_1 = 2 (y_2 - y_1).
      const int nodes[] = {1, 2};
      const double c[] = {-2.0, 2.0};
      AddOuter(pile, nodes, c, 2, 0.5 * pile.EI(1), p->k0, p->k1, p->k2);
      continue;
    }
    const int nodes[] = {j - 1, j, j + 1};
    const double c[] = {1.0, -2.0, 1.0};
    AddOuter(pile, nodes, c, 3, (j == 1 ? 0.5 : 1.0) * pile.EI(j), p->k0, p->k1, p->k2);
  }
  // Soil, half cells at the head and the tip; the tip spring.
  for (int j = 1; j <= N; ++j) {
    const double t = j == 1 || j == N ? 0.5 : 1.0;
    p->k0[static_cast<std::size_t>(UnknownOf(pile, j))] += t * pile.Es(j) * h4;
  }
  p->k0[static_cast<std::size_t>(UnknownOf(pile, N))] += pile.tipSpring * h3;
  // Rotational restraint on the head slope S = (y_2 - y_0) / (2 h).
  if (pile.headFixity == kBucklingShearRotationalStiffness) {
    const int nodes[] = {0, 2};
    const double c[] = {-1.0, 1.0};
    AddOuter(pile, nodes, c, 2, 0.25 * pile.rotationalStiffness * h, p->k0, p->k1, p->k2);
  }
  // Thrust: the shortening of every segment.
  for (int j = 1; j <= N - 1; ++j) {
    const int nodes[] = {j, j + 1};
    const double c[] = {-1.0, 1.0};
    AddOuter(pile, nodes, c, 2, h * h, p->g0, p->g1, p->g2);
  }
}

// Negative pivots of L D L^T of K - Q G, without pivoting (the band stays two wide). By
// Sylvester's law of inertia the count is the number of negative eigenvalues. A pivot that is
// exactly zero (the thrust hits a critical value to the last bit) is taken as a small positive
// one.
int NegativePivots(const Pencil& p, double Q) {
  int negative = 0;
  double dPrev2 = 0.0, dPrev1 = 0.0;  // d(i - 2), d(i - 1)
  double lPrev = 0.0;                 // l(i - 1, i - 2)
  for (int i = 0; i < p.n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double a0 = p.k0[u] - Q * p.g0[u];
    const double a1 = i >= 1 ? p.k1[u] - Q * p.g1[u] : 0.0;
    const double a2 = i >= 2 ? p.k2[u] - Q * p.g2[u] : 0.0;
    const double l2 = i >= 2 ? a2 / dPrev2 : 0.0;
    const double l1 = i >= 1 ? (a1 - l2 * dPrev2 * lPrev) / dPrev1 : 0.0;
    double d = a0 - l2 * l2 * dPrev2 - l1 * l1 * dPrev1;
    if (d == 0.0) d = std::numeric_limits<double>::epsilon() * std::max(std::fabs(a0), 1e-300);
    if (d < 0.0) ++negative;
    dPrev2 = dPrev1;
    dPrev1 = d;
    lPrev = l1;
  }
  return negative;
}

// Moment capacity of section 1 at thrust Q [force], linear in the thrust between the levels of
// its tables around Q (the end level outside them); 0 when the tables hold none.
double MomentCapacityAtThrust(const BucklingSetup& setup, double Q) {
  if (setup.tables == nullptr || setup.tableResults == nullptr) return 0.0;
  const SectionRunResults& r = *setup.tableResults;
  constexpr int s = 1;
  if (!r.tablesStored(s) || r.thrustLevelCount(s) < 1) return 0.0;
  const double q = setup.units == UnitSystem::UsCustomary ? Q / kThousand : Q;
  const int n = r.thrustLevelCount(s);
  const Table1<double, kMaxThrustLevels>& T = r.thrustLevel(s);
  const int t = ThrustLevelIndex(r, s, q);
  const double m = setup.tables->nominalMomentCapacity(t, s);
  if (t < n && q > T(1)) {
    const double next = setup.tables->nominalMomentCapacity(t + 1, s);
    return next - (next - m) * (T(t + 1) - q) / (T(t + 1) - T(t));
  }
  return m;
}

}  // namespace

double BucklingTrialThrust(int k, int n, double maxCompression) {
  assert(k >= 1 && k <= n && "buckling trial");
  if (n == 1) return 0.0;
  return (k - 1) * maxCompression / (n - 1);
}

WorkCase BucklingWorkCase(const BucklingControl& control, double thrust) {
  WorkCase w;
  w.axialThrust = thrust;
  switch (control.bucklingHeadFixity) {
    case kBucklingShearSlope:
      w.head = {kLoadTypeShearSlope, control.bucklingShear, control.bucklingSlope};
      break;
    case kBucklingShearRotationalStiffness:
      w.head = {kLoadTypeShearRotationalStiff, control.bucklingShear,
                control.bucklingRotationalStiffness};
      break;
    default:
      w.head = {kLoadTypeShearMoment, control.bucklingShear, control.bucklingMoment};
      break;
  }
  return w;
}

HyperbolicFit FitHyperbola(const Table1<double, kMaxSpecialPoints>& thrust,
                           const Table1<double, kMaxSpecialPoints>& deflection, int first, int last,
                           double y1) {
  HyperbolicFit fit;
  // Means first, then the centred sums: the z values are small numbers of similar size, and
  // raw sums of squares would cancel.
  int count = 0;
  double xMean = 0.0, zMean = 0.0, xLargest = 0.0;
  for (int k = first; k <= last; ++k) {
    if (!(thrust(k) > 0.0)) continue;
    const double x = deflection(k) - y1;
    xMean += x;
    zMean += x / thrust(k);
    xLargest = std::max(xLargest, std::fabs(x));
    ++count;
  }
  fit.pointCount = count;
  if (count < 2) {
    fit.verdict = FitVerdict::TooFewPoints;
    return fit;
  }
  xMean /= count;
  zMean /= count;
  double sxx = 0.0, sxz = 0.0, szz = 0.0;
  for (int k = first; k <= last; ++k) {
    if (!(thrust(k) > 0.0)) continue;
    const double x = deflection(k) - y1;
    const double z = x / thrust(k);
    sxx += (x - xMean) * (x - xMean);
    sxz += (x - xMean) * (z - zMean);
    szz += (z - zMean) * (z - zMean);
  }
  // Values equal to rounding: a slope from their differences would be noise.
  constexpr double kRoundingSpread = 1e-12;
  if (xLargest == 0.0 || std::sqrt(sxx) <= kRoundingSpread * xLargest) {
    fit.verdict = FitVerdict::NoDeflectionChange;
    return fit;
  }
  if (std::sqrt(szz / count) <= kRoundingSpread * std::fabs(zMean)) {
    // z constant: the deflection grows in proportion to the thrust, the line is flat and exact.
    fit.verdict = FitVerdict::NoFiniteCapacity;
    fit.b = zMean;
    fit.rSquared = 1.0;
    return fit;
  }
  fit.a = sxz / sxx;
  fit.b = zMean - fit.a * xMean;
  double residual = 0.0;
  for (int k = first; k <= last; ++k) {
    if (!(thrust(k) > 0.0)) continue;
    const double x = deflection(k) - y1;
    const double e = x / thrust(k) - (fit.b + fit.a * x);
    residual += e * e;
  }
  fit.rSquared = szz > 0.0 ? 1.0 - residual / szz : 1.0;
  if (fit.a > 0.0) {
    fit.verdict = FitVerdict::Capacity;
    fit.capacity = 1.0 / fit.a;
  } else {
    fit.verdict = FitVerdict::NoFiniteCapacity;
  }
  return fit;
}

int BucklingSeriesEnd(const Table1<double, kMaxSpecialPoints>& deflection, int computed) {
  if (computed < 1) return 0;
  const double y1 = deflection(1);
  int end = 1;
  for (int k = 2; k <= computed; ++k) {
    if (deflection(k) * y1 <= 0.0) break;
    end = k;
  }
  return end;
}

int CriticalThrustsBelow(const LinearisedPile& pile, double thrust) {
  Pencil p;
  AssemblePencil(pile, &p);
  return NegativePivots(p, thrust);
}

CriticalThrust CriticalThrustOf(const LinearisedPile& pile, double start) {
  CriticalThrust out;
  for (int i = 1; i <= pile.nodeCount; ++i) {
    // A modulus without bound (a curve of infinite initial slope at zero deflection) or a
    // stiffness that is not a number leaves no linear system to examine.
    if (!std::isfinite(pile.EI(i)) || !std::isfinite(pile.Es(i))) return out;
  }
  if (!std::isfinite(pile.tipSpring) || !std::isfinite(pile.rotationalStiffness)) return out;
  Pencil p;
  AssemblePencil(pile, &p);
  if (NegativePivots(p, 0.0) > 0) {
    out.verdict = CriticalVerdict::UnstableWithoutThrust;
    return out;
  }
  // Without a thrust to start from, the Euler load of the whole length as a cantilever sets
  // the scale.
  double hi = start;
  if (!(hi > 0.0)) {
    const double L = pile.h * (pile.nodeCount - 1);
    hi = 2.5 * pile.EI(1) / (L * L);
  }
  if (!(hi > 0.0) || !std::isfinite(hi)) hi = 1.0;
  double lo = 0.0;
  constexpr int kMaxDoublings = 200;  // 2^200 = 1.6E60
  int doublings = 0;
  while (NegativePivots(p, hi) == 0) {
    if (++doublings > kMaxDoublings) return out;
    lo = hi;
    hi *= 2.0;
  }
  constexpr double kRelativeAccuracy = 1e-10;
  constexpr int kMaxBisections = 200;
  for (int i = 0; i < kMaxBisections && hi - lo > kRelativeAccuracy * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (NegativePivots(p, mid) > 0) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  out.verdict = CriticalVerdict::Found;
  out.thrust = 0.5 * (lo + hi);
  return out;
}

bool CompressionExceedsStructuralCapacity(const BucklingSetup& setup) {
  // A capacity of zero was never computed (the run made no section analysis): it limits nothing.
  return setup.firstSectionKind < kElasticKind && setup.structuralCapacity > 0.0 &&
         setup.structuralCapacity < setup.control.bucklingMaxCompression;
}

BucklingResult RunPileBuckling(const BucklingSetup& setup, BucklingTrialRunner& runner) {
  BucklingResult result;
  result.control = setup.control;
  if (CompressionExceedsStructuralCapacity(setup)) {
    result.control.bucklingMaxCompression = setup.structuralCapacity;
    result.reducedToCapacity = true;
  }
  const BucklingControl& control = result.control;
  const int n = control.bucklingPointCount;
  if (n < 1 || n > kMaxSpecialPoints) return result;  // the reader refuses more than the table

  LinearisedPile pile;
  Table1<double, kMaxSpecialPoints> thrust;
  Table1<double, kMaxSpecialPoints> deflection;
  double thrustOfLargestMoment = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double P = BucklingTrialThrust(k, n, control.bucklingMaxCompression);
    const WorkCaseResult r = runner.Solve(BucklingWorkCase(control, P));
    if (r.end != WorkCaseEnd::Converged) {
      result.failedTrial = k;
      result.failure = r;
      break;
    }
    BucklingTrial& t = result.trials(k);
    t.thrust = P;
    t.topDeflection = r.topDeflection;
    t.maxMoment = r.maxMoment;
    t.maxShear = r.maxShear;
    thrust(k) = P;
    deflection(k) = r.topDeflection;
    result.computed = k;
    runner.LinearisedPileOfLastSolution(&pile);
    if (k == 1 || std::fabs(r.maxMoment) > std::fabs(result.largestMaxMoment)) {
      result.largestMaxMoment = r.maxMoment;
      thrustOfLargestMoment = P;
    }
    result.peakThrust = k == 1 ? P : std::max(result.peakThrust, P);
  }
  if (result.computed == 0) return result;
  constexpr double kSameThrust = 1e-9;  // relative
  result.tableThrustCeiling = setup.tableThrustCeiling;
  result.trialsAboveTables = setup.tableThrustCeiling > 0.0 &&
                             result.peakThrust > setup.tableThrustCeiling * (1.0 + kSameThrust);

  if (setup.firstSectionKind < kElasticKind) {
    result.momentCapacity = MomentCapacityAtThrust(setup, thrustOfLargestMoment);
    result.momentCapacityKnown = result.momentCapacity > 0.0;
    if (result.momentCapacityKnown) {
      result.percentOfMomentCapacity =
          std::fabs(100.0 * result.largestMaxMoment / result.momentCapacity);
    }
  }

  result.seriesEnd = BucklingSeriesEnd(deflection, result.computed);
  result.fit = FitHyperbola(thrust, deflection, 2, result.seriesEnd, deflection(1));
  // The fit extrapolates: a capacity above the largest thrust a trial carried (or none at all)
  // is not shown by the analysis, which supports that thrust. It was the structural capacity
  // when the trials were stopped there and the last one converged.
  const bool beyondTrials =
      result.fit.verdict == FitVerdict::NoFiniteCapacity ||
      (result.fit.verdict == FitVerdict::Capacity && result.fit.capacity > result.peakThrust);
  if (beyondTrials) {
    result.limit = result.reducedToCapacity && result.computed == n
                       ? BucklingLimit::StructuralCapacity
                       : BucklingLimit::PeakThrust;
  }

  pile.headFixity = control.bucklingHeadFixity;
  pile.rotationalStiffness = control.bucklingRotationalStiffness;
  if (pile.nodeCount >= 2) {
    result.linear =
        CriticalThrustOf(pile, std::max(result.peakThrust, control.bucklingMaxCompression));
  }
  result.fitAboveCritical =
      result.fit.verdict == FitVerdict::Capacity &&
      result.linear.verdict == CriticalVerdict::Found &&
      result.fit.capacity > (1.0 + kFitAboveCriticalTolerance) * result.linear.thrust;
  return result;
}

BucklingSetup BucklingSetupOf(const ProblemState& p, const SectionStiffnessTables& tables,
                              const SectionRunResults& results) {
  BucklingSetup setup;
  setup.control = p.buckling;
  if (p.sectionCount >= 1) {
    setup.firstSectionKind = p.sections(1).sectionKind;
    setup.structuralCapacity = p.sections(1).nominalAxialCompression;
  }
  setup.tables = &tables;
  setup.tableResults = &results;
  setup.units = SectionUnitsOf(p.options.IUNITS);
  // The tables hold thrusts in kips in US customary runs.
  const double tableForce = p.options.IUNITS == kUnitsSi ? 1.0 : 1000.0;
  for (int s = 1; s <= p.sectionCount && s <= kMaxStiffnessSections; ++s) {
    const BendingTables origin = KindRow(p.sections(s).sectionKind).tables;
    if (origin != BendingTables::MomentCurvature && origin != BendingTables::UserCurve) continue;
    if (!results.tablesStored(s)) continue;
    for (int k = 1; k <= results.thrustLevelCount(s); ++k) {
      setup.tableThrustCeiling =
          std::max(setup.tableThrustCeiling, results.thrustLevel(s)(k) * tableForce);
    }
  }
  return setup;
}

void LinearisedPileOf(const PileRunState& s, LinearisedPile* pile) {
  const int N = s.nodes.nodeCount;
  pile->nodeCount = N;
  pile->h = s.nodes.h;
  for (int i = 1; i <= N; ++i) {
    pile->EI(i) = s.nodes.EI(i);
    pile->Es(i) = s.nodes.Es(i);
  }
  // The tip-shear curve acts as a spring of its secant stiffness at the tip deflection.
  const double yTip = s.solution.y(N);
  pile->tipSpring =
      s.conditions.useTipShear && yTip != 0.0 ? std::fabs(s.solution.tipShear / yTip) : 0.0;
}

}  // namespace quorv

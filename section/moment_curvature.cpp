// Moment-curvature by fibre integration: plane sections, strain phi (c - s) at slice depth s,
// the neutral-axis depth c found by Newton's method so that the internal force balances the
// thrust, and the curvature raised step by step until the section fails.
#include "base/circles.h"
#include "section/moment_curvature.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorv {

namespace {

// Newton search: central-difference step and convergence tolerance on the depth.
constexpr double kNaDeltaInches = 1e-7;
constexpr double kNaToleranceInches = 1e-6;
constexpr double kNaDeltaMetres = 2.54e-9;
constexpr double kNaToleranceMetres = 2.54e-8;
constexpr double kFlatDerivativeStep = 1e-8;  // step taken when N'(c) vanishes
// Relative tolerance within which a load case's thrust is the thrust of a checked level.
constexpr double kSameThrustTolerance = 1e-9;

constexpr double kBaseStepInches = 1.25e-6;                // rad/in for a 24 in section
constexpr double kBaseStepMetres = 4.9212598425196856e-5;  // rad/m, the same in SI
constexpr double kInchesPerMetre = 1.0 / 0.0254;
constexpr double kStepSectionSize = 24.0;  // [in] the base step shrinks with every 24 in

// Steel pipe: the curve runs to five times the yield strain and starts from a step that reaches
// 1.7 times the yield strain in 80 steps.
constexpr double kPipeStrainLimitFactor = 5.0;
constexpr double kPipeStepStrainFactor = 1.7;
constexpr double kPipeStepCount = 80.0;

constexpr RunMessage kBlankMessage = {' ', ' ', ' '};

void ComputePrestress(SectionAnalysis& a) {
  PrestressState& ps = a.prestress;
  const SliceTable& t = a.slices;
  for (int i = 1; i <= kSliceCount; ++i) {
    ps.Ac += t.concreteSliceArea(i);
    ps.As += t.barSliceArea(i);
  }
  if (ps.Ac <= 0.0) {
    a.error = SectionError::PrestressConcreteArea;
    return;
  }
  if (ps.As <= 0.0) {
    a.error = SectionError::PrestressSteelArea;
    return;
  }
  const SectionGeometry& g = a.geometry;
  const double Ec = a.concrete.Ec;
  ps.Es = a.geometry.steelModulus;  // the modulus of the strand law
  ps.Pe = (1.0 - g.prestressLossFraction) * g.initialPrestressForce;
  ps.epsPc = ps.Pe / (ps.Ac * Ec);
  ps.epsPs = -ps.Pe / (ps.As * ps.Es);
  ps.concreteStress = ps.epsPc * Ec;
  ps.steelStress = ps.epsPs * ps.Es;
  const double fc = g.concreteStrength;
  const double Ag = ps.Ac + ps.As;
  ps.Pn = (0.85 * fc - 0.6 * ps.concreteStress) * Ag;
  ps.unfactoredAxialCapacity = (0.33 * fc - 0.27 * ps.concreteStress) * Ag;
  ps.Pcr = ps.Ac * Ec * a.concrete.epsT + (a.concrete.epsT + ps.epsPs) * ps.As * ps.Es;
  ps.Pt = -ps.As * g.steelYield;
  // Mn = k h As fpu, the PCI Design Handbook estimate, with k of the kind.
  ps.mnPciFactor = KindRow(g.sectionKind).mnPciFactor;
  ps.MnPci = ps.mnPciFactor * t.sectionDepthH * ps.As * g.steelYield;
  a.capacities.nominalCompression = ps.Pn;
  a.capacities.crackingLoad = ps.Pcr;
  a.capacities.nominalTension = ps.Pt;
}

// Stress of the largest magnitude, keeping its sign.
inline void KeepLargestMagnitude(double sigma, double* largest) {
  if (std::fabs(sigma) > std::fabs(*largest)) *largest = sigma;
}

}  // namespace

SectionAnalysis InitializeSectionAnalysis(const PreparedSection& prepared) {
  SectionAnalysis a;
  a.geometry = prepared.geometry;
  const SectionGeometry& g = a.geometry;
  if (g.shape == SectionShape::None) {
    a.error = SectionError::NoCrossSection;
    return a;
  }
  if (!prepared.Ok()) {
    a.error = prepared.errors[0];
    return a;
  }
  a.slices = BuildSliceTable(g);
  a.concreteShape = g.shape != SectionShape::SteelPipe;
  a.strandLaw = IsStrandLaw(g.steelLaw);
  if (a.concreteShape) {
    a.concrete =
        MakeConcreteLaw(g.concreteStrength, g.steelLaw == SteelLaw::ElasticPlasticBars, g.units);
    a.coreConcrete.concrete = a.concrete;
  }
  a.bars = {g.steelModulus, g.steelYield};
  a.strand.law = g.steelLaw;
  a.strand.stressFactor = g.units == UnitSystem::Si ? kSectionKpaPerKsi : 1.0;
  a.strand.fpuKsi = g.steelYield / a.strand.stressFactor;
  a.hasCasing = g.casingDiameter > 0.0;
  a.casing = {g.casingModulus, g.casingYield};
  a.hasCoreSteel = g.coreDiameter > 0.0 && g.coreThickness > 0.0;
  a.core = {g.coreModulus, g.coreYield};
  a.hasCoreConcrete = g.coreFilled && g.coreDiameter > 0.0;
  for (int j = 1; j <= g.barCount; ++j) a.barDepth(j) = a.slices.sliceTopY[0] - g.barY(j);
  if (g.barCount > 0) {
    for (int i = 1; i <= kSliceCount; ++i) {
      if (a.slices.barSliceArea(i) != 0.0) a.barSlices[a.barSliceCount++] = i;
    }
  }
  const bool si = g.units == UnitSystem::Si;
  a.naDelta = si ? kNaDeltaMetres : kNaDeltaInches;
  a.naTolerance = si ? kNaToleranceMetres : kNaToleranceInches;
  if (a.strandLaw) {
    ComputePrestress(a);
  } else {
    a.capacities = ComputeAxialCapacities(g, a.concrete);
  }
  return a;
}

CurveConditions ConditionsForThrust(const SectionAnalysis& a, double thrust) {
  CurveConditions cond;
  cond.thrust = thrust;
  cond.strandPrestrain = a.prestress.epsPs;
  if (a.concreteShape && thrust < 0.0 && thrust < a.capacities.crackingLoad) {
    // The thrust alone cracks the whole section: the strands carry it without prestrain.
    cond.crackedByAxialTension = true;
    if (a.strandLaw) cond.strandPrestrain = thrust / (a.prestress.As * a.prestress.Es);
  }
  return cond;
}

double EvaluateSectionForces(const SectionAnalysis& a, const CurveConditions& cond, double c,
                             double phi, ForceEvaluation* e) {
  const SliceTable& t = a.slices;
  const double h = t.sectionDepthH;
  double N = 0.0;
  double M = 0.0;
  e->cracked = false;
  e->yielded = false;

  if (a.concreteShape) {
    const ConcreteLaw& law = a.concrete;
    // The bottom fibre decides cracking for the whole evaluation; a slice whose tension passes
    // fr cracks the rest of the section below it. The strain phi (c - s) is already the total
    // strain of the concrete: in a prestressed section the search balances the strands' pull
    // against the concrete, so the precompression is in c and must not be added again.
    const double epsBottom = (c - h) * phi;
    const bool crackedAtStart = epsBottom < law.epsT;
    bool cracked = crackedAtStart;
    for (int i = 1; i <= kSliceCount; ++i) {
      const double eps = phi * (c - t.sliceCentreDepth(i));
      double sigma = 0.0;
      if (eps <= 0.0) {
        if (!cracked) {
          if (cond.crackedByAxialTension || CracksInTension(law, eps)) {
            cracked = true;
          } else {
            sigma = StressAt(law, eps);
          }
        }
      } else {
        sigma = StressAt(law, eps);
      }
      e->concreteStress(i) = sigma;
      const double f = sigma * t.concreteSliceArea(i);
      N += f;
      M += f * (h / 2.0 - t.sliceCentreDepth(i));
    }
    e->cracked = cracked;
    if (a.hasCoreConcrete) {
      bool coreCracked = crackedAtStart;
      for (int i = 1; i <= kSliceCount; ++i) {
        const double A = t.coreConcreteSliceArea(i);
        if (A == 0.0) {
          e->coreConcreteStress(i) = 0.0;
          continue;
        }
        const double eps = phi * (c - t.sliceCentreDepth(i));
        double sigma = 0.0;
        if (eps <= 0.0) {
          if (!coreCracked) {
            if (cond.crackedByAxialTension || CracksInTension(law, eps)) {
              coreCracked = true;
            } else {
              sigma = StressAt(a.coreConcrete, eps);
            }
          }
        } else {
          sigma = StressAt(a.coreConcrete, eps);
        }
        e->coreConcreteStress(i) = sigma;
        N += sigma * A;
        M += sigma * A * (h / 2.0 - t.sliceCentreDepth(i));
      }
      e->cracked = e->cracked || coreCracked;
    }
  }

  // Bars or strands: only slices that hold steel carry a stress or can yield.
  if (a.geometry.barCount > 0) {
    for (int i = 1; i <= kSliceCount; ++i) {
      const double A = t.barSliceArea(i);
      if (A == 0.0) {
        e->barStress(i) = 0.0;
        continue;
      }
      const double eps = phi * (c - t.sliceCentreDepth(i));
      double sigma = 0.0;
      if (a.strandLaw) {
        sigma = StressAt(a.strand, eps + cond.strandPrestrain);
      } else {
        sigma = StressAt(a.bars, eps);
        if (Yields(a.bars, eps)) e->yielded = true;
      }
      e->barStress(i) = sigma;
      N += sigma * A;
      M += sigma * A * (h / 2.0 - t.sliceCentreDepth(i));
    }
  }
  if (a.hasCasing) {
    for (int i = 1; i <= kSliceCount; ++i) {
      const double A = t.casingSliceArea(i);
      const double eps = phi * (c - t.sliceCentreDepth(i));
      const double sigma = StressAt(a.casing, eps);
      if (A != 0.0 && Yields(a.casing, eps)) e->yielded = true;
      e->casingStress(i) = sigma;
      N += sigma * A;
      M += sigma * A * (h / 2.0 - t.sliceCentreDepth(i));
    }
  }
  if (a.hasCoreSteel) {
    for (int i = 1; i <= kSliceCount; ++i) {
      const double A = t.coreSteelSliceArea(i);
      if (A == 0.0) {
        e->coreStress(i) = 0.0;
        continue;
      }
      const double eps = phi * (c - t.sliceCentreDepth(i));
      const double sigma = StressAt(a.core, eps);
      if (Yields(a.core, eps)) e->yielded = true;
      e->coreStress(i) = sigma;
      N += sigma * A;
      M += sigma * A * (h / 2.0 - t.sliceCentreDepth(i));
    }
  }
  e->force = N;
  e->moment = M;
  return N;
}

ForcesAround EvaluateForcesAround(const SectionAnalysis& a, const CurveConditions& cond, double c,
                                  double delta, double phi) {
  // Each depth is summed exactly as EvaluateSectionForces sums it: the same strains, the same
  // order of the slices and components, so the three forces carry the same bits.
  constexpr int kDepths = 3;
  const double depth[kDepths] = {c - delta, c, c + delta};
  double N[kDepths] = {0.0, 0.0, 0.0};
  const SliceTable& t = a.slices;
  const double h = t.sectionDepthH;
  if (a.concreteShape) {
    const ConcreteLaw& law = a.concrete;
    bool crackedAtStart[kDepths];
    for (int k = 0; k < kDepths; ++k) crackedAtStart[k] = (depth[k] - h) * phi < law.epsT;
    bool cracked[kDepths] = {crackedAtStart[0], crackedAtStart[1], crackedAtStart[2]};
    // Without a law (f'c not positive) every concrete stress is zero.
    for (int i = 1; i <= kSliceCount && law.eps0 > 0.0; ++i) {
      const double s = t.sliceCentreDepth(i);
      const double A = t.concreteSliceArea(i);
      bool restCarryNothing = true;
      for (int k = 0; k < kDepths; ++k) {
        const double eps = phi * (depth[k] - s);
        if (eps > 0.0) {
          N[k] += StressAt(law, eps) * A;
          restCarryNothing = false;
          continue;
        }
        if (cracked[k]) continue;
        // The tension parabola, as the law's own test for cracking and its stress compute it.
        const double x = -eps / law.eps0;
        const double sigma = -(law.fc * (2.0 * x - x * x));
        if (cond.crackedByAxialTension || sigma < law.fr) {
          cracked[k] = true;
          continue;
        }
        N[k] += sigma * A;
        restCarryNothing = false;
      }
      // Every depth is cracked down to here and the strains only fall below: the remaining
      // slices add zeros.
      if (restCarryNothing) break;
    }
    if (a.hasCoreConcrete) {
      bool coreCracked[kDepths] = {crackedAtStart[0], crackedAtStart[1], crackedAtStart[2]};
      for (int i = 1; i <= kSliceCount; ++i) {
        const double A = t.coreConcreteSliceArea(i);
        if (A == 0.0) continue;
        const double s = t.sliceCentreDepth(i);
        for (int k = 0; k < kDepths; ++k) {
          const double eps = phi * (depth[k] - s);
          double sigma = 0.0;
          if (eps <= 0.0) {
            if (!coreCracked[k]) {
              if (cond.crackedByAxialTension || CracksInTension(law, eps)) {
                coreCracked[k] = true;
              } else {
                sigma = StressAt(a.coreConcrete, eps);
              }
            }
          } else {
            sigma = StressAt(a.coreConcrete, eps);
          }
          N[k] += sigma * A;
        }
      }
    }
  }
  // Steel: slices without steel add nothing (a zero product leaves a non-zero sum unchanged, and
  // a zero sum stays zero).
  const auto addSteel = [&](const Table1<double, kSliceCount>& area, auto stressAt) {
    for (int i = 1; i <= kSliceCount; ++i) {
      const double A = area(i);
      if (A == 0.0) continue;
      const double s = t.sliceCentreDepth(i);
      for (int k = 0; k < kDepths; ++k) N[k] += stressAt(phi * (depth[k] - s)) * A;
    }
  };
  if (a.geometry.barCount > 0) {
    if (a.strandLaw) {
      const double pre = cond.strandPrestrain;
      addSteel(t.barSliceArea, [&](double eps) { return StressAt(a.strand, eps + pre); });
    } else {
      addSteel(t.barSliceArea, [&](double eps) { return StressAt(a.bars, eps); });
    }
  }
  if (a.hasCasing) {
    addSteel(t.casingSliceArea, [&](double eps) { return StressAt(a.casing, eps); });
  }
  if (a.hasCoreSteel) {
    addSteel(t.coreSteelSliceArea, [&](double eps) { return StressAt(a.core, eps); });
  }
  return {N[0], N[1], N[2]};
}

NeutralAxisResult FindNeutralAxis(const SectionAnalysis& a, const CurveConditions& cond, double phi,
                                  double start) {
  const double h = a.slices.sectionDepthH;
  const double P = cond.thrust;
  const double delta = a.naDelta;
  NeutralAxisResult r;
  double y = std::fabs(start) > h ? h / 2.0 : start;
  double bestY = y;
  double bestF = 0.0;
  for (int i = 1; i < kMaxNeutralAxisIterations; ++i) {
    r.iterations = i;
    r.evaluations += 3;
    const ForcesAround n = EvaluateForcesAround(a, cond, y, delta, phi);
    const double f = n.centre - P;
    const double fMinus = n.minus - P;
    const double fPlus = n.plus - P;
    const double slope = (fPlus - fMinus) / (2.0 * delta);
    if (i == 1 || std::fabs(f) < std::fabs(bestF)) {
      bestY = y;
      bestF = f;
    }
    const double dy = slope == 0.0 ? kFlatDerivativeStep : -f / slope;
    y += dy;
    // Where N(c) is flat (every fibre crushed, cracked or yielded) the small fixed step says
    // nothing about the balance: only a balanced force ends the search there, otherwise the
    // search walks on and fails rather than return an unbalanced depth.
    const bool flatAndUnbalanced = slope == 0.0 && f != 0.0;
    if (std::fabs(dy) <= a.naTolerance && !flatAndUnbalanced) {
      r.found = true;
      // The search is deterministic: restarting Newton from the best depth would retrace the
      // same path, so a better depth met on the way is taken as it is.
      r.depth = std::fabs(f) <= std::fabs(bestF) ? y : bestY;
      return r;
    }
  }
  return r;
}

ForceAndSlope EvaluateForceAndSlope(const SectionAnalysis& a, const CurveConditions& cond, double c,
                                    double phi) {
  const SliceTable& t = a.slices;
  const double h = t.sectionDepthH;
  double N = 0.0;
  double K = 0.0;  // sum Et A; dN/dc = phi K
  if (a.concreteShape) {
    const ConcreteLaw& law = a.concrete;
    const bool crackedAtStart = (c - h) * phi < law.epsT;
    bool cracked = crackedAtStart;
    for (int i = 1; i <= kSliceCount; ++i) {
      const double eps = phi * (c - t.sliceCentreDepth(i));
      if (eps <= 0.0) {
        // Under a positive curvature the strain only falls in the deeper slices: once the
        // tension zone is cracked they add nothing.
        if (cracked && phi > 0.0) break;
        if (cracked) continue;
        if (cond.crackedByAxialTension || CracksInTension(law, eps)) {
          cracked = true;
          continue;
        }
      }
      const double A = t.concreteSliceArea(i);
      N += StressAt(law, eps) * A;
      K += TangentAt(law, eps) * A;
    }
    if (a.hasCoreConcrete) {
      bool coreCracked = crackedAtStart;
      for (int i = 1; i <= kSliceCount; ++i) {
        const double A = t.coreConcreteSliceArea(i);
        if (A == 0.0) continue;
        const double eps = phi * (c - t.sliceCentreDepth(i));
        if (eps <= 0.0) {
          if (coreCracked) continue;
          if (cond.crackedByAxialTension || CracksInTension(law, eps)) {
            coreCracked = true;
            continue;
          }
        }
        N += StressAt(a.coreConcrete, eps) * A;
        K += TangentAt(a.coreConcrete, eps) * A;
      }
    }
  }
  // Bars or strands: only the slices that hold them.
  for (int k = 0; k < a.barSliceCount; ++k) {
    const int i = a.barSlices[k];
    const double A = t.barSliceArea(i);
    const double eps = phi * (c - t.sliceCentreDepth(i));
    if (a.strandLaw) {
      N += StressAt(a.strand, eps + cond.strandPrestrain) * A;
      K += TangentAt(a.strand, eps + cond.strandPrestrain) * A;
    } else {
      N += StressAt(a.bars, eps) * A;
      K += TangentAt(a.bars, eps) * A;
    }
  }
  if (a.hasCasing) {
    for (int i = 1; i <= kSliceCount; ++i) {
      const double A = t.casingSliceArea(i);
      if (A == 0.0) continue;
      const double eps = phi * (c - t.sliceCentreDepth(i));
      N += StressAt(a.casing, eps) * A;
      K += TangentAt(a.casing, eps) * A;
    }
  }
  if (a.hasCoreSteel) {
    for (int i = 1; i <= kSliceCount; ++i) {
      const double A = t.coreSteelSliceArea(i);
      if (A == 0.0) continue;
      const double eps = phi * (c - t.sliceCentreDepth(i));
      N += StressAt(a.core, eps) * A;
      K += TangentAt(a.core, eps) * A;
    }
  }
  return {N, phi * K};
}

namespace {

// The span that the central-difference search from `start` to `root` could cover: start to root,
// widened by that span on either side (room for the overshoot of its first steps).
struct SearchReach {
  double lo = 0.0;
  double hi = 0.0;
};
SearchReach ReachOf(const SectionAnalysis& a, double start, double root) {
  const double span = std::fabs(root - start) + a.naDelta;
  return {std::min(start, root) - span, std::max(start, root) + span};
}

// Whether the top slice could be crushed within the reach: from there on every slice that crushes
// drops its stress to the residual, and the balances beyond are many.
bool CrushingWithinReach(const SectionAnalysis& a, double phi, const SearchReach& reach) {
  return a.concreteShape &&
         phi * (reach.hi - a.slices.sliceCentreDepth(1)) > kConcreteCrushingStrain;
}

// N(c) drops where the bottom fibre stops cracking, at c = h + epsT/phi: an intact tension zone
// pulls with up to fr on every slice. Above that depth N(c) rises on the intact branch, below it on
// the cracked one, so there is a balance on each side when the thrust lies between the force just
// above and the force just below. Returns false when the branch opposite `root` has one (or may
// have: the force is checked one step beyond the jump); costs one pass when the jump is in reach.
bool OnlyBalanceAcrossCracking(const SectionAnalysis& a, const CurveConditions& cond, double phi,
                               double root, const SearchReach& reach, int* evaluations) {
  if (!a.concreteShape || cond.crackedByAxialTension) return true;
  const double h = a.slices.sectionDepthH;
  const double cracking = h + a.concrete.epsT / phi;
  if (cracking < reach.lo || cracking > reach.hi) return true;
  const auto crackedAt = [&](double c) { return (c - h) * phi < a.concrete.epsT; };
  const bool rootCracked = crackedAt(root);
  // A depth just across the jump from the root, on the other branch.
  double step = 1e-12 * std::max(1.0, std::fabs(cracking));
  double other = rootCracked ? cracking + step : cracking - step;
  for (int k = 0; k < 8 && crackedAt(other) == rootCracked; ++k) {
    step *= 16.0;
    other = rootCracked ? cracking + step : cracking - step;
  }
  if (crackedAt(other) == rootCracked) return false;
  const double f = EvaluateForceAndSlope(a, cond, other, phi).force - cond.thrust;
  ++*evaluations;
  // Intact branch above: its least force is just above the jump. Cracked branch below: its
  // greatest force is just below the jump.
  return rootCracked ? f > 0.0 : f < 0.0;
}

constexpr int kMaxExactSlopeIterations = 8;

}  // namespace

NeutralAxisResult SolveNeutralAxis(const SectionAnalysis& a, const CurveConditions& cond,
                                   double phi, double previous, double predicted) {
  const double h = a.slices.sectionDepthH;
  const double P = cond.thrust;
  const double start = std::fabs(previous) > h ? h / 2.0 : previous;
  NeutralAxisResult r;
  double y = predicted;
  double lastF = 0.0;
  for (int i = 1; i <= kMaxExactSlopeIterations; ++i) {
    const ForceAndSlope fs = EvaluateForceAndSlope(a, cond, y, phi);
    ++r.evaluations;
    const double f = fs.force - P;
    // A flat or rising residual means the depth is not in Newton's reach on a smooth branch.
    if (!(fs.slope > 0.0) || (i > 1 && std::fabs(f) >= std::fabs(lastF))) break;
    lastF = f;
    const double dy = -f / fs.slope;
    y += dy;
    if (!std::isfinite(y)) break;
    if (std::fabs(dy) <= a.naTolerance) {
      // Where the balance found is the only one within the central-difference search's reach,
      // that search ends on it too.
      const SearchReach reach = ReachOf(a, start, y);
      if (CrushingWithinReach(a, phi, reach)) break;
      if (!OnlyBalanceAcrossCracking(a, cond, phi, y, reach, &r.evaluations)) break;
      r.found = true;
      r.depth = y;
      r.iterations = i;
      return r;
    }
  }
  const int spent = r.evaluations;
  r = FindNeutralAxis(a, cond, phi, previous);
  r.evaluations += spent;
  return r;
}

double BaseCurvatureStep(UnitSystem units, double sectionDiameter) {
  if (units == UnitSystem::Si) {
    const long n = std::lround(sectionDiameter * kInchesPerMetre / kStepSectionSize);
    return kBaseStepMetres / static_cast<double>(std::max(1L, n));
  }
  const long n = std::lround(sectionDiameter / kStepSectionSize);
  return kBaseStepInches / static_cast<double>(std::max(1L, n));
}

double PipeBaseCurvatureStep(const SectionAnalysis& a, double thrust) {
  const SectionGeometry& g = a.geometry;
  const double D = g.casingDiameter;
  const double Di = D - 2.0 * g.casingThickness;
  const double A = AnnulusArea(D, Di);
  const double E = g.casingModulus;
  return (kPipeStepStrainFactor * g.casingYield / E - thrust / (A * E)) / (D / 2.0) /
         kPipeStepCount;
}

double CurvatureStepAtPoint(double baseStep, int p) {
  if (p >= 120) return 48.0 * baseStep;
  if (p >= 80) return 8.0 * baseStep;
  if (p >= 40) return 2.0 * baseStep;
  return baseStep;
}

namespace {

// The curve at one thrust; NeutralAxisNotFound (16) when a search fails.
SectionError CurveAtThrust(const SectionAnalysis& a, double thrust, MomentCurvatureCurve* curve) {
  assert(a.error == SectionError::None && "analysis not set up");
  const SectionGeometry& g = a.geometry;
  const SliceTable& t = a.slices;
  const double h = t.sectionDepthH;
  const bool pipe = g.shape == SectionShape::SteelPipe;
  const CurveConditions cond = ConditionsForThrust(a, thrust);
  curve->thrust = thrust;
  curve->pointCount = 0;
  curve->searchEvaluations = 0;

  double baseStep = BaseCurvatureStep(g.units, g.diameter);
  double strainLimit = 0.0;
  if (pipe) {
    baseStep = PipeBaseCurvatureStep(a, thrust);
    const double D = g.casingDiameter;
    const double Di = D - 2.0 * g.casingThickness;
    const double A = AnnulusArea(D, Di);
    strainLimit =
        kPipeStrainLimitFactor * g.casingYield / g.casingModulus - thrust / (A * g.casingModulus);
  }

  ForceEvaluation e;
  double c = h / 2.0;
  double phi = 0.0;
  bool yielded = false;
  for (int p = 1; p <= kMaxCurvePoints; ++p) {
    phi += CurvatureStepAtPoint(baseStep, p);
    // Start from the depth extrapolated along the last two points while the section stays on
    // one branch (cracked or not); the search falls back to the previous depth where it must.
    double predicted = c;
    if (p >= 3 && curve->runMessage(p - 1)[0] == curve->runMessage(p - 2)[0]) {
      const double steps = (phi - curve->curvature(p - 1)) /
                           (curve->curvature(p - 1) - curve->curvature(p - 2));
      predicted = c + (c - curve->naDepth(p - 2)) * steps;
    }
    const NeutralAxisResult na = SolveNeutralAxis(a, cond, phi, c, predicted);
    if (!na.found) return SectionError::NeutralAxisNotFound;
    curve->searchEvaluations += na.evaluations;
    c = na.depth;
    EvaluateSectionForces(a, cond, c, phi, &e);

    curve->pointCount = p;
    curve->curvature(p) = phi;
    curve->naDepth(p) = c;
    double moment = e.moment;
    if (!pipe && p >= 2) moment = std::max(moment, curve->moment(p - 1));
    curve->moment(p) = moment;
    curve->bendingStiffness(p) = moment / phi;
    // Total strain of the top fibre (the prestrain is already in c, as for the bottom fibre).
    const double epsTop = phi * c;
    curve->maxCompressiveStrain(p) = epsTop;
    curve->maxTensileStrain(p) = phi * (c - h);

    double concreteMax = 0.0, steelMax = 0.0, casingMax = 0.0, coreMax = 0.0;
    bool firstConcrete = true;
    for (int i = 1; i <= kSliceCount; ++i) {
      if (a.concreteShape && t.concreteSliceArea(i) > 0.0) {
        if (firstConcrete || e.concreteStress(i) > concreteMax) concreteMax = e.concreteStress(i);
        firstConcrete = false;
      }
      if (g.barCount > 0 && t.barSliceArea(i) != 0.0)
        KeepLargestMagnitude(e.barStress(i), &steelMax);
      if (a.hasCasing && t.casingSliceArea(i) != 0.0) {
        KeepLargestMagnitude(e.casingStress(i), &casingMax);
      }
      if (a.hasCoreSteel && t.coreSteelSliceArea(i) != 0.0) {
        KeepLargestMagnitude(e.coreStress(i), &coreMax);
      }
    }
    curve->maxConcreteStress(p) = concreteMax;
    curve->maxSteelStress(p) = steelMax;
    curve->maxCasingStress(p) = casingMax;
    curve->maxCoreStress(p) = coreMax;

    double barStrain = 0.0;
    for (int j = 1; j <= g.barCount; ++j) {
      const double eps = phi * (c - a.barDepth(j));
      if (j == 1 || eps < barStrain) barStrain = eps;
    }
    curve->extremeBarStrain(p) = barStrain;

    yielded = yielded || e.yielded;
    RunMessage msg = kBlankMessage;
    if (e.cracked) msg[0] = 'C';
    if (yielded) msg[1] = 'Y';
    if (a.concreteShape && barStrain < kTensionControlledStrain && epsTop >= kNominalMomentStrain) {
      msg[2] = 'T';
    }

    bool stop = false;
    if (a.concreteShape) {
      if (epsTop >= kConcreteCrushingStrain) stop = true;
      if (a.strandLaw && c < kTensileZoneFraction * h) {
        stop = true;
        msg[1] = 'Z';
      }
    } else if (std::max(std::fabs(epsTop), std::fabs(curve->maxTensileStrain(p))) >= strainLimit) {
      stop = true;
    }
    if (moment <= 0.0) stop = true;
    curve->runMessage(p) = msg;
    if (stop) break;
  }
  curve->tooManyPoints = a.concreteShape && curve->pointCount == kMaxCurvePoints && thrust >= 0.0;
  const NominalMoment mn = NominalMomentOfCurve(*curve, pipe);
  curve->nominalMoment = mn.moment;
  curve->strainAtNominalMoment = mn.strain;
  curve->nominalMomentBelowStrain = mn.belowTargetStrain;
  return SectionError::None;
}

}  // namespace

bool ComputeMomentCurvatureCurve(const SectionAnalysis& a, double thrust,
                                 MomentCurvatureCurve* curve, Diagnostics& diag) {
  const SectionError e = CurveAtThrust(a, thrust, curve);
  if (e != SectionError::None) return diag.Fail(RuntimeError(static_cast<int>(e)));
  return true;
}

void ReportCurveWarnings(const MomentCurvatureCurve& curve, int k, bool tablePrinted,
                         Diagnostics& diag) {
  if (tablePrinted && curve.tooManyPoints) diag.Report(Warning(kWarnCurveTooManyPoints).With(k));
  if (curve.nominalMomentBelowStrain) diag.Report(Warning(kWarnNominalMomentBelowStrain));
}

bool ReportSetUpFault(const SectionAnalysis& a, Diagnostics& diag) {
  switch (a.error) {
    case SectionError::None:
      return true;
    case SectionError::PrestressConcreteArea:
      return diag.Fail(RuntimeError(static_cast<int>(a.error)).With(a.prestress.Ac));
    case SectionError::PrestressSteelArea:
      return diag.Fail(RuntimeError(static_cast<int>(a.error)).With(a.prestress.As));
    default:
      assert(false && "the set-up reports only the prestressed areas");
      return diag.Fail(RuntimeError(static_cast<int>(a.error)));
  }
}

NominalMoment NominalMomentOfCurve(const MomentCurvatureCurve& curve, bool steelPipe) {
  NominalMoment mn;
  const int n = curve.pointCount;
  if (n < 1) return mn;
  if (steelPipe) {
    mn.moment = curve.moment(n);
    mn.strain = curve.maxCompressiveStrain(n);
    return mn;
  }
  int j = 0;
  for (int p = 2; p <= n; ++p) {
    if (curve.maxCompressiveStrain(p) >= kNominalMomentStrain) {
      j = p;
      break;
    }
  }
  if (j > 0 && curve.maxCompressiveStrain(j) > kNominalMomentStrain && curve.moment(j) > 0.0) {
    const double e0 = curve.maxCompressiveStrain(j - 1);
    const double e1 = curve.maxCompressiveStrain(j);
    const double m0 = curve.moment(j - 1);
    const double m1 = curve.moment(j);
    mn.moment = m0 + (m1 - m0) * (kNominalMomentStrain - e0) / (e1 - e0);
    mn.strain = kNominalMomentStrain;
    return mn;
  }
  if (j > 0) {  // exactly 0.003, or a moment that is not positive there
    mn.moment = curve.moment(j - 1);
    mn.strain = curve.maxCompressiveStrain(j - 1);
  } else {  // 0.003 never reached: the largest moment developed
    mn.moment = curve.moment(n);
    mn.strain = curve.maxCompressiveStrain(n);
  }
  mn.belowTargetStrain = curve.thrust > 0.0;
  return mn;
}

std::vector<double> FilterThrustsForEIOnly(std::span<const double> thrusts, double Pn, double Pt,
                                           bool* dropped) {
  std::vector<double> kept;
  *dropped = false;
  for (double T : thrusts) {
    if (Pt < T && T < Pn) {
      kept.push_back(T);
    } else {
      *dropped = true;
    }
  }
  return kept;
}

ThrustCheck CheckThrusts(std::span<const double> thrusts, double Pn, double Pt,
                         ThrustCheckMode mode) {
  ThrustCheck check;
  if (mode == ThrustCheckMode::EIOnly) {
    check.thrusts = FilterThrustsForEIOnly(thrusts, Pn, Pt, &check.dropped);
    return check;
  }
  check.thrusts.assign(thrusts.begin(), thrusts.end());
  if (mode == ThrustCheckMode::Unchecked) return check;
  const bool lrfd = mode == ThrustCheckMode::PileAnalysisLrfd;
  for (int k = 1; k <= static_cast<int>(thrusts.size()); ++k) {
    const double T = thrusts[static_cast<std::size_t>(k - 1)];
    if (T > Pn) {
      check.error = lrfd ? SectionError::LrfdThrustAboveCompressionCapacity
                         : SectionError::ThrustAboveCompressionCapacity;
      check.capacity = Pn;
    } else if (T < Pt) {
      check.error = lrfd ? SectionError::LrfdThrustBelowTensionCapacity
                         : SectionError::ThrustBelowTensionCapacity;
      check.capacity = Pt;
    }
    if (check.error != SectionError::None) {
      check.loadCase = k;
      check.thrust = T;
      return check;
    }
  }
  return check;
}

bool CheckPileAnalysisThrusts(std::span<const double> thrusts, std::span<const double> caseThrusts,
                              double Pn, double Pt, bool lrfd, Diagnostics& diag) {
  const ThrustCheck check = CheckThrusts(
      thrusts, Pn, Pt, lrfd ? ThrustCheckMode::PileAnalysisLrfd : ThrustCheckMode::PileAnalysis);
  if (check.error == SectionError::None) return true;
  int loadCase = check.loadCase;
  for (int i = 1; i <= static_cast<int>(caseThrusts.size()); ++i) {
    const double T = caseThrusts[static_cast<std::size_t>(i - 1)];
    if (std::fabs(T - check.thrust) <=
        kSameThrustTolerance * std::max(1.0, std::fabs(check.thrust))) {
      loadCase = i;
      break;
    }
  }
  return diag.Fail(RuntimeError(static_cast<int>(check.error))
                       .With(loadCase)
                       .With(check.thrust)
                       .With(check.capacity));
}

SectionCurves ComputeSectionMomentCurvature(const PreparedSection& prepared,
                                            std::span<const double> thrusts, ThrustCheckMode mode) {
  SectionCurves out;
  const SectionAnalysis a = InitializeSectionAnalysis(prepared);
  if (a.error != SectionError::None) {
    out.error = a.error;
    return out;
  }
  out.check =
      CheckThrusts(thrusts, a.capacities.nominalCompression, a.capacities.nominalTension, mode);
  if (out.check.error != SectionError::None) {
    out.error = out.check.error;
    return out;
  }
  out.curves.resize(out.check.thrusts.size());
  for (std::size_t k = 0; k < out.check.thrusts.size(); ++k) {
    const SectionError e = CurveAtThrust(a, out.check.thrusts[k], &out.curves[k]);
    if (e != SectionError::None) {
      out.error = e;
      out.curves.clear();
      return out;
    }
  }
  return out;
}

}  // namespace quorv

// The LRFD evaluation: factored capacities of every pile section at each combination's thrust
// against the moments and shears the combination develops in the section.
#include "analyses/lrfd_evaluation.h"

#include <algorithm>
#include <cmath>

#include "section/secant_stiffness.h"
#include "section/section.h"

namespace quorv {

namespace {

// The capacity a section gives to shear: the input value, the smaller of top and bottom where
// the section gives both (a design check takes the weaker end); 0 when none was given.
double NominalShearCapacity(const PileSection& ps) {
  if (!ps.shearCapacitySpecified || ps.shearCapacity <= 0.0) return 0.0;
  if (ps.sectionKind == static_cast<int>(SectionKind::ElasticPlastic) &&
      ps.shearCapacityBottom > 0.0) {
    return std::min(ps.shearCapacity, ps.shearCapacityBottom);
  }
  return ps.shearCapacity;
}

// Fills the capacity side of a check and its fraction and verdict from the developed side.
void Judge(LrfdCapacity capacity, double factoredCapacity, LrfdActionCheck* check) {
  check->capacity = capacity;
  if (capacity != LrfdCapacity::Finite) {
    check->verdict = LrfdVerdict::NotApplicable;
    return;
  }
  check->factoredCapacity = factoredCapacity;
  check->fraction = check->developed / factoredCapacity;
  check->verdict = VerdictOfFraction(check->fraction);
}

// Of two checks of the same action, whether `a` shows the greater level of developed capacity:
// a checked pair beats an unchecked one; checked pairs compare |fraction|, unchecked |developed|.
// Strict: of equal levels the earlier pair holds.
bool Greater(const LrfdActionCheck& a, const LrfdActionCheck& b) {
  const bool aChecked = a.capacity == LrfdCapacity::Finite;
  const bool bChecked = b.capacity == LrfdCapacity::Finite;
  if (aChecked != bChecked) return aChecked;
  if (aChecked) return std::fabs(a.fraction) > std::fabs(b.fraction);
  return std::fabs(a.developed) > std::fabs(b.developed);
}

}  // namespace

LrfdVerdict VerdictOfFraction(double fraction) {
  return std::fabs(fraction) < 1.0 ? LrfdVerdict::Pass : LrfdVerdict::Fail;
}

double NominalMomentAtThrust(const SectionStiffnessTables& tables, const SectionRunResults& results,
                             int s, double Q) {
  const int n = results.thrustLevelCount(s);
  const Table1<double, kMaxThrustLevels>& T = results.thrustLevel(s);
  const int t = ThrustLevelIndex(results, s, Q);
  const double Mt = tables.nominalMomentCapacity(t, s);
  if (t >= n || Q <= T(1) || Q == T(t)) return Mt;
  const double Mnext = tables.nominalMomentCapacity(t + 1, s);
  return Mt + (Mnext - Mt) * (Q - T(t)) / (T(t + 1) - T(t));
}

void EvaluateLrfdCombinations(const ProblemState& problem, const SectionStiffnessTables& tables,
                              const SectionRunResults& sectionResults, const PileRunState& pile,
                              LrfdEvaluation* out) {
  LrfdEvaluation& e = *out;
  e.combinationCount = std::min(problem.lrfdCombinationCount, pile.caseCount);
  e.sectionCount = problem.sectionCount;
  e.failedVerdicts = 0;
  e.failedCombinations = 0;
  e.greatestMoment = {};
  e.greatestShear = {};
  // Thrusts are held in lb and the tables in kips in US customary runs.
  const double forceScale = SectionUnitScale(SectionUnitsOf(problem.options.IUNITS));
  for (int i = 1; i <= e.combinationCount; ++i) {
    const LrfdCombination& combination = problem.lrfdCombinations(i);
    const CaseResults& result = pile.cases(i);
    const double thrust = problem.lrfdFactored.factoredAxial(i) / forceScale;
    bool failed = false;
    for (int n = 1; n <= e.sectionCount; ++n) {
      LrfdSectionCheck& check = e.checks(i)(n);
      check = LrfdSectionCheck{};
      const PileSection& ps = problem.sections(n);
      if (result.reported) {
        const SectionMaxima& m = result.sectionMaxima;
        check.moment.developed = m.maxMomentDeveloped(n);
        check.moment.node = m.nodeOfMaxMoment(n);
        check.shear.developed = m.maxShearDeveloped(n);
        check.shear.node = m.nodeOfMaxShear(n);
        for (LrfdActionCheck* a : {&check.moment, &check.shear}) {
          if (a->node >= 1 && a->node <= pile.nodes.nodeCount) a->depth = pile.nodes.x(a->node);
        }
      }
      if (ps.sectionKind == static_cast<int>(SectionKind::Elastic)) {
        Judge(LrfdCapacity::Infinite, 0.0, &check.moment);
        Judge(LrfdCapacity::Infinite, 0.0, &check.shear);
      } else if (result.reported) {
        const bool tabulated = n <= kMaxStiffnessSections && sectionResults.tablesStored(n) &&
                               sectionResults.thrustLevelCount(n) >= 1;
        if (tabulated) {
          Judge(LrfdCapacity::Finite,
                combination.resistanceFactorMoment *
                    NominalMomentAtThrust(tables, sectionResults, n, thrust),
                &check.moment);
        }
        const double shear = NominalShearCapacity(ps);
        if (shear > 0.0) {
          Judge(LrfdCapacity::Finite, combination.resistanceFactorShear * shear, &check.shear);
        }
      }
      for (const LrfdActionCheck* a : {&check.moment, &check.shear}) {
        if (a->verdict != LrfdVerdict::Fail) continue;
        ++e.failedVerdicts;
        failed = true;
      }
      if (!result.reported) continue;
      const auto consider = [&](LrfdPair* best, const LrfdActionCheck& a,
                                LrfdActionCheck LrfdSectionCheck::*action) {
        if (best->combination == 0 ||
            Greater(a, e.checks(best->combination)(best->section).*action)) {
          *best = {i, n};
        }
      };
      consider(&e.greatestMoment, check.moment, &LrfdSectionCheck::moment);
      consider(&e.greatestShear, check.shear, &LrfdSectionCheck::shear);
    }
    if (failed) ++e.failedCombinations;
  }
}

void SumLrfdDistributedLoadsByCategory(const ProblemState& problem, const PileNodes& nodes,
                                       LrfdCategoryLoads* out) {
  LrfdCategoryLoads& c = *out;
  c.nodeCount = nodes.nodeCount;
  c.loaded.Fill(false);
  for (int k = 1; k <= kLrfdCategoryCount; ++k) c.load(k).Fill(0.0);
  for (int i = 1; i <= c.nodeCount; ++i) c.depth(i) = nodes.x(i);
  for (int j = 1; j <= problem.lrfdLoadCount; ++j) {
    const LrfdLoad& load = problem.lrfdLoads(j);
    const int k = load.lrfdCategory;
    const int n = load.distLoadPointCount;
    if (k < 1 || k > kLrfdCategoryCount || n < 2) continue;
    c.loaded(k) = true;
    for (int i = 1; i <= c.nodeCount; ++i) {
      const double x = c.depth(i);
      for (int p = 2; p <= n; ++p) {
        const ProfilePoint& a = load.distLoad(p - 1);
        const ProfilePoint& b = load.distLoad(p);
        if (x < a.depth || x > b.depth) continue;
        const double span = b.depth - a.depth;
        c.load(k)(i) += span > 0.0 ? a.value + (b.value - a.value) * (x - a.depth) / span : b.value;
        break;
      }
    }
  }
}

}  // namespace quorv

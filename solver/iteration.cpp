// The nonlinear iteration of a load case: linear solutions with secant soil moduli and bending
// stiffness updated from the last deflections until the deflections stop changing; the
// divergence and not-a-number stops, and the diagnosis of a case that does not converge.
#include <cmath>
#include <cstdint>
#include <limits>

#include "solver/solver.h"

namespace quorv {
namespace {

void AddAdvice(NonConvergenceDiagnosis* d, ConvergenceAdvice advice) {
  ++d->adviceCount;
  d->advice(d->adviceCount) = advice;
}

// The recommendations of one unit system for an estimate n of the iterations needed.
void AdviseOnEstimate(const IterationControls& controls, std::int64_t n, double limit,
                      bool iterationsCondition, NonConvergenceDiagnosis* d) {
  const int maxIterations = controls.iterationsLimit;
  if (d->tolerance < limit && iterationsCondition) {
    if (n < kAdviceIterationsLimit) AddAdvice(d, ConvergenceAdvice::MoreIterations);
    if (n > kAdviceIterationsLimit) AddAdvice(d, ConvergenceAdvice::RaiseTolerance);
    if (d->dYmax < limit) AddAdvice(d, ConvergenceAdvice::ToleranceAdvice);
  }
  if (d->dYmax >= limit) {
    if (n < kAdviceIterationsLimit) {
      AddAdvice(d, maxIterations < kAdviceIterationsLimit ? ConvergenceAdvice::NotLikely
                                                          : ConvergenceAdvice::NotPossible);
    } else if (!(n == kAdviceIterationsLimit && maxIterations < kAdviceIterationsLimit)) {
      AddAdvice(d, ConvergenceAdvice::NotPossible);
    }
  }
}

}  // namespace

bool PrepareLoadCase(double groundSurfaceDepth, PileNodes& nodes, PileSolution& solution,
                     IterationHooks& hooks) {
  ClearPileSolution(&solution);
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    nodes.Es(i) = nodes.z(i) < groundSurfaceDepth ? 0.0 : kInitialSoilModulus;
  }
  if (!hooks.UpdateBendingStiffness(0, solution, nodes)) return false;
  return hooks.UpdateSoilModuli(1, solution, nodes);
}

IterationOutcome IterateLoadCase(const IterationControls& controls,
                                 const CaseConditions& conditions, PileNodes& nodes,
                                 PileSolution& solution, IterationHooks& hooks,
                                 IterationRecord* record) {
  IterationRecord& r = *record;
  r.iterations = 0;
  r.lineCount = 0;
  r.minDYmax = 0.0;
  r.topDeflectionNotANumber = false;
  r.pivotFailure = {};
  const auto stop = [&r](IterationOutcome outcome) {
    r.outcome = outcome;
    return outcome;
  };
  const int limit = controls.iterationsLimit < kMaxIterationsLimit ? controls.iterationsLimit
                                                                   : kMaxIterationsLimit;
  for (int j = 1; j <= limit; ++j) {
    r.iterations = j;
    const SolveResult solved = SolvePileDeflections(nodes, conditions, j, solution);
    if (!solved.ok) {
      r.pivotFailure = solved.gauss;
      return stop(IterationOutcome::SmallPivot);
    }
    // An infinite deflection is stopped here as well: fed to the p-y curves it would come back
    // as moduli that are not numbers one step later, or pass as a finite-looking result.
    const double yTop = solution.y(1);
    if (!std::isfinite(yTop) || !std::isfinite(solution.dYmax)) {
      r.topDeflectionNotANumber = !std::isfinite(yTop);
      return stop(IterationOutcome::NotANumber);
    }
    ++r.lineCount;
    r.lines(r.lineCount) = {j, yTop, solution.dYmax, solution.dYmaxNode, solution.deltaDYmax};
    r.minDYmax = (j == 1 || solution.dYmax < r.minDYmax) ? solution.dYmax : r.minDYmax;

    const double change = std::fabs(solution.dYmax);
    if (controls.convergenceTolerance >= change && j > kMinIterationsBeforeConvergence) {
      return stop(IterationOutcome::Converged);
    }
    if (change > controls.convergenceTolerance && j > kMinIterationsBeforeDivergence &&
        std::fabs(yTop) >= controls.maxDeflectionLimit) {
      return stop(IterationOutcome::ExcessDeflection);
    }
    if (!hooks.UpdateSoilModuli(j, solution, nodes)) return stop(IterationOutcome::StoppedByHook);
    if (!hooks.UpdateBendingStiffness(j, solution, nodes)) {
      return stop(IterationOutcome::StoppedByHook);
    }
  }
  return stop(IterationOutcome::NotConverged);
}

NonConvergenceDiagnosis DiagnoseNonConvergence(const IterationControls& controls,
                                               const PileSolution& solution,
                                               const IterationRecord& record, int unitSystem) {
  NonConvergenceDiagnosis d;
  d.dYmax = solution.dYmax;
  d.deltaDYmax = solution.deltaDYmax;
  d.minDYmax = record.minDYmax;
  d.tolerance = controls.convergenceTolerance;
  const bool us = unitSystem == kUnitsUsCustomary;
  const bool si = unitSystem == kUnitsSi;
  if (!us && !si) return d;  // generic units: no recommendations
  const double limit = us ? kToleranceLimitInches : kToleranceLimitMeters;
  const bool iterationsCondition = !us || controls.iterationsLimit <= kAdviceIterationsLimit;

  // A change that stopped changing (deltaDYmax = 0) gives an infinite estimate: it cannot be
  // computed either, and it must not be converted to an integer.
  const double estimate =
      std::fabs(controls.iterationsLimit + (d.dYmax - d.tolerance) / d.deltaDYmax);
  if (!std::isfinite(estimate)) {
    if (d.tolerance < limit && d.dYmax < limit && iterationsCondition) {
      AddAdvice(&d, ConvergenceAdvice::ToleranceAdvice);
    }
    return d;
  }
  d.estimateComputable = true;
  constexpr double kLargest = 9.2e18;  // below the largest 64-bit integer
  d.estimatedIterations = estimate >= kLargest ? std::numeric_limits<std::int64_t>::max()
                                               : static_cast<std::int64_t>(estimate);
  AdviseOnEstimate(controls, d.estimatedIterations, limit, iterationsCondition, &d);
  return d;
}

}  // namespace quorv

// Pushover: the pile head pushed through a series of imposed deflections, free or fixed against
// rotation, under a constant axial thrust; each step is a full nonlinear pile solution.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "analyses/analyses.h"
#include "base/portable_math.h"

namespace quorv {

// Fills the deflections 1 .. n. User-defined steps are copied as given. Arithmetic steps are
// spaced evenly from the minimum to the maximum. Any other option spaces them logarithmically: y_k
// = lo + (hi - lo) Log(k) / Log(n). For example, lo = 0, hi = 1 and n = 10 give 0, 0.301, ..., 1.
// Step 1 always takes lo, so n = 1 never divides by n - 1 or by Log(1).
void PushoverDeflections(const PushoverControl& control,
                         Table1<double, kMaxSpecialPoints>* deflections) {
  const int n = control.pushoverPointCount;
  assert(n >= 1 && n <= kMaxSpecialPoints && "pushover point count");
  const double lo = control.pushoverMinDeflection;
  const double hi = control.pushoverMaxDeflection;
  for (int k = 1; k <= n; ++k) {
    double y = lo;
    if (control.pushoverOption == kPushoverUserDefined) {
      y = control.pushoverDeflections(k);
    } else if (k > 1 && control.pushoverOption == kPushoverArithmetic) {
      y = lo + (k - 1) * (hi - lo) / (n - 1);
    } else if (k > 1) {
      y = lo + (hi - lo) * Log(k) / Log(n);
    }
    (*deflections)(k) = y;
  }
}

// With both fixities the n deflections are run twice, free head first and then fixed head.
int PushoverStepCount(const PushoverControl& control) {
  const int n = control.pushoverPointCount;
  return control.pushoverHeadFixity == kPushoverBoth ? 2 * n : n;
}

WorkCase PushoverWorkCase(const PushoverControl& control,
                          const Table1<double, kMaxSpecialPoints>& deflections, int k) {
  const int n = control.pushoverPointCount;
  assert(k >= 1 && k <= PushoverStepCount(control) && "pushover step");
  // Under kPushoverBoth, steps n + 1 .. 2n are the fixed-head pass and reuse deflection k - n.
  const bool fixed = control.pushoverHeadFixity == kPushoverFixedHead ||
                     (control.pushoverHeadFixity == kPushoverBoth && k > n);
  const double y = deflections(k > n ? k - n : k);
  WorkCase w;
  w.axialThrust = control.pushoverAxialThrust;
  // Free head: deflection with no moment; fixed head: deflection with the slope held at zero.
  w.head = fixed ? PileHeadCondition{kLoadTypeDeflectionSlope, y, 0.0}
                 : PileHeadCondition{kLoadTypeDeflectionMoment, y, 0.0};
  return w;
}

// Solves the steps in order and stops at the first one that does not converge. The failed step is
// recorded but gets no row, so rows 1 .. stepCount are exactly the converged steps.
PushoverResult RunPushover(const PushoverControl& control, WorkCaseRunner& runner) {
  PushoverResult result;
  result.headFixity = control.pushoverHeadFixity;
  result.option = control.pushoverOption;
  result.axialThrust = control.pushoverAxialThrust;
  const int n = control.pushoverPointCount;
  result.pointCount = n;
  if (n < 1 || n > kMaxSpecialPoints) return result;  // the reader refuses more than the table
  Table1<double, kMaxSpecialPoints> y;
  PushoverDeflections(control, &y);
  // The range is taken over every point, because user-defined deflections need not be in order.
  result.minDeflection = y(1);
  result.maxDeflection = y(1);
  for (int k = 2; k <= n; ++k) {
    result.minDeflection = std::min(result.minDeflection, y(k));
    result.maxDeflection = std::max(result.maxDeflection, y(k));
  }
  const int steps = PushoverStepCount(control);
  for (int k = 1; k <= steps; ++k) {
    const WorkCase w = PushoverWorkCase(control, y, k);
    const WorkCaseResult r = runner.Solve(w);
    if (r.end != WorkCaseEnd::Converged) {
      result.failedStep = k;
      result.failure = r;
      break;
    }
    PushoverStep& s = result.steps(k);
    // The boundary condition is read back from the load type chosen by PushoverWorkCase.
    s.bc = w.head.loadType == kLoadTypeDeflectionSlope ? kPushoverBcFixed : kPushoverBcFree;
    s.topDeflection = r.topDeflection;
    s.topMoment = r.topMoment;
    s.maxMoment = r.maxMoment;
    s.shear = r.topShear;
    s.depthOfMaxMoment = r.depthOfMaxMoment;
    s.depthOfMaxShear = r.depthOfMaxShear;
    result.stepCount = k;
    if (s.bc == kPushoverBcFixed) {
      ++result.fixedSteps;
    } else {
      ++result.freeSteps;
    }
  }
  return result;
}

}  // namespace quorv

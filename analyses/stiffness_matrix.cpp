// Pile-head stiffness matrix: secant stiffnesses K22, K32 (head pushed sideways, slope held) and
// K23, K33 (head rotated, deflection held) over a series of head movements from load case 1.
#include <cassert>
#include <cmath>

#include "analyses/analyses.h"
#include "base/portable_math.h"

namespace quorv {

// Both spacings start at end / n, not at zero, because a zero head movement would leave the secant
// stiffness with nothing to divide by. The logarithmic spacing is denser near zero: with end = 1
// and n = 10 it gives 0.1, 0.371, ..., 1.0. With n = 1 the only value is end.
void SpaceStiffnessValues(int n, double end, int distribution,
                          Table1<double, kMaxSpecialPoints>* values) {
  assert(n >= 1 && n <= kMaxSpecialPoints && "stiffness-matrix point count");
  const double first = end / n;
  for (int k = 1; k <= n; ++k) {
    if (distribution == kDistributionArithmetic) {
      (*values)(k) = k * end / n;
    } else {
      // Denser near zero, where a nonlinear head stiffness changes fastest.
      (*values)(k) = k == 1 ? first : first + (end - first) * Log(k) / Log(n);
    }
  }
}

// Fixed small head loads for each unit system. They stand in when case 1 gives a shear or moment
// too small to space values over.
double SmallLoadShear(int units) { return units == kUnitsSi ? 0.0444822 : 10.0; }
double SmallLoadMoment(int units) { return units == kUnitsSi ? 0.0001129848 : 1.0; }

// Work cases 1 .. n are the lateral series and n + 1 .. 2n the rotational series. j is the index
// within the series.
WorkCase StiffnessWorkCase(const KMatrixControl& control, const StiffnessBasis& basis, int k) {
  const int n = control.kMatrixPointCount;
  assert(k >= 1 && k <= 2 * n && "stiffness-matrix work case");
  const bool lateral = k <= n;
  const int j = lateral ? k : k - n;
  double end = 0.0;
  switch (control.kMatrixMethod) {
    case kKMatrixLoadsOfCaseOne:
      end = lateral ? basis.shear : basis.moment;
      if (std::abs(end) < kSmallHeadLoad) {
        end = lateral ? SmallLoadShear(basis.units) : SmallLoadMoment(basis.units);
      }
      break;
    case kKMatrixDisplacementsOfCaseOne:
      end = lateral ? basis.deflection : basis.rotation;
      break;
    default:
      end = lateral ? control.kMatrixMaxDisplacement : control.kMatrixMaxRotation;
      break;
  }
  Table1<double, kMaxSpecialPoints> values;
  SpaceStiffnessValues(n, end, control.kMatrixDistribution, &values);
  WorkCase w;
  w.axialThrust = basis.axialThrust;
  // For the load method, a head force or moment is applied with the other head movement held at
  // zero. For the other methods, the movement itself is imposed.
  if (control.kMatrixMethod == kKMatrixLoadsOfCaseOne) {
    // Shear with the slope held at zero; moment with the deflection held at zero.
    w.head = lateral ? PileHeadCondition{kLoadTypeShearSlope, values(j), 0.0}
                     : PileHeadCondition{kLoadTypeDeflectionMoment, 0.0, values(j)};
  } else {
    // Both series use the deflection-slope condition. The lateral series imposes a deflection with
    // zero slope, and the rotational series imposes a slope with zero deflection.
    w.head = lateral ? PileHeadCondition{kLoadTypeDeflectionSlope, values(j), 0.0}
                     : PileHeadCondition{kLoadTypeDeflectionSlope, 0.0, values(j)};
  }
  return w;
}

// Runs every lateral case before any rotational one and stops at the first failure. rowsComputed
// counts only rotational rows, so it is the number of points whose lateral and rotational rows
// both exist.
StiffnessMatrixResult ComputeStiffnessMatrix(const KMatrixControl& control,
                                             const StiffnessBasis& basis, WorkCaseRunner& runner) {
  StiffnessMatrixResult result;
  result.method = control.kMatrixMethod;
  const int n = control.kMatrixPointCount;
  result.pointCount = n;
  if (n < 1 || n > kMaxSpecialPoints) return result;  // the reader refuses more than the table
  for (int k = 1; k <= 2 * n; ++k) {
    const WorkCase w = StiffnessWorkCase(control, basis, k);
    const WorkCaseResult r = runner.Solve(w);
    if (r.end != WorkCaseEnd::Converged) {
      result.failedCase = k;
      result.failedConditions = w;
      result.failure = r;
      break;
    }
    const bool lateral = k <= n;
    StiffnessRow& row = lateral ? result.lateral(k) : result.rotational(k - n);
    row.topDeflection = r.topDeflection;
    row.topRotation = r.topRotation;
    row.topShear = r.topShear;
    row.topMoment = r.topMoment;
    // Secant stiffness is the head force divided by the head movement of the same run. For
    // example, a shear of 50 at a deflection of 0.25 gives 200.
    const double movement = lateral ? r.topDeflection : r.topRotation;
    row.shearStiffness = std::abs(r.topShear / movement);
    row.momentStiffness = std::abs(r.topMoment / movement);
    if (!lateral) result.rowsComputed = k - n;
  }
  return result;
}

}  // namespace quorv

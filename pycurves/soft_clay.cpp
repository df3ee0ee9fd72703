// Soft-clay p-y criteria: Matlock (1970) with J = 0.5, and the API RP-2A form with a user J.
#include "pycurves/soft_clay.h"

#include <algorithm>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

constexpr double kTiny = 1e-20;
// A cohesion below this is zero: the criterion stops on it [force/length^2].
constexpr double kZeroCohesion = 1e-10;
constexpr double kCubeRootThreeHalf = 0.7211247851537042;  // 0.5 * 3^(1/3): p/pu at 3 y50
constexpr double kElimFactor = 0.010772173450159421;       // 0.5 * (1e-5)^(1/3): p/pu at 1e-5 y50
constexpr double kSmallYRatio = 1e-5;                      // limiting modulus below 1e-5 y50

// Shear-strength limits of the warnings: 1250 psf in lb/in^2, and in kN/m^2.
constexpr double kStrengthWarningUs = 8.680555555555555;
constexpr double kStrengthWarningSi = 59.850323725416665;

// Default eps50 by undrained cohesion (Peck, Hanson and Thornburn bands): thresholds of 500,
// 1000, 2000 and 4000 psf in the internal stress unit.
struct Eps50Band {
  double limitUs, limitSi, eps50;
};
constexpr Eps50Band kEps50Bands[] = {
    {3.4722222222222223, 23.94012949016667, 0.02},
    {6.944444444444445, 47.88025898033334, 0.01},
    {13.88888888888889, 95.76051796066668, 0.005},
    {27.77777777777778, 191.52103592133335, 0.005},
};
constexpr double kEps50Stiffest = 0.004;

// The default eps50, or a negative value when no band applies (generic units, c not a number).
double DefaultEps50(UnitSystem units, double c) {
  if (units != UnitSystem::UsCustomary && units != UnitSystem::Si) return -1.0;
  if (std::isnan(c)) return -1.0;
  for (const Eps50Band& band : kEps50Bands) {
    const double limit = units == UnitSystem::Si ? band.limitSi : band.limitUs;
    if (c < limit) return band.eps50;
  }
  return kEps50Stiffest;
}

// Cyclic printed points of the API form, in units of y50.
constexpr double kApiCyclicPoints[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                         1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

void BuildSoftClay(const PyInputs& in, PyCurve& curve, bool userJ) {
  SoftClayCurve sc;
  sc.printedWithJ = userJ;
  sc.cyclic = in.cyclic;
  const double c = in.strength;  // [force/length^2]
  const double b = in.b;         // [length]
  sc.c = c;
  sc.gamma = in.gammaAvg;
  sc.J = userJ ? in.J : 0.5;
  sc.eps50 = in.eps50;
  if (!(sc.eps50 > 0.0)) {
    sc.eps50 = DefaultEps50(in.units, c);
    if (sc.eps50 < 0.0) {
      curve.runErrorCode = userJ ? kErrSoftClayJEps50Band : kErrSoftClayEps50Band;
      return;
    }
  }
  // Matlock checks strength inside a layer; the API form on layer boundaries.
  if (in.atInterface == userJ) {
    if (in.units == UnitSystem::UsCustomary && c > kStrengthWarningUs) {
      curve.warnings.Add(kWarnSoftClayStrengthUs);
    }
    if (in.units == UnitSystem::Si && c > kStrengthWarningSi) {
      curve.warnings.Add(kWarnSoftClayStrengthSi);
    }
  }
  if (!in.firstNodeOfLayer && c < kZeroCohesion) {
    curve.runErrorCode = userJ ? kErrSoftClayJZeroCohesion : kErrSoftClayZeroCohesion;
    return;
  }

  // Transition depth x_r = 6 b c / (gamma' b + J c), not less than 2.5 b.
  const double denominator = sc.gamma * b + sc.J * c;
  sc.xr = denominator > 0.0 ? 6.0 * b * c / denominator : 0.0;
  sc.xr = std::max(sc.xr, 2.5 * b);
  sc.y50 = 2.5 * sc.eps50 * b;

  // Matlock: below the transition depth the layering correction is dropped.
  double zEq = in.zEq;
  if (!userJ && in.z > sc.xr) zEq = in.z;
  curve.zEq = zEq;

  // Np c b = 3 c b + gamma' z b + J z_eq c, written without dividing by c so that a zero
  // cohesion at the top of a layer gives pu = 0 rather than 0/0.
  sc.puShallowFlat = 3.0 * c * b + sc.gamma * in.z * b + sc.J * zEq * c;
  sc.Np = c * b > 0.0 ? sc.puShallowFlat / (c * b) : 0.0;
  sc.puDeep = 9.0 * c * b;

  // Sloping ground: the wedge grows against the slope and shrinks down it.
  const double t = std::fabs(in.theta);
  const double A = 1.0 / (1.0 + Tan(t));
  const double B = kHalfRootTwoPublished * Cos(t) / Cos(kPi / 4.0 + t);
  sc.slopeFactorPositive = in.theta > kTiny ? A : B;
  sc.slopeFactorNegative = in.theta > kTiny ? B : A;
  if (std::fabs(in.theta) <= kTiny || std::fabs(in.deflection) <= kTiny) {
    sc.slopeFactor = 1.0;
  } else {
    sc.slopeFactor = in.deflection > 0.0 ? sc.slopeFactorPositive : sc.slopeFactorNegative;
  }
  double puShallow = sc.puShallowFlat;
  if (t > kTiny) puShallow *= sc.slopeFactor;

  sc.pu = puShallow < sc.puDeep ? puShallow : sc.puDeep;
  sc.pc = kCubeRootThreeHalf * sc.pu;
  sc.pmin = std::min(sc.pc, sc.pc * zEq / sc.xr);
  // Secant slope of the cube-root parabola at y = 1e-5 y50, the same in every unit system. The
  // curve is then continuous: the straight line p = Elim y below the threshold meets the parabola
  // at it. The tangent there, a third of this, would make p drop to a third just below 1e-5 y50,
  // and a node whose deflection sits at that step flips between the two moduli from one iteration
  // to the next, so that a tight convergence tolerance is never met.
  sc.Elim = kElimFactor * sc.pu / (kSmallYRatio * sc.y50);

  curve.pu = sc.pu;
  curve.yPeak = sc.cyclic ? 3.0 * sc.y50 : 8.0 * sc.y50;
  curve.yTiny = kSmallYRatio * sc.y50;
  curve.eTiny = sc.Elim;
  curve.nanErrorTiny = userJ ? kErrSoftClayJLimitModulusNaN : kErrSoftClayLimitModulusNaN;
  curve.nanErrorSecant = userJ ? kErrSoftClayJModulusNaN : kErrSoftClayModulusNaN;
  curve.SetParams(sc);
}

}  // namespace

void BuildSoftClayMatlock(const PyInputs& in, PyCurve& curve) { BuildSoftClay(in, curve, false); }

void BuildSoftClayUserJ(const PyInputs& in, PyCurve& curve) { BuildSoftClay(in, curve, true); }

// Matlock (1970): p/pu = 0.5 (y/y50)^(1/3) up to 8 y50 (static) or 3 y50 (cyclic).
//   y, y50 [length]; p, pu [force/length].
double SoftClayResistance(const PyCurve& curve, double y) {
  const SoftClayCurve& sc = curve.Params<SoftClayCurve>();
  const double y50 = sc.y50;
  // Very small deflection: the limiting modulus.
  if (y < kSmallYRatio * y50) return y * sc.Elim;
  // Cube-root parabola, common to static and cyclic loading.
  if (y <= 3.0 * y50) return 0.5 * sc.pu * Cbrt(y / y50);
  if (!sc.cyclic) {
    // Static: the parabola reaches pu at 8 y50 (0.5 * 8^(1/3) = 1), constant beyond.
    return y <= 8.0 * y50 ? 0.5 * sc.pu * Cbrt(y / y50) : sc.pu;
  }
  // Cyclic, at or below the transition depth: the plateau 0.72 pu.
  if (sc.xr - curve.zEq <= 0.0) return sc.pc;
  // Cyclic above the transition depth: down to pc z_eq / x_r at 15 y50.
  if (y > 15.0 * y50) return sc.pmin;
  return sc.pc + (y - 3.0 * y50) * (sc.pmin - sc.pc) / (12.0 * y50);
}

void SoftClayPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out) {
  const SoftClayCurve& sc = curve.Params<SoftClayCurve>();
  const double y50 = sc.y50;
  double y[17];
  y[0] = 0.0;
  for (int k = 2; k <= 15; ++k) {
    const double u = static_cast<double>(k - 1);
    if (!sc.cyclic) {
      y[k - 1] = y50 * Pow(2.0 * u / 15.0, 3);
    } else if (sc.printedWithJ) {
      y[k - 1] = kApiCyclicPoints[k - 1] * y50;
    } else {
      y[k - 1] = 3.0 * y50 * Pow(u / 14.0, 3);
    }
  }
  if (!sc.cyclic) {
    y[15] = 8.0 * y50;
    y[16] = 8.5 * y50;
  } else {
    y[15] = 15.0 * y50;
    y[16] = 16.0 * y50;
  }
  // Matlock soft clay may ask for the curve mirrored through the origin (33 points); any other
  // requested count gives the 17 points.
  const bool mirrored = !sc.printedWithJ && requestedCount == 33;
  if (mirrored) {
    for (int k = 17; k >= 2; --k) {
      AddPrintedPoint(curve, -y[k - 1], -SoftClayResistance(curve, y[k - 1]), out);
    }
  }
  for (int k = 1; k <= 17; ++k) {
    AddPrintedPoint(curve, y[k - 1], SoftClayResistance(curve, y[k - 1]), out);
  }
}

LayeringResistance SoftClayLayering(const PyInputs& in) {
  const double J = in.soilType == SoilCode(SoilType::SoftClyJ) ? in.J : 0.5;
  const double c = in.strength;
  LayeringResistance r;
  r.shallow = 3.0 * c * in.b + in.gammaAvg * in.z * in.b + J * in.zEq * c;
  r.deep = 9.0 * c * in.b;
  r.pu = std::min(r.shallow, r.deep);
  return r;
}

}  // namespace quorv::criteria

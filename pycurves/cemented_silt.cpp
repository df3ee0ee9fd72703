// Cemented c-phi soil (Reese and Van Impe, 2001): the Reese sand wedge and flow-around
// resistances give the friction part Pu,phi, the soft-clay wedge the cohesion part Pu,c:
//   p_m = 1.5 Pu,phi + Pu,c at y_m = b/60,  p_u = A Pu,phi + Pu,c from y_u = 3b/80 on,
// with the initial line k z_eq y and, between it and y_m, a parabola C y^(1/n) tangent to the
// straight line m-u. c [force/length^2], phi [rad], k [force/length^3], y and b [length].
#include "pycurves/cemented_silt.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"
#include "pycurves/sand.h"

namespace quorv::criteria {

namespace {

constexpr double kZeroDeflection = 1e-14;  // [length] below it Es = k z_eq
constexpr double kZeroStrength = 1e-10;    // c and phi at or below it count as absent
constexpr double kJ = 0.5;                 // the soft-clay wedge factor of the cohesion part
// An effective slope at or below this is flat ground; signs of the slope and of the deflection
// count only beyond it in the cohesion part's slope factor [rad, length].
constexpr double kFlatGround = 1e-20;
// The sign of a deflection or of a slope angle in the sand wedge's divisor S.
constexpr double kSignTolerance = 1e-14;
// cos^2(theta) - cos^2(phi) below this: the slope is as steep as the friction angle.
constexpr double kSlopeAtFriction = 1e-10;
// The sloping-ground Ka' replaces Ka beyond this slope [rad].
constexpr double kSlopedKa = 1e-10;
constexpr double kHalfRootTwo = 0.7071067811865476;

// Default subgrade modulus: a cohesion part by the class of c and a friction part by the class of
// phi, above or below the water table (effective unit weight above, or at or below, the limit).
// Cohesion classes: c < 1000, < 2000, < 4000 psf, and more.
constexpr double kCohesionClassUs[3] = {6.944444444444445, 13.88888888888889,
                                        27.77777777777778};               // [lb/in^2]
constexpr double kCohesionClassSi[3] = {47.8803, 95.7606, 191.5212};      // [kPa]
constexpr double kCohesionKStaticUs[4] = {250.0, 500.0, 1000.0, 2000.0};  // [lb/in^3]
constexpr double kCohesionKCyclicUs[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kCohesionKStaticSi[4] = {67861.8, 135723.6, 271447.2, 542894.4};  // [kN/m^3]
constexpr double kCohesionKCyclicSi[4] = {27144.71, 54289.4, 108578.9, 217157.7};
// Friction classes: phi <= 30, <= 36 degrees, and more.
constexpr double kFrictionClass[2] = {30.0, 36.0};                 // [degrees]
constexpr double kFrictionKAboveWaterUs[3] = {25.0, 90.0, 225.0};  // [lb/in^3]
constexpr double kFrictionKBelowWaterUs[3] = {20.0, 60.0, 125.0};
constexpr double kFrictionKAboveWaterSi[3] = {6786.18, 24430.24, 61075.6};  // [kN/m^3]
constexpr double kFrictionKBelowWaterSi[3] = {5428.94, 16286.83, 33930.9};
constexpr double kAboveWaterUs = 0.04507112268518519;  // [lb/in^3]
constexpr double kAboveWaterSi = 12.225;               // [kN/m^3]

// The default k; -1 in generic units, where none exists.
double DefaultK(UnitSystem units, double c, double phid, double gamma, bool cyclic) {
  if (units != UnitSystem::UsCustomary && units != UnitSystem::Si) return -1.0;
  const bool si = units == UnitSystem::Si;
  const double* cLimits = si ? kCohesionClassSi : kCohesionClassUs;
  int ci = 0;
  while (ci < 3 && c >= cLimits[ci]) ++ci;
  const double* cohesionK = si ? (cyclic ? kCohesionKCyclicSi : kCohesionKStaticSi)
                               : (cyclic ? kCohesionKCyclicUs : kCohesionKStaticUs);
  int fi = 0;
  while (fi < 2 && phid > kFrictionClass[fi]) ++fi;
  const bool aboveWater = gamma > (si ? kAboveWaterSi : kAboveWaterUs);
  const double* frictionK = si ? (aboveWater ? kFrictionKAboveWaterSi : kFrictionKBelowWaterSi)
                               : (aboveWater ? kFrictionKAboveWaterUs : kFrictionKBelowWaterUs);
  return cohesionK[ci] + frictionK[fi];
}

// k at the node: the layer's k linear over the layer (a bottom value of 0 takes the top one).
double LayerK(const PyInputs& in) {
  LayerValues k = in.subgradeK;
  if (k.bottom == 0.0) k.bottom = k.top;
  return LayerValueAt(k, in.layerTop, in.layerBottom, in.x);
}

// The soft-clay wedge of the cohesion, capped by flow around the pile 9 c b; Fc is the
// sloping-ground factor.
double CohesionResistance(double c, double b, double gamma, double z, double zEq, double Fc) {
  if (c <= 0.0) return 0.0;
  return std::min(c * b * (3.0 + gamma * z / c + kJ * zEq / b) * Fc, 9.0 * c * b);
}

}  // namespace

void ShapeCementedSiltCurve(double b, double zg, CementedSiltCurve& s) {
  s.ym = b / 60.0;
  s.yu = 3.0 * b / 80.0;
  s.pm = 1.5 * s.puPhi + s.puC;
  s.pu = s.A * s.puPhi + s.puC;
  if (zg >= 0.0) {
    // The straight line from (y_m, p_m) to (y_u, p_u), the parabola through (y_m, p_m) whose
    // slope there is |m|, and where the parabola meets the initial line.
    s.m = (s.pu - s.pm) / (s.yu - s.ym);
    s.n = s.pm / (std::fabs(s.m) * s.ym);
    if (std::isinf(s.n)) {
      // A level line m-u: the parabola flattens into the level p_m itself.
      s.C = s.pm;
      s.yk = s.kz != 0.0 ? s.pm / s.kz : 0.0;
    } else {
      s.C = s.n == 0.0 ? 0.0 : s.pm / Pow(s.ym, 1.0 / s.n);
      s.yk = s.kz == 0.0 ? 0.0 : Pow(s.C / s.kz, s.n / (s.n - 1.0));
    }
  } else {
    s.m = 0.0;
    s.n = 0.0;
    s.C = 0.0;
    s.yk = 2.0 * b;
  }
  if (!(s.pm > 0.0) && !(s.pu > 0.0)) {
    // No resistance at this depth (no cohesion, no overburden): a curve of zeros.
    s.m = s.n = s.C = s.yk = s.Ymu = s.Pmu = s.Yur = 0.0;
    s.type = 3;
    return;
  }
  s.Ymu = (s.pm - s.m * s.ym) / (s.kz - s.m);
  s.Pmu = s.kz * s.Ymu;
  s.Yur = s.pu / s.kz;
  if (s.ym <= s.Ymu && s.Ymu < s.yu && s.Yur < s.yu) {
    s.type = 2;
  } else if (s.Yur >= s.yu) {
    s.type = 3;
  } else if (0.0 <= s.yk && s.yk < s.ym) {
    s.type = 1;
  } else {
    s.type = 0;
  }
}

double CementedSiltP(const CementedSiltCurve& s, double y) {
  switch (s.type) {
    case 1:
      if (y < s.yk) return s.kz * y;                       // initial line
      if (y <= s.ym) return s.C * Pow(y, 1.0 / s.n);  // parabola
      if (y <= s.yu) return s.pm + s.m * (y - s.ym);       // straight line m-u
      return s.pu;                                         // ultimate
    case 2:
      if (y < s.Ymu) return s.kz * y;  // initial line
      // Straight line m-u from where the initial line meets it, rising or falling to p_u: it
      // joins both neighbours whichever of p_m and p_u is larger.
      if (y < s.yu) return s.Pmu + s.m * (y - s.Ymu);
      return s.pu;
    case 3:
      return y < s.Yur ? s.kz * y : s.pu;  // initial line, then ultimate
    default:
      return 0.0;
  }
}

void BuildCementedSilt(const PyInputs& in, PyCurve& curve) {
  CementedSiltCurve s;
  s.cyclic = in.cyclic;
  s.c = in.strength;
  const double b = in.b;
  const double zg = in.z;
  if (s.c < kZeroStrength && in.x > in.layerTop) {
    curve.runErrorCode = kErrCemSiltZeroCohesion;
    curve.errorValue = s.c;
    return;
  }
  const double phid = in.frictionAngle;
  s.phi = phid * kDegree;
  if (s.phi < kZeroStrength) {
    curve.runErrorCode = kErrCemSiltZeroFriction;
    return;
  }
  s.gamma = in.gammaAvg;
  if (in.subgradeK.top > 0.0) {
    s.k = LayerK(in);
  } else {
    s.k = DefaultK(in.units, s.c, phid, s.gamma, in.cyclic);
    if (s.k < 0.0) {
      curve.runErrorCode = kErrInternal;  // no default k in generic units
      return;
    }
  }
  const double t = std::fabs(in.theta);
  if (s.phi < t) {
    curve.runErrorCode = kErrCemSiltSlope;
    return;
  }
  double KaSlope = Pow(Tan(kPi / 4.0 - s.phi / 2.0), 2);
  if (t > kSlopedKa) {
    const double ct = Cos(t);
    const double root2 = ct * ct - Pow(Cos(s.phi), 2);
    if (root2 < kSlopeAtFriction && s.c <= 0.0) {
      curve.runErrorCode = kErrCemSiltSlopeNoCohesion;
      return;
    }
    const double root = std::sqrt(std::max(root2, 0.0));
    KaSlope = (ct - root) * ct / (ct + root);
  }
  s.xEqTop = in.zEq - (in.x - in.layerTop);
  const double r = in.zEq / b;
  s.A = ReeseSandA(r, in.cyclic);
  s.B = ReeseSandB(r, in.cyclic);
  ReeseSandSlope slope;
  slope.theta = in.theta;
  slope.sameSign = (in.deflection > kSignTolerance) == (in.theta > kSignTolerance);
  slope.KaSlope = KaSlope;
  slope.flatBelow = kFlatGround;
  slope.vanishingDivisor = kFlatGround;
  const ReeseSandResistance f = ReeseSandWedge(s.phi, b, s.gamma, zg, in.zEq, slope);
  s.puPhi = std::min(f.Pst, f.Psd);
  double Fc = 1.0;
  if (t > kFlatGround) {
    const bool samePositive = (in.deflection > kFlatGround) == (in.theta > kFlatGround);
    Fc = samePositive ? 1.0 / (1.0 + Tan(t))
                      : kHalfRootTwo * Cos(t) / Cos(t + kPi / 4.0);
  }
  s.puC = CohesionResistance(s.c, b, s.gamma, zg, in.zEq, Fc);
  s.kz = s.k * in.zEq;
  ShapeCementedSiltCurve(b, zg, s);
  curve.SetParams(s);
  if (s.type == 0) {
    curve.runErrorCode = kErrCemSiltCurveShape;  // the report prints the curve's parameters
    return;
  }
  // The peak of the curve: p_m at y_m (or where the initial line meets the line m-u) when the
  // curve softens towards p_u, else p_u itself.
  const bool softens = s.pu < s.pm;
  switch (s.type) {
    case 1:
      curve.pu = softens ? s.pm : s.pu;
      curve.yPeak = softens ? s.ym : s.yu;
      break;
    case 2:
      curve.pu = softens ? s.Pmu : s.pu;
      curve.yPeak = softens ? s.Ymu : s.yu;
      break;
    default:
      curve.pu = s.pu;
      // Where the initial line is level (k z_eq = 0) it never reaches p_u.
      curve.yPeak = std::isfinite(s.Yur) ? s.Yur : s.yu;
      break;
  }
  curve.yTiny = kZeroDeflection;
  curve.eTiny = s.kz;
}

double CementedSiltResistance(const PyCurve& curve, double y) {
  return CementedSiltP(curve.Params<CementedSiltCurve>(), y);
}

void CementedSiltPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const CementedSiltCurve& s = curve.Params<CementedSiltCurve>();
  double y[17] = {};
  switch (s.type) {
    case 1:
      y[1] = s.yk;
      for (int j = 1; j <= 12; ++j) y[j + 1] = s.yk + j * (s.ym - s.yk) / 13.0;
      y[14] = s.ym;
      y[15] = s.yu;
      y[16] = 1.05 * s.yu;
      break;
    case 2:
      for (int j = 1; j <= 14; ++j) y[j - 1] = (j - 1) * s.Ymu / 14.0;
      y[14] = s.Ymu;
      y[15] = s.yu;
      y[16] = 1.05 * s.yu;
      break;
    default: {
      const double yr = std::isfinite(s.Yur) ? s.Yur : s.yu;
      for (int j = 1; j <= 16; ++j) y[j - 1] = (j - 1) * yr / 15.0;
      y[16] = 1.05 * yr;
      break;
    }
  }
  for (double yj : y) AddPrintedPoint(curve, yj, CementedSiltP(s, yj), out);
}

// Flat-ground resistance of the layering correction: shallow expressions at z_eq, deep ones at
// the true depth z. The deep expression governs only when both parts are at their deep limits,
// that is when p_u equals A P_sd + 9 c b.
LayeringResistance CementedSiltLayering(const PyInputs& in) {
  const double phi = in.frictionAngle * kDegree;
  const double b = in.b;
  ReeseSandSlope flat;
  flat.flatBelow = kFlatGround;
  const ReeseSandResistance f = ReeseSandWedge(phi, b, in.gammaAvg, in.z, in.zEq, flat);
  const double A = ReeseSandA(in.zEq / b, in.cyclic);
  const double c = in.strength;
  LayeringResistance out;
  out.pu = A * std::min(f.Pst, f.Psd) + CohesionResistance(c, b, in.gammaAvg, in.z, in.zEq, 1.0);
  out.shallow = out.pu;
  out.deep = A * f.Psd + (c > 0.0 ? 9.0 * c * b : 0.0);
  return out;
}

}  // namespace quorv::criteria

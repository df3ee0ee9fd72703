// Sand p-y criteria: Reese, Cox and Koop (1974), and API RP-2A sand,
//   p = A pu tanh(k z y / (A pu)).
#include "pycurves/sand.h"

#include <algorithm>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

constexpr double kZeroDeflection = 1e-14;  // [length] below it Es = k z
constexpr double kK0 = 0.4;                // at-rest earth pressure coefficient
// A friction angle below this is zero: the sand criteria stop on it [rad].
constexpr double kZeroFriction = 1e-10;
// An effective slope at or below this is flat ground for the wedge [rad]: Reese sand, its
// layering resistance, and API sand (whose flat-ground form is its own C1-C3 expression).
constexpr double kFlatGroundReese = 1e-15;
constexpr double kFlatGroundApi = 1e-10;
// cos^2(theta) - cos^2(phi) below this: the slope is as steep as the friction angle or steeper.
constexpr double kSlopeAtFriction = 1e-10;
// The sign of a deflection or of a slope angle counts only beyond this.
constexpr double kSignTolerance = 1e-14;
// The sloping-ground divisor S at or below this: the wedge gives way to flow around the pile.
constexpr double kVanishingWedgeDivisor = 1e-10;
// Above the ground surface (z below this) API sand resists nothing [length].
constexpr double kAtGroundSurface = 1e-10;
// The printed step of API sand where k z = 0 (no initial slope to scale it by): 0.05 in, and
// 1.27 mm in SI.
constexpr double kPrintStepWithoutKUs = 0.05;     // [in]
constexpr double kPrintStepWithoutKSi = 0.00127;  // [m]

// Default initial modulus k [lb/in^3] from the friction angle (API RP-2A chart), below and above
// the water table (effective unit weight at or below, or above, the limit). The chart is fitted
// by a polynomial in phi [degrees] from kPhiChartStart to kPhiChartEnd:
//   submerged    k = 0.0166 phi^3 - 1.55262 phi^2 + 58.42955 phi - 769.18353
//   above water  k = 0.4168 phi^2 - 8.1254 phi - 83.664
// Below the chart k falls linearly to zero at phi = 0 from its value at the chart's first point;
// above it k stays at its value at 45 degrees.
constexpr double kSubmergedLimitUs = 0.045;   // [lb/in^3]
constexpr double kSubmergedLimitSi = 12.225;  // [kN/m^3]
constexpr double kPhiChartStart = 27.6423;    // [degrees]
constexpr double kPhiChartEnd = 45.0;         // [degrees]
constexpr double kLbPerIn3ToKnPerM3 = 271.4471378;

// The polynomials at the chart's two ends, powers formed first (this is how the end values were
// tabulated: 10.206825192482938 and 228.76571999999987 below water, 10.206780684071944 and
// 394.71299999999997 above it).
constexpr double SubmergedChartEndK(double p) {
  return 0.0166 * (p * p * p) - 1.55262 * (p * p) + 58.42955 * p - 769.18353;
}
constexpr double AboveWaterChartEndK(double p) { return 0.4168 * (p * p) - 8.1254 * p - 83.664; }
constexpr double kSubmergedKAtChartStart = SubmergedChartEndK(kPhiChartStart);
constexpr double kAboveWaterKAtChartStart = AboveWaterChartEndK(kPhiChartStart);
constexpr double kSubmergedKAtChartEnd = SubmergedChartEndK(kPhiChartEnd);
constexpr double kAboveWaterKAtChartEnd = AboveWaterChartEndK(kPhiChartEnd);

// Unit system for the default k: -1 when there is none (generic units).
double DefaultSandK(UnitSystem units, double phid, double gamma) {
  if (units != UnitSystem::UsCustomary && units != UnitSystem::Si) return -1.0;
  const bool submerged = gamma <= (units == UnitSystem::Si ? kSubmergedLimitSi : kSubmergedLimitUs);
  double k = 0.0;
  if (phid < kPhiChartStart) {
    k = phid * (submerged ? kSubmergedKAtChartStart : kAboveWaterKAtChartStart) / kPhiChartStart;
  } else if (phid <= kPhiChartEnd) {
    k = submerged
            ? 0.0166 * phid * phid * phid - 1.55262 * phid * phid + 58.42955 * phid - 769.18353
            : 0.4168 * phid * phid - 8.1254 * phid - 83.664;
  } else {
    k = submerged ? kSubmergedKAtChartEnd : kAboveWaterKAtChartEnd;
  }
  return units == UnitSystem::Si ? k * kLbPerIn3ToKnPerM3 : k;
}

// k at the node: linear over the layer, the top value where the bottom one is not positive.
double LayerK(const PyInputs& in) {
  LayerValues k = in.subgradeK;
  if (k.bottom <= 0.0) k.bottom = k.top;
  return LayerValueAt(k, in.layerTop, in.layerBottom, in.x);
}

// Reese et al. (1974) factors A and B by z/b (their Figures), linear between the points.
constexpr double kABDepths[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

double FromABTable(const double (&v)[10], double r) {
  if (r >= kABDepths[9]) return v[9];
  int i = 1;  // segment [i-1, i]; below the first point the first segment is extended
  while (i < 9 && r > kABDepths[i]) ++i;
  return v[i - 1] + (r - kABDepths[i - 1]) * (v[i] - v[i - 1]) / (kABDepths[i] - kABDepths[i - 1]);
}

// The A polynomials of the layering correction (fits of the same Figures).
double APolynomial(double r, bool cyclic) {
  if (r > 4.5) return 0.88;
  if (cyclic) {
    return -0.006414918343 * r * r * r * r + 0.085777777176 * r * r * r - 0.39451281907 * r * r +
           0.66530380578 * r + 0.69106991751;
  }
  return 0.0045936285796 * r * r * r + 0.074871794968 * r * r - 0.870099479427 * r + 2.8640755231;
}

// The angles of the sand wedge by the friction angle phi [rad]: alpha = phi/2 and
// beta = 45 deg + phi/2.
struct WedgeAngles {
  double alpha, beta;
};
WedgeAngles WedgeAnglesOf(double phi) { return {phi / 2.0, kPi / 4.0 + phi / 2.0}; }

// The trigonometric functions of the friction angle the wedge reads: tan(beta), tan(alpha),
// tan(phi), sin(beta), cos(alpha), tan(beta - phi) and the active coefficient
// Ka = tan^2(45 deg - phi/2). Every depth of a layer of one
// friction angle reads the same ones, so the layer's memo keeps them.
struct WedgeFunctions {
  double phi;  // [rad]; kept functions are of this angle (tb > 0 once computed)
  double Ka, tb, ta, tp, sb, ca, tbp;
};
WedgeFunctions WedgeFunctionsOf(double phi) {
  const auto [alpha, beta] = WedgeAnglesOf(phi);
  const double Ka = Pow(Tan(kPi / 4.0 - phi / 2.0), 2);
  return {phi, Ka, Tan(beta), Tan(alpha), Tan(phi), Sin(beta), Cos(alpha), Tan(beta - phi)};
}
WedgeFunctions WedgeFunctionsFor(double phi, PyCallState* memo) {
  if (memo == nullptr) return WedgeFunctionsOf(phi);
  WedgeFunctions& kept = memo->As<WedgeFunctions>();
  if (!(kept.tb > 0.0 && kept.phi == phi)) kept = WedgeFunctionsOf(phi);
  return kept;
}

// The wedge of Reese et al. (1974) from the functions of its friction angle.
ReeseSandResistance ReeseSandWedgeOf(const WedgeFunctions& f, double b, double gamma, double z,
                                     double zEq, const ReeseSandSlope& slope) {
  const double Ka = f.Ka, tb = f.tb, ta = f.ta, tp = f.tp, sb = f.sb, ca = f.ca, tbp = f.tbp;
  ReeseSandResistance r;
  r.Psd = (kK0 * tp * Pow(tb, 4) + Ka * (Pow(tb, 8) - 1.0)) * b * gamma * z;
  const double t = std::fabs(slope.theta);
  if (t <= slope.flatBelow) {
    r.Pst = gamma * z *
            (kK0 * zEq * tp * sb / (tbp * ca) + tb / tbp * (b + zEq * tb * ta) +
             kK0 * zEq * tb * (tp * sb - ta) - Ka * b);
    return r;
  }
  const double T1 = Tan(t) * tb;
  const double S = slope.sameSign ? 1.0 + T1 : 1.0 - T1;
  if (S <= slope.vanishingDivisor) {
    // The slope leaves no passive wedge in front of the pile: the soil flows around it.
    r.Pst = r.Psd;
    return r;
  }
  const double D1 = T1 / S;
  const double F = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
  r.Pst = gamma * z *
          (kK0 * zEq * tp * sb * F / (tbp * ca) + tb / tbp * (b + zEq * ta * tb / S) / S +
           kK0 * zEq * tb * (tp * sb - ta) * F - slope.KaSlope * b);
  return r;
}

struct Wedge {
  double alpha, beta, Ka, Kp, KaSlope;
  double Pst, Psd;
  int runErrorCode = 0;
};

// Ultimate resistance of the wedge (P_st) and of flow around the pile (P_sd), Reese et al.
// (1974), with the sloping-ground form of the wedge, and the coefficients the report prints.
// flatBelow is the slope angle taken as flat ground.
Wedge SandWedge(const PyInputs& in, double phi, double flatBelow, bool apiSigns) {
  Wedge w{};
  const WedgeFunctions f = WedgeFunctionsFor(phi, in.memo);
  const WedgeAngles angles = WedgeAnglesOf(phi);
  w.alpha = angles.alpha;
  w.beta = angles.beta;
  w.Ka = f.Ka;
  w.Kp = Pow(f.tb, 2);
  w.KaSlope = w.Ka;
  ReeseSandSlope slope;
  slope.theta = in.theta;
  slope.flatBelow = flatBelow;
  slope.vanishingDivisor = kVanishingWedgeDivisor;
  const double t = std::fabs(in.theta);
  if (t > flatBelow) {
    const double ct = Cos(t);
    const double root2 = ct * ct - Pow(Cos(phi), 2);
    if (root2 < kSlopeAtFriction) {
      w.runErrorCode = apiSigns ? kErrApiSandSlope : kErrSandSlope;  // slope steeper than phi
      return w;
    }
    if (t > kSlopeAtFriction) w.KaSlope = ct * (ct - std::sqrt(root2)) / (ct + std::sqrt(root2));
    const double tol = kSignTolerance;
    const bool deflectionPositive = apiSigns ? in.deflection >= -tol : in.deflection > tol;
    slope.sameSign = deflectionPositive == (in.theta > tol);
    slope.KaSlope = w.KaSlope;
  }
  const ReeseSandResistance r = ReeseSandWedgeOf(f, in.b, in.gammaAvg, in.z, in.zEq, slope);
  w.Pst = r.Pst;
  w.Psd = r.Psd;
  return w;
}

// API RP-2A coefficients of the sand's ultimate resistance, functions of the friction angle phi
// alone [rad] (alpha = phi/2, beta = 45 deg + phi/2, K0 = 0.4, Ka = tan^2(45 deg - phi/2)):
//   pus = (C1 z + C2 b) gamma' z  near the surface,  pud = C3 b gamma' z  deep down.
// The curve and the layering correction take them from here.
struct ApiSandCoefficients {
  double C1 = 0.0, C2 = 0.0, C3 = 0.0;
};
ApiSandCoefficients ApiSandCoefficientsOf(const WedgeFunctions& f) {
  const double tb = f.tb, ta = f.ta, tp = f.tp, Ka = f.Ka;
  ApiSandCoefficients c;
  c.C1 = tb * (tb * tb * ta + kK0 * (tp * f.sb * (1.0 + 1.0 / f.ca) - ta));
  c.C2 = tb * tb - Ka;
  c.C3 = Pow(tb, 4) * (tb * tb + kK0 * tp) - Ka;
  return c;
}

// The friction angle warning: outside 20 to 48 degrees.
void CheckFriction(double phid, int kind, PyCurve& curve) {
  if (phid < 20.0 || phid > 48.0) curve.warnings.Add(kind);
}

}  // namespace

double ReeseSandA(double r, bool cyclic) { return FromABTable(cyclic ? kACyclic : kAStatic, r); }
double ReeseSandB(double r, bool cyclic) { return FromABTable(cyclic ? kBCyclic : kBStatic, r); }

ReeseSandResistance ReeseSandWedge(double phi, double b, double gamma, double z, double zEq,
                                   const ReeseSandSlope& slope) {
  return ReeseSandWedgeOf(WedgeFunctionsOf(phi), b, gamma, z, zEq, slope);
}

void BuildSandReese(const PyInputs& in, PyCurve& curve) {
  SandCurve s;
  s.cyclic = in.cyclic;
  const double phid = in.frictionAngle;
  s.phi = phid * kDegree;
  if (s.phi < kZeroFriction) {
    curve.runErrorCode = kErrSandZeroFriction;
    return;
  }
  CheckFriction(phid, kWarnSandFriction, curve);
  s.gamma = in.gammaAvg;
  if (in.subgradeK.top <= 0.0) {
    s.k = DefaultSandK(in.units, phid, s.gamma);
    s.defaultK = true;
    if (s.k < 0.0) {
      curve.runErrorCode = kErrSandDefaultKGeneric;
      return;
    }
  } else {
    s.k = LayerK(in);
  }
  const Wedge w = SandWedge(in, s.phi, kFlatGroundReese, false);
  if (w.runErrorCode) {
    curve.runErrorCode = w.runErrorCode;
    return;
  }
  s.alpha = w.alpha;
  s.beta = w.beta;
  s.Ka = w.Ka;
  s.Kp = w.Kp;
  s.KaSlope = w.KaSlope;
  s.Pst = w.Pst;
  s.Psd = w.Psd;
  s.Ps = std::min(s.Pst, s.Psd);

  const double b = in.b;
  const double z = in.z;
  const double r = in.zEq / b;
  s.A = ReeseSandA(r, s.cyclic);
  s.B = ReeseSandB(r, s.cyclic);
  s.pu = s.A * s.Ps;  // at y_u = 3b/80
  s.pm = s.B * s.Ps;  // at y_m = b/60
  s.yu = 3.0 * b / 80.0;
  s.ym = b / 60.0;
  s.kz = std::max(s.k * z, 0.0);
  if (z < 0.0) {
    s.yk = 2.0 * b;  // above the ground surface: no parabola
  } else if (z > 0.0) {
    // Straight line m-u, parabola p = C y^(1/n) through (y_m, p_m) tangent to it, and the
    // initial line k z y meeting the parabola at y_k.
    s.m = (s.pu - s.pm) / (s.yu - s.ym);
    s.n = s.pm / (s.m * s.ym);
    s.C = s.pm / Pow(s.ym, 1.0 / s.n);
    s.yk = Pow(s.C / s.kz, s.n / (s.n - 1.0));
    s.pk = s.C * Pow(s.yk, 1.0 / s.n);
  }
  if (s.yk < s.ym && s.ym < s.yu) {
    s.shape = 1;
  } else if (s.ym < s.yk && s.yk < s.yu) {
    s.shape = 2;
  } else if (s.ym < s.yu && s.yu < s.yk) {
    s.shape = 3;
  }

  curve.pu = s.pu;
  curve.yPeak = std::max(s.yu, s.kz > 0.0 ? s.pu / s.kz : 0.0);
  curve.yTiny = kZeroDeflection;
  curve.eTiny = s.kz;
  curve.nanErrorTiny = kErrSandMaxModulusNaN;
  curve.nanErrorSecant = kErrSandModulusNaN;
  curve.SetParams(s);
}

namespace {

// Reese et al. (1974) before the cap by the initial straight line.
double SandUncapped(const SandCurve& s, double y) {
  if (y > s.yk || y >= s.ym) {
    if (y > s.ym) {
      // Constant beyond y_u; straight line from (y_m, p_m) to (y_u, p_u).
      return y > s.yu ? s.pu : s.pm + s.m * (y - s.ym);
    }
    // Parabola between y_k and y_m.
    return s.n == 0.0 ? 0.0 : s.C * Pow(y, 1.0 / s.n);
  }
  // Initial straight line.
  return s.kz * y;
}

}  // namespace

double SandReeseResistance(const PyCurve& curve, double y) {
  const SandCurve& s = curve.Params<SandCurve>();
  return std::min(SandUncapped(s, y), s.kz * y);  // never above k z y
}

void SandReesePrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const SandCurve& s = curve.Params<SandCurve>();
  double y[17] = {};
  const double yr = s.kz > 0.0 ? s.pu / s.kz : 0.0;  // where k z y reaches p_u
  switch (s.shape) {
    case 1:
      y[1] = s.yk;
      for (int j = 3; j <= 12; ++j) y[j - 1] = s.yk + (j - 2) * (s.ym - s.yk) / 11.0;
      y[12] = s.ym;
      y[13] = 13.0 * curve.b / 480.0;
      y[14] = s.yu;
      y[15] = 1.2 * s.yu;
      y[16] = 1.4 * s.yu;
      break;
    case 2: {
      const double slope = (s.pu - s.pk) / (s.yu - s.yk);
      const double y2 = (s.pu - s.yu * slope) / (s.kz - slope);
      y[1] = y2;
      for (int j = 3; j <= 14; ++j) y[j - 1] = y2 + (j - 2) * (s.yu - y2) / 13.0;
      y[14] = s.yu;
      y[15] = 1.2 * s.yu;
      y[16] = 1.4 * s.yu;
      break;
    }
    case 3:
      for (int j = 2; j <= 15; ++j) y[j - 1] = (j - 1) / 14.0 * yr;
      y[15] = 1.2 * yr;
      y[16] = 1.4 * yr;
      break;
    default:
      // None of the three orderings: evenly spaced points to 1.4 y_u.
      for (int j = 2; j <= 17; ++j) y[j - 1] = (j - 1) / 16.0 * 1.4 * s.yu;
      break;
  }
  for (int j = 1; j <= 17; ++j) {
    double yj = y[j - 1];
    double p = SandReeseResistance(curve, yj);
    if (SandUncapped(s, yj) > s.kz * yj && (j == 16 || j == 17)) {
      // Capped at the last points: show where the initial line meets p_u, then the plateau.
      yj = j == 16 ? yr : 1.025 * s.yu + yr;
      p = s.pu;
    }
    AddPrintedPoint(curve, yj, p, out);
  }
}

LayeringResistance SandReeseLayering(const PyInputs& in) {
  const double phi = in.frictionAngle * kDegree;
  PyInputs flat = in;
  flat.theta = 0.0;
  const Wedge w = SandWedge(flat, phi, kFlatGroundReese, false);
  LayeringResistance out;
  out.shallow = w.Pst;
  out.deep = w.Psd;
  out.pu = APolynomial(in.zEq / in.b, in.cyclic) * std::min(w.Pst, w.Psd);
  return out;
}

void BuildApiSand(const PyInputs& in, PyCurve& curve) {
  ApiSandCurve s;
  s.cyclic = in.cyclic;
  const double phid = in.frictionAngle;
  s.phi = phid * kDegree;
  if (s.phi < kZeroFriction && !in.firstNodeOfLayer) {
    curve.runErrorCode = kErrApiSandZeroFriction;
    return;
  }
  CheckFriction(phid, kWarnApiSandFriction, curve);
  s.gamma = in.gammaAvg;
  s.k = LayerK(in);
  if (s.k == 0.0) {
    s.k = DefaultSandK(in.units, phid, s.gamma);
    s.defaultK = true;
    if (s.k < 0.0) {
      curve.runErrorCode = kErrSandDefaultKGeneric;
      return;
    }
  }
  const double b = in.b;
  const double z = in.z;
  const double phi = s.phi;
  const ApiSandCoefficients coefficients =
      ApiSandCoefficientsOf(WedgeFunctionsFor(phi, in.memo));
  s.C1 = coefficients.C1;
  s.C2 = coefficients.C2;
  s.C3 = coefficients.C3;
  s.Pud = s.C3 * b * s.gamma * z;
  if (std::fabs(in.theta) <= kFlatGroundApi) {
    s.Pus = (s.C1 * in.zEq + s.C2 * b) * s.gamma * z;
  } else {
    const Wedge w = SandWedge(in, phi, kFlatGroundApi, true);
    if (w.runErrorCode) {
      curve.runErrorCode = w.runErrorCode;
      return;
    }
    s.Pus = w.Pst;
  }
  s.pu = std::min(s.Pus, s.Pud);
  s.A = in.cyclic ? 0.9 : std::max(3.0 - 0.8 * z / b, 0.9);  // true depth z
  s.kz = std::max(s.k * z, 0.0);
  s.printStepWithoutK = in.units == UnitSystem::Si ? kPrintStepWithoutKSi : kPrintStepWithoutKUs;

  curve.pu = s.A * s.pu;
  curve.yPeak = s.kz > 0.0 ? kPi * s.A * s.pu / s.kz : 0.0;
  curve.yTiny = kZeroDeflection;
  curve.eTiny = s.kz;
  curve.SetParams(s);
}

double ApiSandResistance(const PyCurve& curve, double y) {
  const ApiSandCurve& s = curve.Params<ApiSandCurve>();
  const double Apu = s.A * s.pu;
  if (curve.z < kAtGroundSurface || !(Apu > 0.0)) return 0.0;
  return Apu * Tanh(s.kz * y / Apu);
}

void ApiSandPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const ApiSandCurve& s = curve.Params<ApiSandCurve>();
  double dy = 0.0;
  if (s.kz == 0.0) {
    dy = s.printStepWithoutK;
  } else {
    dy = kPi / 16.0 * s.A * s.pu / s.kz;  // 16 steps: the last point at pi A pu/(k z)
  }
  for (int j = 1; j <= 17; ++j) {
    const double y = (j - 1) * dy;
    AddPrintedPoint(curve, y, ApiSandResistance(curve, y), out);
  }
}

LayeringResistance ApiSandLayering(const PyInputs& in) {
  const ApiSandCoefficients c =
      ApiSandCoefficientsOf(WedgeFunctionsFor(in.frictionAngle * kDegree, in.memo));
  LayeringResistance out;
  out.shallow = (c.C1 * in.zEq + c.C2 * in.b) * in.gammaAvg * in.z;
  out.deep = c.C3 * in.b * in.gammaAvg * in.z;
  const double A = in.cyclic ? 0.9 : std::max(3.0 - 0.8 * in.z / in.b, 0.9);
  out.pu = A * std::min(out.shallow, out.deep);
  return out;
}

}  // namespace quorv::criteria

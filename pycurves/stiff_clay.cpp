// Stiff-clay p-y criteria: Reese, Cox and Koop (1975) with free water; Welch and Reese without
// free water, alone or with an initial straight line of slope k z.
#include "pycurves/stiff_clay.h"

#include <algorithm>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

constexpr double kTiny = 1e-20;
// A cohesion below this is zero: the criterion stops on it [force/length^2].
constexpr double kZeroCohesion = 1e-10;
constexpr double kZeroDeflection = 1e-14;  // [length] below it Es is the initial modulus

// Cohesion bands of the default eps50 and k: 1000, 2000 and 4000 psf in the internal stress unit.
// The free-water criterion and the two others carry slightly different SI limits.
constexpr double kBandLimitsUs[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr double kBandLimitsSiFreeWater[3] = {47.88025898033334, 95.76051796066668,
                                              191.52103592133335};
constexpr double kBandLimitsSiNoWater[3] = {47.88025694, 95.76051388, 191.5210278};
constexpr double kDefaultEps50[4] = {0.011, 0.007, 0.005, 0.004};

// Default k [force/length^3] by band: static and cyclic, US customary and SI.
constexpr double kDefaultKStaticUs[4] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kDefaultKCyclicUs[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kDefaultKStaticSiFreeWater[4] = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr double kDefaultKCyclicSiFreeWater[4] = {27144.71, 54289.42, 108578.84, 217157.68};
constexpr double kDefaultKStaticSiWithK[4] = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr double kDefaultKCyclicSiWithK[4] = {27144.71, 54289.4, 108578.9, 217157.7};

// Strength warnings: 500 and 8000 psf.
struct StrengthWarnings {
  double lowUs, highUs, lowSi, highSi;
  int kinds[4];  // too small US, too large US, too small SI, too large SI
};
constexpr StrengthWarnings kFreeWaterWarnings = {
    3.4722222222222223, 55.55555555555556, 23.940129, 383.04206667, {3051, 3052, 3053, 3054}};
constexpr StrengthWarnings kNoWaterWarnings = {
    3.4722222222222223, 55.55555555555556, 23.94, 383.04, {3061, 3062, 3063, 3064}};
constexpr StrengthWarnings kNoWaterKWarnings = {
    3.4722222222222223, 55.55555555555556, 23.94, 383.04, {3261, 3262, 3263, 3264}};

// Band 0 .. 3 of a cohesion, or -1 when the unit system has no bands (generic units).
int CohesionBand(UnitSystem units, double c, bool freeWater) {
  const double* limits = nullptr;
  if (units == UnitSystem::UsCustomary) {
    limits = kBandLimitsUs;
  } else if (units == UnitSystem::Si) {
    limits = freeWater ? kBandLimitsSiFreeWater : kBandLimitsSiNoWater;
  } else {
    return -1;
  }
  if (std::isnan(c)) return -1;
  for (int i = 0; i < 3; ++i) {
    if (c < limits[i]) return i;
  }
  return 3;
}

void CheckStrength(const PyInputs& in, const StrengthWarnings& w, PyCurve& curve) {
  if (in.atInterface) return;
  const double c = in.strength;
  if (in.units == UnitSystem::UsCustomary) {
    if (c < w.lowUs) curve.warnings.Add(w.kinds[0]);
    if (c > w.highUs) curve.warnings.Add(w.kinds[1]);
  } else if (in.units == UnitSystem::Si) {
    if (c < w.lowSi) curve.warnings.Add(w.kinds[2]);
    if (c > w.highSi) curve.warnings.Add(w.kinds[3]);
  }
}

// k at the node: linear over the layer; a bottom value <= 0 takes the top value; a top value
// <= 0 takes the default of the cohesion band. Returns -1 when no default exists.
double SubgradeModulus(const PyInputs& in, int band, bool freeWater, bool* usedDefault) {
  *usedDefault = false;
  if (in.subgradeK.top > 0.0) {
    LayerValues k = in.subgradeK;
    if (k.bottom <= 0.0) k.bottom = k.top;
    return LayerValueAt(k, in.layerTop, in.layerBottom, in.x);
  }
  if (band < 0) return -1.0;
  *usedDefault = true;
  const std::size_t i = static_cast<std::size_t>(band);
  if (in.units == UnitSystem::Si) {
    if (freeWater) return in.cyclic ? kDefaultKCyclicSiFreeWater[i] : kDefaultKStaticSiFreeWater[i];
    return in.cyclic ? kDefaultKCyclicSiWithK[i] : kDefaultKStaticSiWithK[i];
  }
  return in.cyclic ? kDefaultKCyclicUs[i] : kDefaultKStaticUs[i];
}

// Sloping ground: 1/(1 + tan t) when the deflection and the slope have the same sign,
// 1/(1 - tan t) when they differ (values at or below 1e-20 count as negative).
double SlopeFactor(const PyInputs& in) {
  const double t = std::fabs(in.theta);
  if (t <= kTiny) return 1.0;
  const double A = 1.0 / (1.0 + Tan(t));
  const double B = kHalfRootTwoPublished * Cos(t) / Cos(kPi / 4.0 + t);
  const bool samesign = (in.deflection > kTiny) == (in.theta > kTiny);
  return samesign ? A : B;
}

// Reese et al. (1975) empirical factors, r = z_eq / b.
double FactorAs(double r) {
  const double As = 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
  return (r > 3.3 || As > 0.6) ? 0.6 : As;
}
double FactorAc(double r) {
  const double Ac = 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r;
  return (r > 1.5 || Ac > 0.3) ? 0.3 : Ac;
}

// Reese et al. (1975) static curve before the cap by the initial line; y, y50 [length].
double FreeWaterStatic(const StiffClayFreeWaterCurve& s, double y) {
  const double Asy50 = s.As * s.y50;
  // Parabola.
  if (y <= Asy50) return 0.5 * s.pc * std::sqrt(y / s.y50);
  // Parabola less the softening term.
  if (y <= 6.0 * Asy50) {
    return 0.5 * s.pc * std::sqrt(y / s.y50) - 0.055 * s.pc * Pow((y - Asy50) / Asy50, 1.25);
  }
  // Straight line of slope -0.0625 pc / y50.
  if (y <= 18.0 * Asy50) {
    return 0.5 * s.pc * std::sqrt(6.0 * s.As) - 0.411 * s.pc -
           0.0625 * s.pc * (y - 6.0 * Asy50) / s.y50;
  }
  // Residual resistance.
  return s.pc * (0.5 * std::sqrt(6.0 * s.As) - 0.75 * s.As - 0.411);
}

// Reese et al. (1975) cyclic curve before the cap; y_p = 4.1 A_s y50.
double FreeWaterCyclic(const StiffClayFreeWaterCurve& s, double y) {
  const double yp = s.yp;
  // Parabolic rise and fall around 0.45 y_p.
  if (y <= 0.6 * yp) {
    return s.Ac * s.pc * (1.0 - Pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
  }
  // Straight line of slope -0.085 pc / y50.
  if (y <= 1.8 * yp) return 0.936 * s.Ac * s.pc - 0.085 * s.pc * (y - 0.6 * yp) / s.y50;
  // Residual resistance.
  return 0.936 * s.Ac * s.pc - 0.102 * s.pc * yp / s.y50;
}

void BuildNoWater(const PyInputs& in, PyCurve& curve, bool useK) {
  StiffClayNoWaterCurve s;
  s.useK = useK;
  s.cyclic = in.cyclic;
  const double c = in.strength;
  const double b = in.b;
  s.c = c;
  s.gamma = in.gammaAvg;
  if (!in.firstNodeOfLayer && c < kZeroCohesion) {
    curve.runErrorCode = kErrStiffClayNoWaterZeroCohesion;
    return;
  }
  CheckStrength(in, useK ? kNoWaterKWarnings : kNoWaterWarnings, curve);
  const int band = CohesionBand(in.units, c, false);
  s.eps50 = in.eps50;
  if (!(s.eps50 > 0.0)) {
    if (band < 0) {
      curve.runErrorCode = kErrInternal;  // no default eps50 outside US customary and SI
      return;
    }
    s.eps50 = kDefaultEps50[band];
  }
  if (useK) {
    s.k = SubgradeModulus(in, band, false, &s.defaultK);
    if (s.k < 0.0) {
      curve.runErrorCode = kErrInternal;
      return;
    }
    s.kz = s.k * in.z;
  }
  s.slopeFactor = SlopeFactor(in);

  // Welch and Reese: pu = min(3 c b + gamma' b z + 0.5 c z_eq, 9 c b); y50 = 2.5 eps50 b.
  s.y50 = 2.5 * s.eps50 * b;
  s.pct = (3.0 * c * b + s.gamma * b * in.z + 0.5 * c * in.zEq) * s.slopeFactor;
  s.pcd = 9.0 * c * b;
  s.pu = std::min(s.pct, s.pcd);
  curve.zEq = s.pcd < s.pct ? in.z : in.zEq;
  // The cycle count is at least 1; static loading is one cycle.
  s.N = in.cyclic ? std::max(in.numberOfCycles, 1.0) : 1.0;
  s.stretch = in.cyclic ? 1.0 + 0.6 * Log10(s.N) : 1.0;

  curve.pu = s.pu;
  curve.yPeak = 16.0 * s.stretch * s.y50;
  if (useK) {
    curve.yTiny = kZeroDeflection;
    curve.eTiny = s.kz;
  } else {
    // Slope of the static quarter-power parabola at y_t = 2e-5 b, multipliers applied.
    const double yt = 2e-05 * b;
    curve.yTiny = yt;
    curve.eTiny = (in.pMult / in.yMult) * 0.5 * s.pu * Pow(yt / s.y50, 0.25) / yt;
  }
  curve.SetParams(s);
}

}  // namespace

void BuildStiffClayFreeWater(const PyInputs& in, PyCurve& curve) {
  StiffClayFreeWaterCurve s;
  s.cyclic = in.cyclic;
  const double c = in.strength;
  const double b = in.b;
  s.c = c;
  s.ca = in.averageCohesion;
  s.gamma = in.gammaAvg;
  if (!in.firstNodeOfLayer && c < kZeroCohesion) {
    curve.runErrorCode = kErrStiffClayWaterZeroCohesion;
    return;
  }
  CheckStrength(in, kFreeWaterWarnings, curve);
  const int band = CohesionBand(in.units, c, true);
  s.eps50 = in.eps50;
  if (!(s.eps50 > 0.0)) {
    if (band < 0) {
      curve.runErrorCode = kErrInternal;
      return;
    }
    s.eps50 = kDefaultEps50[band];
  }
  s.k = SubgradeModulus(in, band, true, &s.defaultK);
  if (s.k < 0.0) {
    curve.runErrorCode = kErrInternal;
    return;
  }
  s.kz = s.k * in.z;
  s.slopeFactor = SlopeFactor(in);

  // Reese, Cox and Koop (1975): y50 = eps50 b; pc = min(2 ca b + gamma' b z + 2.83 ca z, 11 c b).
  s.y50 = s.eps50 * b;
  const double r = in.zEq / b;
  s.As = FactorAs(r);
  s.Ac = FactorAc(r);
  s.yp = 4.1 * s.As * s.y50;
  s.pct = (2.0 * s.ca * b + s.gamma * b * in.z + 2.83 * s.ca * in.zEq) * s.slopeFactor;
  s.pcd = 11.0 * c * b;
  s.pc = std::min(s.pct, s.pcd);
  s.pu = in.cyclic ? s.pc * (0.936 * s.Ac - 0.4182 * s.As)
                   : s.pc * (0.5 * std::sqrt(6.0 * s.As) - 0.411 - 0.75 * s.As);

  curve.pu = s.pu;
  curve.yPeak = in.cyclic ? 0.45 * s.yp : s.As * s.y50;
  curve.yTiny = kZeroDeflection;
  curve.eTiny = s.kz;
  curve.SetParams(s);
}

double StiffClayFreeWaterResistance(const PyCurve& curve, double y) {
  const StiffClayFreeWaterCurve& s = curve.Params<StiffClayFreeWaterCurve>();
  const double p = s.cyclic ? FreeWaterCyclic(s, y) : FreeWaterStatic(s, y);
  return std::min(p, s.kz * y);  // never above the initial line k z y
}

void StiffClayFreeWaterPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const StiffClayFreeWaterCurve& s = curve.Params<StiffClayFreeWaterCurve>();
  double y[17];
  if (!s.cyclic) {
    const double Asy50 = s.As * s.y50;
    for (int j = 1; j <= 13; ++j) y[j - 1] = (j - 1) * 0.5 * Asy50;
    y[13] = 10.0 * Asy50;
    y[14] = 14.0 * Asy50;
    y[15] = 18.0 * Asy50;
    y[16] = 19.0 * Asy50;
  } else {
    for (int j = 1; j <= 13; ++j) y[j - 1] = (j - 1) * 0.05 * s.yp;
    y[13] = 1.0 * s.yp;
    y[14] = 1.4 * s.yp;
    y[15] = 1.8 * s.yp;
    y[16] = 1.9 * s.yp;
  }
  for (double yj : y) AddPrintedPoint(curve, yj, StiffClayFreeWaterResistance(curve, yj), out);
}

LayeringResistance StiffClayFreeWaterLayering(const PyInputs& in) {
  const double c = in.strength;
  const double b = in.b;
  const double r = in.zEq / b;
  const double As = FactorAs(r);
  const double Ac = FactorAc(r);
  LayeringResistance out;
  out.shallow =
      2.0 * in.averageCohesion * b + in.gammaAvg * b * in.z + 2.83 * in.averageCohesion * in.zEq;
  out.deep = 11.0 * c * b;
  const double pc = std::min(out.shallow, out.deep);
  out.pu = in.cyclic ? pc * (0.936 * Ac - 0.4182 * As)
                     : pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
  return out;
}

void BuildStiffClayNoWater(const PyInputs& in, PyCurve& curve) { BuildNoWater(in, curve, false); }

void BuildStiffClayNoWaterK(const PyInputs& in, PyCurve& curve) { BuildNoWater(in, curve, true); }

// Welch and Reese: p = 0.5 pu (y / y50)^(1/4) up to 16 y50, pu beyond; under N cycles of loading
// the deflection axis is stretched by 1 + 0.6 log10 N.
double StiffClayNoWaterResistance(const PyCurve& curve, double y) {
  const StiffClayNoWaterCurve& s = curve.Params<StiffClayNoWaterCurve>();
  double p = std::min(s.pu, 0.5 * s.pu * Pow(y / (s.y50 * s.stretch), 0.25));
  if (s.useK) p = std::min(p, s.kz * y);  // the initial straight line of slope k z
  return p;
}

void StiffClayNoWaterPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const StiffClayNoWaterCurve& s = curve.Params<StiffClayNoWaterCurve>();
  const double yEnd = (16.0 + 9.6 * Log10(s.N)) * s.y50;
  AddPrintedPoint(curve, 0.0, 0.0, out);
  for (int j = 2; j <= 16; ++j) {
    const double u = (j - 1) / 15.0;
    const double y = u * u * u * u * yEnd;
    AddPrintedPoint(curve, y, StiffClayNoWaterResistance(curve, y), out);
  }
  AddPrintedPoint(curve, 1.25 * yEnd, StiffClayNoWaterResistance(curve, 1.25 * yEnd), out);
}

LayeringResistance StiffClayNoWaterLayering(const PyInputs& in) {
  const double c = in.strength;
  LayeringResistance out;
  out.shallow = 3.0 * c * in.b + in.gammaAvg * in.b * in.z + 0.5 * c * in.zEq;
  out.deep = 9.0 * c * in.b;
  out.pu = std::min(out.shallow, out.deep);
  return out;
}

}  // namespace quorv::criteria

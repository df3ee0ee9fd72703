// Weak rock (Reese 1997) and vuggy limestone: p-y curves of rock whose uniaxial compressive
// strength the strength column holds (lb/in^2 in US customary runs, kN/m^2 in SI).
#include "pycurves/weak_rock.h"

#include <algorithm>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv {

namespace {

// Weak rock.
constexpr double kAlphaRPerRqd = 0.006666666667;  // 1/150 per per cent of RQD, as published
constexpr double kYaExponent = 1.333;             // y_A exponent, as published (not 4/3)
constexpr double kBelowTopOfRock = 1e-8;          // keeps x_r positive at the top [length]
constexpr double kZeroStrength = 1e-10;           // [force/length^2]
constexpr double kKrmLargest = 0.01;              // largest k_rm accepted
constexpr double kKrmUsualLow = 5e-5;             // usual range of k_rm
constexpr double kKrmUsualHigh = 5e-4;
// Usual range of the uniaxial strength of weak rock: 100 to 1000 psi (689.5 to 6895 kPa).
constexpr double kWeakRockLowUs = 100.0, kWeakRockHighUs = 1000.0;  // [lb/in^2]
constexpr double kWeakRockLowSi = 689.5, kWeakRockHighSi = 6895.0;  // [kN/m^2]
constexpr double kRqdLargest = 100.0;                               // [per cent]
// Deflection fractions between y_A and 16 y_rm of the printed curve.
constexpr double kWeakRockPrintedFractions[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                                0.4,  0.5,  0.6,  0.7,  0.8, 0.9, 1.0};

// Vuggy limestone.
constexpr double kVuggyY1PerB = 0.0004;
constexpr double kVuggyY2PerB = 0.0024;        // fracture; (b s_u - 0.8 b s_u)/(100 s_u) + y_1
constexpr double kVuggyInitialSlope = 2000.0;  // times s_u
constexpr double kVuggySecondSlope = 100.0;    // times s_u
constexpr double kVuggyP1 = 0.8;               // times b s_u
// Usual range of s_u: 500 to 2500 psi (3447.38 to 17236.89 kPa).
constexpr double kVuggyLowUs = 500.0, kVuggyHighUs = 2500.0;      // [lb/in^2]
constexpr double kVuggyLowSi = 3447.38, kVuggyHighSi = 17236.89;  // [kN/m^2]
constexpr double kZeroDeflection = 1e-14;                         // [length]
constexpr int kVuggyPrintedSteps = 15;

bool IsRock(int soilType) { return SoilClassOf(soilType, 0.0) == SoilClass::Rock; }

// x_r: the depth of x below the top of the rock, through the rock layers (weak rock, vuggy
// limestone, massive rock) directly above layer n.
double DepthBelowTopOfRock(const SoilProfile& profile, int n, double x) {
  double xr = x + kBelowTopOfRock - profile.layers(n).layerTop;
  for (int k = n - 1; k >= 1 && IsRock(profile.layers(k).soilType); --k) {
    xr += profile.layers(k).layerBottom - profile.layers(k).layerTop;
  }
  return xr;
}

// The strength warnings of weak rock; false (with the error set) when q_ur <= 0. Generic units
// have no usual range and no check.
bool CheckWeakRockStrength(const PyInputs& in, double qur, PyCurve& curve) {
  if (in.units == UnitSystem::Generic) return true;
  if (qur <= 0.0) {
    curve.runErrorCode = kErrWeakRockStrength;
    return false;
  }
  const bool si = in.units == UnitSystem::Si;
  if (qur < (si ? kWeakRockLowSi : kWeakRockLowUs)) {
    curve.warnings.Add(si ? kWarnWeakRockStrengthLowSi : kWarnWeakRockStrengthLowUs);
  } else if (qur > (si ? kWeakRockHighSi : kWeakRockHighUs)) {
    curve.warnings.Add(si ? kWarnWeakRockStrengthHighSi : kWarnWeakRockStrengthHighUs);
  }
  return true;
}

}  // namespace

WeakRockCurve WeakRockParameters(double qur, double Eir, double rqd, double krm, double xr,
                                 double b) {
  WeakRockCurve w;
  w.qur = qur;
  w.Eir = Eir;
  w.rqd = rqd;
  w.krm = krm;
  w.xr = xr;
  w.alphaR = 1.0 - kAlphaRPerRqd * rqd;
  if (xr <= 3.0 * b) {
    // Near the top of the rock: resistance and stiffness grow linearly to x_r = 3b.
    w.pur = w.alphaR * qur * b * (1.0 + 1.4 * xr / b);
    w.Kir = Eir * (100.0 + 400.0 * xr / (3.0 * b));
  } else {
    w.pur = 5.2 * w.alphaR * qur * b;
    w.Kir = 500.0 * Eir;
  }
  w.yrm = krm * b;
  w.yu = 3.0 * b / 80.0;
  w.yA = Pow(w.pur / (2.0 * Pow(w.yrm, 0.25) * w.Kir), kYaExponent);
  return w;
}

double WeakRockP(const WeakRockCurve& w, double y) {
  if (y < w.yA) return w.Kir * y;                                   // initial straight line
  return std::min(w.pur, 0.5 * w.pur * Pow(y / w.yrm, 0.25));  // quarter-power to p_ur
}

VuggyLimestoneCurve VuggyLimestoneParameters(double qu, double b, double gammaAvg, double zg) {
  VuggyLimestoneCurve v;
  v.su = qu / 2.0;
  v.y1 = kVuggyY1PerB * b;
  v.p1 = kVuggyP1 * b * v.su;
  v.y2 = kVuggyY2PerB * b;
  v.pFractured = 0.5 * gammaAvg * b * zg;
  return v;
}

double VuggyLimestoneP(const VuggyLimestoneCurve& v, double y) {
  if (y < v.y1) return kVuggyInitialSlope * v.su * y;                  // initial line
  if (y <= v.y2) return v.p1 + kVuggySecondSlope * v.su * (y - v.y1);  // to b s_u at y_2
  return v.pFractured;                                                 // fractured rock
}

namespace criteria {

void BuildWeakRock(const PyInputs& in, PyCurve& curve) {
  const SoilProfile& profile = *in.profile;
  const SoilLayerData& layer = profile.layers(in.layer);
  const double qur = in.strength;
  if (!CheckWeakRockStrength(in, qur, curve)) return;

  // RQD, interpolated like eps50 across layer boundaries.
  if (in.x > profile.layers(profile.layerCount).layerBottom) {
    curve.runErrorCode = kErrWeakRockRqdDepth;
    return;
  }
  const double rqd = fn_RQD_at_Depth_X(profile, in.x);
  if (rqd < 0.0 || rqd > kRqdLargest) {
    curve.runErrorCode = kErrWeakRockRqdRange;
    return;
  }
  if (layer.layerBottom == layer.layerTop) {
    curve.runErrorCode = kErrWeakRockLayerThickness;
    return;
  }
  const double Eir = LayerValueAt(layer.subgradeK, layer.layerTop, layer.layerBottom, in.x);
  if (!in.firstNodeOfLayer && qur < kZeroStrength) {
    curve.runErrorCode = kErrWeakRockZeroStrengthBelowTop;
    return;
  }
  const double krm = LayerValueAt(layer.kRm, layer.layerTop, layer.layerBottom, in.x);
  if (krm <= 0.0 || krm > kKrmLargest) {
    curve.runErrorCode = kErrWeakRockKrm;
    return;
  }
  if (krm < kKrmUsualLow) curve.warnings.Add(kWarnWeakRockKrmLow);
  if (krm > kKrmUsualHigh) curve.warnings.Add(kWarnWeakRockKrmHigh);

  const double xr = DepthBelowTopOfRock(profile, in.layer, in.x);
  WeakRockCurve w = WeakRockParameters(qur, Eir, rqd, krm, xr, in.b);
  w.gamma = in.gammaAvg;
  if (!(w.yrm > 0.0)) {
    curve.runErrorCode = kErrWeakRockYrm;
    return;
  }
  curve.pu = w.pur;
  curve.yPeak = 16.0 * w.yrm;  // 0.5 (y/y_rm)^(1/4) = 1
  // On the initial line the modulus is K_ir itself, without the multipliers.
  curve.yTiny = w.yA;
  curve.eTiny = w.Kir;
  curve.SetParams(w);
}

double WeakRockResistance(const PyCurve& curve, double y) {
  return WeakRockP(curve.Params<WeakRockCurve>(), y);
}

void WeakRockPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const WeakRockCurve& w = curve.Params<WeakRockCurve>();
  AddPrintedPoint(curve, 0.0, 0.0, out);
  AddPrintedPoint(curve, w.yA, WeakRockP(w, w.yA), out);
  for (double f : kWeakRockPrintedFractions) {
    const double y = w.yA + f * (16.0 * w.yrm - w.yA);
    AddPrintedPoint(curve, y, WeakRockP(w, y), out);
  }
  AddPrintedPoint(curve, 20.0 * w.yrm, WeakRockP(w, 20.0 * w.yrm), out);
}

void BuildVuggyLimestone(const PyInputs& in, PyCurve& curve) {
  const VuggyLimestoneCurve v = VuggyLimestoneParameters(in.strength, in.b, in.gammaAvg, in.z);
  if (in.x > in.layerTop && in.units != UnitSystem::Generic) {
    const bool si = in.units == UnitSystem::Si;
    const double low = si ? kVuggyLowSi : kVuggyLowUs;
    const double high = si ? kVuggyHighSi : kVuggyHighUs;
    if (v.su < low || v.su > high) curve.warnings.Add(kWarnVuggyStrength);
  }
  curve.pu = in.b * v.su;
  curve.yPeak = v.y2;
  curve.yTiny = kZeroDeflection;
  curve.eTiny = kVuggyInitialSlope * v.su / in.yMult;
  // The criterion reads the total pile deflection: lateral soil movement does not enter it.
  curve.totalDeflection = true;
  curve.SetParams(v);
}

double VuggyLimestoneResistance(const PyCurve& curve, double y) {
  return VuggyLimestoneP(curve.Params<VuggyLimestoneCurve>(), y);
}

void VuggyLimestonePrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const VuggyLimestoneCurve& v = curve.Params<VuggyLimestoneCurve>();
  AddPrintedPoint(curve, 0.0, 0.0, out);
  AddPrintedPoint(curve, v.y1, VuggyLimestoneP(v, v.y1), out);
  const double step = (v.y2 - v.y1) / kVuggyPrintedSteps;
  for (int j = 1; j <= kVuggyPrintedSteps - 1; ++j) {
    const double y = v.y1 + j * step;
    AddPrintedPoint(curve, y, VuggyLimestoneP(v, y), out);
  }
  AddPrintedPoint(curve, v.y2, VuggyLimestoneP(v, v.y2), out);
}

}  // namespace criteria

}  // namespace quorv

// Massive rock, Liang, Yang and Nusairat (2009): a hyperbolic p-y curve whose ultimate resistance
// is the smaller of a shallow wedge and a deep flow-around resistance, both from the Hoek-Brown
// strength of the rock mass expressed as equivalent Mohr-Coulomb parameters.
#include "base/constants.h"
#include "pycurves/massive_rock.h"

#include <algorithm>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"
#include "pycurves/rock_types.h"

namespace quorv {

namespace {

// Largest interface shear stress tau_max = k sqrt(q_u): q_u in lb/in^2 or kN/m^2.
constexpr double kTauMaxUs = 5.4194;
constexpr double kTauMaxSi = 14.23025;
// Reference width of the initial modulus: one foot.
constexpr double kReferenceWidthUs = 12.0;    // [in]
constexpr double kReferenceWidthSi = 0.3048;  // [m]
constexpr double kKiExponent = 0.284;
constexpr double kZeroDeflection = 1e-14;  // [length]
constexpr double kPoissonLargest = 0.5;
// Usual ratios of modulus to uniaxial strength: E_m/q_u 10 .. 350, E_i/q_u 75 .. 350.
constexpr double kEmRatioLow = 10.0, kEiRatioLow = 75.0, kModulusRatioHigh = 350.0;
// The printed deflections, as multiples of Y = p_u/K_i: p/p_u = r/(1 + r) is 0, 0.1, 0.2, 0.3,
// 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96, then 1.2 times the last.
constexpr double kPrintedRatios[] = {0.0,
                                     1.0 / 9.0,
                                     0.25,
                                     1.0 / 2.3333333333333335,
                                     1.0 / 1.5,
                                     1.0,
                                     1.0 / 0.6666666666666667,
                                     1.0 / 0.4285714285714286,
                                     4.0,
                                     1.0 / 0.17647058823529416,
                                     1.0 / 0.11111111111111116,
                                     1.0 / 0.09289617486338786,
                                     1.0 / 0.07526881720430101,
                                     1.0 / 0.06382978723404253,
                                     1.0 / 0.05263157894736836,
                                     1.0 / 0.04166666666666674,
                                     1.2 / 0.04166666666666674};

// What the criterion keeps over the nodes of one layer: the last bending stiffness that was a
// number, used at a node whose own is not.
struct MassiveRockCallState {
  double lastEi;
};

double Square(double v) { return v * v; }

// A property of the layer, linear in depth between its top and bottom values, with the depth and
// thickness checks of the criterion. Returns 0 when fine, else the error code.
int LayerPropertyAt(const SoilLayerData& layer, const LayerValues& v, double x, int errDepth,
                    int errThickness, double* value) {
  if (x < layer.layerTop || x > layer.layerBottom) return errDepth;
  if (layer.layerBottom - layer.layerTop <= 0.0) return errThickness;
  *value = LayerValueAt(v, layer.layerTop, layer.layerBottom, x);
  return 0;
}

}  // namespace

MohrCoulombEquivalent HoekBrownToMohrCoulomb(double sigma3, double qu, double mb, double s,
                                             double a) {
  MohrCoulombEquivalent e;
  e.sigma3 = sigma3;
  e.sigma1 = sigma3 + qu * Pow(mb * sigma3 / qu + s, a);
  const double d = e.sigma1 - sigma3;
  e.sigmaN = sigma3 + d * d / (0.5 * mb * qu + 2.0 * d);
  e.tau = (e.sigmaN - sigma3) * std::sqrt(1.0 + mb * qu / (2.0 * d));
  // 2 tau/d = 2 sqrt(1 + u)/(2 + u) with u = m_b q_u/(2 d) never exceeds 1; rounding may.
  e.phi = kPi / 2.0 - Asin(std::min(1.0, 2.0 * e.tau / d));
  e.c = e.tau - e.sigmaN * Tan(e.phi);
  return e;
}

MassiveRockCurve MassiveRockParameters(const MassiveRockInputs& in) {
  MassiveRockCurve m;
  m.ei = in.ei;
  m.qu = in.qu;
  m.gamma = in.gamma;
  m.nu = in.nu;
  m.mi = in.mi;
  m.gsi = in.gsi;
  m.Ei = in.Ei;
  m.H = in.H;
  // Hoek-Brown constants of the rock mass (undisturbed: no blast damage).
  m.mb = in.mi * Exp((in.gsi - 100.0) / 28.0);
  m.s = Exp((in.gsi - 100.0) / 9.0);
  m.a = std::max(0.5, 0.65 - in.gsi / 200.0);
  m.modulusFromInput = in.EmInput > 0.0;
  m.Em = m.modulusFromInput ? in.EmInput : (in.Ei / 100.0) * Exp(in.gsi / 21.7);

  // Shallow wedge, with the strength at a third of the embedded depth.
  const double g = in.gamma;
  const double H = in.H;
  const double b = in.b;
  m.sigmaTop = std::max(0.0, in.topBelowGround * in.gammaTop);
  m.sigmaH3 = std::max(0.0, (in.topBelowGround + H / 3.0) * in.gammaH3);
  const double sigmaAvg = m.sigmaTop + 0.5 * g * H;
  const MohrCoulombEquivalent sh = HoekBrownToMohrCoulomb(m.sigmaH3, in.qu, m.mb, m.s, m.a);
  m.sigma1s = sh.sigma1;
  m.sigmaNs = sh.sigmaN;
  m.taus = sh.tau;
  m.phis = sh.phi;
  m.cs = sh.c;
  const double phi = sh.phi;
  const double c = sh.c;
  m.theta = phi / 2.0;
  m.beta = kPi / 4.0 + phi / 2.0;
  m.Kas = Square(Tan(kPi / 4.0 - phi / 2.0));
  m.Kos = 1.0 - Sin(phi);
  m.zo = 2.0 * c / (g * std::sqrt(m.Kas)) - m.sigmaTop / g;
  const double tb = Tan(m.beta), cb = Cos(m.beta), sb = Sin(m.beta);
  const double tt = Tan(m.theta), ct = Cos(m.theta), st = Sin(m.theta);
  const double tp = Tan(phi);
  const double wedgeWidth = b + 2.0 * H * tb * tt;
  m.C1 = (H * tb / ct) * (sigmaAvg * m.Kos * tp + c);
  m.C2 = (((m.sigmaTop + g * H) * b + (2.0 * m.sigmaTop + g * H) * H * tb * tt) * tb +
          2.0 * m.C1 * ct * cb + c * wedgeWidth) /
         (sb - tp * cb);
  m.C3 = c * wedgeWidth / cb + m.C2 * tp;
  m.C4 = H * tb * m.Kos * sigmaAvg / ct;
  m.C5 = std::max(0.0, (H - m.zo) * m.Kos * b * g);
  m.pus = (2.0 * m.C1 * ct + m.C3) * sb + m.C2 * cb - 2.0 * m.C4 * st - m.C5;

  // Deep flow-around resistance at the true depth.
  const MohrCoulombEquivalent dp =
      HoekBrownToMohrCoulomb(std::max(0.0, in.zg * g), in.qu, m.mb, m.s, m.a);
  m.sigma3d = dp.sigma3;
  m.sigma1d = dp.sigma1;
  m.phid = dp.phi;
  m.cd = dp.c;
  m.Kad = Square(Tan(kPi / 4.0 - dp.phi / 2.0));
  m.pActive = std::max(0.0, dp.sigma3 * m.Kad - 2.0 * dp.c * std::sqrt(m.Kad));
  const bool si = in.units == UnitSystem::Si;
  m.tauMax = (si ? kTauMaxSi : kTauMaxUs) * std::sqrt(in.qu);
  m.pud = (kPi / 4.0 * m.sigma1d - m.pActive + 2.0 * m.tauMax / 3.0) * b;
  m.pu = std::min(m.pus, m.pud);

  const double bRef = si ? kReferenceWidthSi : kReferenceWidthUs;
  m.Ki = m.Em * (b / bRef) * Exp(-2.0 * in.nu) *
         Pow(in.ei / (m.Em * Pow(b, 4.0)), kKiExponent);
  return m;
}

// Hyperbola: initial slope K_i, asymptote p_u.
double MassiveRockP(const MassiveRockCurve& m, double y) {
  if (!(y > 0.0)) return 0.0;
  return y / (1.0 / m.Ki + y / m.pu);
}

namespace criteria {

void BuildMassiveRock(const PyInputs& in, PyCurve& curve) {
  const SoilProfile& profile = *in.profile;
  const SoilLayerData& layer = profile.layers(in.layer);
  MassiveRockInputs m;
  m.units = in.units;
  int error = LayerPropertyAt(layer, layer.poissonRatio, in.x, kErrMassRockPoissonDepth,
                              kErrMassRockPoissonThickness, &m.nu);
  if (!error && m.nu <= 0.0) error = kErrMassRockPoissonLow;
  if (!error && m.nu >= kPoissonLargest) error = kErrMassRockPoissonHigh;
  if (!error) {
    error = LayerPropertyAt(layer, layer.rockMassModulus, in.x, kErrMassRockModulusDepth,
                            kErrMassRockModulusThickness, &m.EmInput);
  }
  if (!error && m.EmInput < 0.0) error = kErrMassRockModulusNegative;
  StrengthAtDepth qu;
  if (!error) {
    qu = fn_HB_qu_at_Depth_X(profile, in.x);
    error = qu.runErrorCode;
  }
  if (!error) {
    m.Ei = LayerValueAt(layer.intactRockModulus, layer.layerTop, layer.layerBottom, in.x);
    if (m.Ei <= 0.0 && m.EmInput <= 0.0) error = kErrMassRockModuli;
  }
  if (error) {
    curve.runErrorCode = error;
    return;
  }
  m.qu = qu.value;
  if (m.EmInput == 0.0) {
    const double ratio = m.Ei / m.qu;
    if (!(ratio >= kEiRatioLow && ratio <= kModulusRatioHigh)) {
      curve.warnings.Add(kWarnMassRockIntactModulusRatio);
    }
  } else {
    const double ratio = m.EmInput / m.qu;
    if (!(ratio >= kEmRatioLow && ratio <= kModulusRatioHigh)) {
      curve.warnings.Add(kWarnMassRockInputModulusRatio);
    }
  }

  m.gsi = layer.rockMassQuality.top;
  m.mi = HoekBrownMiForRockType(static_cast<int>(layer.rockTypeIndex.top), 0.0);
  m.gamma = in.gammaAvg;
  m.H = in.x - layer.layerTop;
  m.topBelowGround = layer.layerTop - profile.groundSurfaceDepth;
  m.zg = in.z;
  const ValueAtDepth gammaTop = fn_AvgGamma_at_Depth_X(profile, layer.layerTop);
  const ValueAtDepth gammaH3 = fn_AvgGamma_at_Depth_X(profile, layer.layerTop + m.H / 3.0);
  if (gammaTop.runErrorCode || gammaH3.runErrorCode) {
    curve.runErrorCode = gammaTop.runErrorCode ? gammaTop.runErrorCode : gammaH3.runErrorCode;
    return;
  }
  m.gammaTop = gammaTop.value;
  m.gammaH3 = gammaH3.value;
  // The pile's bending stiffness; where it is not a number (a section past its last point),
  // that of the node above in the layer.
  m.ei = in.ei;
  if (in.call != nullptr) {
    MassiveRockCallState& state = in.call->As<MassiveRockCallState>();
    if (std::isnan(m.ei)) {
      m.ei = state.lastEi;
    } else {
      state.lastEi = m.ei;
    }
  }
  m.b = in.b;

  const MassiveRockCurve rock = MassiveRockParameters(m);
  curve.pu = rock.pu;
  curve.yPeak = kPrintedRatios[std::size(kPrintedRatios) - 1] * rock.pu / rock.Ki;
  curve.yTiny = kZeroDeflection;
  curve.eTiny = rock.Ki / in.yMult;
  curve.SetParams(rock);
}

double MassiveRockResistance(const PyCurve& curve, double y) {
  return MassiveRockP(curve.Params<MassiveRockCurve>(), y);
}

void MassiveRockPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const MassiveRockCurve& m = curve.Params<MassiveRockCurve>();
  const double Y = m.pu / m.Ki;
  for (double r : kPrintedRatios) AddPrintedPoint(curve, Y * r, MassiveRockP(m, Y * r), out);
}

}  // namespace criteria

}  // namespace quorv

// Loess (Johnson et al., 2006):
//   p = E_i y / (1 + (y / y_r)(1 + 0.1 e^(-y / y_r))),  E_i = p_u / y_r,
//   p_u = b p_u0 / (1 + 0.24 ln N),  p_u0 = 0.409 q_c',
//   q_c' = q_c (z / (2 b) + 0.5) within two widths of the ground surface (z < 2 b), else q_c.
//   y_r = 0.117 in; q_c [force/length^2]; N the number of load cycles, 1 to 10.
#include "pycurves/loess.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

constexpr double kReferenceDeflectionUs = 0.117;      // y_r [in]
constexpr double kReferenceDeflectionSi = 0.0029718;  // y_r [m]
constexpr double kPu0PerQc = 0.409;
constexpr double kCycleFactor = 0.24;
// The model was calibrated for 1 to 10 cycles; more than this stops the run.
constexpr double kMaxCycles = 10.1;
// Static loading stores no cycles (0): the curve is the one of a single cycle.
constexpr double kMinCycles = 1.0;

double CyclesUsed(double numberOfCycles) { return std::max(std::fabs(numberOfCycles), kMinCycles); }

// The cone-tip resistance at depth x of the layer.
double ConeTipAt(const SoilLayerData& layer, double x) {
  return LayerValueAt(layer.coneTipResistance, layer.layerTop, layer.layerBottom, x);
}

}  // namespace

LoessCurve MakeLoessCurve(UnitSystem units, double z, double b, double qc, double numberOfCycles) {
  LoessCurve s;
  s.qc = qc;
  // Depth below the ground surface: a pile standing above the ground gets nothing in the air.
  s.depthAdjusted = z < 2.0 * b;
  s.qcAdj = s.depthAdjusted ? qc * (z / (2.0 * b) + 0.5) : qc;
  s.N = CyclesUsed(numberOfCycles);
  s.yr = units == UnitSystem::Si ? kReferenceDeflectionSi : kReferenceDeflectionUs;
  s.pu0 = kPu0PerQc * s.qcAdj;
  s.pu = b * s.pu0 / (1.0 + kCycleFactor * Log(s.N));
  s.Ei = s.pu / s.yr;
  return s;
}

double LoessP(const LoessCurve& s, double y) {
  const double r = y / s.yr;
  return s.Ei * y / (1.0 + r * (1.0 + 0.1 * Exp(-r)));
}

void BuildLoess(const PyInputs& in, PyCurve& curve) {
  assert(in.profile != nullptr && "loess curve without its soil profile");
  if (std::fabs(in.numberOfCycles) > kMaxCycles) {
    curve.runErrorCode = kErrLoessCycles;
    curve.errorValue = std::fabs(in.numberOfCycles);
    return;
  }
  const LoessCurve s = MakeLoessCurve(
      in.units, in.z, in.b, ConeTipAt(in.profile->layers(in.layer), in.x), in.numberOfCycles);
  curve.pu = s.pu;
  curve.yPeak = 50.0 * s.yr;  // the last printed point; p approaches p_u slowly
  // At y = 0 the secant modulus is its limit, the initial tangent E_i.
  curve.yTiny = 0.0;
  curve.eTiny = in.pMult * s.Ei / in.yMult;
  curve.SetParams(s);
}

double LoessResistance(const PyCurve& curve, double y) {
  return LoessP(curve.Params<LoessCurve>(), y);
}

void LoessPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  constexpr double kTimesYr[17] = {0.0, 0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                   6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
  const LoessCurve& s = curve.Params<LoessCurve>();
  for (double f : kTimesYr) AddPrintedPoint(curve, f * s.yr, LoessP(s, f * s.yr), out);
}

// The layering integrand counts the cycles with a base-10 logarithm, unlike the curve itself.
LayeringResistance LoessLayering(const PyInputs& in) {
  assert(in.profile != nullptr && "loess resistance without its soil profile");
  const LoessCurve s = MakeLoessCurve(
      in.units, in.z, in.b, ConeTipAt(in.profile->layers(in.layer), in.x), in.numberOfCycles);
  LayeringResistance out;
  out.pu = kPu0PerQc * in.b * s.qcAdj / (1.0 + kCycleFactor * Log10(s.N));
  out.shallow = out.deep = out.pu;
  return out;
}

}  // namespace quorv::criteria

// Layering correction by the equivalent-depth method: each layer's top is given the depth at
// which a uniform soil of the layer's own material would have built up the same integral of
// ultimate resistance as the layers above it (F0). Integrals by Simpson's rule over 100 panels;
// the equivalent depth by a trapezoidal march from the ground surface.
#include <cmath>

#include "pycurves/pycurves.h"

namespace quorv {

namespace {

// An F0 integral at or below this: no resistance above the layer, whose top keeps its true
// depth [force].
constexpr double kNoResistanceAbove = 1e-14;

constexpr int kSimpsonPanels = 100;
constexpr double kMarchStepUs = 0.39370078740157477;  // one centimetre [in]
constexpr double kMarchStepSi = 0.01;                 // [m]
// The march gives up (keeping the true depth) after this many steps: a layer whose ultimate
// resistance stays zero can never build up F0.
constexpr int kMaxMarchSteps = 2000000;

// The quantities of a layering integrand at depth x of layer n: properties at x.
int InputsAtPoint(const SoilProfile& profile, const PileWidthProfile& widths, int n, double x,
                  double z, double zEq, PyInputs* in) {
  const SoilLayerData& layer = profile.layers(n);
  const SoilTypeRow* row = FindSoilType(layer.soilType);
  *in = PyInputs{};
  in->soilType = layer.soilType;
  in->layer = n;
  in->units = profile.units;
  in->x = x;
  in->z = z;
  in->zEq = zEq;
  in->layerTop = layer.layerTop;
  in->layerBottom = layer.layerBottom;
  in->b = PileWidthAt(widths, x);
  in->cyclic = profile.cyclicLoading;
  in->numberOfCycles = profile.numberOfCycles;
  in->userTop = &layer.userPyCurveTop;
  in->userBottom = &layer.userPyCurveBottom;
  in->subgradeK = layer.subgradeK;
  in->elasticSubgrade = layer.elasticSubgrade;
  in->profile = &profile;  // the layer's other properties (blow counts, cone-tip resistance, test values)
  const ValueAtDepth gamma = fn_AvgGamma_at_Depth_X(profile, x);
  if (gamma.runErrorCode) return gamma.runErrorCode;
  in->gammaAvg = gamma.value;
  in->J = fn_J_at_Depth_X(profile, x);
  if (row != nullptr && (row->reads & kReadsStrength)) {
    const StrengthAtDepth c = fn_c(profile, x);
    if (c.runErrorCode) return c.runErrorCode;
    in->strength = c.value;
    in->averageCohesion = c.value;
  }
  if (row != nullptr && (row->reads & kReadsFriction)) {
    const ValueAtDepth phi = fn_Phi_at_Depth_X(profile, x);
    if (phi.runErrorCode) return phi.runErrorCode;
    in->frictionAngle = phi.value;
  }
  return 0;
}

// Solves X_Eq_top(n): the depth z at which the integral of p_u(z) of layer n's own material,
// properties held at the layer's top, equals F0(n).
int SolveEquivalentTop(const SoilProfile& profile, const PileWidthProfile& widths, int n,
                       LayeringCorrection& corr) {
  const SoilLayerData& layer = profile.layers(n);
  const SoilTypeRow* row = FindSoilType(layer.soilType);
  if (row == nullptr || row->layering == nullptr) return 0;
  const double F0 = corr.F0(n);
  if (std::fabs(F0) <= kNoResistanceAbove) return 0;
  const double top = layer.layerTop;
  const double zTop = top - profile.groundSurfaceDepth;
  PyInputs in;
  const int error = InputsAtPoint(profile, widths, n, top, zTop, zTop, &in);
  if (error) return error;
  PyCallState memo;  // the march asks for p_u at one friction angle hundreds of times
  in.memo = &memo;
  // The layer's own properties at its top, not the averages across the boundary above.
  in.strength = layer.cohesion.top;
  in.averageCohesion = layer.cohesion.top;
  in.frictionAngle = layer.frictionAngle.top;
  in.J = layer.jFactor.top;
  const LayeringResistance atTop = row->layering(in);
  if (atTop.shallow >= atTop.deep) return 0;  // the deep expression governs: the true depth
  auto pu = [&](double z) {
    in.z = z;
    in.zEq = z;
    return row->layering(in).pu;
  };
  const double dz = profile.units == UnitSystem::Si ? kMarchStepSi : kMarchStepUs;
  double za = 0.0;
  double pa = pu(za);
  double Sa = -F0;
  for (int step = 1; step <= kMaxMarchSteps; ++step) {
    const double zb = za + dz;
    const double pb = pu(zb);
    const double Sb = Sa + (pa + pb) * dz / 2.0;
    if (Sb >= 0.0) {
      corr.xEqTop(n) = za - (zb - za) * Sa / (Sb - Sa);
      return 0;
    }
    za = zb;
    pa = pb;
    Sa = Sb;
  }
  return 0;  // never reached F0: the true depth stays
}

}  // namespace

double Compute_F1(const SoilProfile& profile, const PileWidthProfile& widths,
                  const LayeringCorrection& correction, int n, int* runErrorCode,
                  double* errorDepth) {
  *runErrorCode = 0;
  const SoilLayerData& layer = profile.layers(n);
  const SoilTypeRow* row = FindSoilType(layer.soilType);
  if (row == nullptr || row->layering == nullptr) return 0.0;
  const double xg = profile.groundSurfaceDepth;
  const double start = (n == 1 && xg < 0.0) ? 0.0 : layer.layerTop;
  const double end = std::fmin(layer.layerBottom, profile.pileLength);
  const double dx = (end - start) / kSimpsonPanels;
  double sum = 0.0;
  PyCallState memo;
  for (int i = 0; i <= kSimpsonPanels; ++i) {
    const double x = start + i * dx;
    const double zTrue = x - xg;
    const double zEq = n == 1 ? zTrue : correction.xEqTop(n) + i * dx;
    PyInputs in;
    const int error = InputsAtPoint(profile, widths, n, x, zTrue, zEq, &in);
    if (error) {
      *runErrorCode = error;
      if (errorDepth != nullptr) *errorDepth = x;
      return 0.0;
    }
    in.memo = &memo;
    const double weight = (i == 0 || i == kSimpsonPanels) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += weight * row->layering(in).pu;
  }
  return dx / 3.0 * sum;
}

LayeringResult ComputeLayeringCorrection(const SoilProfile& profile,
                                         const PileWidthProfile& widths) {
  LayeringResult result;
  LayeringCorrection& corr = result.correction;
  const int L = profile.layerCount;
  const double xg = profile.groundSurfaceDepth;
  for (int n = 1; n <= L; ++n) {
    corr.xEqTop(n) = profile.layers(n).layerTop - xg;
    corr.F0(n) = 0.0;
    corr.F1(n) = 0.0;
    corr.sameType(n) = false;
    corr.rock(n) = false;
  }
  // The first rock-like layer and every layer below it keep their true depths.
  bool rockAbove = false;
  for (int n = 1; n <= L; ++n) {
    const SoilTypeRow* row = FindSoilType(profile.layers(n).soilType);
    if (row != nullptr && row->rockLike) rockAbove = true;
    corr.rock(n) = rockAbove;
  }
  if (L < 1) return result;
  for (int n = 1; n <= L; ++n) {
    const SoilLayerData& layer = profile.layers(n);
    if (std::fmin(layer.layerBottom, profile.pileLength) < layer.layerTop) {
      result.negativeStep = true;
    }
  }
  result.errorLayer = 1;
  corr.F1(1) = Compute_F1(profile, widths, corr, 1, &result.runErrorCode, &result.errorDepth);
  if (result.runErrorCode) return result;
  if (L >= 2) corr.F0(2) = corr.F1(1);
  for (int n = 2; n <= L; ++n) {
    const SoilLayerData& layer = profile.layers(n);
    const SoilLayerData& above = profile.layers(n - 1);
    if (corr.rock(n) || layer.layerTop >= profile.pileLength) continue;
    if (layer.soilType == above.soilType) {
      // The same material continues: so does its equivalent depth.
      corr.sameType(n) = true;
      corr.xEqTop(n) = corr.xEqTop(n - 1) + (above.layerBottom - above.layerTop);
    } else {
      const SoilTypeRow* row = FindSoilType(layer.soilType);
      if (row != nullptr && row->equivalentDepth) {
        result.runErrorCode = SolveEquivalentTop(profile, widths, n, corr);
        if (result.runErrorCode) {
          result.errorLayer = n;
          result.errorDepth = layer.layerTop;  // the properties are taken at the layer's top
          return result;
        }
      }
    }
    if (n < L) {
      result.errorLayer = n;
      corr.F1(n) = Compute_F1(profile, widths, corr, n, &result.runErrorCode, &result.errorDepth);
      if (result.runErrorCode) return result;
      corr.F0(n + 1) = corr.F0(n) + corr.F1(n);
    }
  }
  return result;
}

}  // namespace quorv

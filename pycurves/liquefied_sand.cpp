// Liquefied sand: Rollins et al. (2005) p-y curves from full-scale tests in blast-liquefied
// sand, and the hybrid model (Franke and Rollins 2013) that takes at every deflection the lower of
// the same dilative curve and a residual-strength curve of soft-clay form.
#include "pycurves/liquefied_sand.h"

#include <algorithm>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

// Both models are fitted in SI with the deflection in millimetres; US customary values are
// converted at each node and the results converted back.
constexpr double kMetresPerInch = 0.0254;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerMetre = 1000.0;
// kN/m to lb/in: Rollins' curve has always used the first, the hybrid model the second.
constexpr double kLbPerInPerKnPerMRollins = 5.710147152;
constexpr double kLbPerInPerKnPerMHybrid = 5.710146660845636;
// 10 kN/m^3 in lb/in^3 (63.66 pcf): Rollins' curve normalises the depth of deeper layers by it.
constexpr double kTenKnPerM3InLbPerIn3 = 0.0368396;
constexpr double kKnPerM3PerLbPerIn3 = 271.4471312;  // the hybrid model's conversion
constexpr double kReferenceUnitWeight = 10.0;        // [kN/m^3]
constexpr double kPcfPerKnPerM3 = 6.36588050287927;

// Diameter factor Pd: 1 at 0.3 m, the width of the test piles.
constexpr double kPdReferenceWidth = 0.3;                 // [m]
constexpr double kPdLogAtReference = 1.0128636155181834;  // 3.81 ln 0.3 + 5.6

// The dilative curve's limits: the resistance at 150 mm, at most 15 kN/m.
constexpr double kLimitDeflectionMm = 150.0;
constexpr double kLimitResistance = 15.0;  // [kN/m]
// The layering correction integrates the resistance at 420 mm.
constexpr double kLayeringDeflectionMm = 420.0;

// Residual strength from (N1)60-cs [lb/ft^2]; flat beyond N = 16.
constexpr double kPsfPerPsi = 144.0;
constexpr double kPsfPerKpa = 20.8854351212083;
constexpr double kSrAt16Psi = 5.15614817361111;
constexpr double kSrAt16Kpa = 35.55038871304321;
constexpr double kSrAt5Psf = 87.928907;  // the correlation at N = 5

// Rollins' fixed printed deflections (both lists end at 150 mm and 157.5 mm).
constexpr double kPrintedUs[17] = {0.0,
                                   0.125,
                                   0.25,
                                   0.375,
                                   0.5,
                                   1.0,
                                   1.5,
                                   2.0,
                                   2.5,
                                   3.0,
                                   3.5,
                                   4.0,
                                   4.5,
                                   5.0,
                                   5.5,
                                   5.905511811023622,
                                   6.200787401574804};  // [in]
constexpr double kPrintedSi[17] = {
    0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
    0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};  // [m]

// What each criterion keeps over the printed depths (or nodes) of one layer.
struct RollinsCallState {
  bool limitPoints;  // the 15 kN/m limit governed at an earlier depth
};
struct HybridCallState {
  bool sptUsed;     // the residual strength comes from the SPT correlation
  bool eps50Input;  // a positive eps50 was met
};

// Pd of Rollins' curve: linear below 0.3 m (and so discontinuous there).
double PdRollins(double bm) {
  return bm > kPdReferenceWidth ? 3.81 * Log(bm) + 5.6 : bm / kPdReferenceWidth;
}
// Pd of the hybrid model and the layering correction: continuous at 0.3 m.
double PdContinuous(double bm) {
  return bm >= kPdReferenceWidth ? 3.81 * Log(bm) + 5.6
                                 : bm / kPdReferenceWidth * kPdLogAtReference;
}

struct Dilative {
  double A, B, C;
  double G;     // A (150 B)^C [kN/m]
  double yuMm;  // where the curve reaches min(G, 15) [mm]
};

// Rollins et al. (2005): coefficients by s = 1 + z_n, z_n the normalised depth [m]; y in mm.
Dilative DilativeAt(double zn) {
  const double s = 1.0 + std::max(zn, 0.0);
  Dilative d{};
  d.A = 3e-7 * Pow(s, 6.05);
  d.B = 2.8 * Pow(s, 0.11);
  d.C = 2.85 * Pow(s, -0.41);
  d.G = d.A * Pow(kLimitDeflectionMm * d.B, d.C);
  d.yuMm = d.G < kLimitResistance
               ? kLimitDeflectionMm
               : Exp(Log(kLimitResistance / d.A) / d.C - Log(d.B));
  return d;
}

bool UsCustomary(const PyInputs& in) { return in.units == UnitSystem::UsCustomary; }
bool KnownUnits(const PyInputs& in) {
  return in.units == UnitSystem::UsCustomary || in.units == UnitSystem::Si;
}
double WidthInMetres(const PyInputs& in) { return UsCustomary(in) ? in.b * kMetresPerInch : in.b; }

// Normalised depth [m]: the depth itself in layer 1; below it the initial vertical effective
// stress over 10 kN/m^3.
double NormalisedDepthRollins(const PyInputs& in) {
  const bool us = UsCustomary(in);
  if (in.layer == 1) return us ? in.z * kMetresPerInch : in.z;
  return us ? in.gammaAvg * in.z / kTenKnPerM3InLbPerIn3 * kMetresPerInch
            : in.z * in.gammaAvg / kReferenceUnitWeight;
}
double NormalisedDepthHybrid(const PyInputs& in, double gammaSi) {
  const double zm = UsCustomary(in) ? in.z * kMetresPerInch : in.z;
  return in.layer == 1 ? zm : zm * gammaSi / kReferenceUnitWeight;
}
double GammaSi(const PyInputs& in) {
  return UsCustomary(in) ? in.gammaAvg * kKnPerM3PerLbPerIn3 : in.gammaAvg;
}

// The layer's (N1)60-cs and input residual strength at x, linear over the layer.
const SoilLayerData* LayerOf(const PyInputs& in) {
  return in.profile != nullptr ? &in.profile->layers(in.layer) : nullptr;
}
double BlowCountAt(const PyInputs& in) {
  const SoilLayerData* layer = LayerOf(in);
  return layer ? LayerValueAt(layer->sptBlowCount, in.layerTop, in.layerBottom, in.x) : 0.0;
}
bool ResidualStrengthGiven(const PyInputs& in) {
  const SoilLayerData* layer = LayerOf(in);
  return layer && (layer->residualStrength.top > 0.0 || layer->residualStrength.bottom > 0.0);
}
double InputResidualStrengthAt(const PyInputs& in) {
  const SoilLayerData* layer = LayerOf(in);
  return layer ? LayerValueAt(layer->residualStrength, in.layerTop, in.layerBottom, in.x) : 0.0;
}

// Residual strength from (N1)60-cs in the run's stress unit (lb/in^2 or kPa). Below N = 5 the
// curve gives nothing; the layering correction takes a straight line to its value at N = 5.
double SptResidualStrength(double N, bool us, bool layering) {
  double psf = 0.0;
  if (N < 5.0) {
    psf = layering ? N / 5.0 * kSrAt5Psf : 0.0;
  } else if (N <= 16.0) {
    psf = 0.083467 * N * N * N + 2.000777 * N * N - 12.642774 * N + 90.689977;
  } else {
    return us ? kSrAt16Psi : kSrAt16Kpa;
  }
  return us ? psf / kPsfPerPsi : psf / kPsfPerKpa;
}

// Default eps50 from (N1)60-cs, within 0.0005 to 0.05.
double DefaultEps50(double N) {
  return std::max(std::min(0.1537 * Exp(-0.229 * N), 0.05), 0.0005);
}

// Ultimate resistance of the residual curve [kN/m], soft-clay form with J = 0.5 at the depth
// below the ground surface z; formed in the run's units.
double ResidualUltimate(const PyInputs& in, double sr) {
  if (sr <= 0.0) return 0.0;
  const double b = in.b;
  const double z = in.z;
  const double p = std::min(in.gammaAvg * z * b + 3.0 * sr * b + 0.5 * sr * z, 9.0 * sr * b);
  return UsCustomary(in) ? p / kLbPerInPerKnPerMHybrid : p;
}

template <class T>
T& CallState(const PyInputs& in, T& local) {
  return in.call != nullptr ? in.call->As<T>() : local;
}

const LiquefiedSandCurve& Rollins(const PyCurve& curve) {
  return curve.Params<LiquefiedSandCurve>();
}
const HybridLiquefiedSandCurve& Hybrid(const PyCurve& curve) {
  return curve.Params<HybridLiquefiedSandCurve>();
}

// The dilative curve of the hybrid model [kN/m] at y [m]: the power law up to Yu, flat beyond.
double HybridDilative(const HybridLiquefiedSandCurve& h, double y) {
  if (y > h.yu) return h.pLim;
  return h.Pd * h.A * Pow(kMillimetresPerMetre * h.B * y, h.C);
}
// The residual curve [kN/m] at y [m].
double HybridResidual(const HybridLiquefiedSandCurve& h, double y) {
  if (h.pur <= 0.0) return 0.0;
  if (y > h.yur) return h.pur;
  return 0.5 * h.pur * Cbrt(y / h.y50);
}

// How the dilative and residual curves cross: the state and its crossing points.
void ClassifyCrossings(HybridLiquefiedSandCurve& h) {
  const double powerAtOneMetre =
      Pow(kMillimetresPerMetre, h.C) * h.Pd * h.A * Pow(h.B, h.C);
  // The power law meets the residual parabola 0.5 p_ur (y/y50)^(1/3) at y_i.
  h.yi = Exp(Log(h.pur / (2.0 * powerAtOneMetre) * Cbrt(1.0 / h.y50)) /
                  (h.C - 1.0 / 3.0));
  h.pi = h.Pd * h.A * Pow(kMillimetresPerMetre * h.B * h.yi, h.C);
  const bool F1 = 8.0 * h.y50 > h.yu;  // the parabola ends beyond the dilative limit
  const bool F2 = h.pLim > h.pur;      // the dilative limit lies above the residual plateau
  const bool F3 = h.yi > h.yu;         // the crossing lies beyond the dilative limit
  if (F1 && !F2 && F3) {
    h.state = 1;
  } else if (F1 && F2 && !F3) {
    h.state = 2;
  } else if (!F1 && F2 && F3) {
    h.state = 3;
  } else if (F1 && !F2 && !F3) {
    h.state = 4;
  } else if (!F1 && !F2 && F3) {
    h.state = 5;
  } else if (h.yi <= h.yur) {
    // The other three combinations, by where the curves really cross: on the parabola, the
    // residual curve takes over (and gives way to the dilative plateau when that is lower).
    h.state = F2 ? 2 : 4;
  } else {
    // Beyond the parabola: the dilative curve meets the residual plateau, or never does.
    h.state = F2 ? 3 : (F1 ? 1 : 5);
  }
  if (h.state == 3) {
    h.y2 =
        Exp(Log(h.pur / (h.Pd * h.A * Pow(h.B, h.C))) / h.C) / kMillimetresPerMetre;
    h.p2 = h.pur;
  } else if (h.state == 4) {
    h.y2 = h.y50 * Pow(2.0 * h.pLim / h.pur, 3.0);
    h.p2 = h.pLim;
  }
}

// The modulus of a node at rest (y = 0). Near the surface the curves start with zero slope
// (p ~ y^C with C > 1), so a pile standing in liquefied sand alone would have no support at all
// in the first solution of a load case, which starts from zero deflections, and could not be
// solved. At rest the node takes the secant modulus at Yu/15, the first step of the printed
// curve; the converged answer does not depend on it, since a node that moves never uses it.
void SetModulusAtRest(PyCurve& curve, double (*resistance)(const PyCurve&, double), double yu) {
  const double yRef = yu / 15.0;
  curve.yTiny = 0.0;  // only y = 0 itself
  curve.eTiny = yRef > 0.0 ? curve.pMult * resistance(curve, yRef) / (curve.yMult * yRef) : 0.0;
}

}  // namespace

// ---- Rollins et al. (2005) ----------------------------------------------------------------------

void BuildLiquefiedSand(const PyInputs& in, PyCurve& curve) {
  if (!KnownUnits(in)) {
    curve.runErrorCode = kErrInternal;  // the model is fitted in SI; generic units have no scale
    return;
  }
  const bool us = UsCustomary(in);
  LiquefiedSandCurve s;
  s.si = !us;
  s.aboveGround = in.z < 0.0;
  s.bm = WidthInMetres(in);
  s.gamma = in.gammaAvg;
  s.Pd = PdRollins(s.bm);
  s.zn = NormalisedDepthRollins(in);
  const Dilative d = DilativeAt(s.zn);
  s.A = d.A;
  s.B = d.B;
  s.C = d.C;
  s.forceFactor = us ? kLbPerInPerKnPerMRollins : 1.0;
  s.mmPerLength = us ? kMillimetresPerInch : kMillimetresPerMetre;
  s.pLim = s.forceFactor * s.Pd * std::min(d.G, kLimitResistance);
  s.yu = d.yuMm / s.mmPerLength;
  // Once the 15 kN/m limit has governed in the layer, its curves print in equal steps to Yu.
  RollinsCallState local{};
  RollinsCallState& call = CallState(in, local);
  if (d.G >= kLimitResistance) call.limitPoints = true;
  s.limitPoints = call.limitPoints;

  curve.pu = s.aboveGround ? 0.0 : s.pLim;
  curve.yPeak = s.yu;
  curve.SetParams(s);
  SetModulusAtRest(curve, &LiquefiedSandResistance, s.yu);
}

double LiquefiedSandResistance(const PyCurve& curve, double y) {
  const LiquefiedSandCurve& s = Rollins(curve);
  if (s.aboveGround || !(y > 0.0)) return 0.0;
  const double p = s.forceFactor * s.Pd * s.A * Pow(s.mmPerLength * s.B * y, s.C);
  return std::min(s.pLim, p);
}

void LiquefiedSandPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const LiquefiedSandCurve& s = Rollins(curve);
  for (int j = 1; j <= 17; ++j) {
    double y = 0.0;
    if (s.limitPoints) {
      y = j <= 16 ? (j - 1) * s.yu / 15.0 : 1.05 * s.yu;
    } else {
      y = s.si ? kPrintedSi[j - 1] : kPrintedUs[j - 1];
    }
    AddPrintedPoint(curve, y, LiquefiedSandResistance(curve, y), out);
  }
}

// ---- Hybrid model -------------------------------------------------------------------------------

void BuildHybridLiquefiedSand(const PyInputs& in, PyCurve& curve) {
  if (!KnownUnits(in)) {
    curve.runErrorCode = kErrInternal;
    return;
  }
  const bool us = UsCustomary(in);
  HybridLiquefiedSandCurve h;
  h.si = !us;
  h.aboveGround = in.z < 0.0;
  h.bm = WidthInMetres(in);
  h.gammaSi = GammaSi(in);
  h.gammaPcf = h.gammaSi * kPcfPerKnPerM3;
  h.Pd = PdContinuous(h.bm);
  h.zn = NormalisedDepthHybrid(in, h.gammaSi);
  h.N = BlowCountAt(in);

  HybridCallState local{};
  HybridCallState& call = CallState(in, local);
  double sr = 0.0;  // the run's stress unit
  if (ResidualStrengthGiven(in) && !call.sptUsed) {
    sr = InputResidualStrengthAt(in);
  } else {
    call.sptUsed = true;
    sr = SptResidualStrength(h.N, us, false);
  }
  h.sptUsed = call.sptUsed;
  h.srPrinted = us ? sr * kPsfPerPsi : sr;
  // An input eps50 wins; once one has been met, later depths keep their own interpolated value.
  h.eps50 = in.eps50;
  if (h.eps50 > 0.0) {
    call.eps50Input = true;
  } else if (!call.eps50Input) {
    h.eps50 = DefaultEps50(h.N);
  }
  h.eps50Input = call.eps50Input;

  // Residual curve (soft-clay form, J = 0.5).
  h.pur = h.aboveGround ? 0.0 : ResidualUltimate(in, sr);
  h.y50 = 2.5 * h.eps50 * h.bm;
  h.yur = 8.0 * h.y50;
  // Dilative curve.
  const Dilative d = DilativeAt(h.zn);
  h.A = d.A;
  h.B = d.B;
  h.C = d.C;
  h.pLim = h.Pd * std::min(d.G, kLimitResistance);
  h.yu = d.yuMm / kMillimetresPerMetre;
  ClassifyCrossings(h);

  const double toRun = us ? kLbPerInPerKnPerMHybrid : 1.0;
  const double lengthToRun = us ? 1.0 / kMetresPerInch : 1.0;
  curve.pu = h.aboveGround ? 0.0 : std::min(h.pLim, h.pur) * toRun;
  curve.yPeak = std::max(h.yu, h.yur) * lengthToRun;
  curve.SetParams(h);
  SetModulusAtRest(curve, &HybridLiquefiedSandResistance, h.yu * lengthToRun);
}

double HybridLiquefiedSandResistance(const PyCurve& curve, double y) {
  const HybridLiquefiedSandCurve& h = Hybrid(curve);
  if (h.aboveGround || !(y > 0.0)) return 0.0;
  const double ym = h.si ? y : y * kMetresPerInch;
  const double p = std::min(HybridDilative(h, ym), HybridResidual(h, ym));
  return h.si ? p : p * kLbPerInPerKnPerMHybrid;
}

void HybridLiquefiedSandPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const HybridLiquefiedSandCurve& h = Hybrid(curve);
  double y[17] = {};  // [m]
  switch (h.state) {
    case 2: {
      // Up to the crossing in k - 1 steps, then to the end of the parabola.
      int k = static_cast<int>(17.0 * h.pi / h.pur) - 1;
      if (!(h.pur > 0.0) || k < 1) k = 2;  // a crossing low on the curve: still print it
      k = std::min(k, 15);
      if (k > 1) {
        for (int j = 1; j <= k; ++j) y[j - 1] = (j - 1) * h.yi / (k - 1);
      }
      for (int j = k + 1; j <= 15; ++j) y[j - 1] = h.yi + (j - k) * (h.yur - h.yi) / (16 - k);
      y[15] = std::max(h.yu, h.yur);
      y[16] = 1.5 * y[15];
      break;
    }
    case 4:
      // Eight equal steps to the first crossing, seven to the second.
      for (int j = 1; j <= 9; ++j) y[j - 1] = (j - 1) * h.yi / 8.0;
      for (int m = 1; m <= 6; ++m) y[8 + m] = h.yi + m * (h.y2 - h.yi) / 7.0;
      y[15] = h.y2;
      y[16] = 1.5 * h.y2;
      break;
    default: {
      // States 1 and 5: equal steps to the dilative limit; state 3 to the crossing.
      const double end = h.state == 3 ? h.y2 : h.yu;
      for (int j = 1; j <= 16; ++j) y[j - 1] = (j - 1) * end / 15.0;
      y[16] = 1.5 * end;
      break;
    }
  }
  for (int j = 1; j <= 17; ++j) {
    const double yRun = h.si ? y[j - 1] : y[j - 1] / kMetresPerInch;
    AddPrintedPoint(curve, yRun, HybridLiquefiedSandResistance(curve, yRun), out);
  }
}

// ---- Layering correction ------------------------------------------------------------------------

namespace {

// The dilative term of the layering correction [kN/m]: the resistance at 420 mm, Pd continuous.
double LayeringDilative(const PyInputs& in, double zn) {
  const Dilative d = DilativeAt(zn);
  const double term = d.A * Pow(kLayeringDeflectionMm * d.B, d.C);
  return PdContinuous(WidthInMetres(in)) * std::min(term, kLimitResistance);
}

LayeringResistance LayeringOf(const PyInputs& in, double pKnPerM) {
  LayeringResistance out;
  out.pu = UsCustomary(in) ? pKnPerM * kLbPerInPerKnPerMHybrid : pKnPerM;
  out.shallow = out.pu;  // one expression: no equivalent depth is solved for these layers
  out.deep = out.pu;
  return out;
}

}  // namespace

LayeringResistance LiquefiedSandLayering(const PyInputs& in) {
  if (!KnownUnits(in) || in.z < 0.0) return LayeringOf(in, 0.0);
  return LayeringOf(in, LayeringDilative(in, NormalisedDepthRollins(in)));
}

LayeringResistance HybridLiquefiedSandLayering(const PyInputs& in) {
  if (!KnownUnits(in) || in.z < 0.0) return LayeringOf(in, 0.0);
  const double dilative = LayeringDilative(in, NormalisedDepthHybrid(in, GammaSi(in)));
  const double sr = ResidualStrengthGiven(in)
                        ? InputResidualStrengthAt(in)
                        : SptResidualStrength(BlowCountAt(in), UsCustomary(in), true);
  return LayeringOf(in, std::min(ResidualUltimate(in, sr), dilative));
}

}  // namespace quorv::criteria

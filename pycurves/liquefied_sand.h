// Liquefied sand: the p-y curves of Rollins et al. (2005) and the hybrid model of Franke and
// Rollins (2013), the lower of the same dilative curve and a residual-strength curve.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// Rollins et al. (2005), with y in millimetres and p in kN/m:
//   p = Pd A (B y)^C,  capped at Pd min(A (150 B)^C, 15).
//   A = 3e-7 s^6.05, B = 2.8 s^0.11, C = 2.85 s^-0.41, s = 1 + z_n [z_n in m].
// What its resistance reads and its report block prints.
struct LiquefiedSandCurve {
  bool aboveGround = false;  // z < 0: no soil, no resistance
  bool limitPoints = false;  // printed in equal steps to Yu (the 15 kN/m limit governed)
  bool si = false;
  double bm = 0.0;     // pile width [m]
  double zn = 0.0;     // normalised depth [m]
  double gamma = 0.0;  // average effective unit weight [force/length^3]
  double A = 0.0, B = 0.0, C = 0.0, Pd = 0.0;
  double pLim = 0.0;         // upper limit on p [force/length]
  double yu = 0.0;           // deflection at which p reaches pLim [length]
  double forceFactor = 1.0;  // kN/m to the run's force per length
  double mmPerLength = 1000.0;
};
static_assert(FitsCurveParameterStorage<LiquefiedSandCurve>());

// The hybrid model: p = min(p_dil, p_res), the residual curve of soft-clay form (J = 0.5)
//   p_res = 0.5 p_ur (y/y50)^(1/3) up to y_ur = 8 y50, p_ur beyond;  y50 = 2.5 eps50 b.
// Internally in metres and kN/m; the printed values are in the run's units.
struct HybridLiquefiedSandCurve {
  bool aboveGround = false;
  bool si = false;
  bool sptUsed = false;     // the residual strength came from the SPT correlation
  bool eps50Input = false;  // a positive input eps50 was met in the layer
  int state = 0;            // 1 to 5: how the two curves cross
  double bm = 0.0, zn = 0.0;
  double gammaSi = 0.0;    // [kN/m^3]
  double gammaPcf = 0.0;   // the same in lb/ft^3, as US customary blocks print it
  double N = 0.0;          // (N1)60-cs at the depth
  double srPrinted = 0.0;  // residual strength as printed [psf or kPa]
  double eps50 = 0.0;
  double A = 0.0, B = 0.0, C = 0.0, Pd = 0.0;
  // Metres and kN/m.
  double pur = 0.0, y50 = 0.0, yur = 0.0;  // residual curve
  double pLim = 0.0, yu = 0.0;             // dilative curve
  double yi = 0.0, pi = 0.0;               // first crossing (states 2 and 4)
  double y2 = 0.0, p2 = 0.0;               // the crossing of state 3, the second of state 4
};
static_assert(FitsCurveParameterStorage<HybridLiquefiedSandCurve>());

namespace criteria {
void BuildLiquefiedSand(const PyInputs& in, PyCurve& curve);
double LiquefiedSandResistance(const PyCurve& curve, double y);
void LiquefiedSandPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance LiquefiedSandLayering(const PyInputs& in);

void BuildHybridLiquefiedSand(const PyInputs& in, PyCurve& curve);
double HybridLiquefiedSandResistance(const PyCurve& curve, double y);
void HybridLiquefiedSandPrintedPoints(const PyCurve& curve, int requestedCount,
                                      PrintedPyCurve& out);
LayeringResistance HybridLiquefiedSandLayering(const PyInputs& in);
}  // namespace criteria

// The hybrid model's values in the run's units, as its report block prints them: inches and
// lb/in in US customary runs (with the force factor the block has always printed with).
constexpr double HybridPrintedLength(const HybridLiquefiedSandCurve& h, double metres) {
  return h.si ? metres : metres / 0.0254;
}
constexpr double HybridPrintedForce(const HybridLiquefiedSandCurve& h, double kNPerMetre) {
  return h.si ? kNPerMetre : kNPerMetre * 5.71014666084564;
}

}  // namespace quorv

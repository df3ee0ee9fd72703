// Weak rock (Reese 1997) and vuggy limestone (strong rock): the rock criteria whose strength is
// the uniaxial compressive strength of the rock held in the strength column.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// Error codes and warning kinds of the two criteria.
constexpr int kErrWeakRockZeroStrengthBelowTop = 116;  // q_ur < 1e-10 below the layer's top node
constexpr int kErrWeakRockRqdDepth = 131;              // RQD asked below the last soil depth
constexpr int kErrWeakRockRqdRange = 149;              // RQD outside 0 .. 100 per cent
constexpr int kErrWeakRockStrength = 162;              // q_ur <= 0
constexpr int kErrWeakRockKrm = 163;                   // k_rm <= 0 or > 0.01
constexpr int kErrWeakRockLayerThickness = 220;        // top and bottom of the layer equal
constexpr int kErrWeakRockYrm = 222;                   // y_rm = k_rm b <= 0
constexpr int kWarnVuggyStrength = 308;
constexpr int kWarnWeakRockKrmLow = 316;
constexpr int kWarnWeakRockKrmHigh = 317;
constexpr int kWarnWeakRockStrengthLowUs = 3071;
constexpr int kWarnWeakRockStrengthHighUs = 3072;
constexpr int kWarnWeakRockStrengthLowSi = 3073;
constexpr int kWarnWeakRockStrengthHighSi = 3074;

// Weak rock, Reese (1997):
//   p = K_ir y for y < y_A;  p = min(p_ur, p_ur/2 (y/y_rm)^(1/4)) beyond.
//   p_ur = alpha_r q_ur b (1 + 1.4 x_r/b) for x_r <= 3b, 5.2 alpha_r q_ur b deeper;
//   K_ir = E_ir (100 + 400 x_r/(3b)) for x_r <= 3b, 500 E_ir deeper; y_rm = k_rm b;
//   y_A = (p_ur / (2 y_rm^(1/4) K_ir))^1.333.
// q_ur, E_ir [force/length^2]; x_r, b, y [length]; RQD [per cent]; k_rm [-].
struct WeakRockCurve {
  double qur = 0.0;     // uniaxial compressive strength [force/length^2]
  double Eir = 0.0;     // initial modulus of the rock [force/length^2]
  double rqd = 0.0;     // [per cent]
  double krm = 0.0;     // [-]
  double alphaR = 0.0;  // strength reduction 1 - RQD/150
  double xr = 0.0;      // depth below the top of the rock [length]
  double Kir = 0.0;     // initial slope [force/length^2]
  double yu = 0.0;      // 3 b / 80, printed [length]
  double yrm = 0.0;     // [length]
  double yA = 0.0;      // end of the initial line [length]
  double pur = 0.0;     // ultimate resistance [force/length]
  double gamma = 0.0;   // average effective unit weight, printed [force/length^3]
};
static_assert(FitsCurveParameterStorage<WeakRockCurve>());

// The resistance of weak rock from the strength, modulus, RQD and k_rm at the depth, the depth
// x_r below the top of the rock and the pile width b.
WeakRockCurve WeakRockParameters(double qur, double Eir, double rqd, double krm, double xr,
                                 double b);
double WeakRockP(const WeakRockCurve& w, double y);

// Vuggy limestone (strong rock), s_u = q_u/2:
//   p = 2000 s_u y for y < y_1 = 0.0004 b;  p = 0.8 b s_u + 100 s_u (y - y_1) up to
//   y_2 = 0.0024 b, where p = b s_u; beyond y_2 the rock has fractured and only the wedge of
//   overburden is left, p = 0.5 gamma'_avg b z.
struct VuggyLimestoneCurve {
  double su = 0.0;  // half the uniaxial compressive strength [force/length^2]
  double y1 = 0.0, p1 = 0.0;
  double y2 = 0.0;          // fracture deflection [length]
  double pFractured = 0.0;  // resistance of the fractured rock [force/length]
};
static_assert(FitsCurveParameterStorage<VuggyLimestoneCurve>());
VuggyLimestoneCurve VuggyLimestoneParameters(double qu, double b, double gammaAvg, double zg);
double VuggyLimestoneP(const VuggyLimestoneCurve& v, double y);

namespace criteria {
void BuildWeakRock(const PyInputs& in, PyCurve& curve);
double WeakRockResistance(const PyCurve& curve, double y);
void WeakRockPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
void BuildVuggyLimestone(const PyInputs& in, PyCurve& curve);
double VuggyLimestoneResistance(const PyCurve& curve, double y);
void VuggyLimestonePrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
}  // namespace criteria

}  // namespace quorv

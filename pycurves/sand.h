// Sand: Reese, Cox and Koop (1974), and API RP-2A sand, p = A pu tanh(k z y / (A pu)).
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// What the Reese sand curve of a node reads and its report block prints.
struct SandCurve {
  double phi = 0.0;  // [rad]
  double gamma = 0.0, k = 0.0, kz = 0.0;
  bool defaultK = false;
  double alpha = 0.0, beta = 0.0, K0 = 0.4, Ka = 0.0, Kp = 0.0, KaSlope = 0.0;
  double Pst = 0.0, Psd = 0.0, Ps = 0.0;
  double A = 0.0, B = 0.0;
  double pu = 0.0, pm = 0.0, yu = 0.0, ym = 0.0;
  double m = 0.0, n = 0.0, C = 0.0, yk = 0.0, pk = 0.0;
  int shape = 0;  // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of these
  bool cyclic = false;
};
static_assert(FitsCurveParameterStorage<SandCurve>());

// What the API sand curve of a node reads and its report block prints. C1, C2 and C3 depend on
// the friction angle alone and are computed once, when the curve is built.
struct ApiSandCurve {
  double phi = 0.0;  // [rad]
  double gamma = 0.0, k = 0.0, kz = 0.0;
  bool defaultK = false;
  double A = 0.0, C1 = 0.0, C2 = 0.0, C3 = 0.0;
  double Pus = 0.0, Pud = 0.0, pu = 0.0;
  bool cyclic = false;
  double printStepWithoutK = 0.05;  // [length] printed step when k z = 0
};
static_assert(FitsCurveParameterStorage<ApiSandCurve>());

namespace criteria {
void BuildSandReese(const PyInputs& in, PyCurve& curve);
double SandReeseResistance(const PyCurve& curve, double y);
void SandReesePrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance SandReeseLayering(const PyInputs& in);

void BuildApiSand(const PyInputs& in, PyCurve& curve);
double ApiSandResistance(const PyCurve& curve, double y);
void ApiSandPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance ApiSandLayering(const PyInputs& in);

// The ground slope the Reese sand wedge sees: |theta| at or below flatBelow is flat ground;
// beyond it the wedge takes its sloping-ground form with the active coefficient KaSlope, its
// divisor S = 1 +- tan|theta| tan(beta) taking the plus sign when the deflection and the slope
// have the same sign, and it gives way to flow around the pile once S falls to vanishingDivisor.
struct ReeseSandSlope {
  double theta = 0.0;  // effective slope angle [rad]
  bool sameSign = true;
  double KaSlope = 0.0;
  double flatBelow = 0.0;         // [rad]
  double vanishingDivisor = 0.0;  // [-]
};
struct ReeseSandResistance {
  double Pst = 0.0;  // wedge [force/length]
  double Psd = 0.0;  // flow around the pile [force/length]
};
// The wedge and flow-around resistances of Reese et al. (1974) for friction angle phi [rad],
// width b and effective unit weight gamma: gamma z with the true depth z, the bracket with the
// equivalent depth zEq (the cemented c-phi criterion takes its friction part from here too).
ReeseSandResistance ReeseSandWedge(double phi, double b, double gamma, double z, double zEq,
                                   const ReeseSandSlope& slope);

// The factors A and B of Reese et al. (1974) by r = z/b (their Figures, linear between the
// points; the cemented c-phi criterion reads them too).
double ReeseSandA(double r, bool cyclic);
double ReeseSandB(double r, bool cyclic);
}  // namespace criteria

}  // namespace quorv

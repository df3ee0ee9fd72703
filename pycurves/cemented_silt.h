// Cemented c-phi soil: the sand curve's friction resistance with a cohesion resistance added,
// joined to an initial straight line k z y (parabolic, tri-linear or bi-linear).
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// What the cemented c-phi curve of a node reads and its report block prints.
struct CementedSiltCurve {
  double c = 0.0;           // cohesion at the depth [force/length^2]
  double phi = 0.0;         // friction angle [rad]
  double gamma = 0.0;       // average effective unit weight above the depth [force/length^3]
  double k = 0.0;           // subgrade modulus [force/length^3]
  double xEqTop = 0.0;      // equivalent depth of the layer's top below the ground surface [length]
  double A = 0.0, B = 0.0;  // the sand factors by z_eq / b
  double puPhi = 0.0;       // friction resistance min(P_st, P_sd) [force/length]
  double puC = 0.0;         // cohesion resistance [force/length]
  double pm = 0.0;          // 1.5 Pu,phi + Pu,c at y_m
  double pu = 0.0;          // A Pu,phi + Pu,c from y_u on
  double ym = 0.0, yu = 0.0;    // b/60 and 3b/80 [length]
  double kz = 0.0;              // initial slope k z_eq [force/length^2]
  double m = 0.0;               // slope of the straight line from y_m to y_u
  double n = 0.0, C = 0.0;      // parabola p = C y^(1/n)
  double yk = 0.0;              // where the parabola meets the initial line
  double Ymu = 0.0, Pmu = 0.0;  // the initial line meets the line m-u
  double Yur = 0.0;             // the initial line meets p_u
  int type = 0;                 // 1 parabolic, 2 tri-linear, 3 bi-linear; 0 when none applies
  bool cyclic = false;
};
static_assert(FitsCurveParameterStorage<CementedSiltCurve>());

namespace criteria {

// p(y) for y >= 0 before the multipliers.
double CementedSiltP(const CementedSiltCurve& s, double y);
// Curve points from the resistances: y_m, y_u, p_m, p_u, the line, the parabola and the type
// (0 when no type applies). zg is the depth below the ground surface.
void ShapeCementedSiltCurve(double b, double zg, CementedSiltCurve& s);

void BuildCementedSilt(const PyInputs& in, PyCurve& curve);
double CementedSiltResistance(const PyCurve& curve, double y);
void CementedSiltPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance CementedSiltLayering(const PyInputs& in);

}  // namespace criteria

}  // namespace quorv

// Loess: a hyperbolic p-y curve whose ultimate resistance comes from the cone-tip resistance and
// falls with the number of load cycles.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// What the loess curve of a node reads and its report block prints.
struct LoessCurve {
  double qc = 0.0;             // cone-tip resistance at the depth [force/length^2]
  double qcAdj = 0.0;          // q_c', reduced within two widths of the ground surface
  bool depthAdjusted = false;  // z < 2 b
  double N = 1.0;              // number of cycles used (at least 1)
  double yr = 0.0;             // reference deflection [length]
  double pu0 = 0.0;            // 0.409 q_c' [force/length^2]
  double pu = 0.0;             // b p_u0 / (1 + 0.24 ln N) [force/length]
  double Ei = 0.0;             // initial modulus p_u / y_r [force/length^2]
};
static_assert(FitsCurveParameterStorage<LoessCurve>());

namespace criteria {

// The curve at depth z below the ground surface, width b, cone-tip resistance qc and stored
// number of cycles (its magnitude is taken, and at least one cycle).
LoessCurve MakeLoessCurve(UnitSystem units, double z, double b, double qc, double numberOfCycles);
// p(y) for y >= 0 before the multipliers.
double LoessP(const LoessCurve& s, double y);

void BuildLoess(const PyInputs& in, PyCurve& curve);
double LoessResistance(const PyCurve& curve, double y);
void LoessPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance LoessLayering(const PyInputs& in);

}  // namespace criteria

}  // namespace quorv

// Soft clay: Matlock (1970) with J = 0.5, and the API RP-2A form with a user J.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// What the soft-clay curve of a node reads and its report block prints.
struct SoftClayCurve {
  double c = 0.0, gamma = 0.0, eps50 = 0.0, J = 0.0;
  double xr = 0.0;             // transition depth [length]
  double Np = 0.0;             // bearing factor before the sloping-ground factor
  double puShallowFlat = 0.0;  // c b Np: "Static pu_s for flat ground"
  double puDeep = 0.0;         // 9 c b
  double slopeFactorPositive = 1.0, slopeFactorNegative = 1.0, slopeFactor = 1.0;
  double pu = 0.0;    // static ultimate resistance
  double pc = 0.0;    // cyclic plateau 0.7211 pu
  double pmin = 0.0;  // cyclic residual above x_r
  double y50 = 0.0;
  double Elim = 0.0;  // limiting modulus for y < 1e-5 y50
  bool cyclic = false;
  bool printedWithJ = false;  // the API form with user J
};
static_assert(FitsCurveParameterStorage<SoftClayCurve>());

namespace criteria {
void BuildSoftClayMatlock(const PyInputs& in, PyCurve& curve);
void BuildSoftClayUserJ(const PyInputs& in, PyCurve& curve);
double SoftClayResistance(const PyCurve& curve, double y);
void SoftClayPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance SoftClayLayering(const PyInputs& in);
}  // namespace criteria

}  // namespace quorv

// Piedmont residual soil: a p-y curve whose initial modulus comes from one in-situ test (SPT,
// CPT, dilatometer or pressuremeter), linear, then logarithmic, then constant.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// The in-situ test a Piedmont layer names (its test-type value).
enum class PiedmontTest : int { None = 0, Spt = 1, Cpt = 2, Dmt = 3, Pmt = 4 };

// What the Piedmont curve of a node reads and its report block prints.
struct PiedmontCurve {
  PiedmontTest test = PiedmontTest::None;
  double measurement = 0.0;  // N60, q_c, E_D or E_M at the depth (stresses [force/length^2])
  double Esi = 0.0;          // initial p-y modulus [force/length^3]
  double b = 0.0;            // [length]
  double y1 = 0.0;           // end of the linear piece, 0.001 b [length]
  double y2 = 0.0;           // start of the constant piece, 0.0375 b [length]
  double pu = 0.0;           // ultimate resistance [force/length]
};
static_assert(FitsCurveParameterStorage<PiedmontCurve>());

namespace criteria {

// The curve of width b from one test's measurement; test None when the type is not 1 to 4.
PiedmontCurve MakePiedmontCurve(UnitSystem units, int testType, double measurement, double b);
// p(y) for y >= 0 before the multipliers.
double PiedmontP(const PiedmontCurve& s, double y);

void BuildPiedmont(const PyInputs& in, PyCurve& curve);
double PiedmontResistance(const PyCurve& curve, double y);
void PiedmontPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance PiedmontLayering(const PyInputs& in);

}  // namespace criteria

}  // namespace quorv

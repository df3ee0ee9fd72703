// Stiff clay: Reese, Cox and Koop (1975) with free water; Welch and Reese without free water,
// alone or with an initial straight line of slope k z.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// What the free-water curve of a node reads and its report block prints.
struct StiffClayFreeWaterCurve {
  double c = 0.0, ca = 0.0, gamma = 0.0, eps50 = 0.0;
  double k = 0.0, kz = 0.0;
  bool defaultK = false;
  double y50 = 0.0, As = 0.0, Ac = 0.0, yp = 0.0;
  double slopeFactor = 1.0;
  double pct = 0.0, pcd = 0.0, pc = 0.0;
  double pu = 0.0;  // printed residual resistance
  bool cyclic = false;
};
static_assert(FitsCurveParameterStorage<StiffClayFreeWaterCurve>());

// What the curve without free water (with or without k) reads and its report block prints.
struct StiffClayNoWaterCurve {
  double c = 0.0, gamma = 0.0, eps50 = 0.0;
  double k = 0.0, kz = 0.0;  // kz = 0: no initial line (StfClyAW)
  bool useK = false, defaultK = false;
  double y50 = 0.0, slopeFactor = 1.0;
  double pct = 0.0, pcd = 0.0, pu = 0.0;
  double N = 1.0;        // cycles used (at least 1)
  double stretch = 1.0;  // 1 + 0.6 log10 N under cyclic loading
  bool cyclic = false;
};
static_assert(FitsCurveParameterStorage<StiffClayNoWaterCurve>());

namespace criteria {
void BuildStiffClayFreeWater(const PyInputs& in, PyCurve& curve);
double StiffClayFreeWaterResistance(const PyCurve& curve, double y);
void StiffClayFreeWaterPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance StiffClayFreeWaterLayering(const PyInputs& in);

void BuildStiffClayNoWater(const PyInputs& in, PyCurve& curve);
void BuildStiffClayNoWaterK(const PyInputs& in, PyCurve& curve);
double StiffClayNoWaterResistance(const PyCurve& curve, double y);
void StiffClayNoWaterPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance StiffClayNoWaterLayering(const PyInputs& in);
}  // namespace criteria

}  // namespace quorv

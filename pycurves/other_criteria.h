// Elastic subgrade (p = k b y) and p-y curves interpolated between user-input curves at the top
// and the bottom of a layer.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// What the elastic-subgrade curve of a node reads and its report block prints.
struct ElasticSubgradeCurve {
  double k = 0.0;  // [force/length^3]
  double b = 0.0;
};
static_assert(FitsCurveParameterStorage<ElasticSubgradeCurve>());

// The user-input curves of the node's layer and where the node sits between them. The curves
// themselves stay in the soil profile, which outlives every curve built from it.
struct UserInputCurve {
  const UserPyCurve* top = nullptr;
  const UserPyCurve* bottom = nullptr;
  double weight = 0.0;  // (x - d_t)/(d_b - d_t)
  bool inside = false;  // d_t <= x <= d_b
  double initialSlope = 0.0;
};
static_assert(FitsCurveParameterStorage<UserInputCurve>());

namespace criteria {
void BuildElasticSubgrade(const PyInputs& in, PyCurve& curve);
double ElasticSubgradeResistance(const PyCurve& curve, double y);
void ElasticSubgradePrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);

void BuildUserPy(const PyInputs& in, PyCurve& curve);
double UserPyResistance(const PyCurve& curve, double y);
void UserPyPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance UserPyLayering(const PyInputs& in);
}  // namespace criteria

}  // namespace quorv

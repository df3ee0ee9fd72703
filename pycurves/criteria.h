// The criteria of the soil-type table, one family per source file; only the table includes this.
#pragma once

#include <cassert>
#include <variant>

#include "pycurves/pycurves.h"

namespace quorv::criteria {

// soft_clay.cpp: Matlock (1970) soft clay, J = 0.5, and the API form with a user J.
void BuildSoftClayMatlock(const PyInputs& in, PyCurve& curve);
void BuildSoftClayUserJ(const PyInputs& in, PyCurve& curve);
double SoftClayResistance(const PyCurve& curve, double y);
void SoftClayPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance SoftClayLayering(const PyInputs& in);

// stiff_clay.cpp: Reese, Cox and Koop (1975) with free water; Welch and Reese without.
void BuildStiffClayFreeWater(const PyInputs& in, PyCurve& curve);
double StiffClayFreeWaterResistance(const PyCurve& curve, double y);
void StiffClayFreeWaterPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance StiffClayFreeWaterLayering(const PyInputs& in);
void BuildStiffClayNoWater(const PyInputs& in, PyCurve& curve);
void BuildStiffClayNoWaterK(const PyInputs& in, PyCurve& curve);
double StiffClayNoWaterResistance(const PyCurve& curve, double y);
void StiffClayNoWaterPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance StiffClayNoWaterLayering(const PyInputs& in);

// sand.cpp: Reese, Cox and Koop (1974) sand; API RP-2A sand.
void BuildSandReese(const PyInputs& in, PyCurve& curve);
double SandReeseResistance(const PyCurve& curve, double y);
void SandReesePrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance SandReeseLayering(const PyInputs& in);
void BuildApiSand(const PyInputs& in, PyCurve& curve);
double ApiSandResistance(const PyCurve& curve, double y);
void ApiSandPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance ApiSandLayering(const PyInputs& in);

// other.cpp: elastic subgrade and user-input curves.
void BuildElasticSubgrade(const PyInputs& in, PyCurve& curve);
double ElasticSubgradeResistance(const PyCurve& curve, double y);
void ElasticSubgradePrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
void BuildUserPy(const PyInputs& in, PyCurve& curve);
double UserPyResistance(const PyCurve& curve, double y);
void UserPyPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
LayeringResistance UserPyLayering(const PyInputs& in);

// The parameters a family stored in its curve; a curve of another family is a programming error.
template <typename T>
const T& ParamsOf(const PyCurve& curve) {
  const T* params = std::get_if<T>(&curve.params);
  assert(params != nullptr && "p-y curve evaluated by another criterion");
  return *params;
}

// Shared by the families: the printed pair (y m_y, p(y) m_p) of deflection y.
void AddPrintedPoint(const PyCurve& curve, double y, double p, PrintedPyCurve& out);

}  // namespace quorv::criteria

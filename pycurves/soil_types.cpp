// The soil-type table and the per-node dispatch: a criterion is found by its code, builds the
// node's curve, and the framework turns the curve into a secant modulus or a printed table.
#include <cassert>
#include <cmath>
#include <iterator>

#include "pycurves/criteria.h"
#include "pycurves/pycurves.h"

namespace quorv {

namespace {

using namespace criteria;  // NOLINT: the table names every criterion

constexpr SoilTypeRow kSoilTypes[] = {
    // code, label, class, title, long name, criterion, rock-like, equivalent depth, rock rule,
    // properties read, curve functions
    {kSoilSoftClay, "SoftClay", SoilClass::Cohesive, "Soft", "Clay", "Soft Clay", true, false, true,
     RockRule::Follows, kReadsStrength, &BuildSoftClayMatlock, &SoftClayResistance,
     &SoftClayPrintedPoints, &SoftClayLayering},
    {kSoilSoftClayJ, "SoftClyJ", SoilClass::Cohesive, "API Soft Clay", "w/J-factor",
     "Soft Clay with User-defined J", true, false, true, RockRule::Follows, kReadsStrength,
     &BuildSoftClayUserJ, &SoftClayResistance, &SoftClayPrintedPoints, &SoftClayLayering},
    {kSoilStiffClayFreeWater, "StfClyBW", SoilClass::Cohesive, "Stiff Clay", "w/Free Water",
     "Stiff Clay with Free Water", true, false, true, RockRule::Follows,
     kReadsStrength | kReadsAverageCohesion, &BuildStiffClayFreeWater,
     &StiffClayFreeWaterResistance, &StiffClayFreeWaterPrintedPoints, &StiffClayFreeWaterLayering},
    {kSoilStiffClayNoWater, "StfClyAW", SoilClass::Cohesive, "Stiff Clay", "w/o Free Water",
     "Stiff Clay w/o Free Water", true, false, true, RockRule::Follows,
     kReadsStrength | kReadsAverageCohesion, &BuildStiffClayNoWater, &StiffClayNoWaterResistance,
     &StiffClayNoWaterPrintedPoints, &StiffClayNoWaterLayering},
    {kSoilStiffClayNoWaterK, "StfClyAK", SoilClass::Cohesive, "Stiff Clay w/o", "Free Water w/ k",
     "Stiff Clay w/o Free Water, using k", true, false, true, RockRule::Follows, kReadsStrength,
     &BuildStiffClayNoWaterK, &StiffClayNoWaterResistance, &StiffClayNoWaterPrintedPoints,
     &StiffClayNoWaterLayering},
    {kSoilSand, "Sand", SoilClass::Cohesionless, "Sand", "(Reese et al.)", "Sand (Reese, et al.)",
     true, false, true, RockRule::Follows, kReadsFriction, &BuildSandReese, &SandReeseResistance,
     &SandReesePrintedPoints, &SandReeseLayering},
    {kSoilApiSand, "API Sand", SoilClass::Cohesionless, "API Sand", "RP-2a", "API Sand", true,
     false, true, RockRule::Follows, kReadsFriction, &BuildApiSand, &ApiSandResistance,
     &ApiSandPrintedPoints, &ApiSandLayering},
    // TODO(pycurves): liquefied sands, rocks, Piedmont, loess and cemented silt plug in here.
    // Until a row carries its functions, layers of its type are refused with Input Data Error
    // No. 58 before any computation (CriterionMissing).
    {kSoilLiquefiedSand, "Liq Sand", SoilClass::Cohesionless, "Liquefied Sand", "by Rollins",
     "Liquefied Sand", true, false, false, RockRule::Follows, 0, nullptr, nullptr, nullptr,
     nullptr},
    {kSoilHybridLiquefiedSand, "HyLiqSnd", SoilClass::Cohesionless, "Hybrid Liquefied", "Sand",
     "Liquefied Sand Hybrid Model", true, false, false, RockRule::Follows, 0, nullptr, nullptr,
     nullptr, nullptr},
    {kSoilWeakRock, "WeakRock", SoilClass::Rock, "Weak", "Rock", "Weak Rock", true, true, false,
     RockRule::StartsRock, kReadsStrength, nullptr, nullptr, nullptr, nullptr},
    {kSoilVuggyLimestone, "Vuggy LS", SoilClass::Rock, "Vuggy", "Limestone", "Vuggy Limestone",
     true, true, false, RockRule::FollowsThenCounts, kReadsStrength, nullptr, nullptr, nullptr,
     nullptr},
    {kSoilPiedmont, "Piedmont", SoilClass::Cohesionless, "Piedmont", "Residual",
     "Piedmont Residual", true, true, false, RockRule::FollowsThenCounts, 0, nullptr, nullptr,
     nullptr, nullptr},
    {kSoilMassiveRock, "MassRock", SoilClass::Rock, "Massive", "Rock", "Massive Rock", true, true,
     false, RockRule::FollowsThenCounts, kReadsStrength, nullptr, nullptr, nullptr, nullptr},
    {kSoilLoess, "KS Loess", SoilClass::Cohesionless, "Loess", "", "Loess", true, false, false,
     RockRule::Follows, 0, nullptr, nullptr, nullptr, nullptr},
    {kSoilCementedSilt, "Cem Silt", SoilClass::Cohesive, "Cemented", "c-phi", "Cemented Silt", true,
     false, true, RockRule::Follows, kReadsStrength | kReadsFriction, nullptr, nullptr, nullptr,
     nullptr},
    {kSoilElasticSubgrade, "Elast SG", SoilClass::ElasticSubgrade, "Elastic", "Subgrade",
     "Elastic Subgrade", true, false, false, RockRule::FollowsThenCounts, 0, &BuildElasticSubgrade,
     &ElasticSubgradeResistance, &ElasticSubgradePrintedPoints, nullptr},
    {kSoilUserPy, "User p-y", SoilClass::UserCurve, "User-input", "p-y Curve",
     "User Input p-y Curves", true, false, false, RockRule::Neither, 0, &BuildUserPy,
     &UserPyResistance, &UserPyPrintedPoints, &UserPyLayering},
    {kSoilFrozen, "Frz Soil", SoilClass::None, "", "", "", false, true, false, RockRule::Follows, 0,
     nullptr, nullptr, nullptr, nullptr},
    {19, "Undefined", SoilClass::None, "", "", "", false, false, false, RockRule::Follows, 0,
     nullptr, nullptr, nullptr, nullptr},
    {20, "Undefined", SoilClass::None, "", "", "", false, false, false, RockRule::Follows, 0,
     nullptr, nullptr, nullptr, nullptr},
};

static_assert(std::size(kSoilTypes) == kSoilTypeTableSize, "one soil-type row per code 1 .. 20");

}  // namespace

std::string_view ToString(SoilClass c) {
  switch (c) {
    case SoilClass::Cohesive:
      return "cohesive";
    case SoilClass::Cohesionless:
      return "cohesionless";
    case SoilClass::Rock:
      return "rock";
    case SoilClass::UserCurve:
      return "user input p-y curve";
    case SoilClass::ElasticSubgrade:
      return "elastic subgrade";
    case SoilClass::None:
      break;
  }
  return "none";
}

const SoilTypeRow* FindSoilType(int code) {
  for (const SoilTypeRow& row : kSoilTypes) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

SoilClass SoilClassOf(int code, double strength) {
  if (code == kSoilCementedSilt) {
    return strength > 0.0 ? SoilClass::Cohesive : SoilClass::Cohesionless;
  }
  const SoilTypeRow* row = FindSoilType(code);
  return row == nullptr ? SoilClass::None : row->soilClass;
}

void PyWarningTally::Add(int kind) {
  for (int i = 0; i < kindCount; ++i) {
    if (kinds[static_cast<std::size_t>(i)] == kind) {
      ++counts[static_cast<std::size_t>(i)];
      return;
    }
  }
  if (kindCount < kMaxKinds) {
    kinds[static_cast<std::size_t>(kindCount)] = kind;
    counts[static_cast<std::size_t>(kindCount)] = 1;
    ++kindCount;
  }
}

int PyWarningTally::CountOf(int kind) const {
  for (int i = 0; i < kindCount; ++i) {
    if (kinds[static_cast<std::size_t>(i)] == kind) return counts[static_cast<std::size_t>(i)];
  }
  return 0;
}

PyCurve BuildPyCurve(const PyInputs& inputs) {
  PyCurve curve;
  curve.soilType = inputs.soilType;
  curve.pMult = inputs.pMult;
  curve.yMult = inputs.yMult;
  curve.x = inputs.x;
  curve.z = inputs.z;
  curve.zEq = inputs.zEq;
  curve.b = inputs.b;
  const SoilTypeRow* row = FindSoilType(inputs.soilType);
  if (row != nullptr && row->build != nullptr) row->build(inputs, curve);
  return curve;
}

double PyResistance(const PyCurve& curve, double y) {
  const SoilTypeRow* row = FindSoilType(curve.soilType);
  if (row == nullptr || row->resistance == nullptr) return 0.0;
  const double p = row->resistance(curve, std::fabs(y));
  return y < 0.0 ? -p : p;
}

PyModulus PySecantModulus(const PyCurve& curve, double yNode, double ySoil) {
  PyModulus out;
  const double y = std::fabs(yNode - ySoil) / curve.yMult;
  if (y < curve.yTiny || y == 0.0) {
    // Below the criterion's small-deflection threshold: its limiting modulus.
    out.es = curve.eTiny;
    if (std::isnan(out.es))
      out.runErrorCode = curve.nanErrorTiny ? curve.nanErrorTiny : kErrInternal;
    return out;
  }
  out.es = curve.pMult * PyResistance(curve, y) / (curve.yMult * y);
  if (std::isnan(out.es)) {
    out.runErrorCode = curve.nanErrorSecant ? curve.nanErrorSecant : kErrInternal;
  }
  return out;
}

PrintedPyCurve PyPrintedCurve(const PyCurve& curve, int requestedCount) {
  PrintedPyCurve out;
  const SoilTypeRow* row = FindSoilType(curve.soilType);
  if (row != nullptr && row->printedPoints != nullptr) {
    row->printedPoints(curve, requestedCount, out);
  }
  return out;
}

namespace criteria {

void AddPrintedPoint(const PyCurve& curve, double y, double p, PrintedPyCurve& out) {
  assert(out.count < kMaxPrintedPoints && "printed p-y points");
  out.points[static_cast<std::size_t>(out.count)] = {y * curve.yMult, p * curve.pMult};
  ++out.count;
}

}  // namespace criteria

}  // namespace quorv

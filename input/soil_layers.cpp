// The SOIL LAYERS block: for each layer its soil type, depths and the properties its p-y
// criterion needs at the top and the bottom of the layer, stored as read (feet, lb/ft^3 and
// lb/ft^2 in US customary input until the run converts them).
#include <string>

#include "input/input.h"

namespace quorv {
namespace {

constexpr std::string_view kBlock = "SOIL LAYERS";

// The properties a soil type's lines may hold.
enum class Prop {
  UnitWeight,
  Cohesion,
  Epsilon50,
  J,
  K,
  FrictionAngle,
  Spt,
  Residual,
  Rqd,
  KRm,
  PiedmontTest,
  ConeTip,
  Dilatometer,
  Pressuremeter,
  ElasticSubgrade,
  RockStrength,
  RockType,
  Poisson,
  RockMassQuality,
  IntactModulus,
  RockMassModulus,
  UserPyPointCount,
};

constexpr int kMaxPropsPerLine = 7;

// One row per soil type: its code, its ten-character label and the values of each of its two
// property lines (top, then bottom), in order.
struct SoilTypeInputRow {
  int code;
  std::string_view label;
  int propCount;
  Prop props[kMaxPropsPerLine];
};

constexpr SoilTypeInputRow kSoilTypeInput[] = {
    {1, "SoftClay", 3, {Prop::UnitWeight, Prop::Cohesion, Prop::Epsilon50}},
    {2, "SoftClyJ", 4, {Prop::UnitWeight, Prop::Cohesion, Prop::Epsilon50, Prop::J}},
    {3, "StfClyBW", 4, {Prop::UnitWeight, Prop::Cohesion, Prop::Epsilon50, Prop::K}},
    {4, "StfClyAW", 3, {Prop::UnitWeight, Prop::Cohesion, Prop::Epsilon50}},
    {5, "StfClyAK", 4, {Prop::UnitWeight, Prop::Cohesion, Prop::Epsilon50, Prop::K}},
    {6, "Sand", 3, {Prop::UnitWeight, Prop::FrictionAngle, Prop::K}},
    {7, "API Sand", 3, {Prop::UnitWeight, Prop::FrictionAngle, Prop::K}},
    {8, "Liq Sand", 1, {Prop::UnitWeight}},
    {9, "HyLiqSnd", 4, {Prop::UnitWeight, Prop::Spt, Prop::Residual, Prop::Epsilon50}},
    {10, "WeakRock", 5, {Prop::UnitWeight, Prop::Cohesion, Prop::K, Prop::Rqd, Prop::KRm}},
    {11, "Vuggy LS", 2, {Prop::UnitWeight, Prop::Cohesion}},
    {12,
     "Piedmont",
     6,
     {Prop::UnitWeight, Prop::PiedmontTest, Prop::Spt, Prop::ConeTip, Prop::Dilatometer,
      Prop::Pressuremeter}},
    {13,
     "MassRock",
     7,
     {Prop::UnitWeight, Prop::RockStrength, Prop::RockType, Prop::Poisson, Prop::RockMassQuality,
      Prop::IntactModulus, Prop::RockMassModulus}},
    {14, "KS Loess", 2, {Prop::UnitWeight, Prop::ConeTip}},
    {15,
     "Cem Silt",
     5,
     {Prop::UnitWeight, Prop::Cohesion, Prop::FrictionAngle, Prop::Epsilon50, Prop::K}},
    {16, "Elast SG", 2, {Prop::UnitWeight, Prop::ElasticSubgrade}},
    {17, "User p-y", 2, {Prop::UnitWeight, Prop::UserPyPointCount}},
    {18, "Frz Soil", 0, {}},
};

const SoilTypeInputRow* FindSoilTypeInputRow(int code) {
  for (const SoilTypeInputRow& row : kSoilTypeInput) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// Where value `prop` of side 1 (top) or 2 (bottom) goes.
ValueTarget Target(SoilLayer& layer, Prop prop, int side) {
  switch (prop) {
    case Prop::UnitWeight:
      return &layer.unitWeight(side);
    case Prop::Cohesion:
      return &layer.cohesion(side);
    case Prop::Epsilon50:
      return &layer.epsilon50(side);
    case Prop::J:
      return &layer.jFactor(side);
    case Prop::K:
      return side == 1 ? &layer.subgradeKTop : &layer.subgradeKBottom;
    case Prop::FrictionAngle:
      return &layer.frictionAngle(side);
    case Prop::Spt:
      return &layer.sptBlowCount(side);
    case Prop::Residual:
      return &layer.residualStrength(side);
    case Prop::Rqd:
      return &layer.rqd(side);
    case Prop::KRm:
      return &layer.kRm(side);
    case Prop::PiedmontTest:
      return &layer.piedmontTest(side);
    case Prop::ConeTip:
      return &layer.coneTipResistance(side);
    case Prop::Dilatometer:
      return &layer.dilatometerModulus(side);
    case Prop::Pressuremeter:
      return &layer.pressuremeterModulus(side);
    case Prop::ElasticSubgrade:
      return &layer.elasticSubgrade(side);
    case Prop::RockStrength:
      return &layer.rockStrength(side);
    case Prop::RockType:
      return &layer.rockTypeIndex(side);
    case Prop::Poisson:
      return &layer.poissonRatio(side);
    case Prop::RockMassQuality:
      return &layer.rockMassQuality(side);
    case Prop::IntactModulus:
      return &layer.intactRockModulus(side);
    case Prop::RockMassModulus:
      return &layer.rockMassModulus(side);
    case Prop::UserPyPointCount:
      return &layer.userPyCurve(side).pointCount;
  }
  return &layer.unitWeight(side);
}

bool ReportSoilType(InputReading& r, int layer, int code) {
  return r.diag.Fail(LineError(kErrSoilType, r.in, kBlock).With(code).With(layer));
}

// Point k of a user p-y curve: soil resistance p never negative (a negative p pushes the pile
// towards the load), deflections y from zero upwards and each beyond the one before (the curve
// is a function of y, read between its points). A p that falls after a peak is softening and
// stays allowed.
bool CheckUserPyPoint(InputReading& r, const UserPyCurve& curve, int layerNumber, int side, int k) {
  const double y = curve.y(k);
  const double p = curve.p(k);
  int form = -1;
  if (p < 0.0) {
    form = kUserPyNegativeP;
  } else if (y < 0.0) {
    form = kUserPyNegativeY;
  } else if (k > 1 && !(y > curve.y(k - 1))) {
    form = kUserPyYNotIncreasing;
  }
  if (form < 0) return true;
  DiagnosticBuilder error = LineError(kErrUserPyPoint, r.in, kBlock)
                                .Form(form)
                                .With(layerNumber)
                                .With(side == 1 ? "top" : "bottom")
                                .With(k)
                                .With(y)
                                .With(p);
  if (form == kUserPyYNotIncreasing) error.With(curve.y(k - 1));
  return r.diag.Fail(error);
}

// The depths of layer a as read, against the layer above. A layer's bottom must not lie above
// its top, nor above the bottom of the layer above, from which the layer is taken to start (the
// profile has neither gaps nor overlaps); such a layer would hold no node. A top that differs
// from the bottom of the layer above (a gap or an overlap) is taken from there with warning
// 363. The depths are compared exactly as read: the front end writes the bottom of one layer and
// the top of the next from the same number.
bool CheckLayerDepths(InputReading& r, int a) {
  const SoilLayer& layer = r.problem.soilLayers(a);
  if (layer.layerBottom < layer.layerTop) {
    return r.diag.Fail(LineError(kErrLayerDepths, r.in, kBlock)
                           .Form(kLayerBottomAboveTop)
                           .With(a)
                           .With(layer.layerTop)
                           .With(layer.layerBottom));
  }
  if (a == 1) return true;
  const double usedTop = r.problem.soilLayers(a - 1).layerBottom;
  if (layer.layerBottom < usedTop) {
    return r.diag.Fail(LineError(kErrLayerDepths, r.in, kBlock)
                           .Form(kLayerBottomAboveLayerAbove)
                           .With(a)
                           .With(layer.layerTop)
                           .With(layer.layerBottom)
                           .With(usedTop));
  }
  if (layer.layerTop != usedTop) {
    r.diag.Report(Warning(kWarnLayerRetopped)
                      .With(r.in.lineNumber())
                      .With(kBlock)
                      .With(r.in.currentLine())
                      .With(a)
                      .With(layer.layerTop)
                      .With(usedTop));
  }
  return true;
}

// One property line (side 1 top, 2 bottom) and, for a user p-y curve, its point lines.
bool ReadPropertyLine(InputReading& r, const SoilTypeInputRow& row, SoilLayer& layer,
                      int layerNumber, int side) {
  if (row.propCount == 0) return true;
  std::vector<ValueTarget> targets;
  for (int k = 0; k < row.propCount; ++k) targets.push_back(Target(layer, row.props[k], side));
  if (!ReadValueLine(r, kBlock, targets)) return false;
  if (row.code != static_cast<int>(SoilType::UserPy)) return true;
  UserPyCurve& curve = layer.userPyCurve(side);
  curve.depth = side == 1 ? layer.layerTop : layer.layerBottom;
  if (!CheckCount(r, kBlock, "points of a user-input p-y curve", curve.pointCount, kMaxUserPyPoints,
                  2)) {
    return false;
  }
  for (int k = 1; k <= curve.pointCount; ++k) {
    if (!ReadValueLine(r, kBlock, {&curve.y(k), &curve.p(k)})) return false;
    if (!CheckUserPyPoint(r, curve, layerNumber, side, k)) return false;
  }
  return true;
}

}  // namespace

bool ReadSoilLayersBlock(InputReading& r) {
  r.diag.Report(Progress(kStepReadingSoil));
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kBlock, {&count})) return false;
  if (!CheckCount(r, kBlock, "soil layers", count, kMaxLayers, 1)) return false;
  p.layerBoundaryCount = 0;
  for (int a = 1; a <= count; ++a) {
    SoilLayer& layer = p.soilLayers(a);
    layer = SoilLayer{};
    if (!ReadValueLine(r, kBlock, {&layer.soilType, &layer.layerTop, &layer.layerBottom})) {
      return false;
    }
    const SoilTypeInputRow* row = FindSoilTypeInputRow(layer.soilType);
    if (row == nullptr) return ReportSoilType(r, a, layer.soilType);
    if (a == 1 && layer.layerTop < 0.0 && layer.layerBottom <= 0.0) {
      return r.diag.Fail(InputError(kErrTopLayerDepths));
    }
    if (!CheckLayerDepths(r, a)) return false;
    for (int side = 1; side <= 2; ++side) {
      if (!ReadPropertyLine(r, *row, layer, a, side)) return false;
      // Soil below the water table weighs less, but never less than nothing: a negative
      // effective unit weight turns every overburden pressure negative.
      if (layer.unitWeight(side) < 0.0) {
        return r.diag.Fail(LineError(kErrNegativeUnitWeight, r.in, kBlock).With(a));
      }
    }
    p.layerBoundaries(++p.layerBoundaryCount) = layer.layerTop;
    p.layerBoundaries(++p.layerBoundaryCount) = layer.layerBottom;
  }
  p.layerCount = p.layerBoundaryCount / 2;
  p.layerBoundaryCountCopy = p.layerBoundaryCount;
  for (int i = 1; i <= p.layerBoundaryCount; ++i) p.layerBoundariesCopy(i) = p.layerBoundaries(i);
  p.groundSurfaceDepth = p.soilLayers(1).layerTop;
  return true;
}

}  // namespace quorv

// The SOIL LAYERS block: for each layer its soil type, depths and the properties its p-y
// criterion needs at the top and the bottom of the layer, stored as read (feet, lb/ft^3 and
// lb/ft^2 in US customary input until the run converts them).
#include <string>

#include "input/description.h"
#include "input/input.h"

namespace quorv {
namespace {

constexpr std::string_view kBlock = "SOIL LAYERS";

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
                      .At(r.in.place())
                      .With(kBlock)
                      .With(r.in.currentLine())
                      .With(a)
                      .With(layer.layerTop)
                      .With(usedTop));
  }
  return true;
}

// One property line (side 1 top, 2 bottom) and, for a user p-y curve, its point lines.
bool ReadPropertyLine(InputReading& r, const description::SoilTypeRow& row, SoilLayer& layer,
                      int layerNumber, int side) {
  if (row.fieldCount == 0) return true;
  std::vector<ValueTarget> targets;
  for (const description::SoilField& field : row.Fields()) {
    targets.push_back(description::SoilFieldTarget(layer, field, side));
  }
  if (!ReadValueLine(r, kBlock, targets)) return false;
  if (!row.HasPyCurve()) return true;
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
    const description::SoilTypeRow* row = description::FindSoilType(layer.soilType);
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

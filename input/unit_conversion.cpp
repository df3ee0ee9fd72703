// The conversion of US customary input to computation units, made once per run after the echo
// of the input: the input file gives depths and lengths in feet, unit weights in lb/ft^3 and soil
// strengths in lb/ft^2; the computation works in inches, lb/in^3 and lb/in^2.
#include <variant>

#include "input/description.h"
#include "input/input.h"

namespace quorv {
namespace {

constexpr double kFeetToInches = 12.0;

void ConvertSoilLayer(SoilLayer& layer) {
  layer.layerTop *= kFeetToInches;
  layer.layerBottom *= kFeetToInches;
  for (int side = 1; side <= 2; ++side) layer.userPyCurve(side).depth *= kFeetToInches;
  // Each value in the units its soil type's row gives (weak rock and vuggy limestone hold the
  // rock's uniaxial strength, in lb/in^2, in the cohesion member).
  const description::SoilTypeRow* row = description::FindSoilType(layer.soilType);
  if (row == nullptr) return;
  for (const description::SoilField& field : row->Fields()) {
    for (int side = 1; side <= 2; ++side) {
      const ValueTarget target = description::SoilFieldTarget(layer, field, side);
      if (double* const* value = std::get_if<double*>(&target)) {
        description::ConvertUsSoilValue(field.quantity, *value);
      }
    }
  }
}

}  // namespace

void ConvertInputUnits(ProblemState& p, bool* inComputationUnits) {
  if (*inComputationUnits) return;
  *inComputationUnits = true;
  if (p.options.IUNITS != kUnitsUsCustomary) return;

  p.pileLength *= kFeetToInches;
  p.groundSurfaceDepth *= kFeetToInches;
  for (int n = 1; n <= p.sectionCount; ++n) {
    PileSection& s = p.sections(n);
    s.sectionLength *= kFeetToInches;
    s.sectionTop *= kFeetToInches;
    s.sectionBottom *= kFeetToInches;
  }
  p.pileDiameterPointCount = 2 * p.sectionCount;
  for (int i = 1; i <= p.pileDiameterPointCount; ++i) {
    p.pileDiameterPoints(i).depth *= kFeetToInches;
  }
  for (int a = 1; a <= p.layerCount; ++a) ConvertSoilLayer(p.soilLayers(a));
  for (int i = 1; i <= p.layerBoundaryCount; ++i) p.layerBoundaries(i) *= kFeetToInches;
  for (int i = 1; i <= p.layerBoundaryCountCopy; ++i) {
    p.layerBoundariesCopy(i) *= kFeetToInches;
  }
  for (int i = 1; i <= p.pyOutputDepthCount; ++i) p.pyOutputDepths(i).depth *= kFeetToInches;
  for (int i = 1; i <= p.pyModifierCount; ++i) p.pyModifiers(i).depth *= kFeetToInches;
  for (int j = 0; j <= kMaxLoadCases; ++j) {
    SoilMovementProfile& profile = p.soilMovementProfiles(j);
    for (int i = 1; i <= kMaxSoilMovementPoints; ++i) profile.points(i).depth *= kFeetToInches;
  }
  // Distributed-load depths were converted by their reader.
}

}  // namespace quorv

// The per-node preamble shared by every criterion and the analysis-mode pass over the layers
// that sets the secant soil modulus of every node.
#include <cmath>

#include "pycurves/pycurves.h"

namespace quorv {

namespace {

// A layer bottom above the pile head by more than this makes the equivalent depth run from the
// top of layer 1 [length]: 1e-8 in, and the same length in metres (2.54e-10 m).
constexpr double kAboveHeadToleranceUs = 1e-8;      // [in]
constexpr double kAboveHeadToleranceSi = 2.54e-10;  // [m]
double AboveHeadTolerance(UnitSystem units) {
  return units == UnitSystem::Si ? kAboveHeadToleranceSi : kAboveHeadToleranceUs;
}

// The node's curve changes between iterations: the criterion reads the sign of the deflection on
// sloping ground, or the pile's bending stiffness.
bool CurveFollowsPile(const SoilTypeRow& row, const SoilProfile& profile) {
  if (row.reads & kReadsBendingStiffness) return true;
  return (row.reads & kReadsDeflectionOnSlope) && profile.SlopeMinusBatter() != 0.0;
}

}  // namespace

void StopPassAt(PyPassResult* pass, int code, PyErrorStage stage, const SoilProfile& profile,
                const PyNodePlace& place, const PyInputs* in, bool atNode, const PyCurve* curve) {
  PyPassResult& result = *pass;
  result.runErrorCode = code;
  result.errorStage = stage;
  result.errorNode = place.node;
  result.errorLayer = place.layer;
  result.errorDepth = place.x;
  if (in != nullptr) result.errorFrictionAngle = in->frictionAngle;
  if (curve != nullptr) {
    result.errorValue = curve->errorValue;
    result.errorCurve = *curve;
  }
  if (code == kErrInterfaceClasses || code == kErrInternal) {
    result.errorInterface = DiagnoseStrengthInterface(profile, place.x, atNode);
  }
}

int GatherPyInputs(const SoilProfile& profile, const LayeringCorrection& layering,
                   const PyNodePlace& place, PyInputs* in) {
  const int n = place.layer;
  const SoilLayerData& layer = profile.layers(n);
  const SoilTypeRow* row = FindSoilType(layer.soilType);
  const std::uint8_t reads = row != nullptr ? row->reads : 0;
  *in = PyInputs{};
  in->soilType = layer.soilType;
  in->layer = n;
  in->node = place.node;
  in->firstNodeOfLayer = place.firstNodeOfLayer;
  in->units = profile.units;
  in->x = place.x;
  in->z = place.x - profile.groundSurfaceDepth;
  in->zEq = in->z;
  in->layerTop = layer.layerTop;
  in->layerBottom = layer.layerBottom;
  in->b = place.b;

  if (reads & kReadsStrength) {
    const StrengthAtDepth c = fn_c(profile, place.x);
    if (c.runErrorCode) return c.runErrorCode;
    in->strength = c.value;
    in->atInterface = c.atInterface;
  }
  const ValueAtDepth gamma = fn_AvgGamma_at_Depth_X(profile, place.x);
  if (gamma.runErrorCode) return gamma.runErrorCode;
  in->gammaAvg = gamma.value;
  in->eps50 = fn_Eps50_at_Depth_X(profile, place.x);
  in->J = fn_J_at_Depth_X(profile, place.x);
  if (reads & kReadsFriction) {
    const ValueAtDepth phi = fn_Phi_at_Depth_X(profile, place.x);
    if (phi.runErrorCode) return phi.runErrorCode;
    in->frictionAngle = phi.value;
  }
  in->pMult = fn_pMult_at_Depth_X(profile, place.x);
  in->yMult = fn_yMult_at_Depth_X(profile, place.x);

  if (reads & kReadsAverageCohesion) {
    if (n == 1) {
      const ValueAtDepth ca = AverageCohesionToDepth(profile, place.x);
      if (ca.runErrorCode) return ca.runErrorCode;
      in->averageCohesion = ca.value;
    } else if (place.firstNodeOfLayer) {
      in->averageCohesion = in->strength;
    } else {
      const StrengthAtDepth previous = fn_c(profile, place.xPrevious);
      if (previous.runErrorCode) return previous.runErrorCode;
      in->averageCohesion = (previous.value + in->strength) / 2.0;
    }
  }

  // Equivalent depth from the layering correction, unless a rock-like layer lies above.
  if (n > 1 && row != nullptr && row->equivalentDepth) {
    if (place.rockCount == 0 && layering.xEqTop(n) != kEquivalentDepthUnset) {
      in->zEq = place.x - layer.layerTop + layering.xEqTop(n);
    }
    const double tol = AboveHeadTolerance(profile.units);
    const bool layer2Above = profile.layerCount >= 2 && profile.layers(2).layerBottom < -tol;
    if (profile.layers(1).layerBottom < -tol || layer2Above) {
      in->zEq = place.x - profile.layers(1).layerTop;
    }
  }

  in->subgradeK = layer.subgradeK;
  in->elasticSubgrade = layer.elasticSubgrade;
  in->userTop = &layer.userPyCurveTop;
  in->userBottom = &layer.userPyCurveBottom;
  in->cyclic = profile.cyclicLoading;
  in->numberOfCycles = profile.numberOfCycles;
  in->groundSlope = profile.groundSlopeAngle;
  in->pileBatter = profile.pileBatterAngle;
  in->theta = profile.SlopeMinusBatter();
  in->deflection = place.deflection;
  in->rockCount = place.rockCount;
  in->ei = place.ei;
  in->profile = &profile;
  in->call = place.call;
  in->memo = place.memo;
  return 0;
}

PyPassResult Compute_py_Curves_For_Layers(
    const SoilProfile& profile, const LayeringCorrection& layering, const PyNodeArrays& nodes,
    int iteration, Table1<bool, kMaxLayers>* belowRock, Table1<double, kMaxNodes>* es,
    Table1<double, kMaxNodes>* soilMovementLoad, PyNodeCurves* curves) {
  PyPassResult result;
  int rockCount = 0;
  const int N = nodes.nodeCount;
  // Without a store for the curves of the case, one node's properties and curve at a time.
  PyInputs passInputs;
  PyCurve passCurve;
  for (int n = 1; n <= profile.layerCount; ++n) {
    const SoilLayerData& layer = profile.layers(n);
    const SoilTypeRow* row = FindSoilType(layer.soilType);
    const int first = (*nodes.layerFirstNode)(n);
    const int last = (*nodes.layerLastNode)(n);
    const bool holdsNodes = first >= 1 && last >= first;  // last = -1 after a failed assignment
    if (!holdsNodes) {
      // A layer without a node keeps the below-rock flag of its position.
      if (rockCount > 0) (*belowRock)(n) = true;
      // A layer along the pile (not wholly above the head, not below the tip) without a node
      // would be left out of the analysis.
      const bool alongPile =
          N >= 1 && layer.layerTop < (*nodes.depth)(N) && layer.layerBottom > (*nodes.depth)(1);
      if (iteration == 1 && n > 1 && alongPile && !(*belowRock)(n)) {
        result.runErrorCode = kErrLayerWithoutNode;
        result.errorStage = PyErrorStage::Layers;
        result.errorLayer = n;
        return result;
      }
      continue;
    }
    if (row == nullptr || !row->criterion) continue;  // no p-y curve for this label
    // Every node of the layer is rebuilt, or none: the call state runs down the layer.
    const bool rebuild = CurveFollowsPile(*row, profile);
    PyCallState call;
    PyCallState memo;
    for (int i = first; i <= last; ++i) {
      const double deflection = (*nodes.deflection)(i);
      const bool stored = curves != nullptr && curves->built(i);
      PyInputs& in = curves != nullptr ? curves->inputs(i) : passInputs;
      PyCurve& curve = curves != nullptr ? curves->curves(i) : passCurve;
      if (!stored || rebuild) {
        PyNodePlace place;
        place.layer = n;
        place.node = i;
        place.firstNodeOfLayer = i == first;
        place.x = (*nodes.depth)(i);
        place.xPrevious = i > first ? (*nodes.depth)(i - 1) : place.x;
        place.b = (*nodes.width)(i);
        place.deflection = deflection;
        place.ei = nodes.ei != nullptr ? (*nodes.ei)(i) : 0.0;
        place.rockCount = rockCount;
        place.call = &call;
        place.memo = &memo;
        if (!stored) {
          const int gatherError = GatherPyInputs(profile, layering, place, &in);
          if (gatherError) {
            StopPassAt(&result, gatherError, PyErrorStage::Properties, profile, place, nullptr,
                       true);
            return result;
          }
        } else {
          // The stored properties hold everything but what follows the pile.
          in.deflection = place.deflection;
          in.ei = place.ei;
          in.call = place.call;
          in.memo = place.memo;
        }
        curve = BuildPyCurve(in);
        if (curve.runErrorCode) {
          result.warnings.Add(curve.warnings);
          StopPassAt(&result, curve.runErrorCode, PyErrorStage::Curve, profile, place, &in, true,
                     &curve);
          if (curves != nullptr) curves->built(i) = false;
          return result;
        }
        if (curves != nullptr) curves->built(i) = true;
      }
      // The warnings of a curve count at every pass, as though it were built anew each time.
      result.warnings.Add(curve.warnings);
      const bool soilMoves = nodes.soilMovement != nullptr && !curve.totalDeflection;
      const double ySoil = soilMoves ? (*nodes.soilMovement)(i) : 0.0;
      const PyModulus modulus = PySecantModulus(curve, deflection, ySoil);
      if (modulus.runErrorCode) {
        PyNodePlace place;
        place.layer = n;
        place.node = i;
        place.x = (*nodes.depth)(i);
        StopPassAt(&result, modulus.runErrorCode, PyErrorStage::Modulus, profile, place, &in, true);
        return result;
      }
      (*es)(i) = modulus.es;
      if (nodes.soilMovement != nullptr && soilMovementLoad != nullptr) {
        const double q = nodes.distributedLoad != nullptr ? (*nodes.distributedLoad)(i) : 0.0;
        (*soilMovementLoad)(i) = SoilMovementLoadTerm(ySoil, modulus.es, q);
      }
    }
    switch (row->rockRule) {
      case RockRule::StartsRock:
        ++rockCount;
        (*belowRock)(n) = true;
        break;
      case RockRule::FollowsThenCounts:
        if (rockCount > 0) (*belowRock)(n) = true;
        ++rockCount;
        break;
      case RockRule::Neither:
        break;
      case RockRule::Follows:
        if (rockCount > 0) (*belowRock)(n) = true;
        break;
    }
  }
  if (iteration == 1) {
    for (int i = 1; i <= N; ++i) {
      if (std::isnan((*es)(i))) (*es)(i) = 0.0;
    }
  }
  return result;
}

}  // namespace quorv

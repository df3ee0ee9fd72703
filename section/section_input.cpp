// The data model's pile section in the units of the section computation.
#include "section/section_input.h"

#include <algorithm>

namespace quorv {

namespace {
constexpr double kThousand = 1000.0;  // psi per ksi, lb per kip
}  // namespace

UnitSystem SectionUnitsOf(int iunits) {
  return iunits == kUnitsUsCustomary ? UnitSystem::UsCustomary : UnitSystem::Si;
}

SectionInput ToSectionInput(const PileSection& p, int iunits) {
  // US customary input gives stresses in psi and forces in lb; the section works in ksi, kips.
  const double k = iunits == kUnitsUsCustomary ? kThousand : 1.0;
  SectionInput in;
  in.sectionKind = p.sectionKind;
  in.sectionLength = p.sectionLength;
  in.shearCapacity = p.shearCapacity / k;
  in.shearCapacityBottom = p.shearCapacityBottom / k;
  in.shearCapacitySpecified = p.shearCapacitySpecified;
  in.sectionDiameter = p.sectionDiameter;
  in.sectionWidth = p.sectionWidth;
  in.voidDiameter = p.voidDiameter;
  in.cornerChamfer = p.cornerChamfer;
  in.steelWallThickness = p.steelWallThickness;
  in.steelYieldStress = p.steelYieldStress / k;
  in.steelModulus = p.steelModulus / k;
  in.coreOuterDiameter = p.coreOuterDiameter;
  in.coreWallThickness = p.coreWallThickness;
  in.coreYieldStress = p.coreYieldStress / k;
  in.coreModulus = p.coreModulus / k;
  in.coreFilled = p.coreFilled;
  in.concreteStrength = p.concreteStrength / k;
  in.aggregateSize = p.aggregateSize;
  in.defaultTensileStrength = p.defaultTensileStrength;
  in.tensileStrength = p.tensileStrength / k;
  in.concreteCurveInput = p.concreteCurveInput;

  // Bars at the positions the reader laid out (on a circle, with the cage offset) or as input.
  in.rebarYieldStress = p.rebarYieldStress / k;
  in.rebarModulus = p.rebarModulus / k;
  in.rebarInCircle = false;
  in.rebarSameAsAbove = p.rebarSameAsAbove;
  in.bundleCount = p.bundleCount;
  in.barsPerBundle = p.barsPerBundle;
  in.barDiameter = p.barDiameter;
  in.barArea = p.barArea;
  in.coverThickness = p.coverThickness;
  in.cageOffset = p.cageOffset;
  in.barCount = KindRow(p.sectionKind).bars ? p.barCount : 0;
  for (int i = 1; i <= std::min(in.barCount, kMaxBars); ++i) {
    in.barDiameters(i) = p.barDiameters(i);
    in.barAreas(i) = p.barAreas(i);
    in.barX(i) = p.barX(i);
    in.barY(i) = p.barY(i);
    in.barSizeIndex(i) = p.barSizeIndex(i);
  }

  // Strands at the positions the reader laid out.
  in.strandsAutoPositioned = false;
  in.strandType = p.strandType;
  in.strandSize = p.strandSize;
  in.strandCount = p.strandCount;
  in.initialPrestressForce = p.initialPrestressForce / k;
  in.prestressLossFraction = p.prestressLossFraction;
  in.strandCover = p.strandCover;
  in.strandPattern = p.strandPattern;
  for (int i = 1; i <= std::min(p.strandCount, kMaxBars); ++i) {
    in.strandSizes(i) = p.strandSizes(i);
    in.strandX(i) = p.strandX(i);
    in.strandY(i) = p.strandY(i);
  }

  in.elasticShape = p.elasticShape;
  in.elasticModulus = p.elasticModulus;
  in.widthTop = p.widthTop;
  in.widthBottom = p.widthBottom;
  in.depthTop = p.depthTop;
  in.depthBottom = p.depthBottom;
  in.flangeThickness = p.flangeThickness;
  in.webThickness = p.webThickness;
  in.areaTop = p.areaTop;
  in.areaBottom = p.areaBottom;
  in.inertiaTop = p.inertiaTop;
  in.inertiaBottom = p.inertiaBottom;
  in.plasticMomentTop = p.plasticMomentTop;
  in.plasticMomentBottom = p.plasticMomentBottom;
  in.taperedSection = p.taperedSection;
  return in;
}

}  // namespace quorv

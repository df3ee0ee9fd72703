// The quantities of a section's report blocks that the report states in other units than the
// computation holds them, or that follow from two values of the section.
#include "section/moment_curvature.h"

namespace quorv {
namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace

SectionPrintedQuantities PrintedQuantitiesOf(const PileSection& s, const PreparedSection& prep,
                                             const SectionAnalysis& a, UnitSystem units) {
  const bool si = units == UnitSystem::Si;
  // Concrete and bar stresses are printed in the input's units: psi (the computation's ksi
  // times the section's unit scale) or kPa.
  const double scale = SectionUnitScale(units);
  auto fine = [scale](double stress) { return stress * scale; };
  const SectionGeometry& g = prep.geometry;
  const SectionProperties& p = prep.properties;
  SectionPrintedQuantities q;
  q.sectionLength = si ? s.sectionLength : s.sectionLength / kInchesPerFoot;
  q.barYieldStress = fine(g.steelYield);
  q.barModulus = fine(g.steelModulus);
  q.concreteStrength = fine(g.concreteStrength);
  q.modulusOfRupture = fine(p.modulusOfRupture);
  if (s.rebarInCircle) {
    q.singleBarArea = s.barArea;
  } else {
    q.singleBarArea = s.barCount > 0 ? s.barAreas(1) : 0.0;
  }
  if (s.aggregateSize > 0.0) q.spacingToAggregate = p.edgeToEdgeSpacing / s.aggregateSize;
  q.minimumSpacing = si ? p.minimumSpacing * kMillimetresPerMetre : p.minimumSpacing;
  if (s.aggregateSize != 0.0) q.minimumSpacingToAggregate = p.minimumSpacing / s.aggregateSize;
  q.lawStrength = fine(a.concrete.fc);
  q.lawModulus = fine(a.concrete.Ec);
  q.lawRupture = fine(a.concrete.fr);
  return q;
}

}  // namespace quorv

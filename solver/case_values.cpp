// Printed values of the converged cases and the maxima of the run.
#include "base/constants.h"
#include "solver/case_values.h"

#include <cmath>

namespace quorv {
namespace {

// The computation runs in inches in US customary (and generic) units; the report prints feet.
bool InchesComputed(int units) { return units != kUnitsSi; }

}  // namespace

void ComputeReportedCaseValues(const PileNodes& nodes, const CaseResults& results, int units,
                               ReportedCaseValues* out) {
  const bool inches = InchesComputed(units);
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    out->depth(i) = inches ? nodes.x(i) / 12.0 : nodes.x(i);
    // A spring of half an increment at the head and at the tip.
    out->spring(i) =
        (i == 1 || i == nodes.nodeCount) ? nodes.Es(i) * nodes.h / 2.0 : nodes.Es(i) * nodes.h;
  }
  const double depthScale = inches ? 1.0 / 12.0 : 1.0;
  out->depthOfMaxMoment = results.depthOfMaxMoment * depthScale;
  out->depthOfMaxShear = results.depthOfMaxShear * depthScale;
}

RunMaxima ComputeRunMaxima(const PileRunState& s) {
  RunMaxima m;
  for (int c = 1; c <= s.caseCount; ++c) {
    const CaseResults& r = s.cases(c);
    if (std::fabs(r.topDeflection) > std::fabs(m.topDeflection)) m.topDeflection = r.topDeflection;
    if (std::fabs(r.topRotation) > std::fabs(m.topRotation)) m.topRotation = r.topRotation;
  }
  m.topRotationDegrees = m.topRotation * 180.0 / kPi;
  return m;
}

}  // namespace quorv

// Values of the converged cases in the form the report prints them, and the maxima of the run:
// the report's writers print these and compute nothing.
#pragma once

#include "base/table.h"
#include "input/problem_state.h"
#include "solver/solver.h"

namespace quorv {

// Printed values of a converged case: the depth of every node in the report's unit (feet where
// the computation runs in inches), the soil spring of every node (Es·h, of half an increment at
// the head and at the tip) and the depths of the case maxima in the report's unit.
struct ReportedCaseValues {
  Table1<double, kMaxNodes> depth;
  Table1<double, kMaxNodes> spring;
  double depthOfMaxMoment = 0.0;
  double depthOfMaxShear = 0.0;
};

// From the nodes of the case just solved and its recorded results.
void ComputeReportedCaseValues(const PileNodes& nodes, const CaseResults& results, int units,
                               ReportedCaseValues* out);

// Run maxima over the reported cases: the signed pile-head deflection and rotation of largest
// magnitude (the first case of equal magnitude), and the rotation in degrees.
struct RunMaxima {
  double topDeflection = 0.0;
  double topRotation = 0.0;
  double topRotationDegrees = 0.0;
};
RunMaxima ComputeRunMaxima(const PileRunState& s);

}  // namespace quorv

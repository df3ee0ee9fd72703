// The secant bending stiffness the pile iteration reads from the stored moment-curvature tables.
#pragma once

#include "base/units.h"
#include "section/stiffness_tables.h"

namespace quorv {

// Index t of the thrust levels T(1) < ... < T(n) bracketing the thrust Q:
// T(t) <= Q < T(t+1); n when Q >= T(n); 1 when Q <= T(1) (and for a single level).
int ThrustLevelIndex(const SectionRunResults& results, int section, double thrustTableUnits);

// Secant bending stiffness of a node of a nonlinear section, from the moment-curvature tables.
struct SecantStiffness {
  double ei = 0.0;               // [force length^2] bending stiffness to use at the node
  double ei0 = 0.0;              // [force length^2] first tabulated EI of the last table read
  bool ultimateReached = false;  // the curvature passed the last point of a table read
};

// LookupSecantEI: the bending stiffness of a node of section `section` (1-based, a section whose
// tables were stored by the section analysis), at the node's axial thrust, bending moment and
// curvature, all in the computation units of the pile solution (lb, lb-in, 1/in in US customary
// runs; kN, kN-m, 1/m in SI). The returned EI is in lb-in^2 or kN-m^2.
//
// For one table (the curve of points j = 1 .. n at one thrust level):
//   |M| <= M_1 or phi <= phi_1: EI_1 (the elastic, uncracked stiffness);
//   phi >= phi_n: M_n / phi, and ultimateReached (the section has passed its last computed point);
//   otherwise M interpolated linearly in the curvature between the points around phi, over phi.
// Between thrust levels: with t the level at or below the thrust (ThrustLevelIndex), when t < n_T
// and the thrust exceeds T(1) the EI of levels t and t + 1 are interpolated linearly in the
// thrust; a thrust below T(1) or at or above T(n_T) uses the end level alone.
// The thrust levels are the section's own (the levels its tables were computed at).
//
// Reads the tables only; allocates nothing, writes nothing, safe inside the iteration.
SecantStiffness LookupSecantEI(const SectionStiffnessTables& tables,
                               const SectionRunResults& results, UnitSystem units, int section,
                               double thrust, double moment, double curvature);

}  // namespace quorv

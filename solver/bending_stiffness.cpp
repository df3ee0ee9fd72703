// Secant bending stiffness of the nodes in every iteration of a load case with nonlinear bending:
// the elastic-plastic sections by their plastic moment, the others from their moment-curvature
// tables at the case's thrust.
#include <cmath>
#include <limits>

#include "section/secant_stiffness.h"
#include "section/section.h"
#include "section/section_kinds.h"
#include "solver/solver.h"

namespace quorv {

bool UpdateSecantBendingStiffness(const ProblemState& problem, const SectionStiffnessTables& tables,
                                  const SectionRunResults& results, int iteration,
                                  double axialThrust, const PileSolution& solution,
                                  PileNodes& nodes) {
  const double Q = axialThrust;
  const int N = nodes.nodeCount;
  const double h2 = nodes.h * nodes.h;
  const auto& y = solution.y;
  const UnitSystem units = SectionUnitsOf(problem.options.IUNITS);
  bool ultimateReached = false;
  for (int i = 1; i <= N; ++i) {
    const int section = nodes.nodeSection(i);
    const BendingTables origin = KindRow(problem.sections(section).sectionKind).tables;
    if (origin == BendingTables::Elastic) continue;
    nodes.ultimateReached(i) = false;
    const double phi = i == N ? 0.0 : (y(i + 1) - 2.0 * y(i) + y(i - 1)) / h2;
    const double M = nodes.EI(i) * phi;
    if (origin == BendingTables::ElasticPlastic) {
      // Elastic up to the plastic moment; a node at it carries M_p at any larger curvature.
      // The test is made on the moment the elastic section would carry at this curvature,
      // EI0 phi: with the softened stiffness of the last step a yielded node sits exactly on
      // M_p, and the smallest decrease of its curvature would throw it back to EI0 and the
      // iteration into an endless see-saw.
      const double Mp = nodes.plasticMoment(i);
      const double elasticM = nodes.EI0(i) * phi;
      nodes.EI(i) = std::fabs(elasticM) >= Mp && phi != 0.0 ? std::fabs(Mp / phi) : nodes.EI0(i);
      continue;
    }
    const SecantStiffness k = LookupSecantEI(tables, results, units, section, Q, M, phi);
    // A table that gives no positive stiffness (a user curve of zero or negative EI, a section
    // without moment under its thrust) cannot bend the pile: the value that is not a number
    // stops the case at the next solution with Runtime Error No. 28 naming the node.
    nodes.EI(i) =
        k.ei > 0.0 && std::isfinite(k.ei) ? k.ei : std::numeric_limits<double>::quiet_NaN();
    // The case starts from zero deflections: the first update gives the uncracked stiffness of
    // the tables at the case's thrust, the elastic stiffness of the node.
    if (iteration == 0) nodes.EI0(i) = k.ei;
    if (k.ultimateReached) {
      nodes.ultimateReached(i) = true;
      ultimateReached = true;
    }
  }
  return ultimateReached;
}

UltimateReachedNodes UltimateReachedNodesOf(const PileNodes& nodes) {
  UltimateReachedNodes r;
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    if (!nodes.ultimateReached(i)) continue;
    ++r.count;
    if (r.first == 0) r.first = i;
  }
  return r;
}

}  // namespace quorv

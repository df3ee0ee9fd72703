// Response of the pile from its deflections: slope, moment M = EI y'', shear V = EI y''' + Q y',
// combined stress and soil reaction per node, the case and per-section maxima, and the check of
// equilibrium of every segment between two nodes.
#include <cassert>
#include <cmath>

#include "solver/solver.h"

namespace quorv {
namespace {

// Moment of node k from the deflections: EI(k) (y(k-1) - 2 y(k) + y(k+1)) / h^2.
double MomentFromDeflections(const PileNodes& nodes, const PileSolution& s, int k) {
  const auto& y = s.y;
  return nodes.EI(k) * (y(k - 1) - 2.0 * y(k) + y(k + 1)) / (nodes.h * nodes.h);
}

// Head shear by the third central difference, as the shear row of the head system writes it.
double HeadShearThirdDifference(const PileNodes& nodes, double Q, const PileSolution& s) {
  const auto& y = s.y;
  const double h = nodes.h;
  const double slope = (y(2) - y(0)) / (2.0 * h);
  return nodes.EI(1) * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) / (2.0 * h * h * h) + Q * slope;
}

bool SpecifiesShear(int loadType) {
  return loadType == kLoadTypeShearMoment || loadType == kLoadTypeShearSlope ||
         loadType == kLoadTypeShearRotationalStiff;
}

bool SpecifiesMoment(int loadType) {
  return loadType == kLoadTypeShearMoment || loadType == kLoadTypeDeflectionMoment;
}

}  // namespace

NodeResponse RecoverNodeResponse(int i, PileNodes& nodes, const CaseConditions& conditions,
                                 const PileSolution& s, PileResponse* response) {
  const int N = nodes.nodeCount;
  assert(i >= 1 && i <= N && "node");
  PileResponse& r = *response;
  const double h = nodes.h;
  const double Q = conditions.axialThrust;
  const auto& y = s.y;
  NodeResponse n;
  n.V = s.tipShear;
  if ((i == 1 || i == 2) && !nodes.elasticBending(i)) nodes.EI(2) = nodes.EI(1);

  if (i == 1) {
    const PileHeadCondition& head = conditions.head;
    n.M = MomentFromDeflections(nodes, s, 1);
    if (head.loadType == kLoadTypeDeflectionSlope) {
      // The slope is given; the shear from a one-sided difference of the moment.
      n.S = head.condition2;
      n.V = Q * n.S + (4.0 * MomentFromDeflections(nodes, s, 2) - 3.0 * n.M -
                       MomentFromDeflections(nodes, s, 3)) /
                          (2.0 * h);
    } else {
      n.S = (y(2) - y(0)) / (2.0 * h);
      n.V = HeadShearThirdDifference(nodes, Q, s);
    }
    r.headSlope = n.S;
    r.headShear = SpecifiesShear(head.loadType) ? head.condition1 : n.V;
    r.headMoment = SpecifiesMoment(head.loadType) ? head.condition2 : n.M;
  } else if (i == N) {
    n.M = 0.0;  // free tip
    n.S = (y(N) - y(N - 1)) / h;
  } else {
    n.S = (y(i + 1) - y(i - 1)) / (2.0 * h);
    n.M = MomentFromDeflections(nodes, s, i);
    n.V = Q * n.S + (MomentFromDeflections(nodes, s, i + 1) - r.M(i - 1)) / (2.0 * h);
  }
  r.S(i) = n.S;
  r.M(i) = n.M;
  r.V(i) = n.V;

  const double A = nodes.A(i);
  const double I = nodes.I(i);
  n.stress = (A != 0.0 && I != 0.0) ? std::fabs(Q) / A + std::fabs(n.M) * nodes.c(i) / I : 0.0;
  r.stress(i) = n.stress;
  return n;
}

void ClearCaseMaxima(PileResponse* response) {
  response->caseMaxima = {};
  response->sectionMaxima.maxMomentDeveloped.Fill(0.0);
  response->sectionMaxima.nodeOfMaxMoment.Fill(0);
  response->sectionMaxima.maxShearDeveloped.Fill(0.0);
  response->sectionMaxima.nodeOfMaxShear.Fill(0);
}

void UpdateCaseMaxima(int i, const PileNodes& nodes, const NodeResponse& node,
                      PileResponse* response) {
  CaseMaxima& c = response->caseMaxima;
  SectionMaxima& m = response->sectionMaxima;
  const int s = nodes.nodeSection(i);
  if (std::fabs(node.M) > std::fabs(c.maxMoment)) {
    c.maxMoment = node.M;
    c.depthOfMaxMoment = nodes.x(i);
  }
  if (std::fabs(node.M) > std::fabs(m.maxMomentDeveloped(s))) {
    m.maxMomentDeveloped(s) = node.M;
    m.nodeOfMaxMoment(s) = i;
  }
  if (std::fabs(node.V) > std::fabs(c.maxShear)) {
    c.maxShear = node.V;
    c.depthOfMaxShear = nodes.x(i);
  }
  if (std::fabs(node.V) > std::fabs(m.maxShearDeveloped(s))) {
    m.maxShearDeveloped(s) = node.V;
    m.nodeOfMaxShear(s) = i;
  }
}

double SoilReactionAtNode(int i, const PileNodes& nodes, const PileSolution& solution,
                          PileResponse* response) {
  // The soil resists the movement of the pile relative to the soil around it; the distributed
  // load is a load on the pile, not part of the soil reaction.
  const double relative = solution.y(i) - nodes.ys(i);
  double p = -nodes.Es(i) * relative;
  if (std::isnan(p) && relative == 0.0) p = 0.0;
  response->p(i) = p;
  return p;
}

void RecoverPileResponse(PileNodes& nodes, const CaseConditions& conditions,
                         const PileSolution& solution, PileResponse* response) {
  ClearCaseMaxima(response);
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    const NodeResponse node = RecoverNodeResponse(i, nodes, conditions, solution, response);
    UpdateCaseMaxima(i, nodes, node, response);
    SoilReactionAtNode(i, nodes, solution, response);
  }
  response->equilibrium = CheckEquilibrium(nodes, conditions, solution, *response);
}

EquilibriumCheck CheckEquilibrium(const PileNodes& nodes, const CaseConditions& conditions,
                                  const PileSolution& s, const PileResponse& r) {
  const int N = nodes.nodeCount;
  const double h = nodes.h;
  const double Q = conditions.axialThrust;
  const auto& y = s.y;
  // Total shear V'(k) = (M(k+1) - M(k-1)) / 2h + Q S(k); at the head the third difference
  // (for every load type), at the tip the tip shear the tip equation was written with.
  const auto totalShear = [&](int k) {
    if (k == 1) return HeadShearThirdDifference(nodes, Q, s);
    if (k == N) return s.tipShear;
    const double Mbelow = k + 1 == N ? 0.0 : r.M(k + 1);
    return (Mbelow - r.M(k - 1)) / (2.0 * h) + Q * (y(k + 1) - y(k - 1)) / (2.0 * h);
  };
  // Net lateral load per unit length on the pile: nodal load less soil resistance.
  const auto q = [&](int k) { return nodes.W(k) - nodes.Es(k) * y(k); };

  EquilibriumCheck check;
  double shearAbove = totalShear(1);
  for (int j = 2; j <= N; ++j) {
    const double shearBelow = totalShear(j);
    const double moment =
        h * (shearAbove + h * q(j - 1) / 2.0) + Q * (y(j - 1) - y(j)) + r.M(j - 1) - r.M(j);
    const double force = shearAbove - shearBelow + h * (q(j - 1) + q(j)) / 2.0;
    if (!(std::fabs(moment) <= std::fabs(check.maxMomentImbalance))) {
      check.maxMomentImbalance = moment;
      check.momentImbalanceNode = j;
    }
    if (!(std::fabs(force) <= std::fabs(check.maxForceImbalance))) {
      check.maxForceImbalance = force;
      check.forceImbalanceNode = j;
    }
    shearAbove = shearBelow;
  }
  return check;
}

EquilibriumLimits EquilibriumLimitsOf(const CaseMaxima& maxima, int unitSystem) {
  const bool si = unitSystem == kUnitsSi;
  EquilibriumLimits limits;
  limits.moment = std::fmax(si ? kMomentImbalanceFloorSi : kMomentImbalanceFloorUs,
                            kMomentImbalanceFraction * std::fabs(maxima.maxMoment));
  limits.force = std::fmax(si ? kForceImbalanceFloorSi : kForceImbalanceFloorUs,
                           kForceImbalanceFraction * std::fabs(maxima.maxShear));
  return limits;
}

bool EquilibriumWithinLimit(const EquilibriumCheck& check, const CaseMaxima& maxima,
                            int unitSystem) {
  const EquilibriumLimits limits = EquilibriumLimitsOf(maxima, unitSystem);
  return std::fabs(check.maxMomentImbalance) <= limits.moment &&
         std::fabs(check.maxForceImbalance) <= limits.force;
}

int ZeroDeflectionPoints(const PileNodes& nodes, const PileSolution& solution) {
  int count = 0;
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    const double a = solution.y(i);
    const double b = solution.y(i + 1);
    if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
  }
  return count;
}

}  // namespace quorv

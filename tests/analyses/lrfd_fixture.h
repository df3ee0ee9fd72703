// A small LRFD problem for the evaluation and its report: SI units, combinations with their
// resistance factors and factored thrusts, sections with their nominal moment capacities at
// given thrust levels, and the per-section maxima each combination developed.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "analyses/lrfd_evaluation.h"
#include "base/units.h"
#include "input/problem_state.h"
#include "section/stiffness_tables.h"
#include "solver/solver.h"

namespace quorv::testing {

struct LrfdFixture {
  std::unique_ptr<ProblemState> problem = std::make_unique<ProblemState>();
  SectionStiffnessTables tables;
  std::unique_ptr<SectionRunResults> sectionResults = std::make_unique<SectionRunResults>();
  std::unique_ptr<PileRunState> pile = std::make_unique<PileRunState>();
  std::unique_ptr<LrfdEvaluation> evaluation = std::make_unique<LrfdEvaluation>();

  // `sections` sections of 10 nodes each, 1 m apart; no combination yet.
  explicit LrfdFixture(int sections) {
    problem->options.UseLRFD = true;
    problem->options.IUNITS = kUnitsSi;
    problem->sectionCount = sections;
    pile->nodes.nodeCount = 10 * sections;
    for (int i = 1; i <= pile->nodes.nodeCount; ++i) pile->nodes.x(i) = i - 1.0;
  }

  // Section n of `kind` with nominal moment capacities [kN-m] at thrust levels [kN].
  void Section(int n, SectionKind kind, std::initializer_list<std::pair<double, double>> levels,
               double shearCapacity = 0.0) {
    PileSection& ps = problem->sections(n);
    ps.sectionKind = static_cast<int>(kind);
    ps.shearCapacity = shearCapacity;
    ps.shearCapacitySpecified = shearCapacity > 0.0;
    int k = 0;
    for (const auto& [thrust, capacity] : levels) {
      ++k;
      sectionResults->thrustLevel(n)(k) = thrust;
      tables.nominalMomentCapacity(k, n) = capacity;
    }
    sectionResults->thrustLevelCount(n) = k;
    sectionResults->tablesStored(n) = k > 0;
  }

  // The next combination: factored thrust [kN], resistance factors, and per section the largest
  // moment [kN-m] and shear [kN] it developed (at the section's third and fourth nodes).
  int Combination(double thrust, double phiMoment, double phiShear,
                  std::initializer_list<std::pair<double, double>> developed) {
    const int i = ++problem->lrfdCombinationCount;
    pile->caseCount = i;
    problem->lrfdCombinations(i).resistanceFactorMoment = phiMoment;
    problem->lrfdCombinations(i).resistanceFactorShear = phiShear;
    problem->lrfdFactored.factoredAxial(i) = thrust;
    CaseResults& c = pile->cases(i);
    c.reported = true;
    c.topDeflection = 0.01 * i;
    c.topRotation = -0.001 * i;
    int n = 0;
    for (const auto& [moment, shear] : developed) {
      ++n;
      c.sectionMaxima.maxMomentDeveloped(n) = moment;
      c.sectionMaxima.nodeOfMaxMoment(n) = 10 * (n - 1) + 3;
      c.sectionMaxima.maxShearDeveloped(n) = shear;
      c.sectionMaxima.nodeOfMaxShear(n) = 10 * (n - 1) + 4;
    }
    return i;
  }

  const LrfdEvaluation& Evaluate() {
    EvaluateLrfdCombinations(*problem, tables, *sectionResults, *pile, evaluation.get());
    return *evaluation;
  }
};

}  // namespace quorv::testing

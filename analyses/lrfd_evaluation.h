// The LRFD evaluation of the pile sections: per load combination and section the factored moment
// and shear capacities at the combination's thrust, the largest moment and shear developed in the
// section, their fractions of the capacities and the verdicts. Computes only; report/ writes it.
#pragma once

#include "base/table.h"
#include "input/problem_state.h"
#include "section/stiffness_tables.h"
#include "solver/solver.h"

namespace quorv {

// Warning kind raised once for every failed verdict of the evaluation.
constexpr int kWarnLrfdCombinationFailed = 400;

enum class LrfdVerdict { Pass, Fail, NotApplicable };

// What stands behind a factored capacity.
enum class LrfdCapacity {
  Finite,    // a capacity from the section analysis or the input: the action is checked
  Infinite,  // an elastic section claims no capacity: nothing to check
  None,      // no capacity is known (no section tables, or no shear capacity given)
};

// The check of one action (bending moment or shear force) of one section under one combination.
struct LrfdActionCheck {
  LrfdCapacity capacity = LrfdCapacity::None;
  double factoredCapacity = 0.0;  // resistance factor times nominal capacity [moment] or [force]
  double developed = 0.0;         // signed value of largest magnitude in the section's nodes
  int node = 0;                   // node where it occurs (0: the section holds no node)
  double depth = 0.0;             // distance of that node below the pile head [length]
  double fraction = 0.0;          // developed / factoredCapacity (Finite capacities only)
  LrfdVerdict verdict = LrfdVerdict::NotApplicable;
};

struct LrfdSectionCheck {
  LrfdActionCheck moment;
  LrfdActionCheck shear;
};

// The (combination, section) pair of the greatest developed fraction; 0, 0 when none exists.
struct LrfdPair {
  int combination = 0;
  int section = 0;
};

struct LrfdEvaluation {
  int combinationCount = 0;
  int sectionCount = 0;
  Table1<Table1<LrfdSectionCheck, kMaxSections>, kMaxLrfdCombinations> checks;  // [i](n)
  int failedVerdicts = 0;                                                       // one warning each
  int failedCombinations = 0;  // combinations with at least one failed verdict
  // Greatest |fraction| over the checked pairs; where no pair is checked, the pair of the
  // greatest |developed| value (its fraction then reads N/A).
  LrfdPair greatestMoment;
  LrfdPair greatestShear;
};

// A fraction passes when its magnitude is below 1; exactly 1 fails, and so does a fraction that
// is not a number.
LrfdVerdict VerdictOfFraction(double fraction);

// The nominal moment capacity of section s at the axial thrust Q (in the tables' force unit: kips
// or kN), in the tables' storage unit (lb-in or kN-m): the capacity of the level equal to Q, or
// linear in the thrust between the section's levels around Q (the end level beyond them), the
// rule by which the pile solution reads bending stiffness between levels.
double NominalMomentAtThrust(const SectionStiffnessTables& tables, const SectionRunResults& results,
                             int s, double Q);

// Evaluates every combination of an LRFD run (one load case each) and every pile section.
// Capacities: moment, the combination's resistance factor for moment times the nominal moment
// capacity at its factored thrust; shear, the resistance factor for shear times the input shear
// capacity (the smaller of the top and bottom values where a section gives both). Developed
// values: the per-section maxima the pile solution recorded for the case.
void EvaluateLrfdCombinations(const ProblemState& problem, const SectionStiffnessTables& tables,
                              const SectionRunResults& sectionResults, const PileRunState& pile,
                              LrfdEvaluation* out);

// The distributed lateral loads of the LRFD loads summed by load category at the pile nodes,
// before the factors of any combination: each load's intensity interpolated linearly in depth
// between its points (0 outside them), at the node's distance below the pile head.
struct LrfdCategoryLoads {
  int nodeCount = 0;
  Table1<double, kMaxNodes> depth;          // [length]
  Table1<bool, kLrfdCategoryCount> loaded;  // a load of the category has a profile
  Table1<Table1<double, kMaxNodes>, kLrfdCategoryCount> load;  // [force/length]
};
void SumLrfdDistributedLoadsByCategory(const ProblemState& problem, const PileNodes& nodes,
                                       LrfdCategoryLoads* out);

}  // namespace quorv

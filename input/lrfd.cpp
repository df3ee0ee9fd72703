// The LRFD blocks (unfactored loads by category, load combinations with their factors) and the
// factored loads derived from them: category totals, factored shear, moment and axial force of
// every combination turned for the pile batter, the factored thrust set, and each combination as
// a load case of type 1.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/portable_math.h"
#include "input/input.h"

namespace quorv {
namespace {

constexpr std::string_view kLoadsBlock = "LRFD LOADS";
constexpr std::string_view kFactorsBlock = "LRFD FACTORS AND CASES";
constexpr int kMinLrfdDistLoadPoints = 2;
// The order check accepts up to this many points, but each load stores at most
// kMaxLrfdDistLoadPoints, and that capacity is what CheckCount below is given.
constexpr int kMaxLrfdDistLoadPointsAccepted = 100;  // the range the input may give
// Used for a resistance factor read as zero or negative.
constexpr double kDefaultResistanceFactor = 0.75;
// Below this batter (radians) the factored forces are taken as across and along the pile.
constexpr double kBatterTolerance = 1.0e-6;
// Thrust levels of the factored set are held in kips in US customary runs.
constexpr double kLbToKips = 1.0e-3;

// Reads load j's line and then its point lines, stopping at the first refused value; the record is
// reset first, so a failure leaves only what was read for this load.
bool ReadLrfdLoad(InputReading& r, int j) {
  LrfdLoad& load = r.problem.lrfdLoads(j);
  load = LrfdLoad{};
  int number = 0;
  int points = 0;
  if (!ReadValueLine(r, kLoadsBlock,
                     {&number, &load.lrfdCategory, &load.horizontalForce, &load.moment,
                      &load.axialForce, &points})) {
    return false;
  }
  // Loads must be numbered 1, 2, 3 in order; a line numbered 3 where the second load is expected
  // is refused.
  if (number != j) {
    return r.diag.Fail(InputError(kErrLrfdLoadOrder).With(number).With(j));
  }
  if (load.lrfdCategory < 1 || load.lrfdCategory > kLrfdCategoryCount) {
    return r.diag.Fail(
        LineError(kErrLrfdCategory, r.in, kLoadsBlock).With(load.lrfdCategory).With(j));
  }
  // Zero points means no distributed load; otherwise 2 to 100 pass here, so a single point is
  // refused.
  if (points != 0 && (points < kMinLrfdDistLoadPoints || points > kMaxLrfdDistLoadPointsAccepted)) {
    return r.diag.Fail(
        InputError(kErrLrfdOrder).Form(kOrderLrfdDistributedPoints).With(j).With(points));
  }
  if (!CheckCount(r, kLoadsBlock, "distributed-load points of one LRFD load", points,
                  kMaxLrfdDistLoadPoints)) {
    return false;
  }
  load.distLoadPointCount = points;
  for (int i = 1; i <= points; ++i) {
    int pointNumber = 0;
    ProfilePoint& point = load.distLoad(i);
    if (!ReadValueLine(r, kLoadsBlock, {&pointNumber, &point.depth, &point.value})) {
      return false;
    }
    // Points must also be numbered from 1 in order within each load.
    if (pointNumber != i) {
      return r.diag.Fail(InputError(kErrLrfdPointOrder).With(j).With(pointNumber).With(i));
    }
  }
  return true;
}

}  // namespace

bool ReadLrfdLoadsBlock(InputReading& r) {
  r.diag.Report(Progress(kStepReadingLrfdLoads));
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kLoadsBlock, {&count})) return false;
  if (count < 1 || count > kMaxLrfdLoads) {
    return r.diag.Fail(InputError(kErrLrfdLoadCount).With(count));
  }
  // The count grows only after a load is read in full, so after a failure it covers complete loads
  // only.
  p.lrfdLoadCount = 0;
  for (int j = 1; j <= count; ++j) {
    if (!ReadLrfdLoad(r, j)) return false;
    p.lrfdLoadCount = j;
  }
  return true;
}

bool ReadLrfdFactorsBlock(InputReading& r) {
  r.diag.Report(Progress(kStepReadingLrfdFactors));
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kFactorsBlock, {&count})) return false;
  if (count < 1 || count > kMaxLrfdCombinations) {
    return r.diag.Fail(InputError(kErrLrfdCombinationCount).With(count));
  }
  p.lrfdCombinationCount = 0;
  for (int i = 1; i <= count; ++i) {
    LrfdCombination& c = p.lrfdCombinations(i);
    c = LrfdCombination{};
    int number = 0;
    // One line holds the number, the 13 category factors and then the moment and shear resistance
    // factors, in that order; the combination's name follows on its own text line.
    std::vector<ValueTarget> targets{&number};
    for (int k = 1; k <= kLrfdCategoryCount; ++k) targets.push_back(&c.loadFactors(k));
    targets.push_back(&c.resistanceFactorMoment);
    targets.push_back(&c.resistanceFactorShear);
    if (!ReadValueLine(r, kFactorsBlock, targets)) return false;
    std::string name;
    if (!ReadTextLine(r, kFactorsBlock, &name)) return false;
    c.combinationName = TrimRight(name);
    if (c.resistanceFactorMoment <= 0.0) c.resistanceFactorMoment = kDefaultResistanceFactor;
    if (c.resistanceFactorShear <= 0.0) c.resistanceFactorShear = kDefaultResistanceFactor;
    double sum = 0.0;
    for (int k = 1; k <= kLrfdCategoryCount; ++k) sum += c.loadFactors(k);
    // Single factors may be negative, but their sum must be positive; a combination whose factors
    // are all zero is refused.
    if (sum <= 0.0) {
      return r.diag.Fail(InputError(kErrLrfdFactorsZero).With(i));
    }
    p.lrfdCombinationCount = i;
  }
  return true;
}

// First totals each category's loads, then weights those totals by each combination's factors;
// needs both LRFD blocks read and pileBatterAngle set before it runs.
void ComputeFactoredLoads(ProblemState& p) {
  LrfdFactoredLoads& f = p.lrfdFactored;
  f = LrfdFactoredLoads{};
  for (int j = 1; j <= p.lrfdLoadCount; ++j) {
    const LrfdLoad& load = p.lrfdLoads(j);
    const int k = load.lrfdCategory;
    // A category outside 1 to 13 is skipped, so a bad record cannot index past the tables.
    if (k < 1 || k > kLrfdCategoryCount) continue;  // refused by the reader
    f.sumH(k) += load.horizontalForce;
    f.sumM(k) += load.moment;
    f.sumP(k) += load.axialForce;
    f.loadsInCategory(k) += 1;
  }
  const double beta = p.pileBatterAngle;
  const bool battered = std::fabs(beta) > kBatterTolerance;
  for (int i = 1; i <= p.lrfdCombinationCount; ++i) {
    const LrfdCombination& c = p.lrfdCombinations(i);
    double h = 0.0;
    double m = 0.0;
    double v = 0.0;
    for (int k = 1; k <= kLrfdCategoryCount; ++k) {
      h += c.loadFactors(k) * f.sumH(k);
      m += c.loadFactors(k) * f.sumM(k);
      v += c.loadFactors(k) * f.sumP(k);
    }
    f.factoredHorizontal(i) = h;
    f.factoredVertical(i) = v;
    f.factoredMoment(i) = m;
    // A battered pile takes the shear across and the thrust along its axis.
    f.factoredShear(i) = battered ? Cos(beta) * h + Sin(beta) * v : h;
    f.factoredAxial(i) = battered ? -Sin(beta) * h + Cos(beta) * v : v;
    // Each combination becomes a shear-and-moment load case carrying the factored axial force as
    // its thrust.
    LoadCase& lc = f.cases(i);
    lc = LoadCase{};
    lc.loadType = static_cast<int>(PileHeadLoadType::ShearMoment);
    lc.condition1 = f.factoredShear(i);
    lc.condition2 = f.factoredMoment(i);
    lc.axialThrust = f.factoredAxial(i);
  }
  // The thrust levels of the section tables: kips in US customary runs, as for the other set.
  const double scale = p.options.IUNITS == kUnitsUsCustomary ? kLbToKips : 1.0;
  // The reader caps the combination count at kMaxLrfdCombinations, which is also the set's
  // capacity, so n fits both.
  double values[kMaxLrfdCombinations];
  const int n = p.lrfdCombinationCount;
  for (int i = 1; i <= n; ++i) values[i - 1] = f.factoredAxial(i) * scale;
  std::sort(values, values + n);
  AxialThrustSet& set = p.lrfdAxialThrustSet;
  set = AxialThrustSet{};
  // Sorting puts equal thrusts side by side, so only exact repeats are dropped: 5, 5, 8 give a set
  // of 5 and 8 with a count of 2.
  for (int i = 0; i < n; ++i) {
    if (set.count > 0 && values[i] == set.values(set.count)) continue;
    set.values(++set.count) = values[i];
  }
}

// Sums, over loads that have at least two points, each profile's intensity at the depth times the
// combination's factor for that load's category.
double LrfdDistributedLoadAt(const ProblemState& p, int combination, double depth) {
  const LrfdCombination& c = p.lrfdCombinations(combination);
  double total = 0.0;
  for (int j = 1; j <= p.lrfdLoadCount; ++j) {
    const LrfdLoad& load = p.lrfdLoads(j);
    if (load.distLoadPointCount < kMinLrfdDistLoadPoints) continue;
    if (load.lrfdCategory < 1 || load.lrfdCategory > kLrfdCategoryCount) continue;
    double w = 0.0;
    for (int i = 2; i <= load.distLoadPointCount; ++i) {
      const ProfilePoint& a = load.distLoad(i - 1);
      const ProfilePoint& b = load.distLoad(i);
      // A load whose profile does not reach the depth adds nothing; a depth on a shared point
      // takes the upper segment because the loop stops at the first match.
      if (depth < a.depth || depth > b.depth) continue;
      const double span = b.depth - a.depth;
      // Linear interpolation: between (0, 2) and (10, 6), depth 5 gives 2 + 4*5/10 = 4; a
      // zero-length segment takes b's value.
      w = span > 0.0 ? a.value + (b.value - a.value) * (depth - a.depth) / span : b.value;
      break;
    }
    total += c.loadFactors(load.lrfdCategory) * w;
  }
  return total;
}

}  // namespace quorv

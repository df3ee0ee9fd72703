// Pile buckling: trials of growing axial thrust under fixed lateral head loads, the hyperbolic
// fit of head deflection against thrust, and the critical thrust of the linearised pile.
#pragma once

#include "analyses/analyses.h"
#include "base/units.h"
#include "section/stiffness_tables.h"

namespace quorv {

// Head fixity of the buckling control: the trials use load type fixity + 1.
constexpr int kBucklingShearMoment = 0;
constexpr int kBucklingShearSlope = 1;
constexpr int kBucklingShearRotationalStiffness = 2;

// Runtime error when no trial converged (result 247), and the warning kind of a maximum
// compression reduced to the axial structural capacity of the pile.
constexpr int kRuntimeErrorNoBucklingTrial = 47;
constexpr int kWarnBucklingCompressionReduced = 356;
// Warning of buckling trials above the largest thrust of the bending-stiffness tables: they took
// the bending stiffness of a smaller thrust, and the capacity found may be too high.
constexpr int kWarnBucklingAboveTables = 357;

// The fitted capacity may exceed the critical thrust of the linearised pile by this fraction
// before the report says so.
constexpr double kFitAboveCriticalTolerance = 0.05;

// ---- Trials -----------------------------------------------------------------------------------

// P_k = (k - 1) Pmax / (N - 1), k = 1 .. N: the first trial carries no thrust. A single trial
// (N = 1) is the zero-thrust trial alone.
double BucklingTrialThrust(int k, int n, double maxCompression);

// The work case of a trial: load type fixity + 1 with the control's shear and its moment, slope
// or rotational stiffness.
WorkCase BucklingWorkCase(const BucklingControl& control, double thrust);

// ---- Hyperbolic fit ---------------------------------------------------------------------------

// Thrust = x / (b + a x) with x = y - y(1): least squares of z = x / P on x over the trials
// after the first, up to the cut of the series.
enum class FitVerdict {
  Capacity,            // a > 0: the capacity is 1 / a
  TooFewPoints,        // fewer than two points: a line is not determined
  NoDeflectionChange,  // every x equal: the slope is not determined
  NoFiniteCapacity,    // a <= 0: the hyperbola has no limiting thrust
};

struct HyperbolicFit {
  FitVerdict verdict = FitVerdict::TooFewPoints;
  int pointCount = 0;
  double a = 0.0;         // slope [1/force]
  double b = 0.0;         // intercept [length/force]
  double rSquared = 0.0;  // 1 - SS_res / SS_tot; 1 when SS_tot = 0 (the fit is then exact)
  double capacity = 0.0;  // 1 / a when verdict is Capacity, else 0 [force]
};

// Fits the points k = first .. last of thrust(k), deflection(k) against y1. A point whose thrust
// is not positive carries no information on the hyperbola and is left out.
HyperbolicFit FitHyperbola(const Table1<double, kMaxSpecialPoints>& thrust,
                           const Table1<double, kMaxSpecialPoints>& deflection, int first, int last,
                           double y1);

// The last trial of the fitted series among trials 1 .. computed: the series ends before the
// first trial from the second on whose deflection times y(1) is zero or negative (the head has
// passed through a buckling mode, or never moved).
int BucklingSeriesEnd(const Table1<double, kMaxSpecialPoints>& deflection, int computed);

// ---- The linearised pile ----------------------------------------------------------------------

// The pile of one converged trial with its secant soil moduli and bending stiffness held fixed.
struct LinearisedPile {
  int nodeCount = 0;
  double h = 0.0;                // increment length [length]
  Table1<double, kMaxNodes> EI;  // [force·length^2]
  Table1<double, kMaxNodes> Es;  // [force/length^2]
  double tipSpring = 0.0;        // secant of the tip-shear curve, 0 without it [force/length]
  int headFixity = kBucklingShearMoment;
  double rotationalStiffness = 0.0;  // head fixity 2 [force·length/rad]
};

// A runner of buckling trials also hands out the pile of the last trial that converged.
class BucklingTrialRunner : public WorkCaseRunner {
 public:
  // Fills nodeCount, h, EI, Es and tipSpring of the last converged work case.
  virtual void LinearisedPileOfLastSolution(LinearisedPile* pile) = 0;
};

// The number of critical thrusts below `thrust` of the linearised pile: the count of negative
// pivots of the L D L^T factorisation of K - thrust G (K the bending, soil and head-spring
// stiffness, G the geometric stiffness of the thrust), both symmetric pentadiagonal on the
// pile's nodes. Allocates nothing.
int CriticalThrustsBelow(const LinearisedPile& pile, double thrust);

enum class CriticalVerdict {
  Found,
  UnstableWithoutThrust,  // the pile has a critical state at zero thrust already
  NotFound,               // no critical thrust within 1E60 of the start, or stiffnesses not finite
};

struct CriticalThrust {
  CriticalVerdict verdict = CriticalVerdict::NotFound;
  double thrust = 0.0;  // [force]
};

// The smallest thrust at which the linearised pile's system becomes singular, by bisection on
// the count above from the bracket [0, start] widened by doubling. Relative accuracy 1E-10.
CriticalThrust CriticalThrustOf(const LinearisedPile& pile, double start);

// ---- The analysis -----------------------------------------------------------------------------

// Which limit the note under the fitted capacity names (none when the fit governs).
enum class BucklingLimit { None, StructuralCapacity, PeakThrust };

struct BucklingSetup {
  BucklingControl control;
  int firstSectionKind = 0;
  // Nominal axial compression capacity of section 1 [force]; 0 when not computed.
  double structuralCapacity = 0.0;
  // The section tables, for the moment capacity of section 1 (null in runs without them).
  const SectionStiffnessTables* tables = nullptr;
  const SectionRunResults* tableResults = nullptr;
  UnitSystem units = UnitSystem::UsCustomary;
  // The largest axial thrust at which a section whose bending depends on the thrust (computed
  // moment-curvature or user curves) has its bending-stiffness tables [force]; 0 when the pile has
  // no such section. A trial above it takes the bending stiffness of that thrust.
  double tableThrustCeiling = 0.0;
};

// True when section 1 has a computed axial structural capacity (a kind below the elastic kinds)
// smaller than the maximum compression asked for: the trials then stop at the capacity.
bool CompressionExceedsStructuralCapacity(const BucklingSetup& setup);

// The set-up of the problem's buckling control over the run's section tables (those stored by
// the section analysis; the table thrusts are in kips in US customary runs).
BucklingSetup BucklingSetupOf(const ProblemState& problem, const SectionStiffnessTables& tables,
                              const SectionRunResults& results);

// The pile of a converged solution as the buckling analysis linearises it: the nodes' secant EI
// and Es, and the tip-shear curve as a spring of its secant stiffness at the tip deflection.
void LinearisedPileOf(const PileRunState& pile, LinearisedPile* out);

struct BucklingTrial {
  double thrust = 0.0;         // [force]
  double topDeflection = 0.0;  // [length]
  double maxMoment = 0.0;      // [force·length]
  double maxShear = 0.0;       // [force]
};

struct BucklingResult {
  BucklingControl control;         // as given, with the maximum compression used
  bool reducedToCapacity = false;  // the maximum compression was cut to the capacity
  int computed = 0;                // trials that converged, 1 .. computed
  Table1<BucklingTrial, kMaxSpecialPoints> trials;
  int failedTrial = 0;  // the trial that ended the series, 0 when all converged
  WorkCaseResult failure;
  double largestMaxMoment = 0.0;  // the maximum moment of largest magnitude over the trials
  // Moment capacity of section 1 at the thrust of the trial with the largest maximum moment,
  // and the largest maximum moment as a percentage of it (kinds below the elastic kinds whose
  // tables hold a capacity).
  bool momentCapacityKnown = false;
  double momentCapacity = 0.0;  // [force·length]
  double percentOfMomentCapacity = 0.0;
  int seriesEnd = 0;  // last trial of the fitted series
  HyperbolicFit fit;
  double peakThrust = 0.0;  // largest thrust of the converged trials [force]
  BucklingLimit limit = BucklingLimit::None;
  CriticalThrust linear;          // of the pile of the last converged trial
  bool fitAboveCritical = false;  // the fitted capacity exceeds it by more than 5 %
  // Converged trials above the largest thrust of the bending-stiffness tables, which took the
  // bending stiffness of that thrust, and that thrust [force].
  bool trialsAboveTables = false;
  double tableThrustCeiling = 0.0;
};

// Runs the trials in order until one fails, fits the series and finds the critical thrust of
// the linearised pile. computed = 0 means no trial succeeded.
BucklingResult RunPileBuckling(const BucklingSetup& setup, BucklingTrialRunner& runner);

}  // namespace quorv

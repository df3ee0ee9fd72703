// Special analyses that repeat the pile solution with changed head conditions: the pile-head
// stiffness matrix and the pushover curve. Each builds a series of work cases, hands them to a
// runner that solves the pile exactly as for a conventional load case, and keeps the results.
#pragma once

#include "base/table.h"
#include "input/problem_state.h"
#include "solver/solver.h"

namespace quorv {

// ---- Work cases ---------------------------------------------------------------------------------

// A full nonlinear solution of the pile under load case 1's loads and soil, with these head
// conditions and this axial thrust in place of the case's own.
struct WorkCase {
  PileHeadCondition head;
  double axialThrust = 0.0;  // [force], compression positive
};

enum class WorkCaseEnd {
  Converged,
  NotANumber,       // the head deflection or the largest change of deflection is not a number
  IterationsLimit,  // the iteration limit was reached without convergence
  // Excessive deflection or a singular head system, left unreported for the caller (a runner
  // asked to keep quiet about them: a buckling trial beyond the last stable thrust).
  NoSolution,
  Failed,  // any other failure; the runner has reported and recorded it
};

struct WorkCaseResult {
  WorkCaseEnd end = WorkCaseEnd::Failed;
  int iterations = 0;
  bool topDeflectionNotANumber = false;  // else the largest change of deflection
  double topDeflection = 0.0;            // [length]
  double topRotation = 0.0;              // [rad]
  double topShear = 0.0;                 // shear reaction at the head [force]
  double topMoment = 0.0;                // moment reaction at the head [force·length]
  double maxMoment = 0.0;                // [force·length]
  double maxShear = 0.0;                 // [force]
  double depthOfMaxMoment = 0.0;         // [length]
  double depthOfMaxShear = 0.0;          // [length]
};

// Solves work cases; the engine's runner reuses the load-case solution and writes nothing of a
// converged case.
class WorkCaseRunner {
 public:
  virtual ~WorkCaseRunner() = default;
  virtual WorkCaseResult Solve(const WorkCase& workCase) = 0;
};

// ---- Spacing of the imposed values -------------------------------------------------------------

constexpr int kDistributionLogarithmic = 0;
constexpr int kDistributionArithmetic = 1;

// n values from near zero to `end`: arithmetic k end / n, or logarithmic with v1 = end / n and
// v_k = v1 + (end - v1) ln k / ln n. n is 1 .. kMaxSpecialPoints.
void SpaceStiffnessValues(int n, double end, int distribution,
                          Table1<double, kMaxSpecialPoints>* values);

// ---- Pile-head stiffness matrix ----------------------------------------------------------------

constexpr int kKMatrixLoadsOfCaseOne = 0;
constexpr int kKMatrixDisplacementsOfCaseOne = 1;
constexpr int kKMatrixInputDisplacements = 2;

// What load case 1 gives the stiffness matrix: its head loads and its computed head movement.
struct StiffnessBasis {
  double shear = 0.0;        // V1 [force]
  double moment = 0.0;       // M1 [force·length]
  double deflection = 0.0;   // y1 [length]
  double rotation = 0.0;     // theta1 [rad]
  double axialThrust = 0.0;  // P1 [force]
  int units = kUnitsUsCustomary;
};

// One work case of the matrix: the head movement and reactions and the two stiffnesses it gives
// (K22 and K32 for an imposed deflection, K23 and K33 for an imposed rotation).
struct StiffnessRow {
  double topDeflection = 0.0;
  double topRotation = 0.0;
  double topShear = 0.0;
  double topMoment = 0.0;
  double shearStiffness = 0.0;   // |V / y| or |V / theta|
  double momentStiffness = 0.0;  // |M / y| or |M / theta|
};

struct StiffnessMatrixResult {
  int method = 0;
  int pointCount = 0;                                  // N
  Table1<StiffnessRow, kMaxSpecialPoints> lateral;     // cases 1 .. N
  Table1<StiffnessRow, kMaxSpecialPoints> rotational;  // cases N + 1 .. 2N
  int rowsComputed = 0;  // full rows (both halves) available for the plot lines
  // The work case that ended the computation early (0 when all converged) and how.
  int failedCase = 0;
  WorkCase failedConditions;
  WorkCaseResult failure;
};

// The head shear and moment of a method-0 series whose load-case value is zero: a load too small
// to move the head gives no stiffness.
constexpr double kSmallHeadLoad = 1e-7;
double SmallLoadShear(int units);   // 10 lb or its SI equal [force]
double SmallLoadMoment(int units);  // 1 lb-in or its SI equal [force·length]

// The work case k (1 .. 2N) of the stiffness matrix.
WorkCase StiffnessWorkCase(const KMatrixControl& control, const StiffnessBasis& basis, int k);

// Solves the 2N work cases in order and divides the reactions by the imposed movement. Stops at
// the first case that does not converge (result.failedCase).
StiffnessMatrixResult ComputeStiffnessMatrix(const KMatrixControl& control,
                                             const StiffnessBasis& basis, WorkCaseRunner& runner);

// ---- Pushover ---------------------------------------------------------------------------------

constexpr int kPushoverFreeHead = 0;
constexpr int kPushoverFixedHead = 1;
constexpr int kPushoverBoth = 2;
constexpr int kPushoverLogarithmic = 0;
constexpr int kPushoverArithmetic = 1;
constexpr int kPushoverUserDefined = 2;
// Boundary-condition numbers of the steps as the plot file gives them.
constexpr int kPushoverBcFree = 1;
constexpr int kPushoverBcFixed = 2;
constexpr int kMaxPushoverSteps = 2 * kMaxSpecialPoints;
// Runtime error of a pushover step that reaches the iteration limit (result 248).
constexpr int kRuntimeErrorPushoverIterations = 48;

// The head deflections y1 .. yN of the steps (N = pushoverPointCount, 1 .. kMaxSpecialPoints).
void PushoverDeflections(const PushoverControl& control,
                         Table1<double, kMaxSpecialPoints>* deflections);

struct PushoverStep {
  int bc = kPushoverBcFree;
  double topDeflection = 0.0;     // [length]
  double topMoment = 0.0;         // [force·length]
  double maxMoment = 0.0;         // [force·length]
  double shear = 0.0;             // pushover force, the head shear [force]
  double depthOfMaxMoment = 0.0;  // [length]
  double depthOfMaxShear = 0.0;   // [length]
};

struct PushoverResult {
  int headFixity = kPushoverFreeHead;
  int option = kPushoverLogarithmic;
  int pointCount = 0;
  double minDeflection = 0.0;
  double maxDeflection = 0.0;
  double axialThrust = 0.0;
  int stepCount = 0;  // steps computed
  int freeSteps = 0;
  int fixedSteps = 0;
  Table1<PushoverStep, kMaxPushoverSteps> steps;
  int failedStep = 0;  // 0 when every step converged
  WorkCaseResult failure;
};

// Number of steps of the control: N, or 2N for both fixities.
int PushoverStepCount(const PushoverControl& control);
// The work case of step k (free-head steps first).
WorkCase PushoverWorkCase(const PushoverControl& control,
                          const Table1<double, kMaxSpecialPoints>& deflections, int k);
PushoverResult RunPushover(const PushoverControl& control, WorkCaseRunner& runner);

}  // namespace quorv

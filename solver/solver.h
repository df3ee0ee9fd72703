// The pile solution: node grid and section properties at the nodes, the finite-difference
// beam-column on soil springs and its Gauss head system, the nonlinear iteration, and the recovery
// of slopes, moments, shears and soil reactions with an equilibrium check of the result.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/table.h"
#include "input/problem_state.h"

namespace quorv {

// ================================ Node grid and section properties ============================

constexpr int kMaxSectionPropertyPoints = 2 * kMaxSections;

// The elastic shapes the node set-up tells apart, as int codes of the data model's enumeration
// (the records hold the input codes as ints).
constexpr int kElasticShapeRectangular = static_cast<int>(ElasticShape::Rectangular);
constexpr int kElasticShapeCircular = static_cast<int>(ElasticShape::Circular);
constexpr int kElasticShapeCircularPipe = static_cast<int>(ElasticShape::CircularPipe);
constexpr int kElasticShapeHPileStrongAxis = static_cast<int>(ElasticShape::StrongAxisHPile);
constexpr int kElasticShapeHPileWeakAxis = static_cast<int>(ElasticShape::WeakAxisHPile);
constexpr int kElasticShapeEmbeddedPole = static_cast<int>(ElasticShape::EmbeddedPole);

// What the node set-up reads of a pile section. Dimensions of the elastic kinds vary linearly
// from top to bottom; the other kinds leave them at zero.
struct PileSectionGeometry {
  int sectionKind = 0;
  int elasticShape = 0;
  double sectionTop = 0.0;      // [length]
  double sectionBottom = 0.0;   // [length]
  double elasticModulus = 0.0;  // [force/length^2]
  double widthTop = 0.0;        // width, outside or pole diameter, flange width [length]
  double widthBottom = 0.0;     // [length]
  double depthTop = 0.0;        // section depth or pipe wall [length]
  double depthBottom = 0.0;     // [length]
  // Elastic-plastic kind: plastic moment at the top and the inertia that goes with it.
  double plasticMomentTop = 0.0;  // [force·length]
  double inertiaTop = 0.0;        // [length^4]
  double inertiaBottom = 0.0;     // [length^4]
};

struct SectionProfile {
  int pointCount = 0;  // 2 x sectionCount
  Table1<SectionPropertyPoint, kMaxSectionPropertyPoints> points;
  int sectionCount = 0;
  Table1<PileSectionGeometry, kMaxSections> sections;
};

struct NodeSectionProperties {
  double b = 0.0;                // [length]
  double secondDimension = 0.0;  // [length]
  double EI = 0.0;               // [force·length^2]
  double A = 0.0;                // [length^2]
  double I = 0.0;                // [length^4]
};

// Section properties at distance x below the pile head: linear in depth between profile points
// (the product EI is interpolated), recomputed from the shape for tapered elastic sections.
NodeSectionProperties SectionPropertiesAtDepth(const SectionProfile& profile, double x);

// Plastic moment of an elastic-plastic section at distance x below the pile head. The extreme-
// fibre stress that the top plastic moment implies, sigma = M_pt c_top / I_top, is carried down
// a section whose cross-section varies: M_p = sigma I(x) / c(x) from the dimensions at x. A
// section of constant dimensions, and the H-piles, keep M_pt. headNode: the pile head, which
// takes M_pt.
double PlasticMomentAtDepth(const PileSectionGeometry& section, double x, bool headNode);

// E I at x, linear between E I_top and E I_bottom of an elastic-plastic section.
double ElasticPlasticStiffnessAtDepth(const PileSectionGeometry& section, double x);

// Everything the solution keeps per node, for nodes 1 (head) .. nodeCount (tip).
struct PileNodes {
  int incrementCount = 0;         // n
  int nodeCount = 0;              // N = n + 1
  double h = 0.0;                 // increment length [length]
  Table1<double, kMaxNodes> x;    // distance from the head along the axis [length]
  Table1<double, kMaxNodes> z;    // vertical depth below the head [length]
  Table1<double, kMaxNodes> b;    // width for the p-y curves [length]
  Table1<double, kMaxNodes> EI;   // bending stiffness used by the equations [force·length^2]
  Table1<double, kMaxNodes> EI0;  // elastic bending stiffness of the profile [force·length^2]
  Table1<double, kMaxNodes> A;    // area for the combined stress [length^2]
  Table1<double, kMaxNodes> I;    // moment of inertia for the combined stress [length^4]
  Table1<double, kMaxNodes> c;    // distance of the extreme fibre from the axis [length]
  Table1<double, kMaxNodes> Es;   // secant soil modulus [force/length^2]
  Table1<double, kMaxNodes> w;    // distributed lateral load [force/length]
  Table1<double, kMaxNodes> ys;   // lateral soil movement [length]
  Table1<double, kMaxNodes> W;    // nodal load term: w, plus Es·ys with soil movement
  Table1<int, kMaxNodes> nodeSection;
  Table1<bool, kMaxNodes> elasticBending;  // the node's section is of kind 11 or 12
  // Plastic moment capacity of the nodes of elastic-plastic sections (0 elsewhere).
  Table1<double, kMaxNodes> plasticMoment;  // [force·length]
  // The node's curvature passed the last point of its section's moment-curvature table at the
  // last bending-stiffness update: the section is beyond its ultimate moment.
  Table1<bool, kMaxNodes> ultimateReached;
  int sectionCount = 0;
  Table1<int, kMaxSections> sectionFirstNode;
  Table1<int, kMaxSections> sectionLastNode;
};

// Grid of one load case: h = pileLength / n, x(i) = (i - 1) h with x(N) = pileLength exactly,
// z(i) = x(i) cos(batter). Clears every other node array.
void BuildNodeGrid(double pileLength, int incrementCount, double pileBatterAngle, PileNodes* nodes);

// Node-to-section assignment, then the section properties of every node (b, EI = EI0, A, I, c).
void SetNodeSectionProperties(const SectionProfile& profile, PileNodes* nodes);

// Node i >= 2 belongs to the section with top < x(i) <= bottom; node 1 to section 1.
void AssignNodesToSections(const SectionProfile& profile, PileNodes* nodes);

// ---- Soil layers ----

struct LayerBounds {
  int layerCount = 0;
  Table1<double, kMaxLayers> layerTop;     // depth below the pile head [length]
  Table1<double, kMaxLayers> layerBottom;  // [length]
};

// A layer whose last node could not be found keeps its first node and lastNode = -1; it takes
// no node, and the integration writes the diagnostic below.
struct LayerAssignmentFault {
  int layer = 0;
  int searchedLayer = 0;
};

struct LayerNodeRanges {
  Table1<int, kMaxLayers> firstNode;  // 0 when the layer holds no node
  Table1<int, kMaxLayers> lastNode;
  int lastLayerWithNode = 0;
  int depthCount = 0;  // nodes (or printed depths) assigned
  int faultCount = 0;
  Table1<LayerAssignmentFault, kMaxLayers> faults;
};

// True when layer a received a usable node range.
bool LayerHoldsNodes(const LayerNodeRanges& ranges, int a);

// Layer node ranges from the vertical node depths, and nodeLayer(i) (0 when in no layer).
// Moves a node lying within rounding distance of a layer boundary (1e-9 of the pile length) onto
// the boundary. Node depths are products (i - 1) h, boundaries are read: a node meant to sit on a
// boundary may miss it by one unit in the last place, on one side in feet and on the other in
// metres, and every rule that gives a depth on a boundary to one layer (the layer of a node, the
// interface values of the soil properties) would then decide differently in the two unit systems.
void SnapNodesToLayerBoundaries(const LayerBounds& layers, double pileBatterAngle,
                                PileNodes* nodes);
void AssignNodesToLayers(const LayerBounds& layers, const PileNodes& nodes, LayerNodeRanges* ranges,
                         Table1<int, kMaxNodes>* nodeLayer);

// ============================== Finite-difference solution step ==============================

// Pile-head conditions (`loadType`) and what condition1, condition2 hold.
constexpr int kLoadTypeShearMoment = 1;           // V, M
constexpr int kLoadTypeShearSlope = 2;            // V, S
constexpr int kLoadTypeShearRotationalStiff = 3;  // V, K_theta (M = K_theta S)
constexpr int kLoadTypeDeflectionMoment = 4;      // y_t, M
constexpr int kLoadTypeDeflectionSlope = 5;       // y_t, S

struct PileHeadCondition {
  int loadType = kLoadTypeShearMoment;
  double condition1 = 0.0;  // shear [force] or deflection [length]
  double condition2 = 0.0;  // moment [force·length], slope [rad] or K_theta [force·length/rad]
};

// Tip shear against tip deflection, both positive; used when `UseTipShear` is set.
struct TipShearCurve {
  int pointCount = 0;
  Table1<double, kMaxTipShearPoints> y;      // [length]
  Table1<double, kMaxTipShearPoints> shear;  // [force]
};

// The conditions of one load case besides the node arrays.
struct CaseConditions {
  double axialThrust = 0.0;  // Q, compression positive [force]
  PileHeadCondition head;
  bool useTipShear = false;
  TipShearCurve tipShearCurve;
};

// The 5 x 5 pile-head system, column-major with leading dimension 5 (load type 4 uses its
// upper-left 4 x 4). After a failed elimination it holds the partly reduced system for the dump.
struct HeadSystem {
  std::array<double, 25> a{};
  std::array<double, 5> b{};
  std::array<double, 5> x{};
  double& A(int r, int c) { return a[static_cast<std::size_t>((c - 1) * 5 + (r - 1))]; }
  double A(int r, int c) const { return a[static_cast<std::size_t>((c - 1) * 5 + (r - 1))]; }
  double& B(int i) { return b[static_cast<std::size_t>(i - 1)]; }
  double& X(int i) { return x[static_cast<std::size_t>(i - 1)]; }
};

// A pivot smaller than this stops the elimination (Runtime Error No. 11).
constexpr double kSmallestPivot = 1e-50;

struct GaussResult {
  bool ok = true;
  int pivotStep = 0;   // elimination step k of the small pivot
  double pivot = 0.0;  // its value
};

// Solves A x = b for n = 4 or 5 by elimination without row exchanges.
[[nodiscard]] GaussResult GaussSolve(HeadSystem& system, int n);

// State that one solution step leaves for the next: the deflections (imaginary nodes -1, 0 above
// the head and N + 1 below the tip), the recursion coefficients and the change statistics.
struct PileSolution {
  TableRange<double, -1, kMaxNodes + 1> y;  // [length]
  Table1<double, kMaxNodes> recA;           // y(m) = E(m) y(m-1) - A(m) y(m-2) + B(m) + C(m)
  Table1<double, kMaxNodes> recE;
  Table1<double, kMaxNodes> recB;  // distributed-load part
  Table1<double, kMaxNodes> recC;  // tip-shear part
  HeadSystem headSystem;
  double tipShear = 0.0;  // V_t of the last step [force]
  double dYmax = 0.0;     // largest change of a nodal deflection [length]
  int dYmaxNode = 0;
  double deltaDYmax = 0.0;  // change of dYmax against the previous step [length]
  double previousDYmax = 0.0;
};

// Zero deflections and tip shear: the state at the start of a load case.
void ClearPileSolution(PileSolution* solution);

struct SolveResult {
  bool ok = true;     // false: small pivot in the head system (Runtime Error No. 11)
  GaussResult gauss;  // node number (elimination step) and pivot of the failure
};

// One linear solution for the current EI, Es and W. `iteration` is 1 for the first step of a case.
// May set EI(2) = EI(1) (head rule for nonlinear sections).
[[nodiscard]] SolveResult SolvePileDeflections(PileNodes& nodes, const CaseConditions& conditions,
                                               int iteration, PileSolution& solution);

// Number of the runtime error of a pivot too small to eliminate.
constexpr int kRuntimeErrorSmallPivot = 11;

// =================================== Nonlinear iteration =====================================

struct IterationControls {
  int iterationsLimit = 100;          // `IterationsLimit`, 30 to 1000
  double convergenceTolerance = 0.0;  // `ConvergenceTolerance` [length]
  double maxDeflectionLimit = 0.0;    // `MaxDeflectionLimit` [length]
};

// Below this many iterations a case never counts as converged, and up to twice it never as
// diverged: the first p-y passes move the moduli far.
constexpr int kMinIterationsBeforeConvergence = 5;
constexpr int kMinIterationsBeforeDivergence = 10;
// The report shows this many iterations when a case fails to converge.
constexpr int kReportedLastIterations = 5;

// Soil modulus of every node below the ground surface before the first p-y pass.
constexpr double kInitialSoilModulus = 50000.0;  // [force/length^2]

// One line of the iteration history ("Iteration j, Y(top) = ...").
struct IterationLine {
  int iteration = 0;
  double yTop = 0.0;
  double dYmax = 0.0;
  int dYmaxNode = 0;
  double deltaDYmax = 0.0;
};

// What the iteration asks of the soil and of the sections. Both calls see the deflections of the
// step just made. Returning false means the callee has recorded its own error: the case stops.
class IterationHooks {
 public:
  virtual ~IterationHooks() = default;
  // Secant moduli Es(i) and nodal load terms W(i) of every node (the p-y pass).
  [[nodiscard]] virtual bool UpdateSoilModuli(int iteration, const PileSolution& solution,
                                              PileNodes& nodes) = 0;
  // Bending stiffness EI(i) of the nonlinear sections; iteration 0 is the case preparation.
  [[nodiscard]] virtual bool UpdateBendingStiffness(int /*iteration*/,
                                                    const PileSolution& /*solution*/,
                                                    PileNodes& /*nodes*/) {
    return true;
  }
};

enum class IterationOutcome : int {
  Converged = 0,
  NotConverged,      // Runtime Error No. 10
  ExcessDeflection,  // Runtime Error No. 9
  NotANumber,        // Runtime Error No. 28
  SmallPivot,        // Runtime Error No. 11
  StoppedByHook,     // the hook recorded its error
};

constexpr int kRuntimeErrorExcessDeflection = 9;
constexpr int kRuntimeErrorNoConvergence = 10;
constexpr int kRuntimeErrorNotANumber = 28;

struct IterationRecord {
  IterationOutcome outcome = IterationOutcome::Converged;
  int iterations = 0;     // iterations made
  double minDYmax = 0.0;  // smallest dYmax of the case [length]
  int lineCount = 0;      // lines(1 .. lineCount), one per iteration made
  Table1<IterationLine, kMaxIterationsLimit> lines;
  bool topDeflectionNotANumber = false;  // Error 28: y(1) (true) or dYmax (false)
  GaussResult pivotFailure;              // Error 11 data
};

// Start of a load case: zero deflections and tip shear, Es = 0 above the ground surface and
// kInitialSoilModulus below it, the first bending-stiffness update and the first p-y pass.
[[nodiscard]] bool PrepareLoadCase(double groundSurfaceDepth, PileNodes& nodes,
                                   PileSolution& solution, IterationHooks& hooks);

// Solves, updates the soil moduli and bending stiffness, and repeats until the largest change
// of a nodal deflection is within the tolerance (after at least six steps). Allocates nothing.
IterationOutcome IterateLoadCase(const IterationControls& controls,
                                 const CaseConditions& conditions, PileNodes& nodes,
                                 PileSolution& solution, IterationHooks& hooks,
                                 IterationRecord* record);

// ---- Diagnosis of a case that did not converge ----

enum class ConvergenceAdvice : int {
  MoreIterations,   // "A solution may be possible by increasing ..."
  RaiseTolerance,   // "The estimated number of iterations required ... greater than 1000 ..."
  ToleranceAdvice,  // "The current value for convergence tolerance is less than ..."
  NotLikely,        // "... it is not likely that a ..."
  NotPossible,      // "... it is not possible to obtain a ..."
};

struct NonConvergenceDiagnosis {
  double dYmax = 0.0;
  double deltaDYmax = 0.0;
  double minDYmax = 0.0;
  double tolerance = 0.0;
  bool estimateComputable = false;  // false: "cannot be computed" and the tolerance advice only
  std::int64_t estimatedIterations = 0;
  int adviceCount = 0;
  Table1<ConvergenceAdvice, 6> advice;  // in the order they are written
};

// n_est = |limit + (dYmax - tol) / deltaDYmax| and the recommendations for the unit system.
NonConvergenceDiagnosis DiagnoseNonConvergence(const IterationControls& controls,
                                               const PileSolution& solution,
                                               const IterationRecord& record, int unitSystem);

// Recommendation limits of the convergence tolerance.
constexpr double kToleranceLimitInches = 0.0001;
constexpr double kToleranceLimitMeters = 2.54e-6;
constexpr int kAdviceIterationsLimit = 1000;

// ==================================== Response recovery ======================================

// Values of one node, returned right after its recovery.
struct NodeResponse {
  double S = 0.0;       // slope [rad]
  double M = 0.0;       // bending moment [force·length]
  double V = 0.0;       // shear, with the component Q·S of the axial thrust [force]
  double stress = 0.0;  // combined axial and bending stress |Q|/A + |M| c/I [force/length^2]
};

// Signed values of largest magnitude; of equal magnitudes the uppermost node holds.
struct CaseMaxima {
  double maxMoment = 0.0;
  double depthOfMaxMoment = 0.0;  // distance x along the pile [length]
  double maxShear = 0.0;
  double depthOfMaxShear = 0.0;
};

struct SectionMaxima {
  Table1<double, kMaxSections> maxMomentDeveloped;
  Table1<int, kMaxSections> nodeOfMaxMoment;
  Table1<double, kMaxSections> maxShearDeveloped;
  Table1<int, kMaxSections> nodeOfMaxShear;
};

// Residual of the equilibrium of every pile segment between consecutive nodes, head and tip
// segments included, from the recovered moments and shears and the nodal loads. The finite-
// difference equations make it vanish up to rounding; a large value means the solution is
// not to be trusted.
struct EquilibriumCheck {
  double maxMomentImbalance = 0.0;  // [force·length]
  int momentImbalanceNode = 0;      // lower node of the segment
  double maxForceImbalance = 0.0;   // [force]
  int forceImbalanceNode = 0;
};

struct PileResponse {
  Table1<double, kMaxNodes> S;
  Table1<double, kMaxNodes> M;
  Table1<double, kMaxNodes> V;
  Table1<double, kMaxNodes> p;  // soil reaction per unit length [force/length]
  Table1<double, kMaxNodes> stress;
  double headSlope = 0.0;
  // Pile-head shear and moment: the specified value where the load type gives it, the computed
  // one otherwise (the pile-top reactions of the special analyses).
  double headShear = 0.0;
  double headMoment = 0.0;
  CaseMaxima caseMaxima;
  SectionMaxima sectionMaxima;
  EquilibriumCheck equilibrium;
};

// Slope, moment, shear and stress of node i from the current deflections; nodes of one solution
// go in increasing order (an interior shear uses the stored moment of the node above). Sets
// EI(2) = EI(1) at the head of a nonlinear section, as the solution step does.
NodeResponse RecoverNodeResponse(int i, PileNodes& nodes, const CaseConditions& conditions,
                                 const PileSolution& solution, PileResponse* response);

void ClearCaseMaxima(PileResponse* response);
void UpdateCaseMaxima(int i, const PileNodes& nodes, const NodeResponse& node,
                      PileResponse* response);

// p(i) = -Es(i) (y(i) - ys(i)); 0 where an unbounded modulus meets no relative movement.
double SoilReactionAtNode(int i, const PileNodes& nodes, const PileSolution& solution,
                          PileResponse* response);

// Every node in order: recovery, case and section maxima, soil reaction; then the equilibrium.
void RecoverPileResponse(PileNodes& nodes, const CaseConditions& conditions,
                         const PileSolution& solution, PileResponse* response);

EquilibriumCheck CheckEquilibrium(const PileNodes& nodes, const CaseConditions& conditions,
                                  const PileSolution& solution, const PileResponse& response);

// Limits of the equilibrium verdict. The finite-difference equations balance every segment
// exactly, so what the check finds in a sound solution is the rounding of the solution: it grows
// with the loads of the case and steeply with the number of increments and the stiffness of the
// pile against the soil, concentrated at the head, where moments and shears are second and
// third differences of nearly equal deflections. A fixed limit of 1 lb-in is a false alarm on a
// short rigid shaft carrying hundreds of kN-m. Each limit is therefore the larger of an absolute
// floor and a fraction of the case's largest moment or shear:
//   moment imbalance <= max(1 lb-in | 0.00011298 kN-m, 1E-6 |M|max)
//   force imbalance  <= max(1 lb    | 0.0044482 kN,   1E-4 |V|max)
// The shear takes one difference of the deflections more than the moment, and the same rounding
// shows in it some 30 to 100 times larger relative to its size; the two fractions flag the same
// loss of accuracy. Measured: ordinary piles balance to 1E-11; a shaft 4 m long and 1.2 m wide
// on an elastic subgrade with 400 increments to 3E-7 |M|max and 1E-5 |V|max; one 2.5 m wide in
// soft soil with 500 increments misses by 2E-3 |M|max and 6E-2 |V|max, and its head shears are
// visibly wrong.
constexpr double kMomentImbalanceFloorUs = 1.0;         // [lb-in]
constexpr double kMomentImbalanceFloorSi = 0.00011298;  // [kN-m]
constexpr double kForceImbalanceFloorUs = 1.0;          // [lb]
constexpr double kForceImbalanceFloorSi = 0.0044482;    // [kN]
constexpr double kMomentImbalanceFraction = 1.0e-6;     // of the largest |moment| of the case
constexpr double kForceImbalanceFraction = 1.0e-4;      // of the largest |shear| of the case
struct EquilibriumLimits {
  double moment = 0.0;  // [force·length]
  double force = 0.0;   // [force]
};
EquilibriumLimits EquilibriumLimitsOf(const CaseMaxima& maxima, int unitSystem);
// True when both imbalances are within their limits (an imbalance that is not a number is not).
bool EquilibriumWithinLimit(const EquilibriumCheck& check, const CaseMaxima& maxima,
                            int unitSystem);

// ================================= Results of the load cases =================================

// What a converged load case leaves for the summary tables, the LRFD evaluation and the special
// analyses: pile-head values and maxima, per-section maxima and the equilibrium check.
struct CaseResults {
  bool reported = false;  // the case converged and was reported
  int iterations = 0;
  double topShear = 0.0;       // V of node 1 from the difference formula [force]
  double topDeflection = 0.0;  // y(1) [length]
  double topRotation = 0.0;    // headSlope [rad]
  double topMoment = 0.0;      // M of node 1 [force·length]
  double maxMoment = 0.0;
  double maxShear = 0.0;
  double depthOfMaxMoment = 0.0;  // distance along the pile [length]
  double depthOfMaxShear = 0.0;
  int zeroDeflectionPoints = 0;
  SectionMaxima sectionMaxima;  // maxMomentDeveloped[c, s] and the others of case c
  EquilibriumCheck equilibrium;
  bool equilibriumWithinLimit = true;
};

// The values of every node of a reported case, as computed.
struct CaseNodalResults {
  int nodeCount = 0;
  Table1<double, kMaxNodes> x;  // distance from the head along the axis [length]
  Table1<double, kMaxNodes> y;
  Table1<double, kMaxNodes> S;  // slope [rad]
  Table1<double, kMaxNodes> M;
  Table1<double, kMaxNodes> V;
  Table1<double, kMaxNodes> p;
  Table1<double, kMaxNodes> Es;  // secant soil modulus of the last p-y pass [force/length^2]
  Table1<double, kMaxNodes> EI;
};

// The pile solution's part of the run: the section-property profile, the node arrays and the
// layer ranges of the case in hand, its solution and response, and the results of every case.
struct PileRunState {
  SectionProfile sectionProfile;
  PileNodes nodes;
  LayerBounds layers;
  LayerNodeRanges layerRanges;
  Table1<int, kMaxNodes> nodeLayer;
  Table1<bool, kMaxLayers> belowRock;
  Table1<double, kMaxNodes> convergedDeflection;  // y(1 .. N) of the case, for printed curves
  bool soilMovementInUse = false;  // the case has a soil-movement profile of two points or more
  CaseConditions conditions;
  PileSolution solution;
  IterationRecord record;
  // Reese-sand friction warnings of each p-y pass: entry 1 the pass of the case preparation,
  // entry j + 1 the pass after iteration j.
  Table1<int, kMaxIterationsLimit + 1> reeseSandWarningsByPass;
  PileResponse response;
  // Some node of some case passed the last point of its moment-curvature table.
  bool ultimateReachedInRun = false;

  int caseCount = 0;  // load cases, or LRFD combinations, of the run
  Table1<CaseResults, kMaxLoadCases> cases;
  // The nodal results of case c at nodal[c - 1], one entry per case of the run (sized by
  // PreparePileNodes): 20 kB a case, so the run does not clear room for a hundred.
  std::vector<CaseNodalResults> nodal;
  double maxTopDeflection = 0.0;  // signed values of largest magnitude over the cases
  double maxTopRotation = 0.0;
};

// ================================== Loads at the nodes ==================================

// Integral over [a, b] of a profile given by points(1 .. count) (depth, value), linear between
// its points and zero outside them. Points of equal depth add nothing.
template <typename Points>
double IntegrateLinearProfile(const Points& points, int count, double a, double b) {
  double sum = 0.0;
  for (int k = 2; k <= count; ++k) {
    const double d0 = points(k - 1).depth;
    const double d1 = points(k).depth;
    const double lo = std::max(a, d0);
    const double hi = std::min(b, d1);
    if (!(d1 > d0) || !(hi > lo)) continue;
    const double v0 = points(k - 1).value;
    const double slope = (points(k).value - v0) / (d1 - d0);
    const double vlo = v0 + slope * (lo - d0);
    const double vhi = v0 + slope * (hi - d0);
    sum += 0.5 * (vlo + vhi) * (hi - lo);
  }
  return sum;
}

// Nodal distributed load w(i) (and W(i) = w(i)) of load case c: the mean over the node's
// tributary length (h, or h/2 at the head and the tip) of the profile shared by all cases or the
// case's own, or in LRFD runs of the factored sum of the LRFD loads' profiles.
void SetDistributedLoads(const ProblemState& problem, int c, PileNodes* nodes);

// Soil movement at depth x: linear between the profile's points, zero above the first and below
// the last; two points closer than 1e-5 length units give their mean.
double SoilMovementAt(const SoilMovementProfile& profile, double x);
// Soil movement ys(i) of load case c: the shared profile, then the case's own, when they have
// two points; true when one of them was applied.
bool SetSoilMovements(const ProblemState& problem, int c, PileNodes* nodes);

// ============================== Bending stiffness of the nodes ==============================

class SectionStiffnessTables;  // section/stiffness_tables.h
struct SectionRunResults;

// Secant bending stiffness EI(i) of every node whose section is not elastic, from the node's
// curvature phi = (y(i+1) - 2 y(i) + y(i-1)) / h^2 (none at the free tip) and its moment
// M = EI(i) phi at the stiffness of the step just solved: an elastic-plastic section is elastic
// up to its plastic moment and carries M_p beyond; the others read their moment-curvature
// tables at the case's thrust (LookupSecantEI), and iteration 0 sets EI0(i) from them. A table
// without positive stiffness gives a value that is not a number (Runtime Error No. 28 at the
// next solution). Marks ultimateReached(i); returns true when a node passed its table's end.
bool UpdateSecantBendingStiffness(const ProblemState& problem, const SectionStiffnessTables& tables,
                                  const SectionRunResults& results, int iteration,
                                  double axialThrust, const PileSolution& solution,
                                  PileNodes& nodes);

// The nodes past the last point of their moment-curvature tables: how many, and the uppermost
// (0: none).
struct UltimateReachedNodes {
  int count = 0;
  int first = 0;
};
UltimateReachedNodes UltimateReachedNodesOf(const PileNodes& nodes);

// Points of zero deflection: the sign changes of y between node i and i + 1, i = 1 .. N.
int ZeroDeflectionPoints(const PileNodes& nodes, const PileSolution& solution);

}  // namespace quorv

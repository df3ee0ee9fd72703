// p-y curves: the soil-type table, the soil properties at a depth, the per-node curve of every
// criterion (secant modulus, printed points), the analysis-mode pass over the layers and the
// layering correction (equivalent depths) of a layered profile.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>

#include "base/table.h"
#include "input/problem_state.h"

namespace quorv {

// ---- Soil types ------------------------------------------------------------------------------

// Soil classes: the interface rules of the strength profile (fn_c) and the layering correction
// read them.
enum class SoilClass : int {
  None = 0,
  Cohesive = 1,
  Cohesionless = 2,
  Rock = 3,
  UserCurve = 4,
  ElasticSubgrade = 5,
};
std::string_view ToString(SoilClass c);

// Soil-type codes of a layer (`soilType`) are the data model's `SoilType`; the table is keyed by
// the integer code the input gives.
constexpr int SoilCode(SoilType type) { return static_cast<int>(type); }
constexpr int kSoilTypeTableSize = 20;  // rows of the soil-type table: codes 1 .. 20

// ---- Soil layers -------------------------------------------------------------------------------

// A property given at the top and at the bottom of a layer.
struct LayerValues {
  double top = 0.0;
  double bottom = 0.0;
};

// User-input p-y curves are the data model's `UserPyCurve` (points (y, p) with increasing y).

// The soil-layer record as the p-y criteria read it, in computation units (after the US
// customary conversion). Field names are those of the SOIL LAYERS data model.
// TODO(pycurves): switch to the data-model SoilLayer record once it carries these fields.
struct SoilLayerData {
  int soilType = 0;
  double layerTop = 0.0;             // depth below the pile head [length]
  double layerBottom = 0.0;          // [length]
  LayerValues unitWeight;            // effective unit weight [force/length^3]
  LayerValues cohesion;              // c, or q_u for rocks [force/length^2]
  LayerValues epsilon50;             // [-]
  LayerValues jFactor;               // [-]
  LayerValues subgradeK;             // k [force/length^3]
  LayerValues frictionAngle;         // [degrees]
  LayerValues sptBlowCount;          // [-]
  LayerValues residualStrength;      // [force/length^2]
  LayerValues rqd;                   // [per cent]
  LayerValues kRm;                   // [-]
  LayerValues piedmontTest;          // test type (integer held as a real)
  LayerValues coneTipResistance;     // [force/length^2]
  LayerValues dilatometerModulus;    // [force/length^2]
  LayerValues pressuremeterModulus;  // [force/length^2]
  LayerValues elasticSubgrade;       // [force/length^3]
  LayerValues rockStrength;          // [force/length^2]
  LayerValues rockTypeIndex;         // [-]
  LayerValues poissonRatio;          // [-]
  LayerValues rockMassQuality;       // [-]
  LayerValues intactRockModulus;     // [force/length^2]
  LayerValues rockMassModulus;       // [force/length^2]
  UserPyCurve userPyCurveTop;
  UserPyCurve userPyCurveBottom;
};

constexpr int kMaxPyModifiers = kMaxPyModifierPoints;

struct PyModifierRow {
  double depth = 0.0;  // [length] below the pile head
  double pMultiplier = 1.0;
  double yMultiplier = 1.0;
};

// The soil profile and the run-wide quantities the p-y framework reads.
struct SoilProfile {
  UnitSystem units = UnitSystem::UsCustomary;
  int layerCount = 0;
  Table1<SoilLayerData, kMaxLayers> layers;
  double groundSurfaceDepth = 0.0;  // x_g, below the pile head [length]
  double pileLength = 0.0;          // [length]
  double incrementLength = 0.0;     // h [length]
  double groundSlopeAngle = 0.0;    // [rad]
  double pileBatterAngle = 0.0;     // [rad]
  bool cyclicLoading = false;
  double numberOfCycles = 0.0;
  bool usePyModifiers = false;
  int pyModifierCount = 0;
  Table1<PyModifierRow, kMaxPyModifiers> pyModifiers;

  double SlopeMinusBatter() const { return groundSlopeAngle - pileBatterAngle; }
};

// Pile width against depth (two points per section: top and bottom).
struct PileWidthProfile {
  int pointCount = 0;
  Table1<double, kMaxDiameterPoints> depth;  // [length]
  Table1<double, kMaxDiameterPoints> width;  // [length]
};
double PileWidthAt(const PileWidthProfile& profile, double x);

// ---- Errors and warnings -----------------------------------------------------------------------

// Run error codes found by the p-y framework and criteria (100 + n input data error n, 200 + n
// runtime error n, 999 internal). Their texts are report/'s.
constexpr int kErrApiSandZeroFriction = 101;
constexpr int kErrApiSandSlope = 102;
constexpr int kErrAverageCohesionDepth = 103;
constexpr int kErrFrictionDepth = 104;
constexpr int kErrStrengthDepth = 105;
constexpr int kErrSandZeroFriction = 108;
constexpr int kErrSandSlope = 109;
constexpr int kErrCemSiltZeroFriction = 110;
constexpr int kErrCemSiltSlopeNoCohesion = 111;
constexpr int kErrSoftClayZeroCohesion = 112;
constexpr int kErrStiffClayNoWaterZeroCohesion = 113;
constexpr int kErrStiffClayWaterZeroCohesion = 114;
constexpr int kErrUnitWeightDepth = 115;
constexpr int kErrPyDepthAboveGround = 123;  // non-fatal: a printed depth above the ground
constexpr int kErrCemSiltZeroCohesion = 148;
constexpr int kErrStrengthIncrement = 160;
constexpr int kErrLoessCycles = 170;
constexpr int kErrSoftClayJZeroCohesion = 171;
constexpr int kErrSandDefaultKGeneric = 213;
constexpr int kErrCemSiltSlope = 223;
constexpr int kErrLayerWithoutNode = 229;
constexpr int kErrInterfaceClasses = 230;
constexpr int kErrSandModulusNaN = 231;
constexpr int kErrSandMaxModulusNaN = 232;
constexpr int kErrSoftClayLimitModulusNaN = 233;
constexpr int kErrSoftClayModulusNaN = 234;
constexpr int kErrSoftClayJLimitModulusNaN = 235;
constexpr int kErrSoftClayJModulusNaN = 236;
constexpr int kErrSoftClayEps50Band = 237;
constexpr int kErrSoftClayJEps50Band = 238;
constexpr int kErrCemSiltCurveShape = 246;
// Also used when a criterion without a numbered message produces a modulus that is not a number,
// or finds no default value in generic units.
constexpr int kErrInternal = 999;

// Warning kinds (raised as negative codes through the run's warning record).
constexpr int kWarnSandFriction = 302;
constexpr int kWarnApiSandFriction = 303;
constexpr int kWarnSoftClayStrengthUs = 3041;
constexpr int kWarnSoftClayStrengthSi = 3042;

constexpr int kMaxNodeWarnings = 4;

// Warnings raised while building one curve.
struct PyWarnings {
  int count = 0;
  std::array<int, kMaxNodeWarnings> kinds{};
  void Add(int kind) {
    if (count < kMaxNodeWarnings) kinds[static_cast<std::size_t>(count++)] = kind;
  }
};

// Warning tallies of a pass over many nodes: each kind with its number of occurrences.
struct PyWarningTally {
  static constexpr int kMaxKinds = 16;
  int kindCount = 0;
  std::array<int, kMaxKinds> kinds{};
  std::array<int, kMaxKinds> counts{};
  void Add(int kind);
  void Add(const PyWarnings& w) {
    for (int i = 0; i < w.count; ++i) Add(w.kinds[static_cast<std::size_t>(i)]);
  }
  int CountOf(int kind) const;
};

// ---- Per-node quantities ------------------------------------------------------------------------

// What a criterion keeps from one node (or printed depth) of a layer to the next: flags such as
// "a positive eps50 has been met" or "the 15 kN/m limit governs", the state of a hybrid curve, the
// last finite bending stiffness. The dispatcher clears it when it starts a layer, so nothing
// carries over between layers, iterations or load cases. A criterion keeps its own trivially
// copyable struct in it, private to its source file.
struct PyCallState {
  static constexpr std::size_t kBytes = 64;
  alignas(double) std::array<unsigned char, kBytes> bytes{};

  void Clear() { bytes.fill(0); }
  template <class T>
  T& As() {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kBytes &&
                  alignof(T) <= alignof(double));
    return *std::launder(reinterpret_cast<T*>(bytes.data()));
  }
};

// Everything a criterion reads for one node (analysis mode) or one printed depth (report mode).
struct PyInputs {
  int soilType = 0;
  int layer = 0;                  // n
  int node = 0;                   // node (or printed-depth) number, for messages
  bool firstNodeOfLayer = false;  // the first node (printed depth) of its layer
  UnitSystem units = UnitSystem::UsCustomary;
  double x = 0.0;                // depth below the pile head [length]
  double z = 0.0;                // depth below the ground surface [length]
  double zEq = 0.0;              // equivalent depth below the ground surface [length]
  double layerTop = 0.0;         // [length]
  double layerBottom = 0.0;      // [length]
  double b = 0.0;                // pile width [length]
  double strength = 0.0;         // c (or q_u) at x [force/length^2]
  bool atInterface = false;      // x lies on a layer boundary
  double averageCohesion = 0.0;  // c_a of the stiff-clay wedge [force/length^2]
  double gammaAvg = 0.0;         // average effective unit weight above x [force/length^3]
  double eps50 = 0.0;            // [-]
  double J = 0.0;                // [-]
  double frictionAngle = 0.0;    // phi at x [degrees]
  LayerValues subgradeK;         // the layer's k at its top and bottom [force/length^3]
  LayerValues elasticSubgrade;   // [force/length^3]
  const UserPyCurve* userTop = nullptr;
  const UserPyCurve* userBottom = nullptr;
  double pMult = 1.0;
  double yMult = 1.0;
  bool cyclic = false;
  double numberOfCycles = 0.0;
  double groundSlope = 0.0;  // theta_g [rad]
  double pileBatter = 0.0;   // theta_b [rad]
  double theta = 0.0;        // effective slope, theta_g - theta_b [rad]
  double deflection = 0.0;   // pile deflection at the depth (selects sloping-ground factors)
  int rockCount = 0;         // > 0: below a rock-like layer (true depth, no correction)
  double ei = 0.0;           // bending stiffness of the pile at the depth [force length^2]
  // The whole profile, for criteria that interpolate further properties of the layer (RQD, k_rm,
  // blow counts, rock moduli) or list them in a message; the layer is profile->layers(layer).
  const SoilProfile* profile = nullptr;
  PyCallState* call = nullptr;  // the state of this layer's call (never null in a pass)
  // Where a criterion may keep functions of its layer's inputs that every depth of the layer
  // asks for again (the trigonometric functions of a friction angle), to compute them once per
  // layer, not once per node, iteration and step of the layering correction. Only a memo: a
  // criterion that finds it null computes them, with the same result. Cleared for each layer.
  PyCallState* memo = nullptr;
};

// ---- The curve of one node ----------------------------------------------------------------------

// Room for a criterion's parameters inside its curve. Each criterion declares its own parameter
// struct (what its resistance reads and its report block prints) in its own header; the curve
// carries it in this fixed storage, so that a curve is built, copied and evaluated without an
// allocation and this header names no criterion. Today's largest struct (Reese sand) takes about
// 30 doubles; 64 leave room for the criteria still to come.
inline constexpr std::size_t kCurveParameterBytes = 64 * sizeof(double);
inline constexpr std::size_t kCurveParameterAlignment = alignof(double);

// True when T can live in a curve's parameter storage: plain data that fits and is aligned.
template <class T>
constexpr bool FitsCurveParameterStorage() {
  return std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
         sizeof(T) <= kCurveParameterBytes && alignof(T) <= kCurveParameterAlignment;
}

namespace detail {
// One object per parameter type: its address tells which type the storage holds.
template <class T>
inline constexpr char kCurveParameterTag = 0;
}  // namespace detail

// The p-y curve of one node: the parameters of its criterion and the rule for the secant
// modulus. Built once per node and load case (see PyNodeCurves); evaluating it allocates nothing.
struct PyCurve {
  int soilType = 0;
  int runErrorCode = 0;  // > 0: the criterion stopped the run at this node
  double errorValue = 0.0;  // the input value the criterion's error message names
  PyWarnings warnings;
  double pMult = 1.0, yMult = 1.0;
  double x = 0.0, z = 0.0, zEq = 0.0, b = 0.0;  // depths used [length]
  double pu = 0.0;                              // ultimate (or peak) resistance [force/length]
  double yPeak = 0.0;                           // deflection at which p first reaches pu [length]
  double yTiny = 0.0;      // below it Es = eTiny (the criterion's limiting modulus)
  double eTiny = 0.0;      // [force/length^2]
  int nanErrorTiny = 0;    // error code when the limiting modulus is not a number
  int nanErrorSecant = 0;  // error code when the secant modulus is not a number
  // The criterion works on the total pile deflection: lateral soil movement neither enters its
  // deflection nor gives its node a load term.
  bool totalDeflection = false;

  // Stores the criterion's parameters in the curve.
  template <class T>
  void SetParams(const T& params) {
    static_assert(FitsCurveParameterStorage<T>(),
                  "criterion parameters must be trivially copyable and fit the curve's storage");
    ::new (static_cast<void*>(paramsStorage_.data())) T(params);
    paramsTag_ = &detail::kCurveParameterTag<T>;
  }
  // The parameters the criterion stored; reading another criterion's is a programming error.
  template <class T>
  T& Params() {
    static_assert(FitsCurveParameterStorage<T>(), "not a criterion parameter struct");
    assert(HoldsParams<T>() && "p-y curve parameters read as another criterion's");
    return *std::launder(reinterpret_cast<T*>(paramsStorage_.data()));
  }
  template <class T>
  const T& Params() const {
    static_assert(FitsCurveParameterStorage<T>(), "not a criterion parameter struct");
    assert(HoldsParams<T>() && "p-y curve parameters read as another criterion's");
    return *std::launder(reinterpret_cast<const T*>(paramsStorage_.data()));
  }
  template <class T>
  bool HoldsParams() const {
    return paramsTag_ == &detail::kCurveParameterTag<T>;
  }
  // False until a criterion stores its parameters (and when its build stopped on an error).
  bool HasParams() const { return paramsTag_ != nullptr; }

 private:
  const void* paramsTag_ = nullptr;  // nullptr: no parameters (a curve without a criterion)
  alignas(kCurveParameterAlignment) std::array<std::byte, kCurveParameterBytes> paramsStorage_;
};

// ---- The soil-type table -----------------------------------------------------------------------

constexpr int kMaxPrintedPoints = 33;

struct PyPoint {
  double y = 0.0;  // [length], y-multiplier applied
  double p = 0.0;  // [force/length], p-multiplier applied
};

struct PrintedPyCurve {
  int count = 0;
  std::array<PyPoint, kMaxPrintedPoints> points{};
};

// Flat-ground ultimate resistance of a criterion for the layering correction.
struct LayeringResistance {
  double shallow = 0.0;  // wedge expression
  double deep = 0.0;     // flow-around expression
  double pu = 0.0;       // ultimate resistance (the integrand)
};

using BuildCurveFn = void (*)(const PyInputs&, PyCurve&);
using ResistanceFn = double (*)(const PyCurve&, double y);
using PrintedPointsFn = void (*)(const PyCurve&, int requestedCount, PrintedPyCurve&);
using LayeringResistanceFn = LayeringResistance (*)(const PyInputs&);

// Rock counter rule of the dispatcher for a criterion.
enum class RockRule : int {
  Follows = 0,            // flagged when a rock-like layer lies above
  StartsRock = 1,         // weak rock: counts, then flagged
  FollowsThenCounts = 2,  // flagged when below rock, then counts
  Neither = 3,            // user p-y curves
};

// What the per-node preamble must gather for a criterion, beyond depth, width, unit weight and
// multipliers.
constexpr std::uint8_t kReadsStrength = 1;         // fn_c
constexpr std::uint8_t kReadsFriction = 2;         // friction angle column
constexpr std::uint8_t kReadsAverageCohesion = 4;  // c_a of the stiff-clay wedge
// What makes a node's curve change from one iteration to the next. Every other quantity a
// criterion reads is fixed for the load case, so the analysis builds such a curve once per case
// and evaluates only its resistance in the iterations; a curve that reads one of these is rebuilt
// at every pass from its node's properties gathered once.
constexpr std::uint8_t kReadsDeflectionOnSlope = 8;  // sloping-ground factors by the sign of y
constexpr std::uint8_t kReadsBendingStiffness = 16;  // EI of the pile at the depth

struct SoilTypeRow {
  int code;  // the soil type's code; its label and input fields are the input description's
  SoilClass soilClass;
  std::string_view title1, title2;  // two-line title
  std::string_view longName;
  bool criterion;        // one of the seventeen criterion labels the dispatcher matches
  bool rockLike;         // stops the layering correction for itself and every layer below
  bool equivalentDepth;  // the layering correction solves an equivalent top depth
  RockRule rockRule;
  std::uint8_t reads;  // kReads... bits
  BuildCurveFn build;  // nullptr: no p-y curve is generated
  ResistanceFn resistance;
  PrintedPointsFn printedPoints;
  LayeringResistanceFn layering;  // nullptr: contributes nothing to the F integrals
};

// The row carries the functions of its criterion: the curve, its resistance and its printed
// points (the layering resistance is optional: elastic subgrade has none).
constexpr bool HasCurveFunctions(const SoilTypeRow& row) {
  return row.build != nullptr && row.resistance != nullptr && row.printedPoints != nullptr;
}

// The row of a soil-type code (1 .. 20); nullptr outside the table.
const SoilTypeRow* FindSoilType(int code);
// The ten-character label of a soil-type code (trailing blanks trimmed), that of the input
// description; "Undefined" for the codes of the table the input does not give, empty outside.
std::string_view SoilTypeLabel(int code);
// The soil class of a layer; cemented silt is cohesive where its strength is positive.
SoilClass SoilClassOf(int code, double strength);

// ---- Property functions (depth x below the pile head) -------------------------------------------

struct StrengthAtDepth {
  double value = 0.0;
  bool atInterface = false;
  int runErrorCode = 0;
};
// The strength column (c or q_u) with the interface rules by soil class.
StrengthAtDepth fn_c(const SoilProfile& profile, double x);
// The uniaxial compressive strength of massive rock (its own column) by the rules of fn_c.
StrengthAtDepth fn_HB_qu_at_Depth_X(const SoilProfile& profile, double x);
double fn_Eps50_at_Depth_X(const SoilProfile& profile, double x);
// RQD of rock [per cent], with the boundary rule of eps50.
double fn_RQD_at_Depth_X(const SoilProfile& profile, double x);
double fn_J_at_Depth_X(const SoilProfile& profile, double x);
// Friction angle [degrees] with the boundary rule of J; error 104 below the table.
struct ValueAtDepth {
  double value = 0.0;
  int runErrorCode = 0;
};
ValueAtDepth fn_Phi_at_Depth_X(const SoilProfile& profile, double x);
// Average effective unit weight between the ground surface and x.
ValueAtDepth fn_AvgGamma_at_Depth_X(const SoilProfile& profile, double x);
double fn_pMult_at_Depth_X(const SoilProfile& profile, double x);
double fn_yMult_at_Depth_X(const SoilProfile& profile, double x);
// Mean of the strength column between the ground surface and x (error 103 below the data).
ValueAtDepth AverageCohesionToDepth(const SoilProfile& profile, double x);
// A layer property at x, linear between the layer's top and bottom values.
double LayerValueAt(const LayerValues& v, double top, double bottom, double x);

// ---- Curves of one node
// ---------------------------------------------------------------------------

// Per-layer state of the framework: equivalent depth of each layer's top and the below-rock flags.
constexpr double kEquivalentDepthUnset = -10000.0;
struct LayeringCorrection {
  Table1<double, kMaxLayers> xEqTop;  // X_Eq_top below the ground surface [length]
  Table1<double, kMaxLayers> F0;      // [force]
  Table1<double, kMaxLayers> F1;      // [force]
  Table1<bool, kMaxLayers> sameType;
  Table1<bool, kMaxLayers> rock;
  LayeringCorrection() { xEqTop.Fill(kEquivalentDepthUnset); }
};

// Where a node sits: what the framework needs beyond the profile.
struct PyNodePlace {
  int layer = 0;
  int node = 0;
  bool firstNodeOfLayer = false;
  double x = 0.0;           // depth below the pile head [length]
  double xPrevious = 0.0;   // the previous node of the layer (unused at its first node)
  double b = 0.0;           // pile width [length]
  double deflection = 0.0;  // pile deflection at the depth
  double ei = 0.0;          // bending stiffness at the depth [force length^2]
  int rockCount = 0;
  PyCallState* call = nullptr;  // cleared by the pass at the first node of the layer
  PyCallState* memo = nullptr;  // PyInputs::memo
};

// Per-node preamble: gathers the quantities of the node's criterion. Returns a run error code
// (0 when none).
int GatherPyInputs(const SoilProfile& profile, const LayeringCorrection& layering,
                   const PyNodePlace& place, PyInputs* inputs);

// The node's curve by its criterion; soilType without a criterion gives an empty curve.
PyCurve BuildPyCurve(const PyInputs& inputs);
// p at deflection y (either sign) before the multipliers.
double PyResistance(const PyCurve& curve, double y);

struct PyModulus {
  double es = 0.0;  // [force/length^2]
  int runErrorCode = 0;
};
// Es = m_p p(y) / (m_y y) at y = |y_node - y_soil| / m_y, or the limiting modulus below the
// criterion's small-deflection threshold.
PyModulus PySecantModulus(const PyCurve& curve, double yNode, double ySoil);
// The node's soil-movement load term.
inline double SoilMovementLoadTerm(double ySoil, double es, double distributedLoadTerm) {
  return ySoil * es + distributedLoadTerm;
}
// The printed curve (y m_y, p m_p); requestedCount is the point count stored with a printed depth
// (0: the criterion's own count).
PrintedPyCurve PyPrintedCurve(const PyCurve& curve, int requestedCount);

// ---- Analysis-mode pass over the layers
// -----------------------------------------------------------

struct PyNodeArrays {
  int nodeCount = 0;
  const Table1<double, kMaxNodes>* depth = nullptr;            // z(i) below the pile head
  const Table1<double, kMaxNodes>* width = nullptr;            // b(i)
  const Table1<double, kMaxNodes>* deflection = nullptr;       // y(i)
  const Table1<double, kMaxNodes>* ei = nullptr;               // EI(i); nullptr: 0
  const Table1<double, kMaxNodes>* soilMovement = nullptr;     // y_s(i); nullptr: none
  const Table1<double, kMaxNodes>* distributedLoad = nullptr;  // distributed-load term
  const Table1<int, kMaxLayers>* layerFirstNode = nullptr;     // 0: no node in the layer
  const Table1<int, kMaxLayers>* layerLastNode = nullptr;
};

// ---- The pile at the printed depths ----

// The printed depths of each layer (indices into the printed-depth list), by the node-to-layer
// assignment with the printed depths in place of the node depths: a depth on a layer boundary
// belongs to the lower layer, and the deepest layer holding a depth takes every depth below.
struct PrintedDepthRanges {
  Table1<int, kMaxLayers> first;  // 0: the layer holds no printed depth
  Table1<int, kMaxLayers> last;
};
// The ranges of the first M printed depths of the problem over the layers of the profile.
void AssignPrintedDepthsToLayers(const SoilProfile& profile, const ProblemState& problem, int M,
                                 PrintedDepthRanges* ranges);
// The converged pile deflection at depth x, linear between the two nodes around it (the head's
// above the first node, the tip's below the last); 0 without nodes.
double DeflectionAtDepth(const PyNodeArrays& pile, double x);
// The bending stiffness the pile has at depth x: that of the first node at or below it (the last
// node's below the tip); 0 without nodes.
double BendingStiffnessAtDepth(const PyNodeArrays& pile, double x);

// The curves of the nodes of one load case, kept from one p-y pass to the next: a node's
// properties are gathered and its curve built at the first pass, and the later passes evaluate the
// stored curve at the new deflection (or, where the criterion reads the deflection on sloping
// ground or the bending stiffness, rebuild it from the stored properties). Fixed tables sized to
// the node capacity: keeping and reading them allocates nothing. Clear() before each load case
// (or whenever the nodes, the profile or the layering correction change).
struct PyNodeCurves {
  Table1<bool, kMaxNodes> built;  // the node's properties and curve are stored
  Table1<PyInputs, kMaxNodes> inputs;
  Table1<PyCurve, kMaxNodes> curves;
  void Clear() { built.Fill(false); }
};

// Where in the work on one node an error was found: its message depends on it.
enum class PyErrorStage : int {
  None = 0,
  Layers = 1,      // the pass over the layers (a layer without a node)
  Properties = 2,  // the soil properties at the depth (strength, unit weight, friction angle)
  Curve = 3,       // the criterion building the node's curve
  Modulus = 4,     // the secant modulus at the node's deflection
};

// The strength interface that fn_c could not resolve (errors 230 and 999), as its diagnostic
// dump shows it.
struct StrengthInterfaceDiagnosis {
  double x = 0.0;  // depth below the pile head [length]
  bool atInterface = false;
  bool inMiddle = false;
  bool atTip = false;
  bool atNode = false;  // the depth is a node's (analysis mode), not a printed depth
  int layerAbove = 0;   // the layer whose bottom is at (or nearest) the depth
  int layerBelow = 0;
  double distanceAbove = 0.0;  // |x - bottom of layerAbove| [length]
  double distanceBelow = 0.0;  // |x - top of layerBelow| [length]
  int strengthIndexBelow = 0;  // property-table point of the strength just below the depth
  SoilClass classAbove = SoilClass::None;
  SoilClass classBelow = SoilClass::None;
  int soilTypeAbove = 0;
  int soilTypeBelow = 0;
};
// The layers and classes around depth x, for the dumps of errors 230 and 999.
StrengthInterfaceDiagnosis DiagnoseStrengthInterface(const SoilProfile& profile, double x,
                                                     bool atNode);

struct PyPassResult {
  int runErrorCode = 0;
  int errorNode = 0;   // node (or printed depth) of the error
  int errorLayer = 0;  // layer of the error
  PyErrorStage errorStage = PyErrorStage::None;
  double errorDepth = 0.0;                    // x of the node [length]
  double errorFrictionAngle = 0.0;            // phi at the node [degrees] (sand slope notes)
  double errorValue = 0.0;                    // the input value a criterion's message names
  // The curve a criterion stopped on, for messages that list its parameters (the soilType of
  // a default curve is 0).
  PyCurve errorCurve;
  StrengthInterfaceDiagnosis errorInterface;  // errors 230 and 999 of the strength profile
  PyWarningTally warnings;
};

// The pass stopped at a node (atNode) or printed depth with error `code`: records the error and
// what its message names (the place, the friction angle, the strength-interface dump) in `pass`,
// keeping the warnings the pass has raised.
void StopPassAt(PyPassResult* pass, int code, PyErrorStage stage, const SoilProfile& profile,
                const PyNodePlace& place, const PyInputs* in, bool atNode,
                const PyCurve* curve = nullptr);

// Compute_py_Curves_For_Layers: sets es(i) (and the soil-movement load terms when soil movement
// is given) for every node of a layer with a criterion; updates the below-rock flags. With
// `curves` the node curves of the load case are kept there between passes (the same moduli,
// warnings and errors as building every curve at every pass); without, every curve is built anew.
PyPassResult Compute_py_Curves_For_Layers(const SoilProfile& profile,
                                          const LayeringCorrection& layering,
                                          const PyNodeArrays& nodes, int iteration,
                                          Table1<bool, kMaxLayers>* belowRock,
                                          Table1<double, kMaxNodes>* es,
                                          Table1<double, kMaxNodes>* soilMovementLoad,
                                          PyNodeCurves* curves = nullptr);

// ---- Layering correction
// --------------------------------------------------------------------------

struct LayeringResult {
  LayeringCorrection correction;
  int runErrorCode = 0;
  // Runtime-message notes of the integration (negative step, point below the tip).
  bool negativeStep = false;
  bool pointBelowTip = false;
  // Where a property function stopped the correction.
  int errorLayer = 0;
  double errorDepth = 0.0;  // [length] below the pile head
};

// Equivalent top depths and F0/F1 integrals of every layer.
LayeringResult ComputeLayeringCorrection(const SoilProfile& profile,
                                         const PileWidthProfile& widths);
// Compute_F1: Simpson integral over 100 panels of p_u over layer n (to the pile tip at most).
// errorDepth (when given) receives the depth at which a property function failed.
double Compute_F1(const SoilProfile& profile, const PileWidthProfile& widths,
                  const LayeringCorrection& correction, int n, int* runErrorCode,
                  double* errorDepth = nullptr);

}  // namespace quorv

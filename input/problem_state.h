// The problem data: everything the input file gives, held in one record that the readers fill and
// every other subsystem reads. Tables are 1-based with fixed capacities.
#pragma once

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/table.h"
#include "base/units.h"

namespace quorv {

// ---- Named codes and capacities -------------------------------------------------------------

constexpr int kAnalysisEIOnly = 2;  // nonlinear bending properties only
constexpr int kAnalysisPile = 3;    // pile analysis with nonlinear bending

constexpr int kInteractionAashto = 1;
constexpr int kInteractionAci318 = 2;
constexpr int kInteractionEurocode2 = 3;

constexpr int kMaxSections = 20;
constexpr int kMaxDiameterPoints = 40;
constexpr int kMaxLayers = 40;
constexpr int kMaxTipShearPoints = 50;
constexpr int kMaxPyModifierPoints = 80;
constexpr int kMaxPyOutputDepths = 100;
constexpr int kMaxLoadCases = 100;
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxSoilMovementPoints = 100;
constexpr int kMaxLrfdLoads = 100;
constexpr int kMaxLrfdCombinations = 100;
constexpr int kMaxSpecialPoints = 101;
constexpr int kMaxAxialThrusts = 100;
constexpr int kMaxBars = 300;  // bars of one section, and strands of one section
constexpr int kMaxBundles = 300;
constexpr int kMaxBarsPerBundle = 3;
constexpr int kMaxCurvePoints = 150;  // points of a user M-EI or M-curvature curve
constexpr int kMaxConcreteCurvePoints = 150;
constexpr int kMaxUserCurveThrusts = 100;  // thrust values of one user curve
constexpr int kMaxUserPyPoints = 50;       // points of one user-input p-y curve
constexpr int kMaxTabulationDeflections = 50;
constexpr int kMaxLrfdDistLoadPoints = 50;  // points stored per LRFD load
constexpr int kLrfdCategoryCount = 13;
constexpr int kSoilTypeCount = 18;  // codes the input may give: 1 .. 18
constexpr int kMaxLayerBoundaries = 2 * kMaxLayers;
constexpr int kMaxLoadProfiles = kMaxLoadCases + 1;  // profile 0 shared, 1 .. 100 by case

// Section kinds (the input code, after -3 and -13 are folded into 3 and 13).
enum class SectionKind : int {
  RectangularConcrete = 0,
  DrilledShaft = 1,
  ShaftWithCasing = 2,
  ShaftWithCasingAndCore = 3,
  SteelPipe = 4,
  RoundPrestressed = 5,
  RoundPrestressedWithVoid = 6,
  SquarePrestressed = 7,
  SquarePrestressedWithVoid = 8,
  OctagonalPrestressed = 9,
  OctagonalPrestressedWithVoid = 10,
  Elastic = 11,
  ElasticPlastic = 12,
  UserCurve = 13,
  Micropile = 14,
};
constexpr int kKindVoidCoreCode = -3;          // input code: kind 3 with a void core
constexpr int kKindMomentCurvatureCode = -13;  // input code: kind 13, moment-curvature curve

// Cross-sectional shapes of the elastic and elastic-plastic kinds.
enum class ElasticShape : int {
  None = 0,
  Rectangular = 1,
  Circular = 2,
  CircularPipe = 3,
  StrongAxisHPile = 4,
  WeakAxisHPile = 5,
  EmbeddedPole = 6,
};

// Pile-head load types.
enum class PileHeadLoadType : int {
  ShearMoment = 1,
  ShearSlope = 2,
  ShearRotationalStiffness = 3,
  DeflectionMoment = 4,
  DeflectionSlope = 5,
};
constexpr int kMinLoadType = 1;
constexpr int kMaxLoadType = 5;

// Soil-type codes of the input file.
enum class SoilType : int {
  SoftClay = 1,
  SoftClyJ = 2,
  StfClyBW = 3,
  StfClyAW = 4,
  StfClyAK = 5,
  Sand = 6,
  ApiSand = 7,
  LiqSand = 8,
  HyLiqSnd = 9,
  WeakRock = 10,
  VuggyLs = 11,
  Piedmont = 12,
  MassRock = 13,
  KsLoess = 14,
  CemSilt = 15,
  ElastSg = 16,
  UserPy = 17,
  FrzSoil = 18,
};

constexpr int kMinPileIncrements = 40;
constexpr int kMaxPileIncrements = 500;
constexpr int kMaxNodes = kMaxPileIncrements + 1;
constexpr int kMinIterationsLimit = 30;
constexpr int kMaxIterationsLimit = 1000;

constexpr int kTitleLines = 5;
// OPTIONS lines that match no option are ignored with a warning; the report quotes this many.
constexpr int kMaxQuotedOptionLines = 20;

// ---- Records --------------------------------------------------------------------------------

struct ProblemTitle {
  Table1<std::string, kTitleLines> lines;  // stored as read, leading blanks included
};

// Analysis options, as set by the OPTIONS block. Flags hold true or false.
struct ProgramOptions {
  int IUNITS = 0;  // 0 none given, 1 US customary, 2 SI (3 generic: no keyword selects it)
  bool UseLRFD = false;
  int i_Analysis_Type = 0;  // 2 EI only, 3 pile analysis, 0 not given (elastic bending only)
  bool CyclicLoading = false;
  double NumberOfCycles = 0.0;
  bool UsePYModifiers = false;
  bool UseTipShear = false;
  bool DistLoadForOneCase = false;
  bool DistLoadForAllCases = false;
  bool SoilMoveForOneCase = false;
  bool SoilMoveForAllCases = false;
  bool ib_ComputeKmatrix = false;
  bool ComputePushover = false;
  bool ComputePileBuckling = false;
  int NumberPileIncrements = 0;
  int IterationsLimit = 0;
  double MaxDeflectionLimit = 0.0;    // [length]
  double ConvergenceTolerance = 0.0;  // [length]
  bool PrintPYCurves = false;
  bool PrintSummaryOnly = false;
  bool PrintFullReport = false;
  int PrintingIncrement = 0;
  bool PrintNarrowReport = false;
  bool ComputeShearCapacity = false;
  bool ComputeInteraction = false;
  int InteractionMethod = 0;  // 1 AASHTO, 2 ACI318, 3 Eurocode2
};

// An OPTIONS line that matched no option line, as read.
struct IgnoredOptionLine {
  DiagnosticField place;  // its line number, or its path in a JSON problem
  std::string text;
};

// One point of the section-property profile: two per section (its top and its bottom), in
// section order. Depths below the pile head; the width is the one p-y curves use.
struct SectionPropertyPoint {
  double depth = 0.0;            // [length] below the pile head
  double width = 0.0;            // [length] pile width or diameter for p-y curves
  double secondDimension = 0.0;  // [length] depth of section / wall thickness, where given
  double inertia = 0.0;          // [length^4] elastic kinds and the steel pipe
  double modulus = 0.0;          // [stress]
  double area = 0.0;             // [length^2]
};

// One thrust level of a user-defined bending curve (kind 13).
struct UserCurveThrust {
  double axialThrust = 0.0;                   // [force]
  int pointCount = 0;                         // 1 .. kMaxCurvePoints
  Table1<double, kMaxCurvePoints> moment;     // [force*length]
  Table1<double, kMaxCurvePoints> ei;         // [force*length^2]
  Table1<double, kMaxCurvePoints> curvature;  // [1/length]
};

// One pile section. Dimensions are in the stored length unit (in, or m after the reader's
// millimetre conversion); `sectionLength`, `sectionTop` and `sectionBottom` are in feet in US
// customary input until the run converts them to inches.
struct PileSection {
  int sectionKind = 0;                 // SectionKind
  bool coreFilled = false;             // kind 3: concrete-filled core (input 3) or void (-3)
  bool userCurveIsMEI = false;         // kind 13: moment against EI (input 13)
  bool userCurveIsMCurvature = false;  // kind 13: moment against curvature (input -13)
  bool userCurveSection = false;
  int elasticShape = 0;  // ElasticShape, kinds 11 and 12

  double sectionLength = 0.0;  // [length]
  double sectionTop = 0.0;     // [length] depth of the top below the pile head
  double sectionBottom = 0.0;  // [length]

  double shearCapacity = 0.0;        // [force]
  double shearCapacityBottom = 0.0;  // [force] kind 12
  bool shearCapacitySpecified = false;

  // Cross-section.
  double sectionDiameter = 0.0;     // [length]
  double sectionWidth = 0.0;        // [length] kind 0
  double voidDiameter = 0.0;        // [length]
  double cornerChamfer = 0.0;       // [length]
  double steelWallThickness = 0.0;  // [length]
  double steelYieldStress = 0.0;    // [stress]
  double steelModulus = 0.0;        // [stress]
  double coreOuterDiameter = 0.0;   // [length]
  double coreWallThickness = 0.0;   // [length]
  double coreYieldStress = 0.0;     // [stress]
  double coreModulus = 0.0;         // [stress]

  // Elastic and elastic-plastic kinds (and the steel pipe's derived values).
  double elasticModulus = 0.0;       // [stress]
  double widthTop = 0.0;             // [length]
  double widthBottom = 0.0;          // [length]
  double depthTop = 0.0;             // [length]
  double depthBottom = 0.0;          // [length]
  double flangeThickness = 0.0;      // [length]
  double webThickness = 0.0;         // [length]
  double areaTop = 0.0;              // [length^2]
  double areaBottom = 0.0;           // [length^2]
  double inertiaTop = 0.0;           // [length^4]
  double inertiaBottom = 0.0;        // [length^4]
  double plasticMomentTop = 0.0;     // [force*length]
  double plasticMomentBottom = 0.0;  // [force*length]
  bool taperedSection = false;

  // Concrete.
  double concreteStrength = 0.0;  // [stress] f'c
  double aggregateSize = 0.0;     // [length]
  bool defaultTensileStrength = true;
  double tensileStrength = 0.0;  // [stress] modulus of rupture, when overridden
  bool concreteCurveInput = false;
  int concreteCurvePointCount = 0;
  Table1<double, kMaxConcreteCurvePoints> concreteCurveStrain;
  Table1<double, kMaxConcreteCurvePoints> concreteCurveStress;  // [stress]

  // Reinforcing bars.
  bool rebarSameAsAbove = false;
  bool rebarInCircle = false;
  double rebarYieldStress = 0.0;  // [stress]
  double rebarModulus = 0.0;      // [stress]
  int bundleCount = 0;
  int barsPerBundle = 0;
  double barDiameter = 0.0;     // [length] every bar, bars on a circle
  double barArea = 0.0;         // [length^2]
  double coverThickness = 0.0;  // [length]
  double cageOffset = 0.0;      // [length] in the direction of bending (y)
  int barCount = 0;
  // Bars given one by one. Bars in a circle are placed when the section is prepared for analysis.
  Table1<double, kMaxBars> barDiameters;  // [length]
  Table1<double, kMaxBars> barAreas;      // [length^2]
  Table1<double, kMaxBars> barX;          // [length] across the section
  Table1<double, kMaxBars> barY;          // [length] in the direction of bending
  Table1<int, kMaxBars> barSizeIndex;

  // Prestressing strands (kinds 5 to 10).
  bool strandsAutoPositioned = false;
  int strandType = 0;
  int strandSize = 0;
  int strandCount = 0;
  double initialPrestressForce = 0.0;  // [force]
  double prestressLossFraction = 0.0;
  double strandCover = 0.0;  // [length]
  int strandPattern = 0;     // 0 circle, 1 and 2 along the sides
  double strandFpu = 0.0;    // [lb/in^2] ultimate stress of the grade (by size for type 5)
  Table1<int, kMaxBars> strandSizes;
  Table1<double, kMaxBars> strandDiameters;  // [length]
  Table1<double, kMaxBars> strandAreas;      // [length^2]
  // Strands given one by one; auto-positioned strands are placed when the section is prepared.
  Table1<double, kMaxBars> strandX;          // [length]
  Table1<double, kMaxBars> strandY;          // [length]

  // Kind 13: the user's bending curve, one entry per thrust level (at most 100).
  int axialThrustCount = 0;
  std::vector<UserCurveThrust> userCurve;  // userCurve[t - 1] is thrust level t

  // Results written back by the section analysis.
  double nominalAxialCompression = 0.0;
  double nominalAxialTension = 0.0;
};

// A user-input p-y curve at the top or the bottom of a `User p-y` layer.
struct UserPyCurve {
  double depth = 0.0;  // [length] the layer's top or bottom depth
  int pointCount = 0;
  Table1<double, kMaxUserPyPoints> y;  // [length]
  Table1<double, kMaxUserPyPoints> p;  // [force/length]
};

// A property given at the top (index 1) and the bottom (index 2) of a layer.
using TopBottom = Table1<double, 2>;

struct SoilLayer {
  int soilType = 0;          // SoilType, 1 .. 18
  double layerTop = 0.0;     // [length] below the pile head (feet in US customary input)
  double layerBottom = 0.0;  // [length]
  TopBottom unitWeight;      // [force/length^3] (lb/ft^3 in US customary input)
  TopBottom cohesion;        // [stress] (lb/ft^2 in US customary input, except rock strength)
  TopBottom epsilon50;
  TopBottom jFactor;
  double subgradeKTop = 0.0;     // [force/length^3]
  double subgradeKBottom = 0.0;  // [force/length^3]
  TopBottom frictionAngle;       // [degrees]
  TopBottom sptBlowCount;
  TopBottom residualStrength;  // [stress] (lb/ft^2 in US customary input)
  TopBottom rqd;               // [percent]
  TopBottom kRm;
  Table1<int, 2> piedmontTest;
  TopBottom coneTipResistance;     // [stress]
  TopBottom dilatometerModulus;    // [stress]
  TopBottom pressuremeterModulus;  // [stress]
  TopBottom elasticSubgrade;       // [force/length^2]
  TopBottom rockStrength;          // [stress] massive rock
  Table1<int, 2> rockTypeIndex;
  TopBottom poissonRatio;
  TopBottom rockMassQuality;
  TopBottom intactRockModulus;         // [stress]
  TopBottom rockMassModulus;           // [stress]
  Table1<UserPyCurve, 2> userPyCurve;  // top, bottom
};

struct TipShearPoint {
  double y = 0.0;      // [length] tip deflection
  double shear = 0.0;  // [force]
};

struct PyModifierPoint {
  double depth = 0.0;  // [length] (feet in US customary input)
  double pMultiplier = 1.0;
  double yMultiplier = 1.0;
};

struct LoadCase {
  int loadType = 0;          // PileHeadLoadType
  double condition1 = 0.0;   // V [force] or y [length]
  double condition2 = 0.0;   // M [force*length], S [radians] or R [force*length/radian]
  double axialThrust = 0.0;  // [force] compression positive
  bool computeTopYvsLength = false;
};

struct ProfilePoint {
  double depth = 0.0;  // [length]
  double value = 0.0;  // load intensity [force/length] or soil movement [length]
};

// Distributed lateral load: up to 50 points (depth in inches or metres, intensity).
struct DistributedLoadProfile {
  int pointCount = 0;
  Table1<ProfilePoint, kMaxDistLoadPoints> points;
};

// Soil movement: 2 to 100 points (depth, movement).
struct SoilMovementProfile {
  int pointCount = 0;
  Table1<ProfilePoint, kMaxSoilMovementPoints> points;
};

struct PyOutputDepth {
  double depth = 0.0;  // [length] (feet in US customary input)
  int tabulationCount = 0;
  Table1<double, kMaxTabulationDeflections> tabulationDeflections;
};

struct LrfdLoad {
  int lrfdCategory = 0;          // 1 .. 13
  double horizontalForce = 0.0;  // [force]
  double moment = 0.0;           // [force*length]
  double axialForce = 0.0;       // [force] compression positive
  int distLoadPointCount = 0;    // 0, or 2 .. 50
  Table1<ProfilePoint, kMaxLrfdDistLoadPoints> distLoad;
};

struct LrfdCombination {
  Table1<double, kLrfdCategoryCount>
      loadFactors;  // DL, LL, EQ, IM, W, HW, Ice, Hs, Lr, Rn, Sn, Tm, Sp
  double resistanceFactorMoment = 0.75;
  double resistanceFactorShear = 0.75;
  std::string combinationName;
};

// Derived from the LRFD records: the category totals and the factored loads per combination.
struct LrfdFactoredLoads {
  Table1<double, kLrfdCategoryCount> sumH;  // [force]
  Table1<double, kLrfdCategoryCount> sumM;  // [force*length]
  Table1<double, kLrfdCategoryCount> sumP;  // [force]
  Table1<int, kLrfdCategoryCount> loadsInCategory;
  Table1<double, kMaxLrfdCombinations> factoredHorizontal;  // before the batter transformation
  Table1<double, kMaxLrfdCombinations> factoredVertical;
  Table1<double, kMaxLrfdCombinations> factoredShear;  // across the pile axis
  Table1<double, kMaxLrfdCombinations> factoredMoment;
  Table1<double, kMaxLrfdCombinations> factoredAxial;  // along the pile axis
  Table1<LoadCase, kMaxLrfdCombinations> cases;        // each combination as load type 1
};

struct KMatrixControl {
  int kMatrixMethod = 0;  // 0 loads of case 1, 1 maxima of case 1, 2 input maxima
  int kMatrixPointCount = 0;
  int kMatrixDistribution = 0;          // 0 logarithmic, 1 arithmetic
  double kMatrixMaxDisplacement = 0.0;  // [length]
  double kMatrixMaxRotation = 0.0;      // [radians]
};

struct PushoverControl {
  int pushoverHeadFixity = 0;  // 0 free, 1 fixed, 2 both
  int pushoverOption = 0;      // 0 logarithmic, 1 arithmetic, 2 user-defined
  int pushoverPointCount = 0;
  double pushoverMaxDeflection = 0.0;                     // [length]
  double pushoverMinDeflection = 0.0;                     // [length]
  Table1<double, kMaxSpecialPoints> pushoverDeflections;  // [length]
  double pushoverAxialThrust = 0.0;                       // [force]
};

struct BucklingControl {
  int bucklingHeadFixity = 0;  // 0 shear and moment, 1 shear and slope, 2 shear and rotation
  int bucklingPointCount = 0;
  double bucklingShear = 0.0;
  double bucklingMoment = 0.0;
  double bucklingSlope = 0.0;
  double bucklingRotationalStiffness = 0.0;
  double bucklingMaxCompression = 0.0;  // [force]
};

// A set of distinct axial thrusts in ascending order (kips in US customary runs, kN in SI).
struct AxialThrustSet {
  int count = 0;
  Table1<double, kMaxAxialThrusts> values;
};

// Everything the input file gives. The block readers add their records here.
struct ProblemState {
  ProblemTitle title;
  ProgramOptions options;
  // OPTIONS lines that matched no option: all are counted, the first kMaxQuotedOptionLines kept.
  int ignoredOptionLineCount = 0;
  Table1<IgnoredOptionLine, kMaxQuotedOptionLines> ignoredOptionLines;

  // Switches that OPTIONS sets alongside its flags and that the control blocks refine.
  int pyOutputSwitch = 0;        // 1: print p-y curves at the specified depths
  int pyModifierInUseCount = 0;  // 1 while UsePYModifiers YES, until the table is read

  // Sections and the pile they make.
  int sectionCount = 0;
  Table1<PileSection, kMaxSections> sections;
  Table1<double, kMaxSections> userShearCapacity;  // [force] by section, where given
  int pileDiameterPointCount = 0;
  Table1<SectionPropertyPoint, kMaxDiameterPoints> pileDiameterPoints;
  double pileLength = 0.0;          // [length]
  double groundSurfaceDepth = 0.0;  // [length] below the pile head
  double groundSlopeAngle = 0.0;    // [radians]
  double pileBatterAngle = 0.0;     // [radians]
  double slopeMinusBatter = 0.0;    // [radians]

  // Soil.
  int layerCount = 0;
  Table1<SoilLayer, kMaxLayers> soilLayers;
  int layerBoundaryCount = 0;  // entries of the boundary list (two per layer)
  Table1<double, kMaxLayerBoundaries> layerBoundaries;
  int layerBoundaryCountCopy = 0;
  Table1<double, kMaxLayerBoundaries> layerBoundariesCopy;

  int tipShearPointCount = 0;
  Table1<TipShearPoint, kMaxTipShearPoints> tipShearPoints;
  int pyModifierCount = 0;
  Table1<PyModifierPoint, kMaxPyModifierPoints> pyModifiers;

  // Loads.
  int loadCaseCount = 0;
  Table1<LoadCase, kMaxLoadCases> loadCases;
  // Profile 0 is shared by every case; profile j belongs to load case j.
  TableRange<DistributedLoadProfile, 0, kMaxLoadCases> distLoadProfiles;
  TableRange<SoilMovementProfile, 0, kMaxLoadCases> soilMovementProfiles;

  int pyOutputDepthCount = 0;
  Table1<PyOutputDepth, kMaxPyOutputDepths> pyOutputDepths;

  // LRFD.
  int lrfdLoadCount = 0;
  Table1<LrfdLoad, kMaxLrfdLoads> lrfdLoads;
  int lrfdCombinationCount = 0;
  Table1<LrfdCombination, kMaxLrfdCombinations> lrfdCombinations;
  LrfdFactoredLoads lrfdFactored;

  // Special analyses.
  KMatrixControl kMatrix;
  PushoverControl pushover;
  BucklingControl buckling;

  // Thrust levels of the bending-stiffness tables.
  bool axialThrustsFromInput = false;  // the AXIAL THRUST LOADS block gave the thrusts
  AxialThrustSet axialThrustSet;
  AxialThrustSet lrfdAxialThrustSet;
};

}  // namespace quorv

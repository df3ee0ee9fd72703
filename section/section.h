// Pile cross-sections of the concrete and steel kinds: the section record as the input gives it,
// the analysis geometry built from it (shape, outline, bars or strands, casing, core, void), its
// gross properties and the axial structural capacities of the reinforced and steel-pipe kinds.
#pragma once

#include <array>

#include "base/diagnostics.h"
#include "base/table.h"
#include "input/problem_state.h"
#include "section/materials.h"
#include "section/section_kinds.h"

namespace quorv {

// kMaxBars (bars or strands of one section) and kMaxBarsPerBundle are the data model's.
static_assert(kMaxBars == 300 && kMaxBarsPerBundle == 3, "bar tables of the data model");
constexpr int kMaxOutlineVertices = 300;  // polygon outline

constexpr int kStrandPatternCircle = 0;      // on a circle, by the rule of bars on a circle
constexpr int kStrandPatternFaceCentre = 1;  // along the faces, first strand mid-face
constexpr int kStrandPatternFromCorner = 2;  // along the faces, first strand at a corner

// ---- The section as the input gives it --------------------------------------------------------

// One pile section in computation units: lengths in in (US customary) or m (SI), stresses and
// moduli in ksi or kPa, forces in kips or kN. Field names are those of the data model; the reader
// converts psi to ksi and lb to kips before handing a section here.
struct SectionInput {
  int sectionKind = static_cast<int>(SectionKind::DrilledShaft);
  double sectionLength = 0.0;        // [length]
  double shearCapacity = 0.0;        // [force]
  double shearCapacityBottom = 0.0;  // [force]
  bool shearCapacitySpecified = false;

  double sectionDiameter = 0.0;     // [length] diameter, depth of rectangle, width across flats
  double sectionWidth = 0.0;        // [length] rectangle width (kind 0)
  double voidDiameter = 0.0;        // [length]
  double cornerChamfer = 0.0;       // [length] leg of the 45-degree chamfer
  double steelWallThickness = 0.0;  // [length] casing or pipe wall
  double steelYieldStress = 0.0;    // [stress]
  double steelModulus = 0.0;        // [stress]
  double coreOuterDiameter = 0.0;   // [length]
  double coreWallThickness = 0.0;   // [length]
  double coreYieldStress = 0.0;     // [stress]
  double coreModulus = 0.0;         // [stress]
  bool coreFilled = false;

  // Concrete.
  double concreteStrength = 0.0;  // [stress] f'c
  double aggregateSize = 0.0;     // [length]
  bool defaultTensileStrength = true;
  double tensileStrength = 0.0;  // [stress] echoed only: the analysis uses the computed fr
  bool concreteCurveInput = false;

  // Reinforcing bars.
  double rebarYieldStress = 0.0;  // [stress]
  double rebarModulus = 0.0;      // [stress]
  int barCount = 0;
  bool rebarInCircle = false;
  bool rebarSameAsAbove = false;
  int bundleCount = 0;
  int barsPerBundle = 0;
  double barDiameter = 0.0;               // [length]
  double barArea = 0.0;                   // [area]
  double coverThickness = 0.0;            // [length]
  double cageOffset = 0.0;                // [length] towards the compression side
  Table1<double, kMaxBars> barDiameters;  // bars one by one: [length]
  Table1<double, kMaxBars> barAreas;      // [area]
  Table1<double, kMaxBars> barX;          // [length] across the direction of bending
  Table1<double, kMaxBars> barY;          // [length] in the direction of bending
  Table1<int, kMaxBars> barSizeIndex;

  // Prestressing strands (kinds 5 to 10).
  bool strandsAutoPositioned = true;
  int strandType = 0;  // 0 PCI 250 .. 5 deformed bars
  int strandSize = 0;  // size index of the strand table
  int strandCount = 0;
  double initialPrestressForce = 0.0;  // [force]
  double prestressLossFraction = 0.0;
  double strandCover = 0.0;  // [length]
  int strandPattern = kStrandPatternCircle;
  Table1<int, kMaxBars> strandSizes;  // manually positioned strands
  Table1<double, kMaxBars> strandX;   // [length]
  Table1<double, kMaxBars> strandY;   // [length]

  // Elastic and elastic-plastic kinds (11, 12): carried for the data model, not analysed here.
  int elasticShape = 0;
  double elasticModulus = 0.0;
  double widthTop = 0.0, widthBottom = 0.0, depthTop = 0.0, depthBottom = 0.0;
  double flangeThickness = 0.0, webThickness = 0.0;
  double areaTop = 0.0, areaBottom = 0.0, inertiaTop = 0.0, inertiaBottom = 0.0;
  double plasticMomentTop = 0.0, plasticMomentBottom = 0.0;
  bool taperedSection = false;
};

// ---- The analysis geometry ------------------------------------------------------------------

constexpr bool IsRoundShape(SectionShape s) {
  return s == SectionShape::RoundSolid || s == SectionShape::RoundWithVoid ||
         s == SectionShape::RoundWithCasing || s == SectionShape::RoundWithCasingAndCore ||
         s == SectionShape::SteelPipe;
}
constexpr bool IsPolygonShape(SectionShape s) {
  return s == SectionShape::PolygonSolid || s == SectionShape::PolygonWithVoid;
}
constexpr bool HasVoid(SectionShape s) {
  return s == SectionShape::RectangularWithVoid || s == SectionShape::RoundWithVoid ||
         s == SectionShape::PolygonWithVoid;
}

// Strand and high-strength bar grades, as the input numbers them.
struct StrandProperties {
  double diameter = 0.0;  // [length]
  double area = 0.0;      // [area]
  double fpu = 0.0;       // [stress] ultimate stress of the grade (of the size, deformed bars)
  bool valid = false;     // grade and size found in the table
};
// The strand table: diameter and area of one strand of grade `strandType` and size index
// `strandSize`, with the grade's ultimate stress, in the run's units.
StrandProperties LookUpStrand(int strandType, int strandSize, UnitSystem units);
SteelLaw SteelLawOfStrandType(int strandType);

// Runtime errors that the section analysis detects. The value is the printed error number;
// the run error code is 200 + number. TooManyBars has no printed number of its own.
enum class SectionError : int {
  None = 0,
  PrestressConcreteArea = 14,
  PrestressSteelArea = 15,
  NeutralAxisNotFound = 16,
  ThrustAboveCompressionCapacity = 24,
  ThrustBelowTensionCapacity = 25,
  LrfdThrustAboveCompressionCapacity = 26,
  LrfdThrustBelowTensionCapacity = 27,
  BarDiameterExceedsPile = 39,
  PileDiameterNotPositive = 40,
  CoverNotPositive = 41,
  BundleCountOutOfRange = 42,
  BarsPerBundleOutOfRange = 43,
  BarCircleNotPositive = 44,
  TooManyBars = 1000,               // more than 300 bars or strands would be placed
  WallThicknessNotPositive = 1001,  // casing or pipe wall of zero or negative thickness
  NoCrossSection = 1002,            // kinds 11 to 14: nothing to slice
};
constexpr int RunErrorCode(SectionError e) { return 200 + static_cast<int>(e); }
// The printed number of a section with more bars than the slicer holds, or with a casing or pipe
// wall of zero or negative thickness (the slicer would count the whole disc as steel); the form
// of the diagnostic tells the two apart.
constexpr int kErrSectionGeometry = 45;
constexpr int kFormWallThickness = 0;  // fields: the section
constexpr int kFormTooManyBars = 1;    // fields: the section, the number of bars asked for

// The working record of one section: everything the slicer, the material laws and the
// moment-curvature computation read. Coordinates: x across, y in the direction of bending (up),
// from the centre of the section; compression on the side of positive y.
struct SectionGeometry {
  int sectionKind = 0;
  SectionShape shape = SectionShape::None;
  UnitSystem units = UnitSystem::UsCustomary;

  double depth = 0.0;     // [length] h, in the direction of bending
  double width = 0.0;     // [length] b of rectangular shapes
  double diameter = 0.0;  // [length] D: outside diameter, or the width across flats

  int outlineCount = 0;  // polygon shapes: vertices counter-clockwise
  Table1<double, kMaxOutlineVertices> outlineX;
  Table1<double, kMaxOutlineVertices> outlineY;

  // Bars or strands (a section has one kind or the other).
  int barCount = 0;
  Table1<double, kMaxBars> barDiameter;  // [length]
  Table1<double, kMaxBars> barArea;      // [area]
  Table1<double, kMaxBars> barX;         // [length]
  Table1<double, kMaxBars> barY;         // [length]
  bool hasStrands = false;

  double casingDiameter = 0.0;   // [length] outside diameter of casing or pipe
  double casingThickness = 0.0;  // [length]
  double casingYield = 0.0;      // [stress]
  double casingModulus = 0.0;    // [stress]
  double coreDiameter = 0.0;     // [length]
  double coreThickness = 0.0;    // [length]
  double coreYield = 0.0;        // [stress]
  double coreModulus = 0.0;      // [stress]
  bool coreFilled = false;
  double voidDiameter = 0.0;  // [length]

  double concreteStrength = 0.0;  // [stress] f'c
  double aggregateSize = 0.0;     // [length]
  SteelLaw steelLaw = SteelLaw::None;
  double steelYield = 0.0;             // [stress] fy of bars, or fpu of strands
  double steelModulus = 0.0;           // [stress] input bar modulus (strand laws use their own)
  double initialPrestressForce = 0.0;  // [force]
  double prestressLossFraction = 0.0;
};

// Gross properties printed with the section. Areas [area], inertias [length^4].
struct SectionProperties {
  double grossArea = 0.0;
  double barArea = 0.0;         // total area of bars or strands
  double steelAreaRatio = 0.0;  // percent of the gross area (bars only, kinds 0 and 1)
  double concreteArea = 0.0;
  double casingArea = 0.0;  // casing, or the pipe
  double casingInertia = 0.0;
  double coreArea = 0.0;
  double coreInertia = 0.0;
  double allSteelArea = 0.0;
  double allSteelRatio = 0.0;         // percent
  double pipePlasticModulus = 0.0;    // [length^3] Z
  double pipeBendingStiffness = 0.0;  // [force length^2] E I
  double pipePlasticMoment = 0.0;     // [force length] Fy Z
  double modulusOfRupture = 0.0;      // [stress] -7.5 sqrt(f'c psi), negative
  double edgeToEdgeSpacing = 0.0;     // bars on a circle: clear gap between bundles
  bool hasMinimumSpacing = false;     // more than one bar
  double minimumSpacing = 0.0;        // smallest clear distance > 0.0001
  int minimumSpacingBar1 = 0;
  int minimumSpacingBar2 = 0;
};

// Result of preparation: the geometry, its properties and the errors met on the way, in the
// order found. Errors 39 and 40 stop preparation (`stopped`); after any error no moment-curvature
// curve may be computed.
struct PreparedSection {
  SectionGeometry geometry;
  SectionProperties properties;
  std::array<SectionError, 8> errors{};
  int errorCount = 0;
  bool stopped = false;
  bool positionsComputed = false;  // bars or strands were placed by the preparation
  bool Ok() const { return errorCount == 0; }
};

// Builds the analysis geometry of a section of kind 0 to 10. Kinds 11 to 14 give shape None.
PreparedSection PrepareSection(const SectionInput& input, UnitSystem units);
// Reports the first error met in preparing section `section` (whose input asks for
// `inputBarCount` bars); returns false when there was one.
[[nodiscard]] bool ReportPreparationFault(const PreparedSection& prepared, int section,
                                          int inputBarCount, Diagnostics& diag);

// ---- Axial structural capacities (kinds 0 to 4) ------------------------------------------

struct AxialCapacities {
  double nominalCompression = 0.0;  // [force] P_n
  double crackingLoad = 0.0;        // [force] P_cr, negative (0 for the pipe)
  double nominalTension = 0.0;      // [force] P_t, negative
};
// Squash load, cracking load and tensile capacity from the gross areas and the concrete law.
AxialCapacities ComputeAxialCapacities(const SectionGeometry& g, const ConcreteLaw& concrete);

}  // namespace quorv

// Pile cross-sections of the concrete and steel kinds: the analysis geometry built from the data
// model's section (shape, outline, bars or strands, casing, core, void), its gross properties and
// the axial structural capacities of the reinforced and steel-pipe kinds.
#pragma once

#include <array>

#include "base/diagnostics.h"
#include "base/table.h"
#include "base/units.h"
#include "input/problem_state.h"
#include "section/materials.h"
#include "section/section_kinds.h"

namespace quorv {

// kMaxBars (bars or strands of one section) and kMaxBarsPerBundle are the data model's.
static_assert(kMaxBars == 300 && kMaxBarsPerBundle == 3, "bar tables of the data model");
constexpr int kMaxOutlineVertices = 300;  // polygon outline


// ---- Units ----------------------------------------------------------------------------------

// The section computation reads the data model's section (input/problem_state.h) directly. It
// works in kips and ksi in US customary runs, where the data model holds forces in lb and
// stresses in psi, and in kN and kPa in SI, where the two agree; lengths are those of the data
// model (in or m). The data model's stresses and forces are divided by this scale on the way in,
// and stresses the report states in the input's units are multiplied by it on the way out.
constexpr double SectionUnitScale(UnitSystem units) {
  return units == UnitSystem::UsCustomary ? 1000.0 : 1.0;  // psi per ksi, lb per kip
}
constexpr UnitSystem SectionUnitsOf(int iunits) {
  return iunits == kUnitsUsCustomary ? UnitSystem::UsCustomary : UnitSystem::Si;
}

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
// Bars in a circle (with bundles and cage offset) and auto-positioned strands (on a circle, or
// along the faces of a square or octagon) are placed here, from the counts, sizes, cover and
// pattern the section holds; bars and strands given one by one keep their positions.
PreparedSection PrepareSection(const PileSection& section, UnitSystem units);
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

// ---- Gross elastic stiffness ----------------------------------------------------------------

// Gross elastic bending stiffness of a section whose profile points carry none (the reinforced,
// prestressed and user-curve kinds), for runs that bend the pile elastically only: without the
// section analysis there are no moment-curvature tables, and a pile of zero stiffness has no
// solution. The uncracked gross section stands in: concrete Ec = 57000 sqrt(f'c psi) (ACI 318)
// on the gross outline, plus the steel casing or core. With nonlinear bending the tables give the
// stiffness instead (their first, uncracked point at the case's thrust). Data-model units.
struct GrossStiffness {
  double modulus = 0.0;  // [force/length^2] EI / I
  double inertia = 0.0;  // [length^4]
  double area = 0.0;     // [length^2]
};
GrossStiffness GrossSectionStiffness(const PileSection& section, int iunits);
// Ec = 57000 sqrt(f'c psi) of f'c in the data model's stress unit (psi, or kPa in SI); 0 for
// f'c <= 0.
double GrossConcreteModulus(double fc, int iunits);

}  // namespace quorv

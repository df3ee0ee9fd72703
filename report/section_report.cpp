// Report blocks of the section analysis: what the engineer checks of every pile section before
// its bending stiffness is used (dimensions, capacities, material constants, curves, capacities).
#include "report/writers.h"
#include "report/section_report.h"

#include <cmath>
#include <string>
#include <string_view>

#include "section/stiffness_tables.h"

namespace quorv {
namespace {

// Tab stop for the "= " of every label/value row in these blocks, so values line up whatever the
// label length. Labels with trailing blanks still reach the same column, provided they are shorter
// than this.
constexpr int kValueColumn = 56;
// Compared with the absolute value, so both signs are covered: -3e-6 and 9e-6 print as 0, while
// 1.2e-5 prints unchanged.
constexpr double kZeroCoordinate = 9.9999e-6;  // bar coordinates this small print as 0

// Unit texts of the section blocks, by unit system.
struct Units {
  std::string_view length, sectionLength, area, inertia, stress, steelStress, force, moment,
      stiffness, cube;
};
// In US units plain stress is psi but steelStress is ksi, and sectionLength is in feet while
// length is in inches. In SI both stresses are kPa and both lengths are metres.
constexpr Units kUsUnits = {"in",  "ft",   "sq. in.", "in^4",     "psi",
                            "ksi", "kips", "in-kip",  "kip-in^2", "in^3"};
constexpr Units kSiUnits = {"m", "m", "sq. m", "m^4", "kPa", "kPa", "kN", "kN-m", "kN-m^2", "m^3"};
// Every block resolves its unit texts through this one choice on si.
const Units& UnitsOf(bool si) { return si ? kSiUnits : kUsUnits; }

// Writes a blank, the title, a dash rule exactly as long as the title, and another blank; for
// example "Concrete Properties:" gets 20 dashes.
void Heading(OutputChannel& out, std::string_view title) {
  out.Blank();
  out.Put(title);
  out.Put(std::string(title.size(), '-'));
  out.Blank();
}

// label, tab to column 56, "= ", the value in a 12-column real field, a blank and the unit.
void Value(OutputChannel& out, std::string_view label, double value, std::string_view unit) {
  // RealField chooses the text of the 12-column value. The unit and its leading blank are dropped
  // when unit is empty, as for the strain rows in WriteConcreteProperties.
  Line line;
  line.A(label).T(kValueColumn).A("= ").Raw(RealField(value, 12));
  if (!unit.empty()) line.X(1).A(unit);
  out.Put(line);
}
// The value is printed as given, with " percent" after it; no factor of 100 is applied here.
void Percent(OutputChannel& out, std::string_view label, double value) {
  out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 2, value).A(" percent"));
}
// Same layout as Percent without a suffix, for dimensionless values such as the
// bar-spacing-to-aggregate ratio.
void Ratio(OutputChannel& out, std::string_view label, double value) {
  out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 2, value));
}
// The integer count in I12. Only n == 1 takes the singular, so zero bars prints "0 bars".
void BarCount(OutputChannel& out, int n) {
  out.Put(Line()
              .A("Number of Reinforcing Bars")
              .T(kValueColumn)
              .A("= ")
              .I(12, n)
              .A(n == 1 ? " bar" : " bars"));
}
// The prestressed kinds print their dimensions in F10.3.
void Dimension(OutputChannel& out, std::string_view label, double value, std::string_view unit) {
  out.Put(Line().A(label).T(kValueColumn).A("= ").F(10, 3, value).X(1).A(unit));
}

// Kind 0 with bars given one by one.
void WriteRectangleBarDetails(OutputChannel& out, const SectionBlockView& v) {
  // Lists bars 1..barCount as they were given: the bar number, its size index from the input, then
  // diameter, area and X and Y from the prepared geometry, each F12.6 after five blanks. The
  // second header row places the length and area units at fixed tab stops over those columns.
  const Units& u = UnitsOf(v.si);
  const SectionGeometry& g = v.prepared.geometry;
  const std::string_view titles =
      "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y";
  out.Blank();
  out.Put("Reinforcing Bar Details:");
  out.Blank();
  out.Put(titles);
  out.Put(Line()
              .A("  Number           Index")
              .T(38)
              .A(u.length)
              .T(53)
              .A(u.area)
              .T(73)
              .A(u.length)
              .T(89)
              .A(u.length));
  // The rule is as long as the title row.
  out.Put(std::string(titles.size(), '-'));
  for (int i = 1; i <= g.barCount; ++i) {
    out.Put(Line()
                .I(5, i)
                .I(17, v.input.barSizeIndex(i))
                .X(5)
                .F(12, 6, g.barDiameter(i))
                .X(5)
                .F(12, 6, g.barArea(i))
                .X(5)
                .F(12, 6, g.barX(i))
                .X(5)
                .F(12, 6, g.barY(i)));
  }
}

// Snaps near-zero coordinates to exactly 0.0 before printing, using kZeroCoordinate as the bound.
double PrintedCoordinate(double c) { return std::fabs(c) <= kZeroCoordinate ? 0.0 : c; }

// Kinds 1 to 3 with at least one bar.
void WriteBarTable(OutputChannel& out, const SectionBlockView& v) {
  // Writes nothing at all, not even the heading, when there are no bars. The rows use F12.5 with
  // coordinates passed through PrintedCoordinate.
  const SectionGeometry& g = v.prepared.geometry;
  const SectionProperties& p = v.prepared.properties;
  if (g.barCount < 1) return;
  const std::string_view titles =
      "     Bar          Bar Diam.      Bar Area          X              Y     ";
  Heading(out, "Reinforcing Bar Dimensions and Positions Used in Computations:");
  out.Put(titles);
  out.Put(v.si ? "    Number         meters         sq. m.         meters         meters  "
               : "    Number         inches         sq. in.        inches         inches  ");
  out.Put(std::string(titles.size(), '-'));
  for (int i = 1; i <= g.barCount; ++i) {
    // For bars on a circle, every row shows the input's single bar area; bars given one by one
    // show their own geometry areas.
    const double area = v.input.rebarInCircle ? v.input.barArea : g.barArea(i);
    out.Put(Line()
                .I(7, i)
                .X(4)
                .F(12, 5, g.barDiameter(i))
                .X(3)
                .F(12, 5, area)
                .X(3)
                .F(12, 5, PrintedCoordinate(g.barX(i)))
                .X(3)
                .F(12, 5, PrintedCoordinate(g.barY(i))));
  }
  out.Blank();
  out.Blank();
  // The note follows the same flag: positions computed for bars on a circle, positions from input
  // otherwise.
  out.Put(v.input.rebarInCircle ? "NOTE: The positions of the above rebars were computed by Quorv"
                                : "NOTE: The positions of the above rebars were input by the user");
  // The spacing lines appear only when the prepared properties report a minimum spacing. The SI
  // value prints in millimetres with two decimals, the US value in inches with three.
  if (!p.hasMinimumSpacing) return;
  out.Blank();
  if (v.si) {
    out.Put(Line()
                .A("Minimum spacing between any two bars not equal to zero = ")
                .F(6, 2, v.printed.minimumSpacing)
                .A(" millimeters"));
  } else {
    out.Put(Line()
                .A("Minimum spacing between any two bars not equal to zero = ")
                .F(6, 3, v.printed.minimumSpacing)
                .A(" inches"));
  }
  // Names the pair of bars, by their 1-based numbers, between which the minimum spacing was found.
  out.Put(Line()
              .A("between bars ")
              .I0(p.minimumSpacingBar1)
              .A(" and ")
              .I0(p.minimumSpacingBar2)
              .A("."));
  // Printed for any nonzero aggregate size, while the dimension rows need a positive size.
  if (v.input.aggregateSize != 0.0) {
    out.Put(Line()
                .A("Ratio of bar spacing to maximum aggregate size = ")
                .F0(2, v.printed.minimumSpacingToAggregate));
  }
}

// Indexed by strandType 0..5. Each text already begins with "= ", so the strand-type row adds no
// separator of its own.
constexpr std::string_view kStrandTypeNames[] = {
    "=    PCI 250",          "=    PCI 270",          "=    PCI 300",
    "= Smooth 145 ksi bars", "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};

// Two headed parts: strand material and counts, then a per-strand geometry table with one row per
// strand, numbered from 1.
void WriteStrandDetails(OutputChannel& out, const SectionBlockView& v) {
  const Units& u = UnitsOf(v.si);
  const SectionGeometry& g = v.prepared.geometry;
  const PileSection& s = v.input;
  Heading(out, "Prestressing Strand Details:");
  // An out-of-range strandType omits the row, which also keeps the array index within bounds.
  if (s.strandType >= 0 && s.strandType <= 5) {
    out.Put(Line().A("Strand Type").T(kValueColumn).A(kStrandTypeNames[s.strandType]));
  }
  out.Put(Line()
              .A("Yield Stress, fpu")
              .T(kValueColumn)
              .A("= ")
              .F(10, 0, v.printed.barYieldStress)
              .X(1)
              .A(u.stress));
  // Only types 0 to 2 print stress-strain equation lines; types 3 to 5 print none.
  switch (s.strandType) {
    case 0:
      out.Put("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
      out.Put("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
      break;
    case 1:
      out.Put("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
      out.Put("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
      break;
    case 2:
      out.Put("Stress-strain curve defined using grade 300 equation");
      out.Put("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
      break;
    default:
      break;
  }
  out.Put(Line().A("Number of Reinforcing Strands").T(kValueColumn).A("= ").I(10, g.barCount));
  // The single-strand area is taken from strand 1 and shown for all strands. With no strands it
  // prints 0 instead of reading strand 1.
  const double strandArea = g.barCount > 0 ? g.barArea(1) : 0.0;
  Line area;
  area.A("Cross-sectional Area of Single Strand").T(kValueColumn).A("= ");
  Line cover;
  cover.A("Concrete Cover Thickness Over Strands").T(kValueColumn).A("= ");
  // SI values get more decimals: area F10.7 and cover F10.5, against F10.3 for both in US units.
  if (v.si) {
    area.F(10, 7, strandArea);
    cover.F(10, 5, s.strandCover);
  } else {
    area.F(10, 3, strandArea);
    cover.F(10, 3, s.strandCover);
  }
  out.Put(area.X(1).A(u.area));
  out.Put(cover.X(1).A(u.length));

  Heading(out, "Prestressing Strand Geometry:");
  const std::string_view titles = "Strand     Diameter       Area            X             Y";
  out.Put(titles);
  // Units right-aligned over the ends of the F14 columns (18, 32, 46, 60).
  out.Put(Line()
              .A("  No.")
              .T(19 - static_cast<int>(u.length.size()))
              .A(u.length)
              .T(33 - static_cast<int>(u.area.size()))
              .A(u.area)
              .T(47 - static_cast<int>(u.length.size()))
              .A(u.length)
              .T(61 - static_cast<int>(u.length.size()))
              .A(u.length));
  // 60 dashes: the 4-column strand number plus four 14-column fields.
  out.Put(std::string(60, '-'));
  // Decimals for every column of the strand table: 6 in SI, 3 in US units.
  const int d = v.si ? 6 : 3;
  for (int i = 1; i <= g.barCount; ++i) {
    out.Put(Line()
                .I(4, i)
                .F(14, d, g.barDiameter(i))
                .F(14, d, g.barArea(i))
                .F(14, d, g.barX(i))
                .F(14, d, g.barY(i)));
  }
}

}  // namespace

namespace {

// ---- The dimension blocks, one per kind, written from rows -------------------------------------

using SectionValue = double (*)(const SectionBlockView& v);

// WriteRow dispatches on this. BarCount and CoreNote ignore the row's value and unit and read the
// geometry directly.
enum class RowForm {
  Value,      // label, "= ", a 12-column real field and the unit
  Dimension,  // the prestressed kinds: F10.3 and the unit
  Percent,    // F12.2 and " percent"
  Ratio,      // F12.2
  BarCount,   // I12 and " bar" or " bars"
  CoreNote,   // whether the core is filled
};
// Resolved by RowShown: BarsOnCircle needs rebarInCircle, and the aggregate variant also needs a
// positive aggregate size.
enum class RowWhen { Always, BarsOnCircle, BarsOnCircleWithAggregate };

// One printed line of a dimension block. The unit is a pointer to a Units member, resolved for the
// current unit system at write time, and value is a function pointer evaluated on the view. Rows
// whose form prints no unit still carry &Units::length, which WriteRow never reads for those
// forms.
struct DimensionRow {
  RowForm form;
  std::string_view label;
  std::string_view Units::*unit;
  SectionValue value;
  RowWhen when = RowWhen::Always;
};

// What follows the rows of a kind.
enum class BlockEnd {
  CapacitiesAndBarDetails,  // the capacities, then the bars given one by one
  CapacitiesAndBarTable,    // the capacities, then the bar positions used
  // The capacities only, with no bar listing (steel pipe).
  Capacities,
  // The strand details, with no capacity block.
  StrandDetails,
};

// The labels of the axial structural capacities of a kind; no cracking line when it is empty.
struct CapacityLabels {
  // Label of the nominal compression line; every block that writes capacities gives a non-empty
  // one.
  std::string_view compression;
  std::string_view cracking;
  std::string_view tension;
};

// One entry per section kind in kDimensionBlocks, found by BlockOf. hollowCoreHeading is non-empty
// only for ShaftWithCasingAndCore. capacities is empty for the prestressed kinds, whose blocks end
// with strand details and never print capacities.
struct DimensionBlock {
  SectionKind kind;
  std::string_view heading;
  std::string_view hollowCoreHeading;  // when the core is void (kind with a core only)
  std::span<const DimensionRow> rows;
  BlockEnd end;
  CapacityLabels capacities;
  std::string_view mnPciLabel;  // the PCI estimate of the nominal moment (prestressed kinds)
};

// Value accessors of the rows.
constexpr SectionValue kLength = [](const SectionBlockView& v) { return v.printed.sectionLength; };
// The accessors draw on three sources: input values as entered, printed quantities prepared for
// display, and prepared geometry and properties.
constexpr SectionValue kDiameter = [](const SectionBlockView& v) {
  return v.input.sectionDiameter;
};
constexpr SectionValue kWidth = [](const SectionBlockView& v) { return v.input.sectionWidth; };
constexpr SectionValue kVoid = [](const SectionBlockView& v) { return v.input.voidDiameter; };
constexpr SectionValue kChamfer = [](const SectionBlockView& v) { return v.input.cornerChamfer; };
constexpr SectionValue kCover = [](const SectionBlockView& v) { return v.input.coverThickness; };
constexpr SectionValue kWall = [](const SectionBlockView& v) { return v.input.steelWallThickness; };
constexpr SectionValue kCoreDiameter = [](const SectionBlockView& v) {
  return v.input.coreOuterDiameter;
};
constexpr SectionValue kCoreWall = [](const SectionBlockView& v) {
  return v.input.coreWallThickness;
};
constexpr SectionValue kCageOffset = [](const SectionBlockView& v) { return v.input.cageOffset; };
constexpr SectionValue kAggregate = [](const SectionBlockView& v) { return v.input.aggregateSize; };
// Returned as double only to share the SectionValue signature; the BarCount form prints
// geometry.barCount itself.
constexpr SectionValue kBarCount = [](const SectionBlockView& v) {
  return static_cast<double>(v.prepared.geometry.barCount);
};
constexpr SectionValue kBarYield = [](const SectionBlockView& v) {
  return v.printed.barYieldStress;
};
constexpr SectionValue kBarModulus = [](const SectionBlockView& v) { return v.printed.barModulus; };
constexpr SectionValue kConcreteStrength = [](const SectionBlockView& v) {
  return v.printed.concreteStrength;
};
constexpr SectionValue kRupture = [](const SectionBlockView& v) {
  return v.printed.modulusOfRupture;
};
constexpr SectionValue kSingleBarArea = [](const SectionBlockView& v) {
  return v.printed.singleBarArea;
};
constexpr SectionValue kSpacingRatio = [](const SectionBlockView& v) {
  return v.printed.spacingToAggregate;
};
constexpr SectionValue kCasingYield = [](const SectionBlockView& v) {
  return v.prepared.geometry.casingYield;
};
constexpr SectionValue kCasingModulus = [](const SectionBlockView& v) {
  return v.prepared.geometry.casingModulus;
};
constexpr SectionValue kCoreYield = [](const SectionBlockView& v) {
  return v.prepared.geometry.coreYield;
};
constexpr SectionValue kCoreModulus = [](const SectionBlockView& v) {
  return v.prepared.geometry.coreModulus;
};
constexpr SectionValue kGrossArea = [](const SectionBlockView& v) {
  return v.prepared.properties.grossArea;
};
constexpr SectionValue kBarArea = [](const SectionBlockView& v) {
  return v.prepared.properties.barArea;
};
constexpr SectionValue kSteelRatio = [](const SectionBlockView& v) {
  return v.prepared.properties.steelAreaRatio;
};
constexpr SectionValue kConcreteArea = [](const SectionBlockView& v) {
  return v.prepared.properties.concreteArea;
};
constexpr SectionValue kCasingArea = [](const SectionBlockView& v) {
  return v.prepared.properties.casingArea;
};
constexpr SectionValue kCasingInertia = [](const SectionBlockView& v) {
  return v.prepared.properties.casingInertia;
};
constexpr SectionValue kCoreArea = [](const SectionBlockView& v) {
  return v.prepared.properties.coreArea;
};
constexpr SectionValue kCoreInertia = [](const SectionBlockView& v) {
  return v.prepared.properties.coreInertia;
};
constexpr SectionValue kAllSteelArea = [](const SectionBlockView& v) {
  return v.prepared.properties.allSteelArea;
};
constexpr SectionValue kAllSteelRatio = [](const SectionBlockView& v) {
  return v.prepared.properties.allSteelRatio;
};
constexpr SectionValue kEdgeSpacing = [](const SectionBlockView& v) {
  return v.prepared.properties.edgeToEdgeSpacing;
};
constexpr SectionValue kPipeStiffness = [](const SectionBlockView& v) {
  return v.prepared.properties.pipeBendingStiffness;
};
constexpr SectionValue kPipeModulus = [](const SectionBlockView& v) {
  return v.prepared.properties.pipePlasticModulus;
};
constexpr SectionValue kPipeMoment = [](const SectionBlockView& v) {
  return v.prepared.properties.pipePlasticMoment;
};
// Value of the CoreNote row, which WriteRow evaluates but does not print.
constexpr SectionValue kNone = [](const SectionBlockView&) { return 0.0; };

using F = RowForm;
using W = RowWhen;
using U = Units;

// Array order is print order, and every rectangle row is always shown. The percent row's value is
// printed without scaling.
constexpr DimensionRow kRectangleRows[] = {
    {F::Value, "Length of Section", &U::sectionLength, kLength},
    {F::Value, "Depth of Section", &U::length, kDiameter},
    {F::Value, "Width of Section", &U::length, kWidth},
    {F::BarCount, "Number of Reinforcing Bars", &U::length, kBarCount},
    {F::Value, "Yield Stress of Reinforcing Bars", &U::stress, kBarYield},
    {F::Value, "Modulus of Elasticity of Reinforcing Bars", &U::stress, kBarModulus},
    {F::Value, "Compressive Strength of Concrete", &U::stress, kConcreteStrength},
    {F::Value, "Modulus of Rupture of Concrete", &U::stress, kRupture},
    {F::Value, "Gross Area of Pile", &U::area, kGrossArea},
    {F::Value, "Total Area of Reinforcing Steel", &U::area, kBarArea},
    {F::Percent, "Area Ratio of Steel Reinforcement", &U::length, kSteelRatio},
};
// Cover, edge-to-edge spacing and aggregate size appear only for bars on a circle, and the spacing
// ratio also needs a positive aggregate size. The cage offset is always shown.
constexpr DimensionRow kShaftRows[] = {
    {F::Value, "Length of Section", &U::sectionLength, kLength},
    {F::Value, "Shaft Diameter ", &U::length, kDiameter},
    {F::Value, "Concrete Cover Thickness", &U::length, kCover, W::BarsOnCircle},
    {F::BarCount, "Number of Reinforcing Bars", &U::length, kBarCount},
    {F::Value, "Yield Stress of Reinforcing Bars", &U::stress, kBarYield},
    {F::Value, "Modulus of Elasticity of Reinforcing Bars", &U::stress, kBarModulus},
    {F::Value, "Gross Area of Shaft", &U::area, kGrossArea},
    {F::Value, "Total Area of Reinforcing Steel", &U::area, kBarArea},
    {F::Percent, "Area Ratio of Steel Reinforcement ", &U::length, kSteelRatio},
    {F::Value, "Edge-to-Edge Bar Spacing", &U::length, kEdgeSpacing, W::BarsOnCircle},
    {F::Value, "Maximum Concrete Aggregate Size", &U::length, kAggregate, W::BarsOnCircle},
    {F::Ratio, "Ratio of Bar Spacing to Aggregate Size", &U::length, kSpacingRatio,
     W::BarsOnCircleWithAggregate},
    {F::Value, "Offset of Center of Rebar Cage from Center of Pile", &U::length, kCageOffset},
};
// Gives casing geometry and material before the bars, and the area of a single bar where the plain
// shaft gives the total. Its percent row is the ratio of all steel, casing included.
constexpr DimensionRow kCasedShaftRows[] = {
    {F::Value, "Length of Section", &U::sectionLength, kLength},
    {F::Value, "Outer Diameter of Casing", &U::length, kDiameter},
    {F::Value, "Concrete Cover Thickness Inside Casing", &U::length, kCover, W::BarsOnCircle},
    {F::Value, "Casing Wall Thickness", &U::length, kWall},
    {F::Value, "Moment of Inertia of Steel Casing", &U::inertia, kCasingInertia},
    {F::Value, "Yield Stress of Casing", &U::steelStress, kCasingYield},
    {F::Value, "Elastic Modulus of Casing", &U::steelStress, kCasingModulus},
    {F::BarCount, "Number of Reinforcing Bars", &U::length, kBarCount},
    {F::Value, "Area of Single Reinforcing Bar", &U::area, kSingleBarArea},
    {F::Value, "Edge-to-Edge Bar Spacing", &U::length, kEdgeSpacing, W::BarsOnCircle},
    {F::Value, "Maximum Concrete Aggregate Size", &U::length, kAggregate, W::BarsOnCircle},
    {F::Ratio, "Ratio of Bar Spacing to Aggregate Size", &U::length, kSpacingRatio,
     W::BarsOnCircleWithAggregate},
    {F::Value, "Offset of Center of Rebar Cage from Center of Pile", &U::length, kCageOffset},
    {F::Value, "Yield Stress of Reinforcing Bars", &U::stress, kBarYield},
    {F::Value, "Modulus of Elasticity of Reinforcing Bars", &U::stress, kBarModulus},
    {F::Value, "Gross Area of Pile", &U::area, kGrossArea},
    {F::Value, "Area of Concrete", &U::area, kConcreteArea},
    {F::Value, "Cross-sectional Area of Steel Casing", &U::area, kCasingArea},
    {F::Value, "Area of All Steel (Casing and Bars)", &U::area, kAllSteelArea},
    {F::Percent, "Area Ratio of All Steel to Gross Area of Pile", &U::length, kAllSteelRatio},
};
// Adds the core's geometry, material and area to the cased-shaft rows. It ends with the CoreNote
// row, which states whether the core is filled.
constexpr DimensionRow kCasedShaftWithCoreRows[] = {
    {F::Value, "Length of Section", &U::sectionLength, kLength},
    {F::Value, "Outside Diameter of Casing", &U::length, kDiameter},
    {F::Value, "Concrete Cover Thickness Inside Casing", &U::length, kCover, W::BarsOnCircle},
    {F::Value, "Casing Wall Thickness", &U::length, kWall},
    {F::Value, "Moment of Inertia of Steel Casing", &U::inertia, kCasingInertia},
    {F::Value, "Outside Diameter of Core", &U::length, kCoreDiameter},
    {F::Value, "Core Wall Thickness", &U::length, kCoreWall},
    {F::Value, "Moment of Inertia of Steel Core", &U::inertia, kCoreInertia},
    {F::Value, "Yield Stress of Casing", &U::steelStress, kCasingYield},
    {F::Value, "Elastic Modulus of Casing", &U::steelStress, kCasingModulus},
    {F::Value, "Yield Stress of Core", &U::steelStress, kCoreYield},
    {F::Value, "Elastic Modulus of Core", &U::steelStress, kCoreModulus},
    {F::BarCount, "Number of Reinforcing Bars", &U::length, kBarCount},
    {F::Value, "Area of Single Reinforcing Bar", &U::area, kSingleBarArea},
    {F::Value, "Area of All Reinforcing Bars", &U::area, kBarArea},
    {F::Value, "Edge-to-Edge Bar Spacing", &U::length, kEdgeSpacing, W::BarsOnCircle},
    {F::Value, "Maximum Concrete Aggregate Size", &U::length, kAggregate, W::BarsOnCircle},
    {F::Ratio, "Ratio of Bar Spacing to Aggregate Size", &U::length, kSpacingRatio,
     W::BarsOnCircleWithAggregate},
    {F::Value, "Offset of Center of Rebar Cage from Center of Pile", &U::length, kCageOffset},
    {F::Value, "Yield Stress of Reinforcing Bars", &U::stress, kBarYield},
    {F::Value, "Modulus of Elasticity of Reinforcing Bars", &U::stress, kBarModulus},
    {F::Value, "Gross Area of Pile", &U::area, kGrossArea},
    {F::Value, "Area of Concrete", &U::area, kConcreteArea},
    {F::Value, "Cross-sectional Area of Steel Casing", &U::area, kCasingArea},
    {F::Value, "Cross-sectional Area of Steel Core", &U::area, kCoreArea},
    {F::Value, "Area of All Steel (Casing, Core, and Bars)", &U::area, kAllSteelArea},
    {F::Percent, "Area Ratio of All Steel to Gross Area", &U::length, kAllSteelRatio},
    {F::CoreNote, "", &U::length, kNone},
};
// All ten rows are unconditional. The casing accessors supply the pipe's yield stress, modulus,
// area and inertia.
constexpr DimensionRow kPipeRows[] = {
    {F::Value, "Length of Section", &U::sectionLength, kLength},
    {F::Value, "Outer Diameter of Pipe", &U::length, kDiameter},
    {F::Value, "Pipe Wall Thickness", &U::length, kWall},
    {F::Value, "Yield Stress of Pipe", &U::steelStress, kCasingYield},
    {F::Value, "Elastic Modulus", &U::steelStress, kCasingModulus},
    {F::Value, "Cross-sectional Area", &U::area, kCasingArea},
    {F::Value, "Moment of Inertia", &U::inertia, kCasingInertia},
    {F::Value, "Elastic Bending Stiffness", &U::stiffness, kPipeStiffness},
    {F::Value, "Plastic Modulus, Z", &U::cube, kPipeModulus},
    {F::Value, "Plastic Moment Capacity = Fy Z", &U::moment, kPipeMoment},
};
// The prestressed blocks print only their dimensions, in F10.3; material and strand data follow
// from WriteStrandDetails.
constexpr DimensionRow kRoundPrestressedRows[] = {
    {F::Dimension, "Length of Section", &U::sectionLength, kLength},
    {F::Dimension, "Diameter", &U::length, kDiameter},
};
constexpr DimensionRow kHollowRoundPrestressedRows[] = {
    {F::Dimension, "Length of Section", &U::sectionLength, kLength},
    {F::Dimension, "Outside Diameter", &U::length, kDiameter},
    {F::Dimension, "Inside Diameter ", &U::length, kVoid},
};
constexpr DimensionRow kSquarePrestressedRows[] = {
    {F::Dimension, "Length of Section", &U::sectionLength, kLength},
    {F::Dimension, "Pile Width    ", &U::length, kDiameter},
    {F::Dimension, "Corner Chamfer", &U::length, kChamfer},
};
constexpr DimensionRow kHollowSquarePrestressedRows[] = {
    {F::Dimension, "Length of Section", &U::sectionLength, kLength},
    {F::Dimension, "Pile Width", &U::length, kDiameter},
    {F::Dimension, "Corner Chamfer", &U::length, kChamfer},
    {F::Dimension, "Inside Void Diameter", &U::length, kVoid},
};
constexpr DimensionRow kOctagonalPrestressedRows[] = {
    {F::Dimension, "Length of Section", &U::sectionLength, kLength},
    {F::Dimension, "Pile Width", &U::length, kDiameter},
};
constexpr DimensionRow kHollowOctagonalPrestressedRows[] = {
    {F::Dimension, "Length of Section", &U::sectionLength, kLength},
    {F::Dimension, "Pile Width", &U::length, kDiameter},
    {F::Dimension, "Inside Void Diameter", &U::length, kVoid},
};

// Compression label shared by the concrete kinds; the pipe uses its own steel-only label.
constexpr std::string_view kConcreteCompression =
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
constexpr std::string_view kCracking = "Tensile Load for Cracking of Concrete";
// The trailing blanks inside the tension labels do not move the value, since the row tabs to
// kValueColumn after the label.
constexpr CapacityLabels kRoundCapacityLabels = {kConcreteCompression, kCracking,
                                                 "Nominal Axial Tensile Capacity       "};
constexpr CapacityLabels kConcreteCapacityLabels = {kConcreteCompression, kCracking,
                                                    "Nominal Axial Tensile Capacity  "};
// The empty cracking label makes WriteAxialStructuralCapacities skip the cracking line for the
// pipe.
constexpr CapacityLabels kPipeCapacityLabels = {"Nom. Axial Structural Capacity = Fy As", "",
                                                "Nominal Axial Tensile Capacity  "};

// One block per section kind; the order here only affects BlockOf's scan. The last field is set
// only for the prestressed kinds and completes WritePrestressBlock's nominal moment label.
constexpr DimensionBlock kDimensionBlocks[] = {
    {SectionKind::RectangularConcrete, "Dimensions and Properties of Rectangular Concrete Pile:",
     "", kRectangleRows, BlockEnd::CapacitiesAndBarDetails, kConcreteCapacityLabels, ""},
    {SectionKind::DrilledShaft, "Dimensions and Properties of Drilled Shaft (Bored Pile):", "",
     kShaftRows, BlockEnd::CapacitiesAndBarTable, kRoundCapacityLabels, ""},
    {SectionKind::ShaftWithCasing,
     "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", "",
     kCasedShaftRows, BlockEnd::CapacitiesAndBarTable, kRoundCapacityLabels, ""},
    {SectionKind::ShaftWithCasingAndCore,
     "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
     "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
     kCasedShaftWithCoreRows, BlockEnd::CapacitiesAndBarTable, kConcreteCapacityLabels, ""},
    {SectionKind::SteelPipe, "Dimensions and Properties of Steel Pipe Pile:", "", kPipeRows,
     BlockEnd::Capacities, kPipeCapacityLabels, ""},
    {SectionKind::RoundPrestressed,
     "Dimensions and Properties of Circular Prestressed Pile:",
     "",
     kRoundPrestressedRows,
     BlockEnd::StrandDetails,
     {},
     "Mn = 0.32 D As fpu "},
    {SectionKind::RoundPrestressedWithVoid,
     "Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
     "",
     kHollowRoundPrestressedRows,
     BlockEnd::StrandDetails,
     {},
     "Mn = 0.34 D As fpu"},
    {SectionKind::SquarePrestressed,
     "Dimensions of Square Prestressed Pile Section:",
     "",
     kSquarePrestressedRows,
     BlockEnd::StrandDetails,
     {},
     "Mn = 0.37 D As fpu"},
    {SectionKind::SquarePrestressedWithVoid,
     "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
     "",
     kHollowSquarePrestressedRows,
     BlockEnd::StrandDetails,
     {},
     "Mn = 0.38 D As fpu"},
    {SectionKind::OctagonalPrestressed,
     "Dimensions and Properties of Octagonal Prestressed Pile:",
     "",
     kOctagonalPrestressedRows,
     BlockEnd::StrandDetails,
     {},
     "Mn = 0.32 D As fpu"},
    {SectionKind::OctagonalPrestressedWithVoid,
     "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
     "",
     kHollowOctagonalPrestressedRows,
     BlockEnd::StrandDetails,
     {},
     "Mn = 0.34 D As fpu"},
};

// Linear scan comparing the integer kind with each block's enum value. A kind with no block yields
// nullptr, and WriteSectionDimensions then writes nothing.
const DimensionBlock* BlockOf(int kind) {
  for (const DimensionBlock& b : kDimensionBlocks) {
    if (static_cast<int>(b.kind) == kind) return &b;
  }
  return nullptr;
}

// The trailing return shows the row when its when value is outside the enumerators.
bool RowShown(const DimensionRow& row, const SectionBlockView& v) {
  switch (row.when) {
    case RowWhen::Always:
      return true;
    case RowWhen::BarsOnCircle:
      return v.input.rebarInCircle;
    case RowWhen::BarsOnCircleWithAggregate:
      return v.input.rebarInCircle && v.input.aggregateSize > 0.0;
  }
  return true;
}

void WriteRow(OutputChannel& out, const DimensionRow& row, const SectionBlockView& v,
              const Units& u) {
  // The value is evaluated for every row, including the forms that do not print it.
  const double value = row.value(v);
  switch (row.form) {
    case RowForm::Value:
      // u.*row.unit resolves the row's member pointer in the current unit system; for example
      // &Units::area gives "sq. in." in US units and "sq. m" in SI.
      Value(out, row.label, value, u.*row.unit);
      break;
    case RowForm::Dimension:
      Dimension(out, row.label, value, u.*row.unit);
      break;
    case RowForm::Percent:
      Percent(out, row.label, value);
      break;
    case RowForm::Ratio:
      Ratio(out, row.label, value);
      break;
    case RowForm::BarCount:
      BarCount(out, v.prepared.geometry.barCount);
      break;
    case RowForm::CoreNote:
      out.Put(v.prepared.geometry.coreFilled
                  ? "Note that the core is assumed to be filled with concrete."
                  : "Note that the core is assumed to be void of concrete.");
      break;
  }
}

// A heading with a 28-dash rule, the length of "Axial Structural Capacities:". Then come
// compression, the optional cracking line and tension, each F12.3 with the force unit, closed by
// two blanks.
void WriteAxialStructuralCapacities(OutputChannel& out, const CapacityLabels& labels,
                                    const AxialCapacities& cap, bool si) {
  const std::string_view force = UnitsOf(si).force;
  auto line = [&](std::string_view label, double value) {
    out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 3, value).X(1).A(force));
  };
  out.Blank();
  out.Put("Axial Structural Capacities:");
  out.Put(std::string(28, '-'));
  out.Blank();
  line(labels.compression, cap.nominalCompression);
  if (!labels.cracking.empty()) line(labels.cracking, cap.crackingLoad);
  line(labels.tension, cap.nominalTension);
  out.Blank();
  out.Blank();
}

}  // namespace

// Writes the section's whole dimension block: the heading, the visible rows in table order, then
// the ending its kind calls for. An unknown kind writes nothing.
void WriteSectionDimensions(OutputChannel& out, const SectionBlockView& v) {
  const DimensionBlock* block = BlockOf(v.input.sectionKind);
  if (block == nullptr) return;
  const Units& u = UnitsOf(v.si);
  // The hollow heading is used only when the block has one and the core is not filled.
  // ShaftWithCasingAndCore with coreFilled false gets the "Hollow Core" title; every other kind
  // keeps its single heading.
  const bool hollowCore = !block->hollowCoreHeading.empty() && !v.prepared.geometry.coreFilled;
  Heading(out, hollowCore ? block->hollowCoreHeading : block->heading);
  for (const DimensionRow& row : block->rows) {
    if (RowShown(row, v)) WriteRow(out, row, v, u);
  }
  switch (block->end) {
    case BlockEnd::CapacitiesAndBarDetails:
      WriteAxialStructuralCapacities(out, block->capacities, v.analysis.capacities, v.si);
      // The per-bar listing follows only for bars given one by one, and only when there is at
      // least one bar.
      if (!v.input.rebarInCircle && v.prepared.geometry.barCount > 0) {
        WriteRectangleBarDetails(out, v);
      }
      return;
    case BlockEnd::CapacitiesAndBarTable:
      // The bar table follows the capacities and writes nothing itself when there are no bars.
      WriteAxialStructuralCapacities(out, block->capacities, v.analysis.capacities, v.si);
      WriteBarTable(out, v);
      return;
    case BlockEnd::Capacities:
      WriteAxialStructuralCapacities(out, block->capacities, v.analysis.capacities, v.si);
      return;
    case BlockEnd::StrandDetails:
      WriteStrandDetails(out, v);
      return;
  }
}

// Writes the loss-of-prestress results and the PCI capacity estimates from the analysis's
// prestress state and geometry.
void WritePrestressBlock(OutputChannel& out, const SectionAnalysis& a, bool si) {
  const Units& u = UnitsOf(si);
  const PrestressState& ps = a.prestress;
  const SectionGeometry& g = a.geometry;
  // Common F12.3 row. The unit is dropped when empty, as for the dimensionless loss fraction.
  auto value = [&](std::string_view label, double v, std::string_view unit) {
    Line line;
    line.A(label).T(kValueColumn).A("= ").F(12, 3, v);
    if (!unit.empty()) line.X(1).A(unit);
    out.Put(line);
  };
  auto strain = [&](std::string_view label, double v) {
    out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 7, v));
  };
  // Areas print with " sq. " and the length unit ("sq. in" or "sq. m"), F12.6 in SI and F12.3 in
  // US units.
  auto area = [&](std::string_view label, double v) {
    out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, si ? 6 : 3, v).A(" sq. ").A(u.length));
  };
  Heading(out, "Computation of Loss of Prestress:");
  value("Initial Prestressing Force", g.initialPrestressForce, u.force);
  value("Fraction of Loss of Prestress", g.prestressLossFraction, "");
  value("Effective Prestressing Force After Losses", ps.Pe, u.force);
  area("Area of Concrete, Ac      ", ps.Ac);
  area("Area of Steel, As         ", ps.As);
  value("Stress in Concrete After Losses, f_pc", ps.concreteStress, u.steelStress);
  value("Stress in Steel After Losses", ps.steelStress, u.steelStress);
  strain("Compressive Strain in Concrete After Losses", ps.epsPc);
  strain("Tensile Strain in Steel After Losses", ps.epsPs);
  value("Axial Tension Load for Cracking of Concrete", ps.Pcr, u.force);
  out.Blank();
  Heading(out, "Estimated Structural Capacities Computed Using PCI Equations:");
  value("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", ps.Pn, u.force);
  value("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", ps.unfactoredAxialCapacity,
        u.force);
  value("Axial Capacity in Tension, Nt = As fpu", ps.Pt, u.force);
  // The PCI moment label is looked up through the geometry's section kind in kDimensionBlocks, so
  // only prestressed kinds give it text.
  out.Put(Line()
              .A("Nom. Moment Capacity, ")
              .A(BlockOf(g.sectionKind)->mnPciLabel)
              .T(kValueColumn)
              .A("= ")
              .F(12, 3, ps.MnPci)
              .X(1)
              .A(u.moment));
  out.Blank();
  out.Put("Note:  The estimate of nominal moment capacity is based on equations that    ");
  out.Put("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  out.Put("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  out.Put("zero. When input values for these factors are different, the estimated value ");
  out.Put("of nominal moment capacity will differ from the capacity computed by Quorv   ");
  out.Put("and should be considered only as an approximate check.");
  out.Blank();
}

void WriteConcreteProperties(OutputChannel& out, const SectionAnalysis& a,
                             const SectionPrintedQuantities& printed, bool si) {
  const Units& u = UnitsOf(si);
  Heading(out, "Concrete Properties:");
  Value(out, "Compressive Strength of Concrete", printed.lawStrength, u.stress);
  Value(out, "Modulus of Elasticity of Concrete", printed.lawModulus, u.stress);
  // The rupture label depends on the steel law: ElasticPlasticBars sections get the plain wording,
  // all others the prestressed one.
  Value(out,
        a.geometry.steelLaw == SteelLaw::ElasticPlasticBars
            ? "Modulus of Rupture of Concrete"
            : "Modulus of Rupture of Prestressed Concrete",
        printed.lawRupture, u.stress);
  // Strains are dimensionless, so the empty unit drops the unit text.
  Value(out, "Compression Strain at Peak Stress", a.concrete.eps0, "");
  Value(out, "Tensile Strain at Fracture of Concrete", a.concrete.epsT, "");
  Value(out, "Maximum Coarse Aggregate Size", a.geometry.aggregateSize, u.length);
}

// Numbers the thrusts from 1 in an I7 field and prints each in F12.3 under a header whose force
// unit sits at tab 20. An empty span leaves only the three header lines.
void WriteThrustTable(OutputChannel& out, std::span<const double> thrusts, bool si) {
  out.Put("   Number     Axial Thrust Force");
  out.Put(Line().T(20).A(UnitsOf(si).force));
  out.Put("   ------     ------------------");
  int k = 0;
  for (double T : thrusts) out.Put(Line().I(7, ++k).X(9).F(12, 3, T));
}

// The pipe gets a single yield message; other sections get the four run-message codes and the sign
// and stiffness notes.
void WriteRunMessageDefinitions(OutputChannel& out, bool steelPipe) {
  if (steelPipe) {
    out.Blank();
    out.Put("Definition of Run Messages:");
    out.Blank();
    out.Put("   Y = part of pipe section has yielded.");
    return;
  }
  out.Blank();
  out.Blank();
  out.Put("Definitions of Run Messages and Notes:");
  out.Put(std::string(38, '-'));
  out.Blank();
  out.Put("  C = concrete in section has cracked in tension.");
  out.Put("  Y = stress in reinforcing steel has reached yield stress.");
  out.Put("  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
  out.Put("      reinforcement exceeds 0.005 while simultaneously compressive strain in ");
  out.Put("      concrete more than 0.003. See ACI 318, Section 10.3.4.");
  out.Put("  Z = depth of tensile zone in concrete section is less than 10 percent of ");
  out.Put("      section depth.");
  out.Blank();
  out.Put("Bending Stiffness (EI) = Computed Bending Moment / Curvature.");
  out.Put("Position of neutral axis is measured from edge of compression side of pile.");
  out.Put("Compressive stresses and strains are positive in sign.");
  out.Put("Tensile stresses and strains are negative in sign.");
}

namespace {

// Columns of the curve table: three label rows (the third by unit system) and the value.
struct CurveColumn {
  int code;
  std::string_view label1, label2, us, si;
};
constexpr CurveColumn kCurveColumns[] = {
    {1, "  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {2, "  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {3, "  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {4, " Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {5, " Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {6, " Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {7, " Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {8, " Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {9, "Run", "Msg", "   ", "   "},
    {10, "Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {11, " Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {12, " Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
};
// The run-message column has no numeric value. The header prints its labels and "---" as they are,
// and the rows print the message text, all without a centred width or gap.
constexpr int kRunMessageColumn = 9;

// count tells how many entries of codes are used; 11 is the length of the longest set, the cased
// shaft with core.
struct ColumnSet {
  int count;
  int codes[11];
};
// Codes appear in print order, with the run message last in every set.
constexpr ColumnSet kPipeColumns = {6, {1, 2, 3, 4, 12, 9}};
constexpr ColumnSet kCasingColumns = {10, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}};
constexpr ColumnSet kCasingCoreColumns = {11, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}};
constexpr ColumnSet kConcreteColumns = {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
constexpr ColumnSet kNarrowColumns = {5, {1, 2, 3, 4, 9}};

// narrow wins over shape and gives the five-column set for any section. Shapes other than the
// three listed use the concrete set.
const ColumnSet& ColumnsFor(SectionShape shape, bool narrow) {
  if (narrow) return kNarrowColumns;
  switch (shape) {
    case SectionShape::SteelPipe:
      return kPipeColumns;
    case SectionShape::RoundWithCasing:
      return kCasingColumns;
    case SectionShape::RoundWithCasingAndCore:
      return kCasingCoreColumns;
    default:
      return kConcreteColumns;
  }
}

const CurveColumn& Column(int code) { return kCurveColumns[code - 1]; }

// Maps a column code to the curve's value at point p. Code 9, the run message, falls to the
// default 0.0; both writers handle that column before asking for a value.
double ColumnValue(const MomentCurvatureCurve& c, int code, int p) {
  switch (code) {
    case 1:
      return c.curvature(p);
    case 2:
      return c.moment(p);
    case 3:
      return c.bendingStiffness(p);
    case 4:
      return c.naDepth(p);
    case 5:
      return c.maxCompressiveStrain(p);
    case 6:
      return c.maxTensileStrain(p);
    case 7:
      return c.maxConcreteStress(p);
    case 8:
      return c.maxSteelStress(p);
    case 10:
    case 12:  // the pipe's stress is held as the casing stress
      return c.maxCasingStress(p);
    case 11:
      return c.maxCoreStress(p);
    default:
      return 0.0;
  }
}

}  // namespace

// Writes the thrust line, then three label rows with one centred label per column, then a rule
// row. Width and gap (16 and 3 when narrow, 13 and 1 otherwise) must match WriteCurveTableRows so
// labels sit over their values.
void WriteCurveTableHeader(OutputChannel& out, SectionShape shape, bool narrow, bool si,
                           double thrust) {
  const ColumnSet& set = ColumnsFor(shape, narrow);
  const int width = narrow ? 16 : 13;
  const int gap = narrow ? 3 : 1;
  out.Blank();
  out.Blank();
  out.Put(Line().A("Axial Thrust Force = ").F(10, 3, thrust).X(1).A(UnitsOf(si).force));
  out.Blank();
  for (int row = 1; row <= 3; ++row) {
    for (int i = 0; i < set.count; ++i) {
      const CurveColumn& c = Column(set.codes[i]);
      // Rows 1 and 2 are fixed labels; row 3 is the unit text for the chosen system.
      const std::string_view text = row == 1 ? c.label1 : row == 2 ? c.label2 : si ? c.si : c.us;
      if (c.code == kRunMessageColumn) {
        out.Append(text);
      } else {
        WriteCentredLabel(out, text, width);
        WriteSpaces(out, gap);
      }
    }
    out.EndLine();
  }
  for (int i = 0; i < set.count; ++i) {
    if (set.codes[i] == kRunMessageColumn) {
      out.Append("---");
    } else {
      // Each rule spans the same width and gap as a data field.
      WriteRule(out, width, gap);
    }
  }
  out.EndLine();
}

// One line per curve point, p = 1..pointCount. Each numeric column is a real field of the header's
// width followed by its gap; the run message goes in as raw characters.
void WriteCurveTableRows(OutputChannel& out, const MomentCurvatureCurve& curve, SectionShape shape,
                         bool narrow) {
  const ColumnSet& set = ColumnsFor(shape, narrow);
  const int width = narrow ? 16 : 13;
  const int gap = narrow ? 3 : 1;
  for (int p = 1; p <= curve.pointCount; ++p) {
    for (int i = 0; i < set.count; ++i) {
      const int code = set.codes[i];
      if (code == kRunMessageColumn) {
        const RunMessage& m = curve.runMessage(p);
        // The run message is appended as exactly size() characters, with no terminator required.
        out.Append(std::string_view(m.data(), m.size()));
      } else {
        WriteRealField(out, ColumnValue(curve, code, p), width);
        WriteSpaces(out, gap);
      }
    }
    out.EndLine();
  }
}

// Warns that the curve for thrust k reached kMaxCurvePoints points.
void WriteTooManyPointsNote(OutputChannel& out, int k) {
  out.Blank();
  out.Put(Line()
              .A("Warning: ")
              .I0(kMaxCurvePoints)
              .A(" values were calculated for moment-curvature for axial thrust ")
              .I0(k)
              .A("."));
  out.Blank();
  out.Put("This usually indicates that the pile is too weak or is under-reinforced,");
  out.Put("where all reinforcing steel has yielded.");
  out.Put("The input data should be examined and the amount of steel reinforcement ");
  out.Put("should be increased if necessary.");
  out.Blank();
}

// Summarises the nominal moments per thrust for section s. Pipes print thrust and moment in
// 16-column real fields, followed by LRFD notes. Other sections print thrust, moment and the
// strain at the nominal moment, then one factored-capacity group for each factor in
// kConcreteResistanceFactors.
void WriteMomentCapacitySummary(OutputChannel& out, int s,
                                std::span<const MomentCurvatureCurve> curves, bool steelPipe,
                                bool si) {
  const Units& u = UnitsOf(si);
  out.Blank();
  out.Blank();
  out.Put(std::string(80, '-'));
  out.Put(Line()
              .A("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section ")
              .I0(s));
  out.Put(std::string(80, '-'));
  out.Blank();
  if (steelPipe) {
    out.Put("                                            Nominal    ");
    out.Put("Load               Axial                    Moment     ");
    out.Put(" No.              Thrust                   Capacity    ");
    out.Put(si ? "                    kN                       kN-m      "
               : "                   kips                     in-kips    ");
    out.Put("----         ----------------          ----------------");
    int k = 0;
    for (const MomentCurvatureCurve& c : curves) {
      out.Append(Line().I(3, ++k));
      WriteSpaces(out, 10);
      WriteRealField(out, c.thrust, 16);
      WriteSpaces(out, 10);
      WriteRealField(out, c.nominalMoment, 16);
      out.EndLine();
    }
    out.Blank();
    out.Put("Note that the values in the above table are not factored by a strength");
    out.Put("reduction factor for LRFD.");
    out.Blank();
    out.Put("The value of the strength reduction factor depends on the provisions of the ");
    out.Put("LRFD code being followed.");
    out.Blank();
    out.Put("The above values should be multiplied by the appropriate strength reduction ");
    out.Put("factor to compute ultimate moment capacity according to the LRFD structural ");
    out.Put("design standard being followed.");
    out.Blank();
    out.Blank();
  } else {
    out.Put("Moment values interpolated at maximum compressive strain = 0.003");
    out.Put("or maximum developed moment if pile fails at smaller strains.");
    out.Blank();
    out.Put(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    out.Put(Line().A("  No.").T(20).A(u.force).T(41).A(u.moment).T(62).A("Strain"));
    out.Put(" ----         ----------------     ------------------     ------------");
    // Rows number the curves from 1 in span order, so the load number is the curve's position in
    // the span.
    int k = 0;
    for (const MomentCurvatureCurve& c : curves) {
      out.Put(Line()
                  .I(4, ++k)
                  .F(22, 3, c.thrust)
                  .F(22, 3, c.nominalMoment)
                  .F(21, 8, c.strainAtNominalMoment));
    }
    out.Blank();
    out.Put("Note that the values of moment capacity in the table above are not ");
    out.Put("factored by a strength reduction factor (phi-factor).");
    out.Blank();
    out.Put("In ACI 318, the value of the strength reduction factor depends on whether ");
    out.Put("the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).");
    out.Blank();
    out.Put("The above values should be multiplied by the appropriate strength reduction ");
    out.Put("factor to compute ultimate moment capacity according to ACI 318, Section ");
    out.Put("9.3.2.2 or the value required by the design standard being followed.");
    out.Blank();
    out.Put("The following table presents factored moment capacities and corresponding ");
    out.Put("bending stiffnesses computed for common resistance factor values used for ");
    out.Put("reinforced concrete sections.");
    out.Blank();
    out.Put("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
    out.Put("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
    out.Put(si ? " No.    for Moment       kN-m           kN            kN-m        kN-m^2   "
               : " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
    out.Put("-----  ------------  ------------  ------------  ------------  ------------");
    // A one-blank line separates factor groups but does not precede the first, and row numbers
    // restart at 1 for each factor.
    bool first = true;
    for (const double phi : kConcreteResistanceFactors) {
      if (!first) out.Put(" ");
      first = false;
      int row = 0;
      for (const MomentCurvatureCurve& c : curves) {
        // The factored thrust, moment and stiffness of curve c for factor phi fill the last three
        // columns. The nominal moment column repeats the unfactored value beside them.
        const FactoredCapacity f = FactoredCapacityOf(c, phi);
        out.Append(Line().I(4, ++row).T(11).F(5, 2, phi).X(6));
        WriteRealField(out, c.nominalMoment, 12);
        WriteSpaces(out, 2);
        WriteRealField(out, f.axialThrust, 12);
        WriteSpaces(out, 2);
        WriteRealField(out, f.momentCapacity, 12);
        WriteSpaces(out, 2);
        WriteRealField(out, f.bendingStiffness, 12);
        out.EndLine();
      }
    }
  }
  out.Blank();
  out.Blank();
}

}  // namespace quorv

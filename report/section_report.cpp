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

constexpr int kValueColumn = 56;
constexpr double kPsiPerKsi = 1000.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kZeroCoordinate = 9.9999e-6;  // bar coordinates this small print as 0

// Unit texts of the section blocks, by unit system.
struct Units {
  std::string_view length, sectionLength, area, inertia, stress, steelStress, force, moment,
      stiffness, cube;
};
constexpr Units kUsUnits = {"in",  "ft",   "sq. in.", "in^4",     "psi",
                            "ksi", "kips", "in-kip",  "kip-in^2", "in^3"};
constexpr Units kSiUnits = {"m", "m", "sq. m", "m^4", "kPa", "kPa", "kN", "kN-m", "kN-m^2", "m^3"};
const Units& UnitsOf(bool si) { return si ? kSiUnits : kUsUnits; }

// Concrete and bar stresses are printed in psi (the computation's ksi times 1000) or kPa.
double FineStress(double s, bool si) { return si ? s : s * kPsiPerKsi; }

void Heading(OutputChannel& out, std::string_view title) {
  out.Blank();
  out.Put(title);
  out.Put(std::string(title.size(), '-'));
  out.Blank();
}

// label, tab to column 56, "= ", the value in a 12-column real field, a blank and the unit.
void Value(OutputChannel& out, std::string_view label, double value, std::string_view unit) {
  Line line;
  line.A(label).T(kValueColumn).A("= ").Raw(RealField(value, 12));
  if (!unit.empty()) line.X(1).A(unit);
  out.Put(line);
}
void Percent(OutputChannel& out, std::string_view label, double value) {
  out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 2, value).A(" percent"));
}
void Ratio(OutputChannel& out, std::string_view label, double value) {
  out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 2, value));
}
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

double SectionLengthPrinted(const PileSection& s, bool si) {
  return si ? s.sectionLength : s.sectionLength / kInchesPerFoot;
}

double SingleBarArea(const PileSection& s) {
  if (s.rebarInCircle) return s.barArea;
  return s.barCount > 0 ? s.barAreas(1) : 0.0;
}

// Edge-to-edge spacing and aggregate lines of bars on a circle.
void BarSpacingLines(OutputChannel& out, const SectionBlockView& v) {
  const Units& u = UnitsOf(v.si);
  const SectionProperties& p = v.prepared.properties;
  Value(out, "Edge-to-Edge Bar Spacing", p.edgeToEdgeSpacing, u.length);
  Value(out, "Maximum Concrete Aggregate Size", v.input.aggregateSize, u.length);
  if (v.input.aggregateSize > 0.0) {
    Ratio(out, "Ratio of Bar Spacing to Aggregate Size",
          p.edgeToEdgeSpacing / v.input.aggregateSize);
  }
}

// Kind 0 with bars given one by one.
void WriteRectangleBarDetails(OutputChannel& out, const SectionBlockView& v) {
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

double PrintedCoordinate(double c) { return std::fabs(c) <= kZeroCoordinate ? 0.0 : c; }

// Kinds 1 to 3 with at least one bar.
void WriteBarTable(OutputChannel& out, const SectionBlockView& v) {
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
  out.Put(v.input.rebarInCircle ? "NOTE: The positions of the above rebars were computed by Quorv"
                                : "NOTE: The positions of the above rebars were input by the user");
  if (!p.hasMinimumSpacing) return;
  out.Blank();
  if (v.si) {
    out.Put(Line()
                .A("Minimum spacing between any two bars not equal to zero = ")
                .F(6, 2, p.minimumSpacing * kMillimetresPerMetre)
                .A(" millimeters"));
  } else {
    out.Put(Line()
                .A("Minimum spacing between any two bars not equal to zero = ")
                .F(6, 3, p.minimumSpacing)
                .A(" inches"));
  }
  out.Put(Line()
              .A("between bars ")
              .I0(p.minimumSpacingBar1)
              .A(" and ")
              .I0(p.minimumSpacingBar2)
              .A("."));
  if (v.input.aggregateSize != 0.0) {
    out.Put(Line()
                .A("Ratio of bar spacing to maximum aggregate size = ")
                .F0(2, p.minimumSpacing / v.input.aggregateSize));
  }
}

constexpr std::string_view kStrandTypeNames[] = {
    "=    PCI 250",          "=    PCI 270",          "=    PCI 300",
    "= Smooth 145 ksi bars", "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};

void WriteStrandDetails(OutputChannel& out, const SectionBlockView& v) {
  const Units& u = UnitsOf(v.si);
  const SectionGeometry& g = v.prepared.geometry;
  const PileSection& s = v.input;
  Heading(out, "Prestressing Strand Details:");
  if (s.strandType >= 0 && s.strandType <= 5) {
    out.Put(Line().A("Strand Type").T(kValueColumn).A(kStrandTypeNames[s.strandType]));
  }
  out.Put(Line()
              .A("Yield Stress, fpu")
              .T(kValueColumn)
              .A("= ")
              .F(10, 0, FineStress(g.steelYield, v.si))
              .X(1)
              .A(u.stress));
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
  const double strandArea = g.barCount > 0 ? g.barArea(1) : 0.0;
  Line area;
  area.A("Cross-sectional Area of Single Strand").T(kValueColumn).A("= ");
  Line cover;
  cover.A("Concrete Cover Thickness Over Strands").T(kValueColumn).A("= ");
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
  out.Put(std::string(60, '-'));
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

void WriteAxialStructuralCapacities(OutputChannel& out, int kind, const AxialCapacities& cap,
                                    bool si) {
  const std::string_view force = UnitsOf(si).force;
  auto line = [&](std::string_view label, double value) {
    out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 3, value).X(1).A(force));
  };
  out.Blank();
  out.Put("Axial Structural Capacities:");
  out.Put(std::string(28, '-'));
  out.Blank();
  if (kind == kSectionSteelPipe) {
    line("Nom. Axial Structural Capacity = Fy As", cap.nominalCompression);
    line("Nominal Axial Tensile Capacity  ", cap.nominalTension);
  } else {
    line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", cap.nominalCompression);
    line("Tensile Load for Cracking of Concrete", cap.crackingLoad);
    const bool round = kind == kSectionDrilledShaft || kind == kSectionShaftWithCasing;
    line(round ? "Nominal Axial Tensile Capacity       " : "Nominal Axial Tensile Capacity  ",
         cap.nominalTension);
  }
  out.Blank();
  out.Blank();
}

void WriteSectionDimensions(OutputChannel& out, const SectionBlockView& v) {
  const Units& u = UnitsOf(v.si);
  const PileSection& s = v.input;
  const SectionGeometry& g = v.prepared.geometry;
  const SectionProperties& p = v.prepared.properties;
  const int kind = s.sectionKind;
  const double length = SectionLengthPrinted(s, v.si);
  const bool circle = s.rebarInCircle;
  auto capacities = [&] { WriteAxialStructuralCapacities(out, kind, v.analysis.capacities, v.si); };
  switch (kind) {
    case kSectionRectangularConcrete:
      Heading(out, "Dimensions and Properties of Rectangular Concrete Pile:");
      Value(out, "Length of Section", length, u.sectionLength);
      Value(out, "Depth of Section", s.sectionDiameter, u.length);
      Value(out, "Width of Section", s.sectionWidth, u.length);
      BarCount(out, g.barCount);
      Value(out, "Yield Stress of Reinforcing Bars", FineStress(g.steelYield, v.si), u.stress);
      Value(out, "Modulus of Elasticity of Reinforcing Bars", FineStress(g.steelModulus, v.si),
            u.stress);
      Value(out, "Compressive Strength of Concrete", FineStress(g.concreteStrength, v.si),
            u.stress);
      Value(out, "Modulus of Rupture of Concrete", FineStress(p.modulusOfRupture, v.si), u.stress);
      Value(out, "Gross Area of Pile", p.grossArea, u.area);
      Value(out, "Total Area of Reinforcing Steel", p.barArea, u.area);
      Percent(out, "Area Ratio of Steel Reinforcement", p.steelAreaRatio);
      capacities();
      if (!circle && g.barCount > 0) WriteRectangleBarDetails(out, v);
      return;
    case kSectionDrilledShaft:
      Heading(out, "Dimensions and Properties of Drilled Shaft (Bored Pile):");
      Value(out, "Length of Section", length, u.sectionLength);
      Value(out, "Shaft Diameter ", s.sectionDiameter, u.length);
      if (circle) Value(out, "Concrete Cover Thickness", s.coverThickness, u.length);
      BarCount(out, g.barCount);
      Value(out, "Yield Stress of Reinforcing Bars", FineStress(g.steelYield, v.si), u.stress);
      Value(out, "Modulus of Elasticity of Reinforcing Bars", FineStress(g.steelModulus, v.si),
            u.stress);
      Value(out, "Gross Area of Shaft", p.grossArea, u.area);
      Value(out, "Total Area of Reinforcing Steel", p.barArea, u.area);
      Percent(out, "Area Ratio of Steel Reinforcement ", p.steelAreaRatio);
      if (circle) BarSpacingLines(out, v);
      Value(out, "Offset of Center of Rebar Cage from Center of Pile", s.cageOffset, u.length);
      capacities();
      WriteBarTable(out, v);
      return;
    case kSectionShaftWithCasing:
      Heading(out,
              "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
      Value(out, "Length of Section", length, u.sectionLength);
      Value(out, "Outer Diameter of Casing", s.sectionDiameter, u.length);
      if (circle) Value(out, "Concrete Cover Thickness Inside Casing", s.coverThickness, u.length);
      Value(out, "Casing Wall Thickness", s.steelWallThickness, u.length);
      Value(out, "Moment of Inertia of Steel Casing", p.casingInertia, u.inertia);
      Value(out, "Yield Stress of Casing", g.casingYield, u.steelStress);
      Value(out, "Elastic Modulus of Casing", g.casingModulus, u.steelStress);
      BarCount(out, g.barCount);
      Value(out, "Area of Single Reinforcing Bar", SingleBarArea(s), u.area);
      if (circle) BarSpacingLines(out, v);
      Value(out, "Offset of Center of Rebar Cage from Center of Pile", s.cageOffset, u.length);
      Value(out, "Yield Stress of Reinforcing Bars", FineStress(g.steelYield, v.si), u.stress);
      Value(out, "Modulus of Elasticity of Reinforcing Bars", FineStress(g.steelModulus, v.si),
            u.stress);
      Value(out, "Gross Area of Pile", p.grossArea, u.area);
      Value(out, "Area of Concrete", p.concreteArea, u.area);
      Value(out, "Cross-sectional Area of Steel Casing", p.casingArea, u.area);
      Value(out, "Area of All Steel (Casing and Bars)", p.allSteelArea, u.area);
      Percent(out, "Area Ratio of All Steel to Gross Area of Pile", p.allSteelRatio);
      capacities();
      WriteBarTable(out, v);
      return;
    case kSectionShaftWithCasingAndCore:
      Heading(out, g.coreFilled ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with "
                                  "Casing and Filled Core:"
                                : "Dimensions and Properties of Drilled Shaft (Bored Pile) with "
                                  "Casing and Hollow Core:");
      Value(out, "Length of Section", length, u.sectionLength);
      Value(out, "Outside Diameter of Casing", s.sectionDiameter, u.length);
      if (circle) Value(out, "Concrete Cover Thickness Inside Casing", s.coverThickness, u.length);
      Value(out, "Casing Wall Thickness", s.steelWallThickness, u.length);
      Value(out, "Moment of Inertia of Steel Casing", p.casingInertia, u.inertia);
      Value(out, "Outside Diameter of Core", s.coreOuterDiameter, u.length);
      Value(out, "Core Wall Thickness", s.coreWallThickness, u.length);
      Value(out, "Moment of Inertia of Steel Core", p.coreInertia, u.inertia);
      Value(out, "Yield Stress of Casing", g.casingYield, u.steelStress);
      Value(out, "Elastic Modulus of Casing", g.casingModulus, u.steelStress);
      Value(out, "Yield Stress of Core", g.coreYield, u.steelStress);
      Value(out, "Elastic Modulus of Core", g.coreModulus, u.steelStress);
      BarCount(out, g.barCount);
      Value(out, "Area of Single Reinforcing Bar", SingleBarArea(s), u.area);
      Value(out, "Area of All Reinforcing Bars", p.barArea, u.area);
      if (circle) BarSpacingLines(out, v);
      Value(out, "Offset of Center of Rebar Cage from Center of Pile", s.cageOffset, u.length);
      Value(out, "Yield Stress of Reinforcing Bars", FineStress(g.steelYield, v.si), u.stress);
      Value(out, "Modulus of Elasticity of Reinforcing Bars", FineStress(g.steelModulus, v.si),
            u.stress);
      Value(out, "Gross Area of Pile", p.grossArea, u.area);
      Value(out, "Area of Concrete", p.concreteArea, u.area);
      Value(out, "Cross-sectional Area of Steel Casing", p.casingArea, u.area);
      Value(out, "Cross-sectional Area of Steel Core", p.coreArea, u.area);
      Value(out, "Area of All Steel (Casing, Core, and Bars)", p.allSteelArea, u.area);
      Percent(out, "Area Ratio of All Steel to Gross Area", p.allSteelRatio);
      out.Put(g.coreFilled ? "Note that the core is assumed to be filled with concrete."
                           : "Note that the core is assumed to be void of concrete.");
      capacities();
      WriteBarTable(out, v);
      return;
    case kSectionSteelPipe:
      Heading(out, "Dimensions and Properties of Steel Pipe Pile:");
      Value(out, "Length of Section", length, u.sectionLength);
      Value(out, "Outer Diameter of Pipe", s.sectionDiameter, u.length);
      Value(out, "Pipe Wall Thickness", s.steelWallThickness, u.length);
      Value(out, "Yield Stress of Pipe", g.casingYield, u.steelStress);
      Value(out, "Elastic Modulus", g.casingModulus, u.steelStress);
      Value(out, "Cross-sectional Area", p.casingArea, u.area);
      Value(out, "Moment of Inertia", p.casingInertia, u.inertia);
      Value(out, "Elastic Bending Stiffness", p.pipeBendingStiffness, u.stiffness);
      Value(out, "Plastic Modulus, Z", p.pipePlasticModulus, u.cube);
      Value(out, "Plastic Moment Capacity = Fy Z", p.pipePlasticMoment, u.moment);
      capacities();
      return;
    case kSectionRoundPrestressed:
      Heading(out, "Dimensions and Properties of Circular Prestressed Pile:");
      Dimension(out, "Length of Section", length, u.sectionLength);
      Dimension(out, "Diameter", s.sectionDiameter, u.length);
      break;
    case kSectionRoundPrestressedWithVoid:
      Heading(out, "Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
      Dimension(out, "Length of Section", length, u.sectionLength);
      Dimension(out, "Outside Diameter", s.sectionDiameter, u.length);
      Dimension(out, "Inside Diameter ", s.voidDiameter, u.length);
      break;
    case kSectionSquarePrestressed:
      Heading(out, "Dimensions of Square Prestressed Pile Section:");
      Dimension(out, "Length of Section", length, u.sectionLength);
      Dimension(out, "Pile Width    ", s.sectionDiameter, u.length);
      Dimension(out, "Corner Chamfer", s.cornerChamfer, u.length);
      break;
    case kSectionSquarePrestressedWithVoid:
      Heading(out,
              "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
      Dimension(out, "Length of Section", length, u.sectionLength);
      Dimension(out, "Pile Width", s.sectionDiameter, u.length);
      Dimension(out, "Corner Chamfer", s.cornerChamfer, u.length);
      Dimension(out, "Inside Void Diameter", s.voidDiameter, u.length);
      break;
    case kSectionOctagonalPrestressed:
      Heading(out, "Dimensions and Properties of Octagonal Prestressed Pile:");
      Dimension(out, "Length of Section", length, u.sectionLength);
      Dimension(out, "Pile Width", s.sectionDiameter, u.length);
      break;
    case kSectionOctagonalPrestressedWithVoid:
      Heading(out,
              "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
      Dimension(out, "Length of Section", length, u.sectionLength);
      Dimension(out, "Pile Width", s.sectionDiameter, u.length);
      Dimension(out, "Inside Void Diameter", s.voidDiameter, u.length);
      break;
    default:
      return;
  }
  WriteStrandDetails(out, v);
}

void WritePrestressBlock(OutputChannel& out, const SectionAnalysis& a, bool si) {
  const Units& u = UnitsOf(si);
  const PrestressState& ps = a.prestress;
  const SectionGeometry& g = a.geometry;
  auto value = [&](std::string_view label, double v, std::string_view unit) {
    Line line;
    line.A(label).T(kValueColumn).A("= ").F(12, 3, v);
    if (!unit.empty()) line.X(1).A(unit);
    out.Put(line);
  };
  auto strain = [&](std::string_view label, double v) {
    out.Put(Line().A(label).T(kValueColumn).A("= ").F(12, 7, v));
  };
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
  out.Put(Line()
              .A("Nom. Moment Capacity, ")
              .A(ps.mnPciLabel)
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

void WriteConcreteProperties(OutputChannel& out, const SectionAnalysis& a, bool si) {
  const Units& u = UnitsOf(si);
  const ConcreteLaw& c = a.concrete;
  Heading(out, "Concrete Properties:");
  Value(out, "Compressive Strength of Concrete", FineStress(c.fc, si), u.stress);
  Value(out, "Modulus of Elasticity of Concrete", FineStress(c.Ec, si), u.stress);
  Value(out,
        a.geometry.steelLaw == SteelLaw::ElasticPlasticBars
            ? "Modulus of Rupture of Concrete"
            : "Modulus of Rupture of Prestressed Concrete",
        FineStress(c.fr, si), u.stress);
  Value(out, "Compression Strain at Peak Stress", c.eps0, "");
  Value(out, "Tensile Strain at Fracture of Concrete", c.epsT, "");
  Value(out, "Maximum Coarse Aggregate Size", a.geometry.aggregateSize, u.length);
}

void WriteThrustTable(OutputChannel& out, std::span<const double> thrusts, bool si) {
  out.Put("   Number     Axial Thrust Force");
  out.Put(Line().T(20).A(UnitsOf(si).force));
  out.Put("   ------     ------------------");
  int k = 0;
  for (double T : thrusts) out.Put(Line().I(7, ++k).X(9).F(12, 3, T));
}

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
constexpr int kRunMessageColumn = 9;

struct ColumnSet {
  int count;
  int codes[11];
};
constexpr ColumnSet kPipeColumns = {6, {1, 2, 3, 4, 12, 9}};
constexpr ColumnSet kCasingColumns = {10, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}};
constexpr ColumnSet kCasingCoreColumns = {11, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}};
constexpr ColumnSet kConcreteColumns = {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
constexpr ColumnSet kNarrowColumns = {5, {1, 2, 3, 4, 9}};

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
      WriteRule(out, width, gap);
    }
  }
  out.EndLine();
}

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
        out.Append(std::string_view(m.data(), m.size()));
      } else {
        WriteRealField(out, ColumnValue(curve, code, p), width);
        WriteSpaces(out, gap);
      }
    }
    out.EndLine();
  }
}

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
    constexpr double kResistanceFactors[] = {0.65, 0.70, 0.75};
    for (int f = 0; f < 3; ++f) {
      const double phi = kResistanceFactors[f];
      int row = 0;
      for (const MomentCurvatureCurve& c : curves) {
        out.Append(Line().I(4, ++row).T(11).F(5, 2, phi).X(6));
        WriteRealField(out, c.nominalMoment, 12);
        WriteSpaces(out, 2);
        WriteRealField(out, phi * c.thrust, 12);
        WriteSpaces(out, 2);
        WriteRealField(out, phi * c.nominalMoment, 12);
        WriteSpaces(out, 2);
        WriteRealField(out, InterpolateEIAtMoment(c, phi * c.nominalMoment), 12);
        out.EndLine();
      }
      if (f < 2) out.Put(" ");
    }
  }
  out.Blank();
  out.Blank();
}

}  // namespace quorv

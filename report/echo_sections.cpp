// Echo of the pile: its length, ground surface, diameter profile and every section's kind and
// dimensions, in the units of the input file (section dimensions in inches or millimetres).
#include <string>
#include <string_view>

#include "input/description.h"
#include "report/echo.h"
#include "report/echo_lines.h"

namespace quorv {
namespace {

// Section dimensions are held in metres in SI runs; the input gave them in millimetres.
double Dimension(const EchoView& v, double stored) {
  // In SI runs stored metres become millimetres, so 0.3 becomes 300. Other unit systems pass the
  // value through unchanged.
  return v.problem.options.IUNITS == kUnitsSi ? stored * 1000.0 : stored;
}
double Area(const EchoView& v, double stored) {
  // Square metres to square millimetres (factor 1e6), so 0.01 becomes 10000.
  return v.problem.options.IUNITS == kUnitsSi ? stored * 1.0e6 : stored;
}
double Inertia(const EchoView& v, double stored) {
  // Metres to the fourth power to millimetres to the fourth power (factor 1e12).
  return v.problem.options.IUNITS == kUnitsSi ? stored * 1.0e12 : stored;
}

// The labelled lines of one section, with the units of the run.
struct SectionLines {
  // Both members are references, so a SectionLines must not outlive the view or the section it is
  // built from.
  const EchoView& v;
  const PileSection& s;

  // Section length is printed as stored, with no unit conversion, in the large length unit.
  void Length() const {
    WriteLabelLine(v.report, "   Length of section", s.sectionLength, v.units.largeLength);
  }
  // Goes through Dimension, so SI values appear in millimetres under the small length unit.
  void Size(std::string_view label, double stored) const {
    WriteLabelLine(v.report, label, Dimension(v, stored), v.units.smallLength);
  }
  void AreaLine(std::string_view label, double stored) const {
    WriteLabelLine(v.report, label, Area(v, stored), Squared(v.units.smallLength));
  }
  void InertiaLine(std::string_view label, double stored) const {
    WriteLabelLine(v.report, label, Inertia(v, stored), ToTheFourth(v.units.smallLength));
  }
  void Modulus(std::string_view label) const {
    WriteLabelLine(v.report, label, s.elasticModulus, v.units.stressFine);
  }
  void Moment(std::string_view label, double value) const {
    WriteLabelLine(v.report, label, value, v.units.moment);
  }
  void Stiffness(std::string_view label, double ei) const {
    // EI comes straight from the stored modulus and inertia, with no conversion. The unit is the
    // trimmed force label, a dash, and the squared length label.
    WriteLabelLine(v.report, label, ei, TrimRight(v.units.force) + "-" + Squared(v.units.length));
  }
  // A single shear value. The elastic-plastic layout writes its top and bottom shear lines itself.
  void Shear() const {
    WriteLabelLine(v.report, "   Shear capacity of section", s.shearCapacity, v.units.force);
  }
};

// The opening line of a section, "   Section n is <title>".
void Sentence(const EchoView& v, int n, std::string_view what) {
  v.report.Put(Line().A("   Section ").I0(n).A(" is ").A(what));
}

// ElasticShape::None, and any code outside the enum, yields an empty name, so the shape line ends
// right after "= ".
constexpr std::string_view ShapeName(ElasticShape shape) {
  switch (shape) {
    case ElasticShape::Rectangular:
      return "Rectangular";
    case ElasticShape::Circular:
      return "Circular Pile";
    case ElasticShape::CircularPipe:
      return "Circular Pipe";
    case ElasticShape::StrongAxisHPile:
      return "Strong H-Pile";
    case ElasticShape::WeakAxisHPile:
      return "Weak H-Pile";
    case ElasticShape::EmbeddedPole:
      return "Embedded Pole";
    case ElasticShape::None:
      break;
  }
  return "";
}

// Kinds 11 and 12: the shape and its dimensions; kind 12 adds the moment and shear capacities.
void WriteElasticSection(const SectionLines& l, bool plastic) {
  // There are three layouts: strong or weak axis H-piles, the embedded pole, and every other shape
  // (rectangular, circular, pipe). When plastic is set, capacities and shear lines follow.
  const PileSection& s = l.s;
  OutputChannel& r = l.v.report;
  const auto shape = static_cast<ElasticShape>(s.elasticShape);
  const bool hPile = shape == ElasticShape::StrongAxisHPile || shape == ElasticShape::WeakAxisHPile;
  // Only the rectangular shape spells "shape" in lower case.
  r.Put(Line()
            .A(shape == ElasticShape::Rectangular ? "   Cross-sectional shape"
                                                  : "   Cross-sectional Shape")
            .T(56)
            .A("= ")
            .A(ShapeName(shape)));
  l.Length();
  if (hPile) {
    l.Size("   Flange Width", s.widthTop);
    l.Size("   Section Depth", s.depthTop);
    l.Size("   Flange Thickness", s.flangeThickness);
    l.Size("   Web Thickness", s.webThickness);
    l.AreaLine("   Section Area", s.areaTop);
    l.InertiaLine("   Moment of Inertia", s.inertiaTop);
    l.Modulus("   Elastic Modulus");
  } else if (shape == ElasticShape::EmbeddedPole) {
    l.Size("   Diameter of drilled hole", s.sectionDiameter);
    l.Size("   Diameter of pole at top of section", s.widthTop);
    l.Size("   Diameter of pole at bottom of section", s.widthBottom);
    l.AreaLine("   Area of pole at top of section", s.areaTop);
    l.AreaLine("   Area of pole area at bottom of section", s.areaBottom);
    l.InertiaLine("   Moment of inertia of pole at top of section", s.inertiaTop);
    l.InertiaLine("   Moment of inertia of pole at bottom of section", s.inertiaBottom);
    l.Modulus("   Elastic modulus of pole");
    l.Stiffness("   Computed EI at top of section", s.elasticModulus * s.inertiaTop);
    l.Stiffness("   Computed EI at bottom of section", s.elasticModulus * s.inertiaBottom);
  } else {
    l.Size("   Width of top of section", s.widthTop);
    l.Size("   Width of bottom of section", s.widthBottom);
    // The depthTop and depthBottom fields hold section depths for rectangles and wall thicknesses
    // for pipes. Solid circles print neither.
    if (shape == ElasticShape::Rectangular) {
      l.Size("   Top Section Depth", s.depthTop);
      l.Size("   Bottom Section Depth", s.depthBottom);
    }
    if (shape == ElasticShape::CircularPipe) {
      l.Size("   Wall Thickness at Top", s.depthTop);
      l.Size("   Wall Thickness at Bottom", s.depthBottom);
    }
    l.AreaLine("   Top Area", s.areaTop);
    l.AreaLine("   Bottom Area", s.areaBottom);
    l.InertiaLine("   Moment of Inertia at Top", s.inertiaTop);
    l.InertiaLine("   Moment of Inertia at Bottom", s.inertiaBottom);
    l.Modulus("   Elastic Modulus");
  }
  // Kind 11 stops here, before any capacities.
  if (!plastic) return;
  if (hPile) {
    l.Moment("   Plastic Moment Capacity", s.plasticMomentTop);
    // The H-pile stiffness lines are computed as modulus times top and bottom inertia, with no
    // unit conversion.
    l.Stiffness("   Top Elastic Bending Stiffness", s.elasticModulus * s.inertiaTop);
    l.Stiffness("   Bot Elastic Bending Stiffness", s.elasticModulus * s.inertiaBottom);
  } else if (shape == ElasticShape::EmbeddedPole) {
    l.Moment("   Plastic moment capacity at top of section", s.plasticMomentTop);
    l.Moment("   Plastic moment capacity at bottom of section", s.plasticMomentBottom);
  } else {
    l.Moment("   Plastic Moment Capacity at Top", s.plasticMomentTop);
    l.Moment("   Plastic Moment Capacity at Bottom", s.plasticMomentBottom);
  }
  // Every plastic shape ends with shear capacities at top and bottom, in the force unit.
  WriteLabelLine(r, "   Shear Capacity at top of section", s.shearCapacity, l.v.units.force);
  WriteLabelLine(r, "   Shear Capacity at bottom of section", s.shearCapacityBottom,
                 l.v.units.force);
}

// Kind 13: the user's bending curves, one table per axial thrust.
void WriteUserCurveSection(const SectionLines& l) {
  // For kind 13 the length, section diameter and shear come first, then one table per entry of
  // userCurve.
  const PileSection& s = l.s;
  const EchoView& v = l.v;
  OutputChannel& r = v.report;
  l.Length();
  l.Size("   Section diameter", s.sectionDiameter);
  l.Shear();
  r.Put(Line().A("   Number of axial thrust force values").T(56).A("= ").I(12, s.axialThrustCount));
  const std::string stiffnessUnit = TrimRight(v.units.force) + "-" + Squared(v.units.length);
  const std::string curvatureUnit = "rad/" + TrimRight(v.units.length);
  // t counts from 1 over userCurve.size(). The count line above shows axialThrustCount, which the
  // loop does not read.
  for (int t = 1; t <= static_cast<int>(s.userCurve.size()); ++t) {
    const UserCurveThrust& c = s.userCurve[static_cast<std::size_t>(t - 1)];
    r.Blank();
    r.Put(Line()
              .A("   Axial Thrust Force No. (")
              .I0(t)
              .A(")")
              .T(56)
              .A("= ")
              .Raw(RealField(c.axialThrust, 12))
              .X(1)
              .A(TrimRight(v.units.force)));
    // userCurveIsMEI changes only the wording of the count line and the headings. Each row still
    // prints moment, EI and curvature, in that order.
    r.Put(Line()
              .A(s.userCurveIsMEI ? "   Number of Moment-vs.-EI Points on Curve "
                                  : "   Number of Moment-vs.-Curvature Points on Curve ")
              .I0(t)
              .T(56)
              .A("= ")
              .I(15, c.pointCount));
    r.Blank();
    r.Put(
        s.userCurveIsMEI
            ? "   Point         Bending Moment         Bending Stiffness        Computed Curvature "
            : "   Point         Bending Moment            Computed EI            Bending "
              "Curvature ");
    // The unit labels sit at columns 20, 46 and 72, under the three headings.
    r.Put(Line().T(20).A(TrimRight(v.units.moment)).T(46).A(stiffnessUnit).T(72).A(curvatureUnit));
    r.Put("   -----         --------------         -----------------        ------------------");
    // Rows run from 1 to pointCount, and moment, ei and curvature are indexed from 1.
    for (int j = 1; j <= c.pointCount; ++j) {
      r.Put(Line()
                .I(8, j)
                .X(8)
                .E(15, 6, c.moment(j))
                .X(11)
                .E(15, 6, c.ei(j))
                .X(11)
                .E(15, 6, c.curvature(j)));
    }
  }
}

void WriteSection(const EchoView& v, int n) {
  // Sections are numbered from 1.
  const PileSection& s = v.problem.sections(n);
  const SectionLines l{v, s};
  OutputChannel& r = v.report;
  r.Blank();
  r.Put(Line().A("Pile Section No. ").I0(n).A(":"));
  r.Blank();
  const description::SectionKindRow* kind = description::FindSectionKind(s.sectionKind);
  // A sectionKind not found in the description table leaves only the "Pile Section No." heading.
  if (kind == nullptr) return;
  // A micropile prints its type, length and width only, and the width is taken from
  // sectionDiameter.
  if (kind->kind == SectionKind::Micropile) {
    r.Put(Line().A("   Section type").T(56).A("= Micropile"));
    l.Length();
    l.Size("   Section Width", s.sectionDiameter);
    return;
  }
  // The void core is the variant of the cased shaft with a title of its own.
  const bool voidCore = kind->kind == SectionKind::ShaftWithCasingAndCore && !s.coreFilled;
  // variants[1] is indexed directly, so the cased shaft row must carry at least two variants.
  Sentence(v, n, voidCore ? kind->variants[1].echoTitle : kind->echoTitle);
  // Shape and user-curve kinds have layouts of their own and return. All other kinds fall through
  // to the generic field list.
  switch (kind->materials) {
    case description::SectionMaterials::ElasticShape:
      WriteElasticSection(l, false);
      return;
    case description::SectionMaterials::ElasticPlasticShape:
      WriteElasticSection(l, true);
      return;
    case description::SectionMaterials::UserCurve:
      WriteUserCurveSection(l);
      return;
    default:
      break;
  }
  l.Length();
  // Each field with a non-empty echo label is read through its member pointer and converted by
  // Size, so its value shows in millimetres in SI runs. Fields without a label are skipped.
  for (const description::SectionField& field : kind->Fields()) {
    if (!field.echo.empty()) l.Size("   " + std::string(field.echo), s.*field.member);
  }
  l.Shear();
}

}  // namespace

void WritePileStructuralProperties(const EchoView& v) {
  // Writes the pile summary and the diameter table, then each section in turn.
  const ProblemState& p = v.problem;
  const bool si = p.options.IUNITS == kUnitsSi;
  OutputChannel& r = v.report;
  const std::string large = TrimRight(v.units.largeLength);
  WriteSectionBanner(r, "Pile Structural Properties and Geometry");
  r.Put(Line().A("Number of pile sections defined ").T(56).A("= ").I(12, p.sectionCount));
  r.Put(Line().A("Total length of pile ").T(56).A("= ").F(12, 3, p.pileLength).X(1).A(large));
  r.Put(Line()
            .A("Depth of ground surface below top of pile")
            .T(56)
            .A("= ")
            .F(12, 4, p.groundSurfaceDepth)
            .X(1)
            .A(large));
  r.Blank();
  r.Put(Line()
            .A("Pile diameters used for p-y curve computations are defined using ")
            .I0(p.pileDiameterPointCount)
            .A(" points."));
  r.Blank();
  r.Put("p-y curves are computed using pile diameter values interpolated with depth over ");
  r.Put("the length of the pile. A summary of values of pile diameter vs. depth follows.");
  r.Blank();
  r.Put("            Depth Below           Pile    ");
  r.Put("Point        Pile Head          Diameter  ");
  // The units row is fixed text chosen by IUNITS, not built from the run's unit labels.
  r.Put(si ? "               meters         millimeters "
           : " No.            feet             inches   ");
  r.Put("-----      -------------     -------------");
  // Rows are capped at kMaxDiameterPoints. A count of zero or less prints the headings with no
  // rows.
  const int points =
      p.pileDiameterPointCount < kMaxDiameterPoints ? p.pileDiameterPointCount : kMaxDiameterPoints;
  for (int i = 1; i <= points; ++i) {
    const SectionPropertyPoint& point = p.pileDiameterPoints(i);
    // Depth prints as stored, while the diameter width goes through Dimension, which is
    // millimetres in SI.
    r.Put(Line().I(4, i).X(7).F(13, 4, point.depth).X(5).F(13, 2, Dimension(v, point.width)));
  }
  r.Blank();
  r.Blank();
  r.Put("Input Structural Properties for Pile Sections:");
  r.Put("----------------------------------------------");
  // Sections are written in order from 1 to sectionCount.
  for (int n = 1; n <= p.sectionCount; ++n) WriteSection(v, n);
}

}  // namespace quorv

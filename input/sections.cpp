// The SECTIONS block (the pile as a stack of sections: kind, length, cross-section, concrete,
// bars, strands, elastic shapes and user bending curves, with the pile diameter profile) and the
// AXIAL THRUST LOADS block of runs that compute bending properties only.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/circles.h"
#include "base/portable_math.h"
#include "input/bar_layout.h"
#include "input/description.h"
#include "input/input.h"

namespace quorv {
namespace {

constexpr std::string_view kBlock = "SECTIONS";
constexpr std::string_view kThrustBlock = "AXIAL THRUST LOADS";

// Millimetres to metres, mm^2 to m^2, mm^4 to m^4 (SI section input).
constexpr double kMmToM = 1.0e-3;
constexpr double kMm2ToM2 = 1.0e-6;
constexpr double kMm4ToM4 = 1.0e-12;
// Strand diameters and areas are tabulated in inches; SI runs hold them in metres.
constexpr double kInchToM = 0.0254;

// ---- Reading context --------------------------------------------------------------------------

// What a dimension or strength must be for the section's kind. A zero or negative length,
// modulus or strength gives a section of no stiffness or no strength, or a pile of no length,
// and the analysis would fail far from the cause or end with a meaningless result.
enum class Need {
  Any,
  Positive,     // greater than zero
  NotNegative,  // zero means "none" (aggregate size, corner chamfer, prestressing force)
  PileWidth,    // a width of the pile diameter profile: zero is Input Data Error No. 27
  CasingWall,   // the wall of a casing or steel pipe: positive, else Runtime Error No. 45
};

// The first value of a section that fails its need, as the input file gives it.
struct BadValue {
  Need need = Need::Any;
  std::string_view quantity;
  double value = 0.0;
  DiagnosticField place;  // its line, or its path in a JSON problem
};

struct SectionReader {
  InputReading& rd;
  InputSource& in;
  bool si;
  int n;  // section number
  PileSection& s;
  // Checked once the section is read, so that the bar and strand checks with numbers of their
  // own (Runtime Errors No. 39 to 44) keep them.
  std::optional<BadValue> firstBad;

  // Notes a value just read (before any unit conversion) that must meet `need`.
  void Require(double value, Need need, std::string_view quantity) {
    const bool bad = need == Need::NotNegative ? value < 0.0 : need != Need::Any && !(value > 0.0);
    if (bad && !firstBad) firstBad = BadValue{need, quantity, value, in.place()};
  }
  bool Value(double* v, Need need = Need::Any, std::string_view quantity = {}) {
    if (!ReadValueLine(rd, kBlock, {v})) return false;
    Require(*v, need, quantity);
    return true;
  }
  bool Value(int* v) { return ReadValueLine(rd, kBlock, {v}); }
  // A cross-section length: millimetres in SI input.
  bool Length(double* v, Need need = Need::Any, std::string_view quantity = {}) {
    if (!Value(v, need, quantity)) return false;
    if (si) *v *= kMmToM;
    return true;
  }
  bool Area(double* v, std::string_view quantity) {
    if (!Value(v, Need::Positive, quantity)) return false;
    if (si) *v *= kMm2ToM2;
    return true;
  }
  bool Inertia(double* v, std::string_view quantity) {
    if (!Value(v, Need::Positive, quantity)) return false;
    if (si) *v *= kMm4ToM4;
    return true;
  }
  bool Text(std::string* line) { return ReadTextLine(rd, kBlock, line); }
  void ReportStep(InputStep step) { rd.diag.Report(Progress(step).With(n)); }
  bool Fail(const Diagnostic& d) { return rd.diag.Fail(d); }
};

bool ReadShear(SectionReader& r) {
  if (!r.Value(&r.s.shearCapacity)) return false;
  r.s.shearCapacitySpecified = r.s.shearCapacity > 0.0;
  if (r.s.shearCapacitySpecified) r.rd.problem.userShearCapacity(r.n) = r.s.shearCapacity;
  return true;
}

// ---- Bars on a circle -------------------------------------------------------------------------

// The reader's own texts of the circle faults, kept apart from the section analysis' messages.
bool CircleError(Diagnostics& diag, int n) { return diag.Fail(RuntimeError(n).Form(kFormReader)); }

// Checks that the bars (or strands) of a circle can be laid out, as soon as the circle is read:
// the positions are computed when the section is prepared for analysis.
bool CheckCircle(InputReading& r, const BarCircle& c) {
  const int fault = FirstCircleFault(c);
  if (fault == 0) return true;
  if (fault == kErrTableCapacity) {
    return CheckCount(r, kBlock, "bars in a section", c.bundleCount * c.barsPerBundle, kMaxBars);
  }
  return CircleError(r.diag, fault);
}

// ---- Concrete ---------------------------------------------------------------------------------

bool ReadConcreteData(SectionReader& r) {
  r.ReportStep(kStepReadingConcrete);
  PileSection& s = r.s;
  if (!r.Value(&s.concreteStrength, Need::Positive, "concrete compressive strength f'c") ||
      !r.Length(&s.aggregateSize, Need::NotNegative, "maximum aggregate size")) {
    return false;
  }
  std::string raw;
  if (!r.Text(&raw)) return false;
  std::string line = TrimRight(raw);
  if (line == "Use default concrete tensile strength") {
    s.defaultTensileStrength = true;
  } else if (line == "Override concrete tensile strength") {
    s.defaultTensileStrength = false;
    if (!r.Value(&s.tensileStrength, Need::Positive, "concrete tensile strength")) return false;
  } else {
    return r.Fail(InputError(kErrUnrecognisedLine).Form(kLineTensileStrengthOption).With(raw));
  }
  if (!r.Text(&raw)) return false;
  line = TrimRight(raw);
  if (line == "Input stress-strain curve for concrete") {
    s.concreteCurveInput = true;
    int count = 0;
    if (!r.Value(&count)) return false;
    if (!CheckCount(r.rd, kBlock, "points of a concrete stress-strain curve", count,
                    kMaxConcreteCurvePoints, 1)) {
      return false;
    }
    s.concreteCurvePointCount = count;
    for (int i = 1; i <= count; ++i) {
      int k = 0;
      if (!ReadValueLine(r.rd, kBlock,
                         {&k, &s.concreteCurveStrain(i), &s.concreteCurveStress(i)})) {
        return false;
      }
      if (k != i) {
        return r.Fail(InputError(kErrUnrecognisedLine)
                          .Form(kLineConcreteCurveOrder)
                          .With(r.in.currentLine())
                          .With(i)
                          .With(k));
      }
    }
  } else if (line == "Use internal stress-strain curve for concrete") {
    s.concreteCurveInput = false;
  } else {
    return r.Fail(InputError(kErrUnrecognisedLine).Form(kLineConcreteCurveOption).With(raw));
  }
  return true;
}

// ---- Reinforcing bars -------------------------------------------------------------------------

bool ReadRebarData(SectionReader& r) {
  r.ReportStep(kStepReadingRebar);
  PileSection& s = r.s;
  std::string raw;
  if (!r.Text(&raw)) return false;
  std::string line = TrimRight(raw);
  if (line == "No rebar") {
    s.barCount = 0;
    return true;
  }
  if (line == "Rebar Arrangement Same As Section Above") {
    s.rebarSameAsAbove = true;
  } else if (line == "Rebar Arrangement Not Same As Section Above") {
    s.rebarSameAsAbove = false;
  } else {
    return r.Fail(InputError(kErrLrfdOrder).Form(kOrderRebarContinuation));
  }
  if (!r.Text(&raw)) return false;
  line = TrimRight(raw);
  if (line == "Rebar in circle") {
    s.rebarInCircle = true;
    if (!r.Value(&s.rebarYieldStress, Need::Positive, "yield stress of the bars") ||
        !r.Value(&s.rebarModulus, Need::Positive, "elastic modulus of the bars") ||
        !r.Value(&s.bundleCount) || !r.Value(&s.barsPerBundle) ||
        !r.Length(&s.barDiameter, Need::Positive, "bar diameter") ||
        !r.Area(&s.barArea, "bar area") || !r.Length(&s.coverThickness) ||
        !r.Length(&s.cageOffset)) {
      return false;
    }
    if (!CheckCircle(r.rd, BarCircleOf(s))) return false;
    s.barCount = s.bundleCount * s.barsPerBundle;
  } else if (line == "Rebar in noncircular pattern") {
    s.rebarInCircle = false;
    int count = 0;
    if (!r.Value(&s.rebarYieldStress, Need::Positive, "yield stress of the bars") ||
        !r.Value(&s.rebarModulus, Need::Positive, "elastic modulus of the bars") ||
        !r.Value(&count)) {
      return false;
    }
    if (!CheckCount(r.rd, kBlock, "bars in a section", count, kMaxBars)) return false;
    s.barCount = count;
    for (int i = 1; i <= count; ++i) {
      int number = 0;
      if (!ReadValueLine(r.rd, kBlock,
                         {&number, &s.barSizeIndex(i), &s.barDiameters(i), &s.barAreas(i),
                          &s.barX(i), &s.barY(i)})) {
        return false;
      }
      r.Require(s.barDiameters(i), Need::Positive, "bar diameter");
      r.Require(s.barAreas(i), Need::Positive, "bar area");
      if (r.si) {
        s.barDiameters(i) *= kMmToM;
        s.barAreas(i) *= kMm2ToM2;
        s.barX(i) *= kMmToM;
        s.barY(i) *= kMmToM;
      }
    }
  } else {
    s.barCount = 0;  // no bar pattern given: the section has no bars
  }
  return true;
}

// ---- Prestressing strands ---------------------------------------------------------------------

bool ReportStrandTableError(SectionReader& r, std::string_view what, int value) {
  return r.Fail(LineError(kErrStrandTable, r.in, kBlock).With(what).With(value).With(r.n));
}

bool SetStrand(SectionReader& r, int i, int size) {
  const StrandSize* strand = FindStrand(r.s.strandType, size);
  if (strand == nullptr) return ReportStrandTableError(r, "strand size index", size);
  r.s.strandSizes(i) = size;
  r.s.strandDiameters(i) = r.si ? strand->diameter * kInchToM : strand->diameter;
  r.s.strandAreas(i) = r.si ? strand->area * kInchToM * kInchToM : strand->area;
  r.s.strandFpu = strand->fpu;
  return true;
}

bool ReadStrandData(SectionReader& r) {
  r.ReportStep(kStepReadingStrands);
  PileSection& s = r.s;
  std::string raw;
  if (!r.Text(&raw)) return false;
  const std::string line = TrimRight(raw);
  if (line == "Autoposition strands") {
    s.strandsAutoPositioned = true;
    if (!r.Value(&s.strandType) || !r.Value(&s.strandSize) || !r.Value(&s.strandCount) ||
        !r.Value(&s.initialPrestressForce, Need::NotNegative, "initial prestressing force") ||
        !r.Value(&s.prestressLossFraction, Need::NotNegative, "prestress loss fraction") ||
        !r.Length(&s.strandCover) || !r.Value(&s.strandPattern)) {
      return false;
    }
    if (FindStrand(s.strandType, 0) == nullptr) {
      return ReportStrandTableError(r, "strand type", s.strandType);
    }
    if (s.strandPattern < 0 || s.strandPattern > 2) {
      return ReportStrandTableError(r, "strand pattern", s.strandPattern);
    }
    if (!CheckCount(r.rd, kBlock, "strands in a section", s.strandCount, kMaxBars, 1)) {
      return false;
    }
    for (int i = 1; i <= s.strandCount; ++i) {
      if (!SetStrand(r, i, s.strandSize)) return false;
    }
    // The strands are placed when the section is prepared for analysis; whether they can be is
    // checked here.
    const double d = s.strandDiameters(1);
    if (!StrandsAlongSides(s)) return CheckCircle(r.rd, StrandCircleOf(s, d));
    const int fault = FirstSidesFault(s.sectionDiameter, s.strandCover, d);
    return fault == 0 || CircleError(r.rd.diag, fault);
  }
  if (line == "Manually-positioned strands") {
    s.strandsAutoPositioned = false;
    if (!r.Value(&s.strandType) || !r.Value(&s.strandCount) ||
        !r.Value(&s.initialPrestressForce, Need::NotNegative, "initial prestressing force") ||
        !r.Value(&s.prestressLossFraction, Need::NotNegative, "prestress loss fraction")) {
      return false;
    }
    if (FindStrand(s.strandType, 0) == nullptr) {
      return ReportStrandTableError(r, "strand type", s.strandType);
    }
    if (!CheckCount(r.rd, kBlock, "strands in a section", s.strandCount, kMaxBars, 1)) {
      return false;
    }
    for (int i = 1; i <= s.strandCount; ++i) {
      int number = 0;
      int size = 0;
      if (!ReadValueLine(r.rd, kBlock, {&number, &size, &s.strandX(i), &s.strandY(i)})) {
        return false;
      }
      if (number != i) {
        return r.Fail(InputError(kErrLrfdOrder).Form(kOrderStrandLine).With(i));
      }
      if (r.si) {
        s.strandX(i) *= kMmToM;
        s.strandY(i) *= kMmToM;
      }
      if (!SetStrand(r, i, size)) return false;
    }
    return true;
  }
  return r.Fail(InputError(kErrLrfdOrder).Form(kOrderStrandOption).With(r.n));
}

// ---- Elastic and elastic-plastic shapes -------------------------------------------------------

bool ReportElasticShape(SectionReader& r) {
  return r.Fail(LineError(kErrElasticShape, r.in, kBlock).With(r.s.elasticShape).With(r.n));
}

// What the width and depth lines of an elastic shape hold, at the top and at the bottom.
struct ShapeDimensionNames {
  std::string_view widthTop, widthBottom, depthTop, depthBottom;
};

ShapeDimensionNames DimensionNames(ElasticShape shape) {
  switch (shape) {
    case ElasticShape::Rectangular:
      return {"width at the top", "width at the bottom", "depth at the top", "depth at the bottom"};
    case ElasticShape::CircularPipe:
      return {"outside diameter at the top", "outside diameter at the bottom",
              "wall thickness at the top", "wall thickness at the bottom"};
    case ElasticShape::EmbeddedPole:
      return {"pole diameter at the top", "pole diameter at the bottom", "", ""};
    case ElasticShape::StrongAxisHPile:
    case ElasticShape::WeakAxisHPile:
      return {"flange width", "", "section depth", ""};
    default:
      return {"diameter at the top", "diameter at the bottom", "", ""};
  }
}

// The shape lines of kinds 11 (plastic = false) and 12 (plastic = true).
bool ReadElasticShape(SectionReader& r, bool plastic) {
  PileSection& s = r.s;
  if (!r.Value(&s.elasticShape)) return false;
  const auto shape = static_cast<ElasticShape>(s.elasticShape);
  if (s.elasticShape < 1 || s.elasticShape > 6) return ReportElasticShape(r);
  const ShapeDimensionNames names = DimensionNames(shape);
  constexpr Need kPositive = Need::Positive;
  if (!r.Value(&s.elasticModulus, kPositive, "elastic modulus")) return false;
  const bool hPile = shape == ElasticShape::StrongAxisHPile || shape == ElasticShape::WeakAxisHPile;
  if (plastic) {
    if (!r.Value(&s.plasticMomentTop, kPositive,
                 hPile ? "plastic moment capacity" : "plastic moment capacity at the top")) {
      return false;
    }
    if (hPile) {
      s.plasticMomentBottom = s.plasticMomentTop;
    } else if (!r.Value(&s.plasticMomentBottom, kPositive,
                        "plastic moment capacity at the bottom")) {
      return false;
    }
  }
  if (hPile) {
    // The flange width of a strong-axis H-pile faces the soil, the depth of a weak-axis one.
    const bool strong = shape == ElasticShape::StrongAxisHPile;
    if (!r.Length(&s.widthTop, strong ? Need::PileWidth : kPositive, names.widthTop) ||
        !r.Length(&s.depthTop, strong ? kPositive : Need::PileWidth, names.depthTop) ||
        !r.Length(&s.flangeThickness, kPositive, "flange thickness") ||
        !r.Length(&s.webThickness, kPositive, "web thickness") || !r.Area(&s.areaTop, "area") ||
        !r.Inertia(&s.inertiaTop, "moment of inertia")) {
      return false;
    }
    // An H-pile is prismatic: the bottom takes the top's values.
    s.widthBottom = s.widthTop;
    s.depthBottom = s.depthTop;
    s.areaBottom = s.areaTop;
    s.inertiaBottom = s.inertiaTop;
    return true;
  }
  // The widths face the soil, except the pole's own diameter inside its drilled hole.
  const Need width = shape == ElasticShape::EmbeddedPole ? kPositive : Need::PileWidth;
  if (!r.Length(&s.widthTop, width, names.widthTop) ||
      !r.Length(&s.widthBottom, width, names.widthBottom)) {
    return false;
  }
  if (shape == ElasticShape::Rectangular || shape == ElasticShape::CircularPipe) {
    if (!r.Length(&s.depthTop, kPositive, names.depthTop) ||
        !r.Length(&s.depthBottom, kPositive, names.depthBottom)) {
      return false;
    }
  }
  if (!r.Area(&s.areaTop, "area at the top") || !r.Area(&s.areaBottom, "area at the bottom") ||
      !r.Inertia(&s.inertiaTop, "moment of inertia at the top") ||
      !r.Inertia(&s.inertiaBottom, "moment of inertia at the bottom")) {
    return false;
  }
  if (shape == ElasticShape::EmbeddedPole &&
      !r.Length(&s.sectionDiameter, Need::PileWidth, "diameter of the drilled hole")) {
    return false;
  }
  s.taperedSection = s.inertiaTop != s.inertiaBottom;
  return true;
}

// ---- User bending curve (kind 13) -------------------------------------------------------------

// Forms of Input Data Error No. 47: the zero value is the EI (form 0) or the curvature (1).
bool ReportUserCurvePoint(SectionReader& r, int t, int j) {
  return r.Fail(
      InputError(kErrUserCurvePoint).Form(r.s.userCurveIsMEI ? 0 : 1).With(j).With(t).With(r.n));
}

bool ReadUserCurve(SectionReader& r) {
  PileSection& s = r.s;
  int thrusts = 0;
  if (!r.Value(&thrusts)) return false;
  if (!CheckCount(r.rd, kBlock, "axial thrusts of a user bending curve", thrusts,
                  kMaxUserCurveThrusts, 1)) {
    return false;
  }
  s.axialThrustCount = thrusts;
  s.userCurve.assign(static_cast<std::size_t>(thrusts), UserCurveThrust{});
  for (int t = 1; t <= thrusts; ++t) {
    UserCurveThrust& curve = s.userCurve[static_cast<std::size_t>(t - 1)];
    int points = 0;
    if (!r.Value(&curve.axialThrust) || !r.Value(&points)) return false;
    if (!CheckCount(r.rd, kBlock, "points of a user bending curve", points, kMaxCurvePoints, 1)) {
      return false;
    }
    curve.pointCount = points;
    for (int j = 1; j <= points; ++j) {
      double second = 0.0;
      if (!r.Value(&curve.moment(j)) || !r.Value(&second)) return false;
      if (s.userCurveIsMEI) {
        curve.ei(j) = second;
      } else {
        curve.curvature(j) = second;
      }
    }
    for (int j = 1; j <= points; ++j) {
      const double m = curve.moment(j);
      double& known = s.userCurveIsMEI ? curve.ei(j) : curve.curvature(j);
      double& derived = s.userCurveIsMEI ? curve.curvature(j) : curve.ei(j);
      if (known != 0.0) {
        derived = m / known;
      } else if (!s.userCurveIsMEI && j == 1 && m == 0.0 && points >= 2 &&
                 curve.curvature(2) != 0.0) {
        // A moment-curvature curve that starts at the origin: the first point takes the
        // stiffness of the first segment.
        derived = curve.moment(2) / curve.curvature(2);
      } else {
        return ReportUserCurvePoint(r, t, j);
      }
      if (!std::isfinite(derived)) return ReportUserCurvePoint(r, t, j);
    }
  }
  return true;
}

// ---- Section kinds ----------------------------------------------------------------------------

bool ReportSectionKind(SectionReader& r, int code) {
  return r.Fail(LineError(kErrSectionKind, r.in, kBlock).With(code).With(r.n));
}

bool ReportMicropile(SectionReader& r) { return r.Fail(InputError(kErrMicropile).With(r.n)); }

// ---- Reading a section by its kind's row -----------------------------------------------------

Need NeedOf(description::SectionCheck check) {
  switch (check) {
    case description::SectionCheck::Any:
      return Need::Any;
    case description::SectionCheck::Positive:
      return Need::Positive;
    case description::SectionCheck::NotNegative:
      return Need::NotNegative;
    case description::SectionCheck::PileWidth:
      return Need::PileWidth;
    case description::SectionCheck::CasingWall:
      return Need::CasingWall;
  }
  return Need::Any;
}

bool ReadElasticPlasticShear(SectionReader& r) {
  PileSection& s = r.s;
  if (!r.Value(&s.shearCapacity) || !r.Value(&s.shearCapacityBottom)) return false;
  s.shearCapacitySpecified = s.shearCapacity > 0.0;
  if (s.shearCapacitySpecified) r.rd.problem.userShearCapacity(r.n) = s.shearCapacity;
  return true;
}

// The lines of a section after its kind: length, shear capacity, the dimension lines of its kind,
// then its material sub-blocks.
bool ReadSectionLines(SectionReader& r) {
  PileSection& s = r.s;
  if (!r.Value(&s.sectionLength, Need::Positive, "section length")) return false;
  const description::SectionKindRow* row = description::FindSectionKind(s.sectionKind);
  if (row == nullptr) return ReportSectionKind(r, s.sectionKind);
  switch (row->shear) {
    case description::ShearLines::None:
      break;
    case description::ShearLines::One:
      if (!ReadShear(r)) return false;
      break;
    case description::ShearLines::TopAndBottom:
      if (!ReadElasticPlasticShear(r)) return false;
      break;
  }
  if (!row->analysed) return ReportMicropile(r);
  for (const description::SectionField& field : row->Fields()) {
    double* value = &(s.*field.member);
    const Need need = NeedOf(field.check);
    if (!(field.quantity == description::Quantity::SectionLength
              ? r.Length(value, need, field.name)
              : r.Value(value, need, field.name))) {
      return false;
    }
  }
  switch (row->materials) {
    case description::SectionMaterials::None:
      return true;
    case description::SectionMaterials::ConcreteAndBars:
      return ReadConcreteData(r) && ReadRebarData(r);
    case description::SectionMaterials::ConcreteAndStrands:
      return ReadConcreteData(r) && ReadStrandData(r);
    case description::SectionMaterials::ElasticShape:
      r.ReportStep(kStepReadingElastic);
      return ReadElasticShape(r, false);
    case description::SectionMaterials::ElasticPlasticShape:
      r.ReportStep(kStepReadingElasticPlastic);
      return ReadElasticShape(r, true);
    case description::SectionMaterials::UserCurve:
      return ReadUserCurve(r);
  }
  return true;
}

// The first value of the section that fails its need: a casing or pipe wall keeps Runtime Error
// No. 45 (the number the section analysis gave it), every other value Input Data Error No. 64.
bool CheckSectionValues(SectionReader& r) {
  if (!r.firstBad) return true;
  const BadValue& bad = *r.firstBad;
  if (bad.need == Need::CasingWall) {
    return r.Fail(RuntimeError(kErrCasingWall)
                      .Form(kFormReader)
                      .With(r.n)
                      .With(bad.value)
                      .At(bad.place));
  }
  // A zero width in the pile diameter profile has its own number and text.
  const int n =
      bad.need == Need::PileWidth && bad.value == 0.0 ? kErrZeroPileDiameter : kErrNotPositive;
  // Forms of Input Data Error No. 64: a value that must be positive (0) or not negative (1).
  const int form = n == kErrNotPositive && bad.need == Need::NotNegative ? 1 : 0;
  return r.Fail(
      InputError(n).Form(form).With(bad.quantity).With(r.n).With(bad.value).At(bad.place));
}

// The width p-y curves use at the top (top = true) or the bottom of the section.
double PyWidth(const PileSection& s, bool top) {
  switch (static_cast<SectionKind>(s.sectionKind)) {
    case SectionKind::RectangularConcrete:
      return s.sectionWidth;
    case SectionKind::Elastic:
    case SectionKind::ElasticPlastic:
      switch (static_cast<ElasticShape>(s.elasticShape)) {
        case ElasticShape::StrongAxisHPile:
          return s.widthTop;
        case ElasticShape::WeakAxisHPile:
          return s.depthTop;
        case ElasticShape::EmbeddedPole:
          return s.sectionDiameter;
        default:
          return top ? s.widthTop : s.widthBottom;
      }
    default:
      return s.sectionDiameter;
  }
}

void AddToPile(ProblemState& p, int n) {
  PileSection& s = p.sections(n);
  s.sectionTop = p.pileLength;
  p.pileLength += s.sectionLength;
  s.sectionBottom = p.pileLength;
  SectionPropertyPoint& top = p.pileDiameterPoints(2 * n - 1);
  SectionPropertyPoint& bottom = p.pileDiameterPoints(2 * n);
  top = SectionPropertyPoint{};
  bottom = SectionPropertyPoint{};
  top.depth = s.sectionTop;
  bottom.depth = s.sectionBottom;
  top.width = PyWidth(s, true);
  bottom.width = PyWidth(s, false);
  const auto kind = static_cast<SectionKind>(s.sectionKind);
  if (kind == SectionKind::Elastic || kind == SectionKind::ElasticPlastic) {
    // The second dimension is the section depth or the pipe wall; for an embedded pole it is the
    // pole's own diameter, which sets the extreme fibre for stresses (the width above is the
    // drilled hole the soil meets).
    const bool pole = static_cast<ElasticShape>(s.elasticShape) == ElasticShape::EmbeddedPole;
    top.secondDimension = pole ? s.widthTop : s.depthTop;
    bottom.secondDimension = pole ? s.widthBottom : s.depthBottom;
    top.inertia = s.inertiaTop;
    bottom.inertia = s.inertiaBottom;
    top.modulus = s.elasticModulus;
    bottom.modulus = s.elasticModulus;
    top.area = s.areaTop;
    bottom.area = s.areaBottom;
  } else if (kind == SectionKind::SteelPipe) {
    const double d = s.sectionDiameter;
    const double inner = d - 2.0 * s.steelWallThickness;
    const double inertia = AnnulusInertia(d, inner);
    const double area = AnnulusArea(d, inner);
    for (SectionPropertyPoint* point : {&top, &bottom}) {
      point->inertia = inertia;
      point->area = area;
      point->modulus = s.steelModulus;
    }
  } else if (kind == SectionKind::RectangularConcrete) {
    top.secondDimension = s.sectionDiameter;
    bottom.secondDimension = s.sectionDiameter;
  }
}

}  // namespace

bool ReadSectionsBlock(InputReading& rd) {
  ProblemState& p = rd.problem;
  int count = 0;
  if (!ReadValueLine(rd, kBlock, {&count})) return false;
  if (!CheckCount(rd, kBlock, "pile sections", count, kMaxSections, 1)) return false;
  p.sectionCount = count;
  p.pileLength = 0.0;
  p.pileDiameterPointCount = 2 * count;
  p.userShearCapacity.Fill(0.0);
  const bool si = p.options.IUNITS == kUnitsSi;
  for (int n = 1; n <= count; ++n) {
    rd.diag.Report(Progress(kStepReadingSection).With(n));
    PileSection& s = p.sections(n);
    s = PileSection{};
    SectionReader r{rd, rd.in, si, n, s, std::nullopt};
    int number = 0;
    if (!r.Value(&number)) return false;
    if (number != n) {
      return r.Fail(InputError(kErrUnrecognisedLine).Form(kLineSectionOrder).With(n).With(number));
    }
    int code = 0;
    if (!r.Value(&code)) return false;
    if (code == kKindVoidCoreCode) {
      s.sectionKind = static_cast<int>(SectionKind::ShaftWithCasingAndCore);
      s.coreFilled = false;
    } else if (code == kKindMomentCurvatureCode) {
      s.sectionKind = static_cast<int>(SectionKind::UserCurve);
      s.userCurveIsMCurvature = true;
      s.userCurveSection = true;
    } else {
      s.sectionKind = code;
      if (code == static_cast<int>(SectionKind::ShaftWithCasingAndCore)) s.coreFilled = true;
      if (code == static_cast<int>(SectionKind::UserCurve)) {
        s.userCurveIsMEI = true;
        s.userCurveSection = true;
      }
    }
    if (s.sectionKind < 0 || s.sectionKind > static_cast<int>(SectionKind::Micropile)) {
      return ReportSectionKind(r, code);
    }
    if (!ReadSectionLines(r) || !CheckSectionValues(r)) return false;
    AddToPile(p, n);
  }
  return true;
}

// ---- AXIAL THRUST LOADS -----------------------------------------------------------------------

bool ReadAxialThrustLoadsBlock(InputReading& r) {
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kThrustBlock, {&count})) return false;
  if (count < 1) {
    p.loadCaseCount = 1;
    return true;
  }
  if (!CheckCount(r, kThrustBlock, "axial thrust values", count, kMaxLoadCases)) {
    return false;
  }
  p.loadCaseCount = count;
  r.diag.Report(Progress(kStepReadingAxialThrusts));
  for (int i = 1; i <= count; ++i) {
    int index = 0;
    double thrust = 0.0;
    if (!ReadValueLine(r, kThrustBlock, {&index, &thrust})) return false;
    if (index < 1 || index > count) {
      return r.diag.Fail(LineError(kErrEntryNumber, r.in, kThrustBlock).With(index).With(count));
    }
    p.loadCases(index).axialThrust = thrust;
  }
  p.axialThrustsFromInput = true;
  // Ascending order by exchange.
  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (p.loadCases(j).axialThrust < p.loadCases(i).axialThrust) {
        std::swap(p.loadCases(i).axialThrust, p.loadCases(j).axialThrust);
      }
    }
  }
  return true;
}

}  // namespace quorv

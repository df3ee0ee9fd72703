// Echo of the soil profile: each layer with its depths and the properties its p-y criterion
// reads (at the top and the bottom of the layer), the notes on defaults, the rock type of
// massive rock, and the summary table of input soil properties.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "input/description.h"
#include "pycurves/rock_types.h"
#include "report/echo.h"
#include "report/echo_lines.h"

namespace quorv {
namespace {

// Where a property's unit label comes from.
enum class Unit {
  None,
  StressCoarse,    // psf, kPa
  StressFine,      // psi, kPa
  UnitWeightFine,  // pci, kN/m3: subgrade moduli
  Degrees,         // friction angles
  Percent,         // RQD
  BlowsPerLength,  // SPT counts
};

// Gives the third heading line of a summary column. Run unit labels are trimmed of trailing
// blanks.
std::string UnitText(const EchoView& v, Unit unit) {
  switch (unit) {
    case Unit::None:
      return "";
    case Unit::StressCoarse:
      return TrimRight(v.units.stressCoarse);
    case Unit::StressFine:
      return TrimRight(v.units.stressFine);
    case Unit::UnitWeightFine:
      return TrimRight(v.units.unitWeightFine);
    case Unit::Degrees:
      return "deg.";
    case Unit::Percent:
      return "%";
    case Unit::BlowsPerLength:
      // The SPT length follows IUNITS, not a run unit label.
      return v.problem.options.IUNITS == kUnitsSi ? "blows/0.3 m" : "blows/ft";
  }
  return "";
}

namespace desc = description;

// The top (side 1) or bottom (side 2) value of a soil property.
double SoilValue(const SoilLayer& l, const desc::SoilField& f, int side) {
  // Tries the member forms in order: a real top/bottom pair, an integer pair (converted to
  // double), the point count of the user p-y curve on that side, and finally two separate scalar
  // members. Side 1 is the top and any other side the bottom.
  const desc::SoilMember& m = f.member;
  if (m.real != nullptr) return (l.*m.real)(side);
  if (m.integer != nullptr) return (l.*m.integer)(side);
  if (m.userPyPointCount) return l.userPyCurve(side).pointCount;
  return side == 1 ? l.*m.top : l.*m.bottom;
}

bool Given(const SoilLayer& l, const desc::SoilField& f) {
  // Given when either side is positive. A top of 0 and a bottom of 5 count as given, while zeros
  // or negatives on both sides do not.
  return SoilValue(l, f, 1) > 0.0 || SoilValue(l, f, 2) > 0.0;
}

// The field of a type's row that holds a member (massive rock's own layout finds its labels).
const desc::SoilField& FieldOf(const desc::SoilTypeRow& row, TopBottom SoilLayer::*member) {
  // Matching compares only the real member pointer, so fields held as integers or scalars are
  // never found this way.
  for (const desc::SoilField& f : row.Fields()) {
    if (f.member.real == member) return f;
  }
  // Static, so the reference returned for a missing member stays valid. Its label and quantity are
  // the defaults of SoilField.
  static constexpr desc::SoilField kNone{};
  return kNone;
}

// The top and bottom lines of one property.
void WritePair(const EchoView& v, std::string_view name, double top, double bottom,
               const std::string& unit) {
  // Example label: "   <name> at top of layer", then the same with "bottom".
  WriteLabelLine(v.report, "   " + std::string(name) + " at top of layer", top, unit);
  WriteLabelLine(v.report, "   " + std::string(name) + " at bottom of layer", bottom, unit);
}

void WriteFieldPair(const EchoView& v, const SoilLayer& l, const desc::SoilField& f) {
  // The unit follows the field's quantity. A quantity SoilEchoUnit does not know gives an empty
  // unit.
  WritePair(v, f.echo.label, SoilValue(l, f, 1), SoilValue(l, f, 2),
            SoilEchoUnit(f.quantity, v.units, v.problem.options.IUNITS));
}

// Both sides must be strictly positive. A zero on either side fails.
bool BothPositive(const TopBottom& x) { return x(1) > 0.0 && x(2) > 0.0; }

// Option 2 of massive rock takes the rock mass modulus as input; option 1 computes it from the
// intact modulus and the geological strength index.
bool MassRockModulusGiven(const SoilLayer& l) {
  // A positive value on either side selects option 2.
  return l.rockMassModulus(1) > 0.0 || l.rockMassModulus(2) > 0.0;
}

// The Hoek-Brown rock type of a massive-rock layer; nothing for a code outside the table.
void WriteRockTypeLine(const EchoView& v, const SoilLayer& l) {
  HoekBrownRockType type;
  // A rock type index that FindHoekBrownRockType rejects prints no rock type line.
  if (!FindHoekBrownRockType(l.rockTypeIndex(1), &type)) return;
  // For the unclassified group, the name and the constant are joined by a blank instead of a
  // comma.
  const bool user = type.group == "unclassified";
  v.report.Put(Line()
                   .A("   The rock type is (")
                   .A(type.group)
                   .A(") ")
                   .A(type.name)
                   .A(user ? " " : ", ")
                   .A("Hoek-Brown Material Constant mi = ")
                   .I0(static_cast<long long>(HoekBrownMiForRockType(l.rockTypeIndex(1), 0.0))));
}

// After its pairs, massive rock prints the option its rock mass modulus comes from and the rock
// type.
void WriteMassiveRockOptions(const EchoView& v, const SoilLayer& l, const desc::SoilTypeRow& row) {
  OutputChannel& r = v.report;
  // Option 1 prints the intact modulus pair and the single strength index value. Labels come from
  // the row's fields, so they follow the description table.
  if (!MassRockModulusGiven(l)) {
    const desc::SoilField& intact = FieldOf(row, &SoilLayer::intactRockModulus);
    const desc::SoilField& gsi = FieldOf(row, &SoilLayer::rockMassQuality);
    const std::string unit = SoilEchoUnit(intact.quantity, v.units, v.problem.options.IUNITS);
    const std::string label(intact.echo.label);
    WriteLabelLine(r, "   Option 1: " + label + " at top of layer", l.intactRockModulus(1), unit);
    WriteLabelLine(r, "             " + label + " at bottom of layer", l.intactRockModulus(2),
                   unit);
    // Only the top value of the index is printed, with no unit.
    WriteLabelLine(r, "   Option 1: " + std::string(gsi.echo.label) + " for layer ",
                   l.rockMassQuality(1), "");
    r.Put("   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
    r.Put("            in massive rock.");
  } else {
    const desc::SoilField& mass = FieldOf(row, &SoilLayer::rockMassModulus);
    const std::string unit = SoilEchoUnit(mass.quantity, v.units, v.problem.options.IUNITS);
    const std::string label(mass.echo.label);
    WriteLabelLine(r, "   Option 2: " + label + " at top of layer", l.rockMassModulus(1), unit);
    WriteLabelLine(r, "   Option 2: " + label + " at bottom of layer", l.rockMassModulus(2), unit);
    r.Put("   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
  }
  WriteRockTypeLine(v, l);
}

// The top curve is set off by two blank lines and the bottom curve by one. k is the layer number
// shown in the title.
void WriteUserPyCurve(const EchoView& v, int k, const UserPyCurve& c, bool top) {
  OutputChannel& r = v.report;
  if (top) {
    r.Blank();
    r.Blank();
  } else {
    r.Blank();
  }
  r.Put(Line()
            .A(top ? "User-specified p-y curve at top of layer "
                   : "User-specified p-y curve at bottom of layer ")
            .I0(k)
            .A(" at depth = ")
            .F0(4, c.depth)
            .X(1)
            .A(TrimRight(v.units.largeLength)));
  r.Blank();
  r.Put("Point                y                     p     ");
  r.Put(Line()
            .A(" No.")
            .T(21)
            .A(TrimRight(v.units.length))
            .T(43)
            .A(TrimRight(v.units.forcePerLength)));
  r.Put("-----          ------------          ------------");
  // Rows are capped at kMaxUserPyPoints, and a zero or negative count prints only the headings.
  const int n = c.pointCount < kMaxUserPyPoints ? c.pointCount : kMaxUserPyPoints;
  for (int i = 1; i <= n; ++i) {
    r.Put(Line().I(5, i).X(10).Raw(RealField(c.y(i), 12)).X(10).Raw(RealField(c.p(i), 12)));
  }
}

}  // namespace

// Writes the 80-dash rule, the title and the layer count. WriteSoilLayer is called for each layer
// afterwards.
void WriteSoilLayeringStart(const EchoView& v) {
  OutputChannel& r = v.report;
  // A banner of its own: the rules and the title, without the blank lines of a section banner.
  const std::string rule(80, '-');
  r.Put(rule);
  r.Put(Line().T(24).A("Soil and Rock Layering Information"));
  r.Put(rule);
  r.Put(Line().A("The soil profile is modelled using ").I0(v.problem.layerCount).A(" layers"));
  r.Blank();
}

// Layers are numbered from 1. Depths and effective unit weights print for every layer, even when
// its type is unknown.
void WriteSoilLayer(const EchoView& v, int k) {
  const SoilLayer& l = v.problem.soilLayers(k);
  const desc::SoilTypeRow* row = desc::FindSoilType(l.soilType);
  OutputChannel& r = v.report;
  const std::string large = TrimRight(v.units.largeLength);
  const std::string weight = TrimRight(v.units.unitWeightCoarse);
  // An unknown soil type leaves the title empty after "is ".
  r.Put(Line().A("Layer ").I0(k).A(" is ").A(row != nullptr ? row->title : std::string_view()));
  r.Blank();
  WriteLabelLine(r, "   Distance from top of pile to top of layer", l.layerTop, large);
  WriteLabelLine(r, "   Distance from top of pile to bottom of layer", l.layerBottom, large);
  WriteLabelLine(r, "   Effective unit weight at top of layer", l.unitWeight(1), weight);
  WriteLabelLine(r, "   Effective unit weight at bottom of layer", l.unitWeight(2), weight);
  if (row == nullptr) {
    r.Blank();
    return;
  }
  // The properties the type's row names, in its order, each where the echo shows it.
  const desc::SoilField* previous = nullptr;
  for (const desc::SoilField& f : row->Fields()) {
    const desc::SoilEcho& e = f.echo;
    bool shown = true;
    switch (e.shown) {
      case desc::SoilEchoShown::Always:
        break;
      case desc::SoilEchoShown::Given:
        shown = Given(l, f);
        break;
      case desc::SoilEchoShown::PreviousNotGiven:
        shown = previous == nullptr || !Given(l, *previous);
        break;
      case desc::SoilEchoShown::ByTest:
        // Compares the top test code of the layer with the test the field belongs to.
        shown = l.piedmontTest(1) == e.test;
        break;
    }
    // Updated before the skip, so a hidden field still decides whether the next PreviousNotGiven
    // field is shown.
    previous = &f;
    if (!shown) continue;
    switch (e.style) {
      case desc::SoilEchoStyle::Pair:
        WriteFieldPair(v, l, f);
        break;
      case desc::SoilEchoStyle::TestLine: {
        // The top value is truncated to a code. Each entry whose code matches prints one line, and
        // no match prints nothing.
        const int code = static_cast<int>(SoilValue(l, f, 1));
        for (const desc::NamedCode& c : e.codes) {
          if (c.code == code) r.Put("   " + std::string(e.label) + " " + std::string(c.name));
        }
        break;
      }
      // These styles print nothing in this loop.
      case desc::SoilEchoStyle::WithLayer:
      case desc::SoilEchoStyle::OwnLayout:
        break;
    }
  }
  // The types whose echo lays out some of their properties themselves.
  if (row->type == SoilType::MassRock) WriteMassiveRockOptions(v, l, *row);
  // A layer whose type carries user p-y curves prints the top curve, then the bottom curve.
  if (row->HasPyCurve()) {
    WriteUserPyCurve(v, k, l.userPyCurve(1), true);
    WriteUserPyCurve(v, k, l.userPyCurve(2), false);
  }
  r.Blank();
  // A second pass over the same fields writes the default-value notes after a blank line.
  for (const desc::SoilField& f : row->Fields()) {
    const double top = SoilValue(l, f, 1);
    bool note = false;
    switch (f.echo.note) {
      case desc::SoilDefaultNote::None:
        break;
      case desc::SoilDefaultNote::TopZero:
        // TopZero accepts a top within 1e-10 of zero. BothZero below needs an exact zero on both
        // sides.
        note = top >= -1.0e-10 && top <= 1.0e-10;
        break;
      case desc::SoilDefaultNote::BothZero:
        note = top == 0.0 && SoilValue(l, f, 2) == 0.0;
        break;
    }
    if (note) {
      r.Put("   NOTE: Default values for " + std::string(f.echo.noteName) +
            " will be computed for this layer.");
    }
  }
}

void WriteHybridLiquefiedSandNotes(const EchoView& v, int k) {
  // Only hybrid liquefied sand layers get notes. The three tests are independent, so a layer can
  // get more than one note.
  const SoilLayer& l = v.problem.soilLayers(k);
  if (static_cast<SoilType>(l.soilType) != SoilType::HyLiqSnd) return;
  OutputChannel& r = v.report;
  // A note is written when both SPT values are zero or less.
  if (l.sptBlowCount(1) <= 0.0 && l.sptBlowCount(2) <= 0.0) {
    r.Put("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
    r.Put("          so values of residual strength and epsilon-50 will be computed ");
    r.Put("          from the correlations documented in the Quorv Technical Manual. ");
  }
  // The second note needs all four values, SPT and residual strength at both sides, to be strictly
  // positive.
  if (BothPositive(l.sptBlowCount) && BothPositive(l.residualStrength)) {
    r.Put("   Note:  Non-zero values were input for both SPT blowcount and residual ");
    r.Put("          strength for this sand layer. In this case, the input values of ");
    r.Put("          residual strength are used, and residual strength is not computed ");
    r.Put("          from the SPT blowcount.");
  }
  // Only the top epsilon-50 is tested.
  if (l.epsilon50(1) > 0.0) {
    r.Put("   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
    r.Put("          values of epsilon-50 are used, and epsilon-50 is not computed ");
    r.Put("          from the SPT blowcount.");
  }
}

void WriteSoilLayeringEnd(const EchoView& v) {
  const ProblemState& p = v.problem;
  // With no layers there is no lowest layer, so nothing is written.
  if (p.layerCount < 1) return;
  // Bottom of the last layer minus the pile length: 30.0 and 25.0 give 5.000. A profile ending
  // above the tip gives a negative figure.
  const double below = p.soilLayers(p.layerCount).layerBottom - p.pileLength;
  std::string depth = Line().F(15, 3, below).text();
  // Leading blanks are dropped so the number follows "extends " with a single space.
  depth.erase(0, depth.find_first_not_of(' '));
  v.report.Put(Line()
                   .A(" (Depth of the lowest soil layer extends ")
                   .Raw(depth)
                   .X(1)
                   .A(TrimRight(v.units.largeLength))
                   .A(" below the pile tip)"));
  v.report.Blank();
}

namespace {

// One column of the summary table: its three heading labels, the unit of its third line, and
// the value a layer gives it (false when the layer's type has none).
struct SummaryColumn {
  std::string_view label1, label2;
  Unit unit;
  bool (*value)(const SoilLayer& l, int side, double* x, std::string_view* text);
};

// True when the layer's soilType code equals any listed type.
bool Is(const SoilLayer& l, std::initializer_list<SoilType> types) {
  for (SoilType t : types) {
    if (static_cast<SoilType>(l.soilType) == t) return true;
  }
  return false;
}

using T = SoilType;

constexpr SummaryColumn kSummaryColumns[] = {
    {"Undrained", "Cohesion", Unit::StressCoarse,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.cohesion(s);
       return Is(l, {T::SoftClay, T::SoftClyJ, T::StfClyBW, T::StfClyAW, T::StfClyAK, T::CemSilt});
     }},
    {"Angle of", "Friction", Unit::Degrees,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.frictionAngle(s);
       return Is(l, {T::Sand, T::ApiSand, T::CemSilt});
     }},
    {"Uniaxial", "qu", Unit::StressFine,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = Is(l, {T::MassRock}) ? l.rockStrength(s) : l.cohesion(s);
       return Is(l, {T::WeakRock, T::VuggyLs, T::MassRock});
     }},
    {"RQD", "%", Unit::None,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.rqd(s);
       return Is(l, {T::WeakRock});
     }},
    {"E50", "or krm", Unit::None,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = Is(l, {T::WeakRock}) ? l.kRm(s) : l.epsilon50(s);
       return Is(l, {T::SoftClay, T::SoftClyJ, T::StfClyBW, T::StfClyAW, T::StfClyAK, T::HyLiqSnd,
                     T::CemSilt, T::WeakRock});
     }},
    {"J", "Factor", Unit::None,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.jFactor(s);
       return Is(l, {T::SoftClyJ});
     }},
    {"kpy", "", Unit::UnitWeightFine,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = s == 1 ? l.subgradeKTop : l.subgradeKBottom;
       return Is(l, {T::StfClyBW, T::StfClyAK, T::Sand, T::ApiSand, T::CemSilt});
     }},
    {"Rock Mass", "Modulus", Unit::StressFine,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.rockMassModulus(s);
       return Is(l, {T::MassRock});
     }},
    {"Geologic", "Str. Index", Unit::None,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.rockMassQuality(s);
       return Is(l, {T::MassRock});
     }},
    {"In-situ", "Test Type", Unit::None,
     [](const SoilLayer& l, int, double*, std::string_view* text) {
       // A text-only column. Hybrid liquefied sand always shows the (N1)60-cs label.
       if (Is(l, {T::HyLiqSnd})) {
         *text = " (N1)60-cs   ";
         return true;
       }
       if (!Is(l, {T::Piedmont})) return false;
       constexpr std::string_view kTests[] = {"    SPT      ", "    CPT      ", "    DMT      ",
                                              "    PMT      "};
       const int test = l.piedmontTest(1);
       *text = test >= 1 && test <= 4 ? kTests[test - 1] : std::string_view("             ");
       return true;
     }},
    {"Elastic", "Subgrade", Unit::StressFine,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.elasticSubgrade(s);
       return Is(l, {T::ElastSg});
     }},
    {"Intact", "Rock Mod.", Unit::StressFine,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = Is(l, {T::WeakRock}) ? (s == 1 ? l.subgradeKTop : l.subgradeKBottom)
                                 : l.intactRockModulus(s);
       return Is(l, {T::MassRock, T::WeakRock});
     }},
    {"Hoek-Brown", "mi", Unit::None,
     [](const SoilLayer& l, int, double* x, std::string_view*) {
       *x = HoekBrownMiForRockType(l.rockTypeIndex(1), 0.0);
       return Is(l, {T::MassRock});
     }},
    {"Poisson's", "Ratio", Unit::None,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.poissonRatio(s);
       return Is(l, {T::MassRock});
     }},
    {"SPT", "Blowcount", Unit::BlowsPerLength,
     [](const SoilLayer& l, int s, double* x, std::string_view*) {
       *x = l.sptBlowCount(s);
       // Piedmont layers show blow counts only when their top test code is 1.
       return Is(l, {T::HyLiqSnd}) || (Is(l, {T::Piedmont}) && l.piedmontTest(1) == 1);
     }},
};

std::string_view ShortLabel(int code) {
  // An unknown code gives an empty label, which Centred turns into ten blanks.
  const desc::SoilTypeRow* row = desc::FindSoilType(code);
  return row != nullptr ? row->label : std::string_view();
}

// A label centred in ten columns (the extra blank of an odd margin on the right).
std::string Centred(std::string_view label) {
  // Labels are cut to ten characters, and the odd blank goes right: "Layer" (5) gets 2 blanks left
  // and 3 right.
  const std::string_view ten = label.substr(0, std::min<std::size_t>(label.size(), 10));
  const std::size_t left = (10 - ten.size()) / 2;
  return std::string(left, ' ') + std::string(ten) + std::string(10 - ten.size() - left, ' ');
}

// A heading cell: three blanks and the label centred in ten columns.
std::string Cell(std::string_view label) { return "   " + Centred(label); }

}  // namespace

// known is set true first and false only for a quantity with no case. A null known is allowed.
std::string SoilEchoUnit(description::Quantity q, const UnitLabels& units, int iunits,
                         bool* known) {
  using Q = description::Quantity;
  if (known != nullptr) *known = true;
  switch (q) {
    case Q::None:
      return "";
    case Q::SoilStrength:
      return TrimRight(units.stressCoarse);
    case Q::Stress:
    case Q::RockStrength:
    case Q::ElasticSubgrade:
      return TrimRight(units.stressFine);
    case Q::UnitWeight:
      return TrimRight(units.unitWeightCoarse);
    case Q::SubgradeModulus:
      return TrimRight(units.unitWeightFine);
    case Q::Angle:
      return "deg.";
    case Q::Percent:
      return "%";
    case Q::BlowCount:
      return iunits == kUnitsSi ? "blows/0.3 m" : "blows/ft";
    default:
      break;
  }
  if (known != nullptr) *known = false;
  return "";
}

void WriteSummaryOfInputSoilProperties(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  const std::string rule(80, '-');
  // A column is used when the top side of at least one layer returns true. Column order is that of
  // kSummaryColumns.
  bool used[std::size(kSummaryColumns)] = {};
  for (std::size_t c = 0; c < std::size(kSummaryColumns); ++c) {
    for (int k = 1; k <= p.layerCount; ++k) {
      double x = 0.0;
      std::string_view text;
      if (kSummaryColumns[c].value(p.soilLayers(k), 1, &x, &text)) used[c] = true;
    }
  }
  r.Put(rule);
  r.Put(Line().T(25).A("Summary of Input Soil Properties"));
  r.Put(rule);
  // The four fixed cells are 13 characters each, like every added column cell.
  std::string heading[3] = {Cell("Layer") + Cell("Soil Type") + Cell("Layer") + Cell("Effective"),
                            Cell("Num.") + Cell("Name") + Cell("Depth") + Cell("Unit Wt."),
                            Cell("") + Cell("") + Cell(TrimRight(v.units.largeLength)) +
                                Cell(TrimRight(v.units.unitWeightCoarse))};
  for (std::size_t c = 0; c < std::size(kSummaryColumns); ++c) {
    if (!used[c]) continue;
    heading[0] += Cell(kSummaryColumns[c].label1);
    heading[1] += Cell(kSummaryColumns[c].label2);
    heading[2] += Cell(UnitText(v, kSummaryColumns[c].unit));
  }
  // Trailing blanks are cut from each heading line as it is written.
  for (const std::string& line : heading) r.Put(TrimRight(line));
  std::string dashes;
  // Counted from the untrimmed first heading, one group per 13-character cell: 4 fixed cells and 3
  // used columns give 91 characters and 7 groups.
  for (std::size_t c = 0; c < heading[0].size() / 13; ++c) dashes += "   ----------";
  r.Put(dashes);
  for (int k = 1; k <= p.layerCount; ++k) {
    const SoilLayer& l = p.soilLayers(k);
    for (int side = 1; side <= 2; ++side) {
      Line line;
      // The top row carries the layer number and type label. The bottom row indents 26 blanks, the
      // width of those two cells.
      if (side == 1) {
        line.X(3).I(10, k).X(3).A(Centred(ShortLabel(l.soilType)));
      } else {
        line.X(26);
      }
      line.X(3)
          .Raw(RealField(side == 1 ? l.layerTop : l.layerBottom, 10))
          .X(3)
          .Raw(RealField(l.unitWeight(side), 10));
      for (std::size_t c = 0; c < std::size(kSummaryColumns); ++c) {
        if (!used[c]) continue;
        double x = 0.0;
        std::string_view text;
        // A layer without this column leaves 13 blanks. A text cell prints only on the top row,
        // and a number takes 3 blanks and a 10-wide field.
        if (!kSummaryColumns[c].value(l, side, &x, &text)) {
          line.X(13);
        } else if (!text.empty()) {
          line.A(side == 1 ? text : std::string_view("             "));
        } else {
          line.X(3).Raw(RealField(x, 10));
        }
      }
      // Trailing blanks are trimmed, so rows end at the last used cell.
      r.Put(TrimRight(line.text()));
    }
  }
  r.Blank();
}

}  // namespace quorv

// The LRFD performance section: the evaluation table by combination and section in the wide or
// the narrow layout, the closing line and the blocks of the greatest developed fractions.
#include "report/lrfd_report.h"

#include <string>
#include <string_view>

#include "report/writers.h"

namespace quorv {

namespace {

constexpr std::string_view kPass = "   Pass      ";
constexpr std::string_view kFail = "   FAIL      ";
constexpr std::string_view kNotApplicable = "    N/A      ";
constexpr std::string_view kFractionNotApplicable = "    N/A   ";
constexpr std::string_view kInfinite = " Infinite ";

// The columns of the table, numbered as the evaluation's quantities.
enum Column : int {
  kCase = 1,         // load combination, on its first section's row only
  kSection,          // section number
  kMomentFactor,     // resistance factor for moment
  kMomentCapacity,   // factored moment capacity
  kMomentDeveloped,  // largest moment developed in the section
  kMomentFraction,   // developed over factored capacity
  kMomentVerdict,    // Pass / FAIL / N/A
  kShearDeveloped,   // largest shear developed in the section
  kTopDeflection,    // pile-top deflection of the combination
  kTopRotation,      // pile-top rotation of the combination
  kName,             // combination name
  kShearFactor,      // resistance factor for shear
  kShearCapacity,    // factored shear capacity
  kShearFraction,    // developed over factored capacity
  kShearVerdict,     // Pass / FAIL / N/A
};

// Header of a column: four lines of words and a line of units (US customary, SI), each centred in
// the first ten columns of the field.
struct ColumnHeader {
  int width;
  std::string_view words[4];
  std::string_view unitUs, unitSi;
};

constexpr ColumnHeader kHeaders[] = {
    {4, {"", "", "Load", "Case"}, "No.", "No."},
    {8, {"", "", "", "Section"}, "No.", "No."},
    {10, {"", "Resistance", "Factor", "for Moment"}, "", ""},
    {10, {"Factored", "Moment", "Capacity", "of Section"}, "in-lbs", "kN-m"},
    {10, {"Maximum", "Moment", "Developed", "in Section"}, "in-lbs", "kN-m"},
    {10, {"Fact. Mom.", "Fraction", "Developed", "in Section"}, "", ""},
    {13, {"Pass/Fail", "for LRFD", "Moment", "of Section"}, "", ""},
    {10, {"Maximum", "Shear", "Developed", "in Section"}, "lbs", "kN"},
    {10, {"", "Pile-top", "Deflection", "Developed"}, "inches", "meters"},
    {10, {"Pile-top", "Rotation", "Developed", "Radians"}, "", ""},
    {29, {"", "", "", "Name of Load Case Combination"}, "", ""},
    {10, {"", "Resistance", "Factor", "for Shear"}, "", ""},
    {10, {"Factored", "Shear", "Capacity", "of Section"}, "lbs", "kN"},
    {10, {"Fac. Shear", "Fraction", "Developed", "in Section"}, "", ""},
    {13, {"Pass/Fail", "for LRFD", "Shear", "in Section"}, "", ""},
};

const ColumnHeader& HeaderOf(int column) { return kHeaders[column - 1]; }

// The order of the columns. Wide: the moment check, the shear check, the pile-top response and
// the name. Narrow (80 columns): a moment part with the pile-top deflection and a shear part
// with the pile-top rotation; the names stand in the echo of the combinations.
struct ColumnOrder {
  int columns[15];
  int count;
};
constexpr ColumnOrder kWideOrder = {
    {kCase, kSection, kMomentFactor, kMomentCapacity, kMomentDeveloped, kMomentFraction,
     kMomentVerdict, kShearFactor, kShearCapacity, kShearDeveloped, kShearFraction, kShearVerdict,
     kTopDeflection, kTopRotation, kName},
    15};
constexpr ColumnOrder kNarrowMomentPart = {
    {kCase, kSection, kMomentFactor, kMomentCapacity, kMomentDeveloped, kMomentFraction,
     kMomentVerdict, kTopDeflection},
    8};
constexpr ColumnOrder kNarrowShearPart = {
    {kCase, kSection, kShearFactor, kShearCapacity, kShearDeveloped, kShearFraction, kShearVerdict,
     kTopRotation},
    8};

bool IsVerdict(int column) { return column == kMomentVerdict || column == kShearVerdict; }

// Blanks before a column: one between fields, none where the field before is a verdict (its text
// ends in blanks) or the column is the section number (its field opens with blanks), two before
// the name.
int GapBefore(const ColumnOrder& order, int k) {
  if (k == 0) return 0;
  const int column = order.columns[k];
  if (column == kSection || IsVerdict(order.columns[k - 1])) return 0;
  return column == kName ? 2 : 1;
}

// A header word centred in the first ten columns of the field (the name column's word stands
// alone), padded to the field's width; right-adjusted in the narrow number columns.
std::string HeaderWord(std::string_view word, int width) {
  std::string text;
  if (width < 10) {
    text = std::string(static_cast<std::size_t>(width) - word.size(), ' ') + std::string(word);
  } else if (word.size() >= 10) {
    text = std::string(word);
  } else {
    const std::size_t before = (10 - word.size()) / 2;
    text = std::string(before, ' ') + std::string(word);
  }
  text.resize(
      static_cast<std::size_t>(width) > text.size() ? static_cast<std::size_t>(width) : text.size(),
      ' ');
  return text;
}

void WriteHeader(OutputChannel& r, const ColumnOrder& order, bool us) {
  for (int row = 0; row <= 5; ++row) {
    std::string line;
    for (int k = 0; k < order.count; ++k) {
      const ColumnHeader& h = HeaderOf(order.columns[k]);
      line.append(static_cast<std::size_t>(GapBefore(order, k)), ' ');
      if (row == 5) {
        // The section number's field opens with its own blank; a verdict's rule covers the word.
        const int column = order.columns[k];
        const int dashes = IsVerdict(column) ? 10 : column == kSection ? h.width - 1 : h.width;
        if (column == kSection) line += ' ';
        line.append(static_cast<std::size_t>(dashes), '-');
        if (column != kSection) line.append(static_cast<std::size_t>(h.width - dashes), ' ');
      } else {
        const std::string_view word = row < 4 ? h.words[row] : (us ? h.unitUs : h.unitSi);
        line += HeaderWord(word, h.width);
      }
    }
    r.Put(TrimRight(line));
  }
}

std::string CapacityText(const LrfdActionCheck& a) {
  switch (a.capacity) {
    case LrfdCapacity::Finite:
      return RealField(a.factoredCapacity, 10);
    case LrfdCapacity::Infinite:
      return std::string(kInfinite);
    case LrfdCapacity::None:
      break;
  }
  return std::string(kFractionNotApplicable);
}

std::string FractionText(const LrfdActionCheck& a) {
  return a.capacity == LrfdCapacity::Finite ? RealField(a.fraction, 10)
                                            : std::string(kFractionNotApplicable);
}

std::string FactorText(double factor) { return Line().F(7, 2, factor).X(3).text(); }

std::string CellText(int column, int i, int n, const ProblemState& problem,
                     const PileRunState& pile, const LrfdSectionCheck& check) {
  const LrfdCombination& combination = problem.lrfdCombinations(i);
  const CaseResults& result = pile.cases(i);
  switch (column) {
    case kCase:
      return n == 1 ? Line().I(4, i).text() : std::string(4, ' ');
    case kSection:
      return Line().I(8, n).text();
    case kMomentFactor:
      return FactorText(combination.resistanceFactorMoment);
    case kMomentCapacity:
      return CapacityText(check.moment);
    case kMomentDeveloped:
      return RealField(check.moment.developed, 10);
    case kMomentFraction:
      return FractionText(check.moment);
    case kMomentVerdict:
      return std::string(VerdictText(check.moment.verdict));
    case kShearDeveloped:
      return RealField(check.shear.developed, 10);
    case kTopDeflection:
      return RealField(result.topDeflection, 10);
    case kTopRotation:
      return RealField(result.topRotation, 10);
    case kName: {  // the name's 256-column field, filled from the left
      std::string name = combination.combinationName.substr(0, 256);
      name.resize(256, ' ');
      return name;
    }
    case kShearFactor:
      return FactorText(combination.resistanceFactorShear);
    case kShearCapacity:
      return CapacityText(check.shear);
    case kShearFraction:
      return FractionText(check.shear);
    case kShearVerdict:
      return std::string(VerdictText(check.shear.verdict));
    default:
      break;
  }
  return std::string();
}

void WriteTable(OutputChannel& r, const ColumnOrder& order, const ProblemState& problem,
                const PileRunState& pile, const LrfdEvaluation& e) {
  WriteHeader(r, order, problem.options.IUNITS != kUnitsSi);
  for (int i = 1; i <= e.combinationCount; ++i) {
    for (int n = 1; n <= e.sectionCount; ++n) {
      std::string line;
      for (int k = 0; k < order.count; ++k) {
        line.append(static_cast<std::size_t>(GapBefore(order, k)), ' ');
        line += CellText(order.columns[k], i, n, problem, pile, e.checks(i)(n));
      }
      r.Put(line);
    }
  }
}

// Depth of a node below the pile head, as the blocks print it: feet or metres.
double DepthInReportUnits(double depth, bool us) { return us ? depth / 12.0 : depth; }

void WritePairLines(OutputChannel& r, const ProblemState& problem, const LrfdPair& pair) {
  r.Put(Line().A("LRFD Load Case No.                    = ").I0(pair.combination));
  Line section;
  section.A("Pile Section No.                      = ").I0(pair.section);
  if (problem.sections(pair.section).taperedSection) {
    section.A("  (Note this section is tapered)");
  }
  r.Put(section);
}

// The texts of a greatest-fraction block: moment and shear differ only in these.
struct GreatestBlockText {
  std::string_view title;
  std::string_view nodeLabel, depthLabel, developedLabel, capacityLabel, fractionLabel;
  int decimals;  // of the developed action and the capacity
  std::string_view unitUs, unitSi, metres;
};

constexpr GreatestBlockText kGreatestMomentText{
    "The load case and pile section with the greatest level of developed moment ",
    "Node Number of Max. Developed Moment  = ",
    "Depth of Maximum Developed Moment     = ",
    "Maximum Developed Bending Moment      = ",
    "Factored Moment Capacity at Node      = ",
    "Fraction of Allowable Moment Capacity = ",
    0,
    " in-lbs",
    " kN-m",
    " m"};
constexpr GreatestBlockText kGreatestShearText{
    "The load case and pile section with the greatest level of developed shear ",
    "Node Number of Maximum Shear Force    = ",
    "Depth of Maximum Developed Shear      = ",
    "Maximum Developed Shear Force         = ",
    "Factored Shear Capacity at Node       = ",
    "Fraction of Allowable Shear Capacity  = ",
    2,
    " lbs",
    " kN ",
    " m "};

void WriteGreatestBlock(OutputChannel& r, const ProblemState& problem, const LrfdPair& pair,
                        const LrfdActionCheck& a, const GreatestBlockText& t) {
  const bool us = problem.options.IUNITS != kUnitsSi;
  const std::string_view unit = us ? t.unitUs : t.unitSi;
  r.Blank();
  r.Blank();
  r.Put(t.title);
  r.Put("capacity:");
  r.Blank();
  WritePairLines(r, problem, pair);
  r.Put(Line().A(t.nodeLabel).I0(a.node));
  r.Put(Line()
            .A(t.depthLabel)
            .F(15, 2, DepthInReportUnits(a.depth, us))
            .A(us ? std::string_view(" ft") : t.metres));
  r.Put(Line().A(t.developedLabel).F(15, t.decimals, a.developed).A(unit));
  Line capacity;
  capacity.A(t.capacityLabel);
  if (a.capacity == LrfdCapacity::Finite) {
    capacity.F(15, t.decimals, a.factoredCapacity).A(unit);
  } else {
    capacity.A(a.capacity == LrfdCapacity::Infinite ? "Infinite" : "N/A");
  }
  r.Put(capacity);
  Line fraction;
  fraction.A(t.fractionLabel);
  if (a.capacity == LrfdCapacity::Finite) {
    fraction.F(10, 4, a.fraction);
  } else {
    fraction.A("N/A");
  }
  r.Put(fraction);
}

void WriteGreatestMoment(OutputChannel& r, const ProblemState& problem, const LrfdEvaluation& e) {
  const LrfdPair& pair = e.greatestMoment;
  if (pair.combination == 0) return;
  WriteGreatestBlock(r, problem, pair, e.checks(pair.combination)(pair.section).moment,
                     kGreatestMomentText);
}

void WriteGreatestShear(OutputChannel& r, const ProblemState& problem, const LrfdEvaluation& e) {
  const LrfdPair& pair = e.greatestShear;
  if (pair.combination == 0) return;
  WriteGreatestBlock(r, problem, pair, e.checks(pair.combination)(pair.section).shear,
                     kGreatestShearText);
}

}  // namespace

std::string_view VerdictText(LrfdVerdict verdict) {
  switch (verdict) {
    case LrfdVerdict::Pass:
      return kPass;
    case LrfdVerdict::Fail:
      return kFail;
    case LrfdVerdict::NotApplicable:
      break;
  }
  return kNotApplicable;
}

void WriteLrfdPerformance(OutputChannel& report, const ProblemState& problem,
                          const PileRunState& pile, const LrfdEvaluation& evaluation) {
  OutputChannel& r = report;
  WriteSectionBanner(r, "LRFD Performance by Load Case Combination");
  if (problem.options.PrintNarrowReport) {
    WriteTable(r, kNarrowMomentPart, problem, pile, evaluation);
    r.Blank();
    WriteTable(r, kNarrowShearPart, problem, pile, evaluation);
  } else {
    WriteTable(r, kWideOrder, problem, pile, evaluation);
  }
  r.Blank();
  if (evaluation.failedCombinations == 0) {
    r.Put("All LRFD load combinations have passed for all pile sections.");
  } else {
    r.Put(Line().I0(evaluation.failedCombinations).A(" LRFD load combinations have failed."));
  }
  WriteGreatestMoment(r, problem, evaluation);
  if (problem.options.ComputeShearCapacity) WriteGreatestShear(r, problem, evaluation);
}

}  // namespace quorv

// Summary of pile-head responses over all load cases: the table of loads and responses by case,
// the largest pile-head deflection and rotation of the run, and plot Line 13 of every case.
#include <string>

#include "report/case_report.h"
#include "report/report.h"
#include "report/writers.h"

namespace quorv {
namespace {

// Any unit code other than kUnitsSi selects the US customary captions and units.
bool IsUs(const CaseView& view) { return view.problem.options.IUNITS != kUnitsSi; }

// Column kinds of the conventional table.
struct SummaryColumn {
  // Rows 1 and 2 are captions and row 3 is the unit or sub-caption for each unit system. A nonzero
  // form fixes the field width regardless of the layout.
  std::string_view row1, row2, row3Us, row3Si;
  int form;  // 0: centred in the field width; 4, 5: A4 / A5; 10: centred in 10 columns
};

// Ten spaces, for an empty caption row.
constexpr std::string_view kBlank10 = "          ";

// Indexed by kind minus one. Kinds 2 and 4 hold the condition descriptions, and kind 11 holds the
// numeric load type of the narrow layout.
constexpr SummaryColumn kSummaryColumns[] = {
    {"Load", "Case", " No.", " No.", 4},                           // 1
    {"Load ", "Type ", " 1   ", " 1   ", 5},                       // 2
    {kBlank10, " Pile-head", "  Load 1  ", "  Load 1  ", 0},       // 3
    {"   Load   ", "   Type   ", "    2     ", "    2     ", 10},  // 4
    {kBlank10, " Pile-head", "  Load 2  ", "  Load 2  ", 0},       // 5
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", 0},   // 6
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", 0},   // 7
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", 0},   // 8
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", 0},   // 9
    {" Pile-head", " Rotation ", "  radians ", "  radians ", 0},   // 10
    {"    ", "Load", "Type", "Type", 4},                           // 11
};

struct SummaryLayout {
  int kinds[10];
  int count;
  int width;
  int gap;
};
// Kind 10 (rotation) comes before 9 (shear) and 8 (moment). The rows follow the same kinds array,
// so their values stay under the matching headers.
constexpr SummaryLayout kWideSummary = {{1, 2, 3, 4, 5, 6, 7, 10, 9, 8}, 10, 10, 1};
// Drops the applied loads and shows the numeric load type as kind 11. Each field is 12 wide with
// three spaces before it.
constexpr SummaryLayout kNarrowSummary = {{1, 11, 7, 10, 9, 8}, 6, 12, 3};

// Descriptions of condition1 (A5) and condition2 (A10) by load type.
struct ConditionNames {
  // Indexed by load type minus one. first is the US text only; its SI counterpart is kept in
  // kConditionNamesSi.
  std::string_view first, secondUs, secondSi;
};
constexpr ConditionNames kConditionNames[] = {
    {"V, lb", " M, in-lb ", "  M, kN-m "}, {"V, lb", "  S, rad  ", "  S, rad  "},
    {"V, lb", "R, in-lb/r", " R, kN-m/r"}, {"y, in", " M, in-lb ", "  M, kN-m "},
    {"y, in", "  S, rad  ", "  S, rad  "},
};
constexpr std::string_view kConditionNamesSi[] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};

// Truncates or pads with blanks to exactly width characters. For example, "Load" stays "Load" at
// width 4, and "Load " becomes "Load" at width 4.
std::string Padded(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// Forms 4 and 5 are left-aligned and padded, form 10 is centred in ten columns, and form 0 is
// centred in the layout width.
void WriteHeaderWord(OutputChannel& out, const SummaryColumn& col, std::string_view word,
                     int width) {
  switch (col.form) {
    case 4:
    case 5:
      out.Append(Padded(word, col.form));
      break;
    case 10:
      WriteCentredLabel(out, word, 10);
      break;
    default:
      WriteCentredLabel(out, word, width);
      break;
  }
}

// Gives the rule row the same width as the header words and values of each column.
int FieldWidth(const SummaryColumn& col, int width) { return col.form == 0 ? width : col.form; }

void WriteConventionalHeader(const CaseView& view, const SummaryLayout& layout) {
  OutputChannel& r = view.report;
  const bool us = IsUs(view);
  r.Put("Definitions of Pile-head Loading Conditions:");
  r.Blank();
  if (us) {
    r.Put("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    r.Put("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
    r.Put("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    r.Put("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
    r.Put("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
  } else {
    r.Put("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    r.Put("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
    r.Put("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
    r.Put("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
    r.Put("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
  }
  r.Blank();
  r.Blank();
  // The gap is written before each column except the first, so the rows carry no trailing spaces.
  for (int row = 1; row <= 4; ++row) {
    for (int k = 0; k < layout.count; ++k) {
      const SummaryColumn& col = kSummaryColumns[layout.kinds[k] - 1];
      if (k > 0) WriteSpaces(r, layout.gap);
      if (row == 4) {
        WriteRule(r, FieldWidth(col, layout.width), 0);
      } else {
        const std::string_view word = row == 1   ? col.row1
                                      : row == 2 ? col.row2
                                      : us       ? col.row3Us
                                                 : col.row3Si;
        WriteHeaderWord(r, col, word, layout.width);
      }
    }
    r.EndLine();
  }
}

void WriteConventionalRow(const CaseView& view, const SummaryLayout& layout, int c) {
  OutputChannel& r = view.report;
  const bool us = IsUs(view);
  const LoadCase& lc = view.problem.loadCases(c);
  const CaseResults& res = view.pile->cases(c);
  // A load type outside 1..5 takes the descriptions of type 1 so the table index stays in range.
  // Kind 11 still prints the raw type number.
  const int type = lc.loadType >= 1 && lc.loadType <= 5 ? lc.loadType : 1;
  const ConditionNames& names = kConditionNames[type - 1];
  for (int k = 0; k < layout.count; ++k) {
    const int kind = layout.kinds[k];
    if (k > 0) WriteSpaces(r, layout.gap);
    switch (kind) {
      case 1:
        // A three-digit case number plus a space fills the 4-column field of kind 1.
        r.Append(Line().I(3, c).A(" "));
        break;
      case 2:
        // Five characters, matching the form-5 field of kind 2.
        r.Append(Padded(us ? names.first : kConditionNamesSi[type - 1], 5));
        break;
      case 3:
        // The conditions and thrust come from the unfactored load case c.
        WriteRealField(r, lc.condition1, layout.width);
        break;
      case 4:
        // Ten characters, matching the form-10 field of kind 4.
        r.Append(Padded(us ? names.secondUs : names.secondSi, 10));
        break;
      case 5:
        WriteRealField(r, lc.condition2, layout.width);
        break;
      case 6:
        WriteRealField(r, lc.axialThrust, layout.width);
        break;
      case 7:
        WriteRealField(r, res.topDeflection, layout.width);
        break;
      case 8:
        WriteRealField(r, res.maxMoment, layout.width);
        break;
      case 9:
        WriteRealField(r, res.maxShear, layout.width);
        break;
      case 10:
        WriteRealField(r, res.topRotation, layout.width);
        break;
      default:
        // Kind 11 falls here: a three-digit type plus one space fills its 4-column field.
        r.Append(Line().I(3, lc.loadType).X(1));
        break;
    }
  }
  r.EndLine();
}

// The header text is fixed. The narrow form leaves out the three factored load columns.
void WriteLrfdHeader(const CaseView& view) {
  OutputChannel& r = view.report;
  const bool us = IsUs(view);
  if (view.problem.options.PrintNarrowReport) {
    r.Put("                         Maximum        Maximum                 ");
    r.Put("Load     Pile-head       Moment          Shear        Pile-Head ");
    r.Put("Case    Deflection       in Pile        in Pile       Rotation  ");
    r.Put(us ? " No.      inches         in-lbs           lbs          radians  "
             : " No.      meters          kN-m            kN           radians  ");
    r.Put("----   ------------   ------------   ------------   ------------");
    return;
  }
  r.Put(
      "                                                                          Maximum        "
      "Maximum                    ");
  if (us) {
    r.Put(
        "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          "
        "Shear          Pile-Head  ");
    r.Put(
        "Case       Shear           Moment        Loading       Deflection         in Pile        "
        "in Pile         Rotation   ");
    r.Put(
        " No.        lbs            in-lbs          lbs           inches            in-lbs         "
        " "
        "lbs            radians   ");
  } else {
    r.Put(
        "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          "
        "Shear          Pile-Head  ");
    r.Put(
        "Case       Shear           Moment        Loading        Deflection        in Pile        "
        "in Pile         Rotation   ");
    r.Put(
        " No.        kN              kN-m           kN             meters           kN-m           "
        " "
        "kN             radians   ");
  }
  r.Put(
      "----  --------------  --------------  --------------  --------------  --------------  "
      "--------------  --------------");
}

// Writes the three-digit case number and a space, then each value after two spaces. The wide row
// has seven 14-wide values; the narrow row has four 13-wide values. A narrow field of 2 + 13 ends
// in the same column as the header's 3 spaces + 12 dashes.
void WriteLrfdRow(const CaseView& view, int c) {
  OutputChannel& r = view.report;
  const CaseResults& res = view.pile->cases(c);
  const LrfdFactoredLoads& f = view.problem.lrfdFactored;
  r.Append(Line().I(3, c).A(" "));
  const bool narrow = view.problem.options.PrintNarrowReport;
  const int width = narrow ? 13 : 14;
  // Sized for the seven values of the wide row.
  double values[7];
  int count = 0;
  if (!narrow) {
    values[count++] = f.factoredShear(c);
    values[count++] = f.factoredMoment(c);
    values[count++] = f.factoredAxial(c);
  }
  values[count++] = res.topDeflection;
  values[count++] = res.maxMoment;
  values[count++] = res.maxShear;
  values[count++] = res.topRotation;
  for (int k = 0; k < count; ++k) {
    WriteSpaces(r, 2);
    WriteRealField(r, values[k], width);
  }
  r.EndLine();
}

// Strips the leading blanks of a fixed-width field so the number follows the caption directly. An
// all-blank field yields an empty string.
std::string LeftAdjusted(const Line& line) {
  const std::string& text = line.text();
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void WriteSummaryOfPileHeadResponses(const RunOutputs& out, const ProblemState& problem,
                                     const PileRunState& pile, const RunMaxima& maxima) {
  const CaseView view{out.report, out.plot, out.messages, problem, &pile};
  const PileRunState& s = *view.pile;
  const ProgramOptions& o = view.problem.options;
  const bool us = IsUs(view);
  OutputChannel& r = view.report;
  if (o.UseLRFD) {
    WriteSectionBanner(r, "Summary of Pile Responses for LRFD Analyses");
    WriteLrfdHeader(view);
    for (int c = 1; c <= s.caseCount; ++c) WriteLrfdRow(view, c);
  } else {
    WriteSectionBanner(r, "Summary of Pile-head Responses for Conventional Analyses");
    const SummaryLayout& layout = o.PrintNarrowReport ? kNarrowSummary : kWideSummary;
    WriteConventionalHeader(view, layout);
    for (int c = 1; c <= s.caseCount; ++c) WriteConventionalRow(view, layout, c);
  }
  const std::string label =
      us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
         : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
  for (int c = 1; c <= s.caseCount; ++c) {
    const CaseResults& res = s.cases(c);
    WritePlotLine(view.plot,
                  Line()
                      .E(15, 7, res.topShear)
                      .E(15, 7, res.topDeflection)
                      .E(15, 7, res.maxMoment)
                      .E(15, 7, res.maxShear)
                      .E(15, 7, res.topRotation),
                  label);
  }
  r.Blank();
  r.Blank();
  r.Put(Line()
            .A("Maximum pile-head deflection = ")
            .Raw(LeftAdjusted(Line().F(15, 10, maxima.topDeflection)))
            .A(us ? " inches" : " meters"));
  r.Put(Line()
            .A("Maximum pile-head rotation   = ")
            .Raw(LeftAdjusted(Line().F(15, 10, maxima.topRotation)))
            .A(" radians = ")
            .Raw(LeftAdjusted(Line().F(15, 6, maxima.topRotationDegrees)))
            .A(" deg. "));
}

}  // namespace quorv

// Results of one load case: heading, pile-head conditions, the table of the response at the
// nodes, the output summary with the per-section maxima and the check of equilibrium, and the
// nodal lines of the plot file.
#include "report/case_report.h"

#include <cmath>
#include <string>

#include "report/report.h"
#include "report/solver_messages.h"
#include "report/writers.h"

namespace quorv {
namespace {

// Values below this magnitude print as zero (deflection, moment, shear, soil reaction).
constexpr double kPrintedZero = 1.0e-20;

// Replaces any value with magnitude below 1e-20 by exactly 0.0, of either sign. For example,
// -3e-25 prints as 0.0 rather than as a tiny exponent. Slope, stress, stiffness, spring and load
// pass through unchanged.
double Printed(double v) { return std::fabs(v) < kPrintedZero ? 0.0 : v; }

// Any unit code other than kUnitsSi selects the US customary captions, units and number formats.
bool IsUs(const CaseView& view) { return view.problem.options.IUNITS != kUnitsSi; }

// Each text is ten characters. In the narrow layout, WriteCentredLabel centres it in the wider
// 11-column field.
struct TableColumn {
  std::string_view row1, row2, unitUs, unitSi;
};

// The ten columns of the nodal table, numbered 1 .. 10 as the layouts list them.
constexpr TableColumn kTableColumns[] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// The entries of columns are 1-based numbers into kTableColumns, and only the first count of them
// are read. width is the field of every column, and gap is the spaces written after each column
// except column 10.
struct TableLayout {
  int columns[10];
  int count;
  int width;
  int gap;
};
// All ten columns in their listed order, each ten wide with one space between.
constexpr TableLayout kWideTable = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10, 1};
// Six columns, with soil reaction (8) placed before bending stiffness (7). Each is 11 wide with
// two spaces after it. The unused array entries are never read, because the loops stop at count.
constexpr TableLayout kNarrowTable = {{1, 2, 3, 4, 8, 7}, 6, 11, 2};

// k must lie in 1..10; it maps the 1-based column number onto the array.
const TableColumn& ColumnOf(int k) { return kTableColumns[k - 1]; }

// The value of column k at node i.
double ColumnValue(const PileRunState& s, const ReportedCaseValues& reported, int k, int i) {
  // Column 1 (depth) and column 9 (spring) come from the reported values; every other column is
  // read from the run state. The default branch serves column 10 (distributed load) and any other
  // number.
  const PileNodes& n = s.nodes;
  const PileResponse& r = s.response;
  switch (k) {
    case 1:
      return reported.depth(i);
    case 2:
      return Printed(s.solution.y(i));
    case 3:
      return Printed(r.M(i));
    case 4:
      return Printed(r.V(i));
    case 5:
      // Slope and stress are returned as stored, without the small-value cutoff.
      return r.S(i);
    case 6:
      return r.stress(i);
    case 7:
      return n.EI(i);
    case 8:
      return Printed(r.p(i));
    case 9:
      return reported.spring(i);
    default:
      return n.W(i);
  }
}

// Writes two blank lines, an 80-dash rule and the title. In LRFD runs it also names combination c
// and adds one more blank line than the conventional heading.
void WriteHeading(const CaseView& view, int c) {
  OutputChannel& r = view.report;
  const std::string dashes(80, '-');
  r.Blank();
  r.Blank();
  r.Put(dashes);
  r.Put(Line().X(17).A("Computed Values of Pile Loading and Deflection"));
  if (view.problem.options.UseLRFD) {
    r.Put(Line().X(17).A("for Lateral Loading for LRFD Load Case Number ").I0(c));
    r.Put(dashes);
    r.Blank();
    r.Blank();
    // The name fills its 256-column field from the left (a right-justified field would push a
    // short name some 250 columns out), and one empty line follows.
    std::string name = view.problem.lrfdCombinations(c).combinationName.substr(0, 256);
    name.resize(256, ' ');
    r.Put(Line().A("Load Case No. ").I0(c).A(":  ").A(name));
    r.Blank();
  } else {
    r.Put(Line().X(19).A("for Lateral Loading for Load Case Number ").I0(c));
    r.Put(dashes);
    r.Blank();
  }
}

// One value line of a pile-head block: caption, "= " at column 56, the value and its unit.
Line ConditionLine(std::string_view caption, const Line& value, std::string_view unit) {
  return Line().A(caption).T(56).A("= ").Raw(value.text()).A(unit);
}

// Writes the pile-head block only for load types 1 to 5; any other type prints nothing. Types 1
// and 2 leave a blank line after the heading and put a space inside the unit text. Types 3 to 5
// append the space to the value with X(1), so their units carry none.
void WritePileHeadConditions(const CaseView& view, const LoadCase& lc) {
  OutputChannel& r = view.report;
  const bool us = IsUs(view);
  const double v1 = lc.condition1;
  const double v2 = lc.condition2;
  const double q = lc.axialThrust;
  switch (lc.loadType) {
    case 1:
      r.Put("Pile-head conditions are Shear and Moment (Loading Type 1)");
      r.Blank();
      r.Put(ConditionLine("Shear force at pile head           ",
                          us ? Line().F(12, 1, v1) : Line().F(12, 3, v1), us ? " lbs" : " kN"));
      r.Put(ConditionLine("Applied moment at pile head        ",
                          us ? Line().F(12, 1, v2) : Line().F(12, 3, v2),
                          us ? " in-lbs" : " kN-m"));
      r.Put(ConditionLine("Axial thrust load on pile head     ",
                          us ? Line().F(12, 1, q) : Line().F(12, 3, q), us ? " lbs" : " kN"));
      r.Blank();
      break;
    case 2:
      r.Put("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      r.Blank();
      r.Put(ConditionLine("Shear force at pile head", Line().F(12, 1, v1), us ? " lbs" : " kN"));
      // The rotation is written in exponent form, so very small slopes stay readable.
      r.Put(ConditionLine("Rotation of pile head   ", Line().E(12, 3, v2), " radians"));
      r.Put(ConditionLine("Axial load at pile head ", Line().F(12, 1, q), us ? " lbs" : " kN"));
      r.Blank();
      // The cutoff 1e-10 decides the wording. For example, a rotation of 5e-11 is reported as a
      // fixed head, while 2e-10 is reported as a rotated head.
      if (std::fabs(v2) < 1.0e-10) {
        r.Put("(Zero slope for this load indicates fixed-head conditions)");
      } else {
        r.Put("(Non-zero slope for this load does indicates rotated pile-head condition)");
      }
      r.Blank();
      break;
    case 3:
      r.Put("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      r.Put(ConditionLine("Shear force at pile head",
                          us ? Line().F(12, 1, v1).X(1) : Line().F(12, 3, v1).X(1),
                          us ? "lb" : "kN"));
      r.Put(ConditionLine("Rotational stiffness    ",
                          us ? Line().F(12, 1, v2).X(1) : Line().F(12, 3, v2).X(1),
                          us ? "in-lb/rad" : "kN-m/rad"));
      r.Put(ConditionLine("Axial load at pile head ",
                          us ? Line().F(12, 1, q).X(1) : Line().F(12, 3, q).X(1),
                          us ? "lbs" : "kN"));
      r.Blank();
      break;
    case 4:
      r.Put("Pile-head conditions are Displacement and Moment (Loading Type 4)");
      // The displacement keeps six decimals in both unit systems.
      r.Put(ConditionLine("Displacement of pile head", Line().F(12, 6, v1).X(1),
                          us ? "inches" : "meters"));
      r.Put(ConditionLine("Moment at pile head      ",
                          us ? Line().F(12, 1, v2).X(1) : Line().F(12, 3, v2).X(1),
                          us ? "in-lbs" : "kN-m"));
      r.Put(ConditionLine("Axial load at pile head  ",
                          us ? Line().F(12, 1, q).X(1) : Line().F(12, 3, q).X(1),
                          us ? "lbs" : "kN"));
      r.Blank();
      break;
    case 5:
      r.Put("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      r.Put(ConditionLine("Displacement of pile head", Line().F(12, 6, v1).X(1),
                          us ? "inches" : "meters"));
      r.Put(ConditionLine("Rotation of pile head    ", Line().E(12, 3, v2).X(1), "radians"));
      r.Put(ConditionLine("Axial load on pile head  ",
                          us ? Line().F(12, 1, q).X(1) : Line().F(12, 3, q).X(1),
                          us ? "lbs" : "kN"));
      r.Blank();
      break;
    default:
      break;
  }
}

// Writes four header rows: caption 1, caption 2, the unit row, then a rule of the field width
// under each column. The gap follows every column except column 10. So the wide table ends without
// trailing spaces, while the narrow table, which lacks column 10, gets a trailing gap after its
// last column.
void WriteTableHeader(const CaseView& view, const TableLayout& layout) {
  OutputChannel& r = view.report;
  const bool us = IsUs(view);
  for (int row = 1; row <= 4; ++row) {
    for (int k = 0; k < layout.count; ++k) {
      const int column = layout.columns[k];
      const TableColumn& col = ColumnOf(column);
      if (row == 4) {
        WriteRule(r, layout.width, 0);
      } else {
        const std::string_view word = row == 1   ? col.row1
                                      : row == 2 ? col.row2
                                      : us       ? col.unitUs
                                                 : col.unitSi;
        WriteCentredLabel(r, word, layout.width);
      }
      if (column != 10) WriteSpaces(r, layout.gap);
    }
    r.EndLine();
  }
}

// Uses the same width and gap rule as WriteTableHeader, so every value sits under its header.
void WriteTableRow(const CaseView& view, const ReportedCaseValues& reported,
                   const TableLayout& layout, int i) {
  OutputChannel& r = view.report;
  for (int k = 0; k < layout.count; ++k) {
    const int column = layout.columns[k];
    WriteRealField(r, ColumnValue(*view.pile, reported, column, i), layout.width);
    if (column != 10) WriteSpaces(r, layout.gap);
  }
  r.EndLine();
}

void WritePlotLine10(const CaseView& view, int i) {
  const PileRunState& s = *view.pile;
  const Line label =
      Line()
          .A("Line 10(")
          .I(3, i)
          .A(IsUs(view) ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                        : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
  WritePlotLine(view.plot,
                Line()
                    .E(15, 7, s.nodes.x(i))
                    .E(15, 7, Printed(s.solution.y(i)))
                    .E(15, 7, Printed(s.response.M(i)))
                    .E(15, 7, Printed(s.response.V(i)))
                    .E(15, 7, Printed(s.response.p(i)))
                    .E(15, 7, s.nodes.EI(i)),
                label.view());
}

// Prints the elastic wording only when every section of the problem is Elastic. With a section
// count of zero the loop never runs, so that wording is also printed.
void WriteStressFootnote(const CaseView& view) {
  OutputChannel& r = view.report;
  bool allElastic = true;
  for (int k = 1; k <= view.problem.sectionCount; ++k) {
    if (view.problem.sections(k).sectionKind != static_cast<int>(SectionKind::Elastic)) {
      allElastic = false;
    }
  }
  r.Blank();
  if (allElastic) {
    r.Put("* The above values of total stress are combined axial and bending stresses. ");
  } else {
    r.Put("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
    r.Put("  tionships. Values of total stress due to combined axial and bending stresses ");
    r.Put("  are computed only for elastic sections only and do not equal the actual      ");
    r.Put("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
    r.Put("  polated from the output for nonlinear bending properties relative to the     ");
    r.Put("  magnitude of bending moment developed in the pile.");
  }
  r.Blank();
}

// Writes the caption, the value in a 14-wide real field, then the unit, which ends the line.
void SummaryLine(OutputChannel& r, std::string_view caption, double value, std::string_view unit) {
  r.Append(caption);
  WriteRealField(r, value, 14);
  r.Put(unit);
}

// Does the same as SummaryLine for an integer, with no unit after it.
void CountLine(OutputChannel& r, std::string_view caption, int value) {
  r.Append(caption);
  WriteIntegerField(r, value, 14);
  r.EndLine();
}

// Takes the deflection, slope, maxima and counts from the case results of c. The two depths come
// from the reported values instead.
void WriteOutputSummary(const CaseView& view, const ReportedCaseValues& reported, int c) {
  OutputChannel& r = view.report;
  const CaseResults& res = view.pile->cases(c);
  const bool us = IsUs(view);
  r.Blank();
  r.Put(Line().A("Output Summary for Load Case No. ").I0(c).A(":"));
  r.Blank();
  SummaryLine(r, "Pile-head deflection             = ", res.topDeflection,
              us ? " inches" : " meters");
  SummaryLine(r, "Computed slope at pile head      = ", res.topRotation, " radians");
  SummaryLine(r, "Maximum bending moment           = ", res.maxMoment, us ? " inch-lbs" : " kN-m");
  SummaryLine(r, "Maximum shear force              = ", res.maxShear, us ? " lbs" : " kN");
  SummaryLine(r, "Depth of maximum bending moment  = ", reported.depthOfMaxMoment,
              us ? " feet below pile head" : " meters below pile head");
  SummaryLine(r, "Depth of maximum shear force     = ", reported.depthOfMaxShear,
              us ? " feet below pile head" : " meters below pile head");
  CountLine(r, "Number of iterations             = ", res.iterations);
  CountLine(r, "Number of zero deflection points = ", res.zeroDeflectionPoints);
  r.Blank();
}

// The largest moment and shear of every pile section, when the pile has more than one.
void WriteSectionMaxima(const CaseView& view, int c) {
  // Counts sections from the pile nodes, not from the problem's section list used by the stress
  // footnote. Fewer than two sections prints nothing.
  const int sections = view.pile->nodes.sectionCount;
  if (sections < 2) return;
  OutputChannel& r = view.report;
  const SectionMaxima& m = view.pile->cases(c).sectionMaxima;
  const bool us = IsUs(view);
  r.Put(Line().A("Maximum Moment and Shear in Each Pile Section for Load Case No. ").I0(c).A(":"));
  r.Blank();
  for (int s = 1; s <= sections; ++s) {
    r.Append(Line().A("Section ").I(3, s).A(": Maximum bending moment = "));
    WriteRealField(r, m.maxMomentDeveloped(s), 14);
    // Both unit texts are nine characters wide, so " at node " starts in the same column in US and
    // SI runs. The same holds for the shear line below.
    r.Put(Line().A(us ? " inch-lbs" : " kN-m    ").A(" at node ").I0(m.nodeOfMaxMoment(s)));
    r.Append(Line().A("Section ").I(3, s).A(": Maximum shear force    = "));
    WriteRealField(r, m.maxShearDeveloped(s), 14);
    r.Put(Line().A(us ? " lbs     " : " kN      ").A(" at node ").I0(m.nodeOfMaxShear(s)));
  }
  r.Blank();
}

// Writes to whichever channel it is given, so one imbalance text and the node numbers of both
// maxima can go to the report and to the messages.
void WriteImbalanceBlock(const CaseView& view, OutputChannel& out, std::string_view banner,
                         const EquilibriumCheck& e) {
  const bool us = IsUs(view);
  out.Blank();
  out.Put(banner);
  out.Blank();
  out.Put("The internal force and moment imbalances of the computed pile response may be too");
  out.Put("large for a good solution. This is usually caused by extreme changes of nonlinear");
  out.Put("bending stiffness within three nodes of the pile head. Examine the printed values");
  out.Put("of deflection, bending moment, shear force and the number of iterations, and");
  out.Put("increase the number of pile increments.");
  out.Blank();
  out.Put(Line()
              .A(kTextMaxMomentImbalance)
              .E(12, 5, e.maxMomentImbalance)
              .A(us ? " in-lbs" : " kN-m")
              .A(kTextImbalanceAtNode)
              .I0(e.momentImbalanceNode));
  out.Put(Line()
              .A(kTextMaxForceImbalance)
              .E(12, 5, e.maxForceImbalance)
              .A(us ? " lbs" : " kN")
              .A(kTextImbalanceAtNode)
              .I0(e.forceImbalanceNode));
  out.Blank();
}

// A case within the equilibrium limit gets the verified line only in full reports. A case outside
// it writes the imbalance block to both the report and the messages, even in summary-only runs.
void WriteEquilibriumVerdict(const CaseView& view, int c) {
  const CaseResults& res = view.pile->cases(c);
  const bool us = IsUs(view);
  if (res.equilibriumWithinLimit) {
    if (!view.problem.options.PrintSummaryOnly) {
      view.report.Put(kTextOutputVerified);
      view.report.Blank();
    }
    return;
  }
  WriteImbalanceBlock(view, view.report,
                      us ? kTextImbalanceBannerReportUs : kTextImbalanceBannerReportSi,
                      res.equilibrium);
  WriteImbalanceBlock(view, view.messages,
                      us ? kTextImbalanceBannerMessagesUs : kTextImbalanceBannerMessagesSi,
                      res.equilibrium);
}

// The pile-head block of case c: the load case, or in LRFD runs the combination as the pile
// solution loads it (load type 1 with its factored shear, moment and thrust).
const LoadCase& HeadConditionsOf(const CaseView& view, int c) {
  const ProblemState& p = view.problem;
  // In LRFD runs, index c selects the factored combination rather than the load case list.
  return p.options.UseLRFD ? p.lrfdFactored.cases(c) : p.loadCases(c);
}

}  // namespace

void WriteLoadCaseResults(const RunOutputs& out, const ProblemState& problem,
                          const PileRunState& pile, const ReportedCaseValues& reported, int c) {
  const CaseView view{out.report, out.plot, out.messages, problem, &pile};
  const ProgramOptions& o = view.problem.options;
  const PileRunState& s = *view.pile;
  const bool printed = !o.PrintSummaryOnly;
  // The nodal table needs a full report and an analysis type of at least kAnalysisPile.
  const bool table = printed && o.i_Analysis_Type >= kAnalysisPile;
  const TableLayout& layout = o.PrintNarrowReport ? kNarrowTable : kWideTable;
  if (printed) WriteHeading(view, c);
  if (c == 1) {
    WritePlotLine(view.plot, Line().I(5, s.caseCount).I(5, s.nodes.nodeCount).I(5, o.IUNITS),
                  "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  if (printed) WritePileHeadConditions(view, HeadConditionsOf(view, c));
  if (table) WriteTableHeader(view, layout);
  const int step = o.PrintingIncrement;
  for (int i = 1; i <= s.nodes.nodeCount; ++i) {
    WritePlotLine10(view, i);
    // Node 1 always prints. With step 5, nodes 1, 6, 11 and so on print. A step of zero or less
    // prints node 1 only. The last node prints only when (count - 1) is a multiple of step.
    const bool printedNode = i == 1 || (step > 0 && (i - 1) % step == 0);
    if (table && printedNode) WriteTableRow(view, reported, layout, i);
  }
  // The footnote appears only under the wide table, and only when the analysis type equals
  // kAnalysisPile exactly.
  if (printed && !o.PrintNarrowReport && o.i_Analysis_Type == kAnalysisPile) {
    WriteStressFootnote(view);
  }
  if (printed) {
    WriteOutputSummary(view, reported, c);
    WriteSectionMaxima(view, c);
  }
  WriteEquilibriumVerdict(view, c);
}

}  // namespace quorv

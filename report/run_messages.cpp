// The run's own lines: numbered blocks, banners and code names, the lines of a run that ended
// early, the summary of warnings with their texts, and the closing lines and run times.
#include "report/run_messages.h"

#include <string>
#include <vector>

#include "report/writers.h"

namespace quorv {
namespace {

// "INP" or "RUN" and the number in five digits: INP00025.
std::string CodeName(const char* prefix, int n) { return std::string(prefix) + FormatI(n, 5, 5); }

// One row of the warning-text table: the warning kind it answers for and the text the summary
// prints under that kind's count. WarningText returns the first row whose kind matches, so a later
// row with the same kind is never read.
struct WarningTextRow {
  // The kind number the tally is kept under. The summary asks for kinds in ascending order and
  // searches for each one by value, so the order of rows in the table does not matter.
  int kind;
  // A leading or trailing '\n' prints as an empty line. Rows 355 and 400 open with one, and row
  // 355 also ends with one.
  std::string_view text;  // lines separated by '\n'
};

// The summary texts of the warning kinds, by kind. Each criterion or check that raises a warning
// adds its row here with the text it writes where it raises it.
constexpr WarningTextRow kWarningTexts[] = {
    // p-y criteria: friction angles outside 20 to 48 degrees, and shear strengths outside the
    // range of the clay criteria.
    {302,
     "An unreasonable value for friction angle was input for a Reese sand layer. \n"
     "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
     "The input data should be checked for correctness.\n"
     "The input value for friction angle was used in computations."},
    {303,
     "An unreasonable value for friction angle was input for an API sand layer. \n"
     "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
     "The input data should be checked for correctness.\n"
     "The input value for friction angle was used in computations."},
    // Rock criteria: strengths and moduli outside the range the criteria were developed for.
    {308,
     "An unreasonable value for uniaxial compressive strength was input for a vuggy limestone\n"
     "layer. Half the input value is either smaller than 500 psi (3447.38 kPa) or higher than\n"
     "2500 psi (17236.89 kPa).\n"
     "The input data should be checked for correctness."},
    {316,
     "An unusually small value of k_rm was input for a weak rock layer.\n"
     "The input value is less than 0.00005.\n"
     "The input data should be checked for correctness."},
    {317,
     "An unusually large value of k_rm was input for a weak rock layer.\n"
     "The input value is greater than 0.0005.\n"
     "The input data should be checked for correctness."},
    {330,
     "The ratio of the input rock mass modulus to the uniaxial compressive strength of a\n"
     "massive rock layer is outside the usual range of 10 to 350.\n"
     "The input data should be checked for correctness."},
    {331,
     "The ratio of the intact rock modulus to the uniaxial compressive strength of a\n"
     "massive rock layer is outside the usual range of 75 to 350.\n"
     "The input data should be checked for correctness."},
    // ---- Section analysis: moment-curvature warnings ----
    {305,
     "***** Warning *****\n"
     "\n"
     "Too many values were calculated for moment-curvature.\n"
     "This may indicate that the pile is too weak or is under-reinforced, \n"
     "where all reinforcing steel has yielded. Please examine your input \n"
     "data and increase the amount of steel reinforcement if necessary."},
    {355,
     "\n"
     "**** Warning - Possible Design Error ****\n"
     "\n"
     "Maximum moment capacity was reached at maximum compressive strains that are\n"
     "smaller than 0.003. This usually indicates that the pile section is under-\n"
     "reinforced. The user should carefully examine the moment-curve results to\n"
     "determine if additional reinforcement or higher prestressing force is needed\n"
     "to achieve the necessary moment capacity.\n"},
    // ---- end of section analysis warnings ----
    {318, "The pile deflection is less than 1.0E-14. Quorv used the limiting value "},
    {400,
     "\n"
     "**** Warning - Failure for One or More LRFD Load Cases ****\n"
     "\n"
     "The moment or shear developed in one or more pile sections reached or exceeded the\n"
     "factored capacity of the section for one or more LRFD load combinations (see the table\n"
     "\"LRFD Performance by Load Case Combination\"). Revise the pile sections or the loading."},
    // Echo of the input: effective unit weights and liquefied sand layers.
    {351,
     "Values entered for effective unit weights of soil were outside the limits of 20 pcf to\n"
     "140 pcf. This data may be erroneous. Please check your data."},
    {352,
     "Values entered for effective unit weights of soil were outside the limits of 3.15 kN/m3\n"
     "to 22 kN/m3. The input data may be erroneous. Please check your data."},
    {353,
     "Values of effective unit weight cannot be checked because generic units have been\n"
     "selected."},
    {354,
     "The depth of a liquefied sand layer is deeper than the recommended depth limit for using\n"
     "the p-y criteria for liquefied sand (6 m below the ground surface)."},
    // Buckling analysis: the maximum compression cut to the axial structural capacity.
    {356,
     "WARNING:  The maximum compression loading specified for the pile buckling \n"
     "          analysis exceeds the structural capacity of the pile. The maximum \n"
     "          compression loading has been reduced to the axial compression \n"
     "          capacity of the pile."},
    {357,
     "Pile buckling trials with axial thrusts above the largest thrust of the bending-stiffness\n"
     "tables used the bending stiffness of that thrust, so the buckling capacity found may be too\n"
     "high. Add a load case with the maximum compression as its axial thrust and repeat."},
    // The input reader: values it ignored or read otherwise than written.
    {361,
     "One or more value lines of the input data file hold more values than are read from them;\n"
     "the values left over were ignored (each line is quoted in the report). A decimal comma\n"
     "splits a number in two and moves every later value of its line. Check the lines."},
    {362,
     "One or more yes/no fields of the input data file hold a value other than 0 or 1 (each is\n"
     "quoted in the report with the meaning taken). Check the fields."},
    {363,
     "The top of one or more soil layers differs from the bottom of the layer above; each such\n"
     "layer was taken to begin at the bottom of the layer above (each is quoted in the report).\n"
     "Check the depths of the soil layers."},
    {580,
     "One or more lines of the OPTIONS block match no option and were ignored (each is quoted\n"
     "in the report). Options are compared exactly, case and blanks included; an option left\n"
     "out keeps its default. Check the spelling of the OPTIONS block."},
    // Pile solution: the equilibrium check of a converged case, and a section past the last
    // point of its moment-curvature curve.
    {550,
     "The computed forces and moments of one or more pile segments do not balance within the\n"
     "convergence limits. Check the results of the load case, and consider a smaller\n"
     "convergence tolerance or more pile increments."},
    {560,
     "The curvature of the pile at one or more nodes passed the last point of the\n"
     "moment-curvature curve of its section: a plastic hinge has formed and the computed\n"
     "response is not reliable for design. Reduce the loading or increase the moment\n"
     "capacity of the pile section."},
    {3041,
     "An unreasonable value for undrained shear strength was input for a soft clay layer.\n"
     "The input value is greater than 1250 psf.\n"
     "The input data should be checked for correctness."},
    {3042,
     "An unreasonable value for undrained shear strength was input for a soft clay layer.\n"
     "The input value is greater than 59.85 kPa.\n"
     "The input data should be checked for correctness."},
    {3051,
     "An unreasonable value for undrained shear strength was input for a stiff clay with free "
     "water layer.\n"
     "The input value is less than 500 psf.\n"
     "The input data should be checked for correctness."},
    {3052,
     "An unreasonable value for undrained shear strength was input for a stiff clay with free "
     "water layer.\n"
     "The input value is greater than 8000 psf.\n"
     "The input data should be checked for correctness."},
    {3053,
     "An unreasonable value for undrained shear strength was input for a stiff clay with free "
     "water layer.\n"
     "The input value is less than 23.94 kPa.\n"
     "The input data should be checked for correctness."},
    {3054,
     "An unreasonable value for undrained shear strength was input for a stiff clay with free "
     "water layer.\n"
     "The input value is greater than 383.04 kPa.\n"
     "The input data should be checked for correctness."},
    {3061,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water layer.\n"
     "The input value is less than 500 psf.\n"
     "The input data should be checked for correctness."},
    {3062,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water layer.\n"
     "The input value is greater than 8000 psf.\n"
     "The input data should be checked for correctness."},
    {3063,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water layer.\n"
     "The input value is less than 23.94 kPa.\n"
     "The input data should be checked for correctness."},
    {3064,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water layer.\n"
     "The input value is greater than 383.04 kPa.\n"
     "The input data should be checked for correctness."},
    {3071,
     "An unreasonable value for uniaxial compressive strength was input for a weak rock layer.\n"
     "The input value is less than 100 psi.\n"
     "The input data should be checked for correctness."},
    {3072,
     "An unreasonable value for uniaxial compressive strength was input for a weak rock layer.\n"
     "The input value is greater than 1000 psi.\n"
     "The input data should be checked for correctness."},
    {3073,
     "An unreasonable value for uniaxial compressive strength was input for a weak rock layer.\n"
     "The input value is less than 689.5 kPa.\n"
     "The input data should be checked for correctness."},
    {3074,
     "An unreasonable value for uniaxial compressive strength was input for a weak rock layer.\n"
     "The input value is greater than 6895 kPa.\n"
     "The input data should be checked for correctness."},
    {3261,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water using k layer.\n"
     "The input value is less than 500 psf.\n"
     "The input data should be checked for correctness."},
    {3262,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water using k layer.\n"
     "The input value is greater than 8000 psf.\n"
     "The input data should be checked for correctness."},
    {3263,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water using k layer.\n"
     "The input value is less than 23.94 kPa.\n"
     "The input data should be checked for correctness."},
    {3264,
     "An unreasonable value for undrained shear strength was input for a stiff clay without free "
     "water using k layer.\n"
     "The input value is greater than 383.04 kPa.\n"
     "The input data should be checked for correctness."},
};

// Puts each view as its own line, in the order given. WriteBlock calls it once for each channel a
// block goes to.
void WriteLines(OutputChannel& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) out.Put(line);
}

// F15.3 with the point, left-adjusted and trimmed.
std::string RunTimeText(double seconds) {
  // For 2.5 s the field is "          2.500" (15 wide, 3 decimals, point as separator), and the
  // leading blanks are stripped below to give "2.500".
  const std::string field = FormatF(seconds, 15, 3, '.');
  // If the field is all blanks, find_first_not_of returns npos. The position then falls back to 0
  // and the whole field is returned, because substr(npos) would throw out_of_range.
  const std::size_t first = field.find_first_not_of(' ');
  return field.substr(first == std::string::npos ? 0 : first);
}

// The closing line of a run that finished without an error, with a blank line before and after.
// Both the report and the runtime message file print it, and the callers below write it only for
// code 0.
void WriteNormalEndLine(OutputChannel& out) {
  out.Blank();
  out.Put("The analysis ended normally. ");
  out.Blank();
}

}  // namespace

// Both names go through CodeName, so input and runtime codes differ only in their three-letter
// prefix.
std::string InputErrorCodeName(int n) { return CodeName("INP", n); }
std::string RuntimeErrorCodeName(int n) { return CodeName("RUN", n); }

// Follows the reader's warnings repeated in the report. The count goes through I0, so 3 prints
// "... and 3 more warnings about the input data file ...", followed by a blank line.
void WriteMoreInputWarnings(OutputChannel& report, int count) {
  report.Put(Line()
                 .A("... and ")
                 .I0(count)
                 .A(" more warnings about the input data file (see the runtime message file)."));
  report.Blank();
}

// The number is printed exactly as passed, so callers give the error's own number and not the run
// code. For example, the thrust errors pass 24, and WriteEndedPrematurely spells out "No. 25" for
// run code 125.
std::string InputErrorBanner(int n) {
  return "**** Input Data Error No. " + std::to_string(n) + " ****";
}
std::string RuntimeErrorBanner(int n) {
  return "**** Runtime Error No. " + std::to_string(n) + " ****";
}

// Writes the whole block to one channel before starting on the other, so the two files get
// identical lines. The target only decides which file comes first and whether the second is
// skipped.
void WriteBlock(RunOutputs out, ErrorTarget target, std::initializer_list<std::string_view> lines) {
  switch (target) {
    // The report first, then the runtime message file. The section geometry, prestress, thrust and
    // curve-file errors use this order.
    case ErrorTarget::ReportThenMessages:
      WriteLines(out.report, lines);
      WriteLines(out.messages, lines);
      break;
    case ErrorTarget::MessagesThenReport:
      WriteLines(out.messages, lines);
      WriteLines(out.report, lines);
      break;
    // The bar-circle geometry errors (39 to 44) go to the report alone.
    case ErrorTarget::ReportOnly:
      WriteLines(out.report, lines);
      break;
    case ErrorTarget::MessagesOnly:
      WriteLines(out.messages, lines);
      break;
  }
}

// Writes two blank lines, then the stop line. Codes 1 to 199 are called input errors; every other
// code, 999 and 200 to 299 included, is called a runtime error.
void WriteEndedPrematurely(OutputChannel& report, std::string_view codeName, int code) {
  report.Blank();
  report.Blank();
  if (code >= 1 && code <= 199) {
    report.Put(Line().A("Quorv ended prematurely due to input error number ").A(codeName));
  } else {
    report.Put(Line().A("Quorv ended prematurely due to runtime error number ").A(codeName));
  }
  // Run code 125 is input error 25, an empty input file. Its numbered block is written here, after
  // the stop line, with its own blank line in between.
  if (code == 125) {
    report.Blank();
    report.Put("**** Input Data Error No. 25 ****");
    report.Blank();
    report.Put("Length of input file is 0 bytes. No analysis can be performed.");
  }
}

// A linear search over the table in which the first matching kind wins. A kind without a row gives
// an empty view, and WriteWarningSummary treats that as "no text".
std::string_view WarningText(int kind) {
  for (const WarningTextRow& row : kWarningTexts) {
    if (row.kind == kind) return row.text;
  }
  return {};
}

// Either a single line saying there were no messages, or the banner followed by one entry per
// tallied kind, in ascending kind order.
void WriteWarningSummary(OutputChannel& report, const WarningRecord& w) {
  bool any = false;
  // The loop stops at the first kind with a nonzero tally, because only whether any such kind
  // exists matters here.
  for (int k = 1; k <= kMaxWarningKind && !any; ++k) any = w.tally(k) > 0;
  // When no kind was tallied, the banner is skipped and the section shrinks to the "No error or
  // warning messages" line between blank lines.
  if (!any) {
    report.Blank();
    report.Blank();
    report.Put("No error or warning messages were generated by this analysis.");
    report.Blank();
    return;
  }
  WriteSectionBanner(report, "Summary of Warning Messages");
  // Records the texts already printed in this summary, so a text reached again from a later kind
  // is not repeated.
  std::vector<std::string_view> written;
  for (int k = 1; k <= kMaxWarningKind; ++k) {
    if (w.tally(k) == 0) continue;
    // Written for every tallied kind, with or without a text. A tally of 1 reads "reported 1
    // times".
    report.Put(Line().A("The following warning was reported ").I0(w.tally(k)).A(" times"));
    // Once a kind reaches the cap, its tally stops growing. The count line then shows the cap
    // itself, and this note marks that value as a minimum.
    if (w.tally(k) >= kMaxWarningTally) {
      // The tally stops here: the count is a lower bound, not the number of occurrences.
      report.Put(Line()
                     .A("(Counting stops at ")
                     .I0(kMaxWarningTally)
                     .A(" per kind: the warning was reported at least as often.)"));
    }
    report.Blank();
    const std::string_view text = WarningText(k);
    // A kind with no row still gets its count line and blank line, just no text under them.
    if (text.empty()) continue;
    bool seen = false;
    // Compares where each text starts, not its characters. Two rows with the same wording in
    // separate literals count as different unless they share storage.
    for (std::string_view t : written) seen = seen || t.data() == text.data();
    if (seen) continue;
    written.push_back(text);
    std::size_t start = 0;
    // Splits the text at each '\n' and puts each piece as one line; "A\nB" gives "A" then "B". A
    // text ending in '\n' (kind 355) puts one last empty line: start then equals size, so the loop
    // runs once more and find returns npos.
    while (start <= text.size()) {
      const std::size_t end = text.find('\n', start);
      // When end is npos, npos is passed as the length, so substr takes the rest of the text.
      report.Put(text.substr(start, end == std::string_view::npos ? end : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
}

// Code 125 prints "input error No. 25." and code 217 prints "runtime error No. 17.". Codes 0 and
// 999, and any code outside 100 to 299, print nothing, not even the blank lines.
void WriteErrorEndLine(OutputChannel& out, int code) {
  Line line;
  if (code >= 100 && code <= 199) {
    line.A("The analysis ended due to input error No. ").I0(code - 100).A(".");
  } else if (code >= 200 && code <= 299) {
    line.A("The analysis ended due to runtime error No. ").I0(code - 200).A(".");
  } else {
    return;
  }
  out.Blank();
  out.Put(line);
  out.Blank();
}

// Writes the error line, then the warning summary only when a warning was raised, then the
// normal-end line only for code 0. A run that stops on 999 therefore ends with at most the
// summary.
void WriteReportEnd(OutputChannel& report, int code, const WarningRecord& warnings) {
  WriteErrorEndLine(report, code);
  if (warnings.warningRaised) WriteWarningSummary(report, warnings);
  if (code == 0) WriteNormalEndLine(report);
}

// Follows the same order as WriteReportEnd, except that the warning summary becomes a single line
// pointing to the report. The two run times are written at the end whatever the code.
void WriteMessagesEnd(OutputChannel& m, int code, bool warningRaised, double bendingSeconds,
                      double totalSeconds) {
  WriteErrorEndLine(m, code);
  if (warningRaised) {
    m.Blank();
    m.Blank();
    m.Put(
        "The analysis ended with one or more warning messages. See the output report file for "
        "more details.");
    m.Blank();
    m.Blank();
  }
  if (code == 0) WriteNormalEndLine(m);
  // The two labels are padded so both '=' signs line up. The times go through RunTimeText, so 0.25
  // s prints "= 0.250 seconds".
  m.Put("Runtime in moment-curvature computations = " + RunTimeText(bendingSeconds) + " seconds");
  m.Put("Total runtime for analysis               = " + RunTimeText(totalSeconds) + " seconds");
}

}  // namespace quorv

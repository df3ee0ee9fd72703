// The messages of the input reader: its numbered errors and warnings, the notices that quote
// ignored OPTIONS lines again, and its progress lines, each written to the report and the runtime
// message file in the order the reader's users have always seen them.
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "input/input.h"
#include "report/diagnostic_writers.h"
#include "report/run_messages.h"

namespace quorv {
namespace {

using std::to_string;

// Turns an integer field into its decimal text through std::to_string, so a line number of 39
// becomes "39" and a negative count keeps its minus sign.
std::string Text(long long v) { return to_string(v); }

// The value as the input file gives it, in the shortest text that reads back to it.
std::string ValueText(double value) {
  // Thirty-two bytes hold the longest shortest-form text of any double, about 24 characters for a
  // negative 17-digit value with a three-digit exponent, so to_chars cannot run out of room here.
  char buffer[32];
  // With no format argument, to_chars writes the shortest text that reads back to the same double,
  // choosing fixed or scientific notation by length: 0.1 gives "0.1" and 1e20 gives "1e+20", not
  // twenty-one digits.
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the string is built from the range between the buffer
  // start and end.ptr, the position one past the last character written.
  return std::string(buffer, end.ptr);
}

// The place a reader's message names, field k: a line of the input data file ("Line 39 of the
// input data file") or a value of a problem given in JSON ("The JSON problem's
// sections[0].length"), which has no lines the user wrote.
bool PlaceInJson(const Diagnostic& d, std::size_t k) {
  // A string in field k is taken as a JSON path and any other alternative as a line number; .at
  // checks k against the number of fields instead of reading past them.
  return std::holds_alternative<std::string>(d.fields.at(k));
}
// Builds the place phrase for field k, with capital choosing the form that opens a sentence; a
// JSON place quotes its path text and a file place prints its line number.
std::string PlaceText(const Diagnostic& d, std::size_t k, bool capital) {
  if (PlaceInJson(d, k)) {
    // For example, the path sections[0].length gives "The JSON problem's sections[0].length" when
    // capital is true.
    return std::string(capital ? "The" : "the") + " JSON problem's " + d.Text(k);
  }
  return std::string(capital ? "Line " : "line ") + Text(d.Int(k)) + " of the input data file";
}
// "on line 39 of the input data file", "at the JSON problem's sections[0].length".
std::string OnPlace(const Diagnostic& d, std::size_t k) {
  return (PlaceInJson(d, k) ? "at " : "on ") + PlaceText(d, k, false);
}

// "Problem:  Line <n> of the input data file (<block> block) ": the start of a problem line that
// names the line just read, from the first two fields of a LineError.
std::string LineProblem(const Diagnostic& d) {
  return "Problem:  " + PlaceText(d, 0, true) + " (" + d.Text(1) + " block) ";
}

// Blank line, banner, blank line and the lines: the whole block to the report, then to the
// runtime message file.
void InputErrorBlock(const MessageContext& m, int n,
                     std::initializer_list<std::string_view> lines) {
  // The banner is built once and shared by both passes of the loop below.
  const std::string banner = InputErrorBanner(n);
  // Each channel gets the whole block, so the same lines appear twice: first in the report, then
  // in the runtime message file, never interleaved.
  for (OutputChannel* out : {&m.out.report, &m.out.messages}) {
    out->Blank();
    out->Put(banner);
    out->Blank();
    // The lines follow the banner as given; no blank line is added after them, so a caller wanting
    // one must include it in the list.
    for (std::string_view line : lines) out->Put(line);
  }
}

// ---- Reading a line ---------------------------------------------------------------------------

void WriteEndedEarly(const MessageContext& m, const Diagnostic& d) {
  // Field 0 is the block being read; an empty name means the input ended outside any block, and
  // the message then refers to the closing END line.
  const std::string& block = d.Text(0);
  // For example, the block SOIL LAYERS gives "inside the SOIL LAYERS block" and an empty name
  // gives "before the line END".
  const std::string where =
      block.empty() ? std::string("before the line END") : "inside the " + block + " block";
  const std::string problem =
      PlaceInJson(d, 1)
          ? "Problem:  The problem's input ends " + where + " after " + PlaceText(d, 1, false) + "."
          : "Problem:  The input data file ends " + where + " after line " + Text(d.Int(1)) + ".";
  // The list opens with a blank line, the banner and another blank line, the same frame
  // InputErrorBlock writes, but it is passed as plain lines to WriteBlock with the
  // report-then-messages target.
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrInputEndedEarly), "", problem,
              "Solution: Complete the input data. Every block must hold all its data lines,",
              "          and the file must end with the line END."});
}

// Fields: place, block and the measured length; the limit in the text comes from
// kMaxInputLineLength, the same length WriteUnrecognised pads quoted lines to.
void WriteLineTooLong(const MessageContext& m, const Diagnostic& d) {
  const std::string& block = d.Text(1);
  // An empty block name leaves the parenthesis out entirely, so the text never shows "( block)".
  const std::string where = block.empty() ? std::string() : " (" + block + " block)";
  InputErrorBlock(
      m, kErrLineTooLong,
      {"Problem:  " + PlaceText(d, 0, true) + where + " is " +
           Text(d.Int(2)) + " characters long;",
       "          a line holds at most " + to_string(kMaxInputLineLength) +
           " characters, and the text beyond them would be lost.",
       "Solution: Shorten the line. The values of a value line may go on over further lines."});
}

void WriteValueOutOfRange(const MessageContext& m, const Diagnostic& d) {
  // Fields: place, block, the value as read (text, not a number) and the whole line, which is
  // quoted on its own indented line below the problem; the bound 1.0E+20 is fixed in the wording
  // here.
  InputErrorBlock(
      m, kErrValueOutOfRange,
      {LineProblem(d) + "holds the value " + d.Text(2) + ", larger in magnitude than 1.0E+20:",
       "          " + d.Text(3),
       "Solution: Correct the value; no quantity of a pile analysis is that large."});
}

// Fields: place, block, the token that failed to read as a number, and the whole line, quoted
// indented beneath the problem.
void WriteUnreadableNumber(const MessageContext& m, const Diagnostic& d) {
  const std::string problem =
      LineProblem(d) + "holds \"" + d.Text(2) + "\" where a number is " + "expected:";
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrUnreadableNumber), "", problem, "          " + d.Text(3),
              "Solution: Correct the value. Numbers are written as 12, -3.5 or 1.0E-6 and are",
              "          separated by blanks or a comma."});
}

// Fields: block, line, count, what, minimum, limit.
void WriteTableCapacity(const MessageContext& m, const Diagnostic& d) {
  // The name of what is counted is used in both the problem and the solution lines, so it must
  // read as a plural noun phrase.
  const std::string& what = d.Text(3);
  const std::string on = PlaceInJson(d, 1) ? OnPlace(d, 1) : "on line " + Text(d.Int(1));
  const std::string problem = "Problem:  The " + d.Text(0) + " block " + on + " gives " +
                              Text(d.Int(2)) + " " + what + ".";
  const std::string solution = "Solution: Enter from " + Text(d.Int(4)) + " to " + Text(d.Int(5)) +
                               " " + what + "; the program holds at most " + Text(d.Int(5)) + ".";
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrTableCapacity), "", problem, solution});
}

// The special analyses say first, in the report, that their count passed 101.
void WriteSpecialPointCount(const MessageContext& m, const Diagnostic& d) {
  // The view points only at string literals, which last for the whole run, so it stays valid after
  // the switch.
  std::string_view problem;
  // The form picks the wording; buckling is the default branch, so kCapacityBucklingSteps and any
  // other form that reaches here get the buckling text.
  switch (d.form) {
    case kCapacityKMatrixPoints:
      problem = "Problem:  The number of point for K matrix  = ";
      break;
    case kCapacityPushoverSteps:
      problem = "Problem:  The number of pushover steps = ";
      break;
    default:
      problem = "Problem:  The number of pile buckling steps = ";
      break;
  }
  // These two header lines go to the report only, and before the full block that
  // WriteTableCapacity then writes to both channels.
  m.out.report.Put("**** INPUT ERROR ****");
  // Field 2 is the count given; the maximum of 101 is fixed text and is not read from the limit
  // field.
  m.out.report.Put(Line().A(problem).I0(d.Int(2)).A(" and exceeds the maximum of 101"));
  // The plain capacity block follows, so these diagnostics must carry the same six fields as
  // WriteTableCapacity: block, place, count, what, minimum and limit.
  WriteTableCapacity(m, d);
}

// ---- Input Error No. 99: a line unrecognised or out of order -----------------------------------

void WriteUnrecognised(const MessageContext& m, ErrorTarget target, const std::string& line) {
  // The copy is padded with blanks to kMaxInputLineLength, and a longer line is cut to that
  // length, so the quoted line always has exactly that many characters.
  std::string padded = line;
  padded.resize(kMaxInputLineLength, ' ');
  // The caller chooses the target, which lets the OPTIONS writers send this block to the runtime
  // message file before the report.
  WriteBlock(m.out, target,
             {"", "", "***** Input Error No. 99 *****", "", "",
              "The following line is unrecognized or is out-of-order", "", "", padded, "", ""});
}

void WriteUnrecognisedLine(const MessageContext& m, const Diagnostic& d) {
  // Field 0 holds the full text of the line that could not be matched.
  WriteUnrecognised(m, ErrorTarget::ReportThenMessages, d.Text(0));
}

void WriteUnrecognisedInteraction(const MessageContext& m, const Diagnostic& d) {
  // Like the other OPTIONS errors, the banner reaches the runtime message file first.
  m.out.report.Put("INPUT ERROR - Unrecognized command for interaction code option");
  // Only the header line above is report-only; the quoted block goes to both channels, messages
  // first.
  WriteUnrecognised(m, ErrorTarget::MessagesThenReport, d.Text(0));
}

void WriteUnrecognisedTensileOption(const MessageContext& m, const Diagnostic& d) {
  // Unlike the interaction-code writer, a blank line precedes the header, and the quoted block
  // goes to the report first.
  m.out.report.Blank();
  m.out.report.Put("INPUT ERROR - Unrecognized command for concrete tensile strength option");
  WriteUnrecognised(m, ErrorTarget::ReportThenMessages, d.Text(0));
}

void WriteUnrecognisedCurveOption(const MessageContext& m, const Diagnostic& d) {
  // Here the header itself goes through WriteBlock, so unlike the two writers above it reaches the
  // runtime message file as well as the report.
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"INPUT ERROR - Unrecognized input for concrete stress-strain option"});
  WriteUnrecognised(m, ErrorTarget::ReportThenMessages, d.Text(0));
}

// Fields: the line, the point number expected, the number read.
void WriteCurvePointOrder(const MessageContext& m, const Diagnostic& d) {
  // For example, expected 3 and read 5 give "Expecting line no. 3 but line no. 5 was read".
  const std::string expecting =
      "Expecting line no. " + Text(d.Int(1)) + " but line no. " + Text(d.Int(2)) + " was read";
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
              expecting});
  // The offending line from field 0 is quoted after the header and the expected-versus-read line.
  WriteUnrecognised(m, ErrorTarget::ReportThenMessages, d.Text(0));
}

// Fields: the section number expected, the number found.
void WriteSectionOrder(const MessageContext& m, const Diagnostic& d) {
  // The first three lines go to the report only; this diagnostic carries two numbers and no line
  // text, so nothing is quoted.
  m.out.report.Put("SECTION DATA OUT-OF-ORDER");
  m.out.report.Blank();
  // For example, expected 2 and found 4 give "Expecting section number 2, but section number 4 was
  // found".
  m.out.report.Put(Line()
                       .A("Expecting section number ")
                       .I0(d.Int(0))
                       .A(", but section number ")
                       .I0(d.Int(1))
                       .A(" was found"));
  // The error 99 banner is written as literal text, framed by two blank lines on each side, to
  // each channel in turn, report first.
  for (OutputChannel* out : {&m.out.report, &m.out.messages}) {
    out->Blank();
    out->Blank();
    out->Put("***** Input Error No. 99 *****");
    out->Blank();
    out->Blank();
    out->Put("The input line was unrecognized or is out-of-order");
  }
}

// ---- Checks of the analysis input ---------------------------------------------------------------

void WriteNoSectionsBlock(const MessageContext& m, const Diagnostic&) {
  // The two missing-block writers share kErrMissingBlock and are told apart by form, 0 for
  // SECTIONS and 1 for SOIL LAYERS, in the dispatch table.
  InputErrorBlock(m, kErrMissingBlock,
                  {"Problem:  The input data file has no SECTIONS block; the pile has no section.",
                   "Solution: Add the block to the input data file."});
}

void WriteNoSoilBlock(const MessageContext& m, const Diagnostic&) {
  InputErrorBlock(m, kErrMissingBlock,
                  {"Problem:  The input data file has no SOIL LAYERS block; the pile has no soil.",
                   "Solution: Add the block to the input data file."});
}

// No fields are read; the whole message is fixed text.
void WriteNoUnitSystem(const MessageContext& m, const Diagnostic&) {
  InputErrorBlock(
      m, kErrNoUnitSystem,
      {"Problem:  No unit system is selected: the OPTIONS block holds neither the line",
       "          Units USCS nor the line Units SI, so the input cannot be read in any units.",
       "Solution: Add the line Units USCS (US customary units) or Units SI (SI units) to the",
       "          OPTIONS block, spelled exactly so, before the other option lines."});
}

// ---- OPTIONS ----------------------------------------------------------------------------------

void WritePileIncrementsFew(const MessageContext& m, const Diagnostic&) {
  // The bounds 40 and 500 are fixed in the wording, and neither writer reads any field; both send
  // the runtime message file the block first.
  WriteBlock(m.out, ErrorTarget::MessagesThenReport,
             {InputErrorBanner(kErrPileIncrementsFew), "",
              "Problem:  The number of pile increments is less than 40.", "",
              "Solution: Increase the number of pile increments to more than 40, preferably "
              "more than 100 increments."});
}

void WritePileIncrementsMany(const MessageContext& m, const Diagnostic&) {
  WriteBlock(m.out, ErrorTarget::MessagesThenReport,
             {InputErrorBanner(kErrPileIncrementsMany), "",
              "Problem:  The number of pile increments is more than 500.", "",
              "Solution: Limit the number of pile increments to 500 or less."});
}

// Field 0 is the value given; form 0 gets the below-minimum wording and any other form the
// above-maximum one, and the dispatch table registers forms 0 and 1.
void WriteIterationsLimit(const MessageContext& m, const Diagnostic& d) {
  const std::string problem =
      "Problem: Input value for iterations limit = " + Text(d.Int(0)) +
      (d.form == 0 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions");
  // Report only, with the banner number written as literal text instead of coming from the
  // diagnostic.
  WriteBlock(m.out, ErrorTarget::ReportOnly,
             {"***** Input Data Error No. 81 *****", "", problem,
              "Solution:  Correct input value to be between 30 and 1000 iterations."});
}

// No fields are read; the limit value itself is not quoted in the message.
void WriteDeflectionLimit(const MessageContext& m, const Diagnostic&) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {InputErrorBanner(kErrDeflectionLimit), "",
              "Problem:  Input value for limiting pile deflection cannot be less than or equal to "
              "zero.",
              "Solution: Enter a value greater than zero. The recommended value is 100 inches or "
              "2.54 meters."});
}

// Each unit system has one advice line, shared by its too-small and too-large messages.
constexpr std::string_view kToleranceAdviceUs =
    "The recommended value for convergence tolerance is 0.00001 inches.";
constexpr std::string_view kToleranceAdviceSi =
    "The recommended value for convergence tolerance is 2.54E-7 meters.";

// The four tolerance writers differ only in error number, problem text and advice line; the
// problem is passed without a "Problem:" prefix and the block goes to the runtime message file
// first.
void WriteTolerance(const MessageContext& m, int n, std::string_view problem,
                    std::string_view advice) {
  WriteBlock(m.out, ErrorTarget::MessagesThenReport, {InputErrorBanner(n), "", problem, advice});
}

void WriteToleranceSmallUs(const MessageContext& m, const Diagnostic&) {
  WriteTolerance(m, kErrToleranceSmallUs,
                 "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                 kToleranceAdviceUs);
}

void WriteToleranceLargeUs(const MessageContext& m, const Diagnostic&) {
  WriteTolerance(m, kErrToleranceLargeUs,
                 "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                 kToleranceAdviceUs);
}

// The SI bounds quoted in these two texts are fixed wording; the checks that compare the value lie
// outside these writers.
void WriteToleranceSmallSi(const MessageContext& m, const Diagnostic&) {
  WriteTolerance(m, kErrToleranceSmallSi,
                 "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                 kToleranceAdviceSi);
}

void WriteToleranceLargeSi(const MessageContext& m, const Diagnostic&) {
  WriteTolerance(m, kErrToleranceLargeSi,
                 "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                 kToleranceAdviceSi);
}

// The warning block of an OPTIONS line that matches no option, quoting the line.
void WriteIgnoredOption(const MessageContext& m, ErrorTarget target, const Diagnostic& d) {
  const std::string where =
      PlaceText(d, 0, true) + " (OPTIONS block) matches no option and was ignored:";
  // TrimRight drops trailing blanks from the quoted line, and the closing empty entry leaves a
  // blank line after the note.
  WriteBlock(m.out, target,
             {"", "**** Warning - Possible Input Data Error ****", "", where,
              "          " + TrimRight(d.Text(1)),
              "Options are compared exactly, case and blanks included; an option left out keeps "
              "its default.",
              ""});
}

// At read time the warning goes to the report and then the runtime message file.
void WriteIgnoredOptionWarning(const MessageContext& m, const Diagnostic& d) {
  WriteIgnoredOption(m, ErrorTarget::ReportThenMessages, d);
}

// The same block again in the report when the report proper begins.
void WriteQuotedOptionLine(const MessageContext& m, const Diagnostic& d) {
  // The later notice reuses the same lines and fields but targets the report only, so the runtime
  // message file gets each ignored line once.
  WriteIgnoredOption(m, ErrorTarget::ReportOnly, d);
}

void WriteMoreOptionLines(const MessageContext& m, const Diagnostic& d) {
  // Field 0 counts the ignored lines not quoted again; 3 gives "... and 3 more OPTIONS lines that
  // match no option (see the runtime message file)." followed by a blank line, in the report only.
  m.out.report.Put("... and " + Text(d.Int(0)) +
                   " more OPTIONS lines that match no option (see the runtime message file).");
  m.out.report.Blank();
}

// ---- Input read otherwise than written ---------------------------------------------------------

constexpr std::string_view kPossibleInputError = "**** Warning - Possible Input Data Error ****";

// "Line <n> of the input data file (<block> block)": the first two fields of the reader's
// warnings.
std::string LineWhere(const Diagnostic& d) {
  // The same opening as LineProblem without the "Problem:" prefix or trailing blank, for warning
  // blocks; fields 0 and 1 must be place and block.
  return PlaceText(d, 0, true) + " (" + d.Text(1) + " block)";
}

// A length as the input file gives it, with its unit (feet or metres).
std::string DepthText(const MessageContext& m, double value) {
  // The unit label is trimmed of padding; an empty label yields the bare number, with no trailing
  // blank.
  const std::string unit = TrimRight(UnitLabelsFor(m.iunits).largeLength);
  // For example, 12.5 with a label such as "ft" gives "12.5 ft"; the number itself is the shortest
  // round-trip text from ValueText.
  return ValueText(value) + (unit.empty() ? "" : " " + unit);
}

// Fields: line, block, text, values taken from the line, values left over.
void WriteLeftoverValues(const MessageContext& m, const Diagnostic& d) {
  // Fields 3 and 4 arrive as ready-made text lists of the values read and ignored; the raw line
  // from field 2 is trimmed and quoted between the heading and those lists.
  WriteBlock(
      m.out, ErrorTarget::ReportThenMessages,
      {"", kPossibleInputError, "", LineWhere(d) + " holds more values than are read from it:",
       "          " + TrimRight(d.Text(2)), "          Values read:    " + d.Text(3),
       "          Values ignored: " + d.Text(4),
       "Values are separated by blanks or a comma: a decimal comma splits a number in two",
       "and moves every later value of the line. Write decimals with a point.", ""});
}

// Fields: line, block, text, field, value, meaning taken.
void WriteYesNoValue(const MessageContext& m, const Diagnostic& d) {
  // Field 4 is the integer given and field 5 the meaning the reader applied; a value 2 prints
  // "gives the value 2 for the" followed on the next line by the field name from field 3.
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", kPossibleInputError, "",
              LineWhere(d) + " gives the value " + Text(d.Int(4)) + " for the",
              "          " + d.Text(3) + ":", "          " + TrimRight(d.Text(2)),
              "          It was taken as " + d.Text(5) + ".",
              "The field holds 0 or 1; enter one of them.", ""});
}

// Fields: line, block, text, layer, top as given, top used.
void WriteLayerRetopped(const MessageContext& m, const Diagnostic& d) {
  // Fields 4 and 5 are depths given and used; the layer above is named by subtracting one, so
  // layer 4 gives "the bottom of layer 3".
  const long long layer = d.Int(3);
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", kPossibleInputError, "",
              LineWhere(d) + " gives the top of soil layer " + Text(layer) + " at " +
                  DepthText(m, d.Real(4)) + ":",
              "          " + TrimRight(d.Text(2)),
              "          The layer was taken to begin at " + DepthText(m, d.Real(5)) +
                  ", the bottom of layer " + Text(layer - 1) + ".",
              "Each soil layer begins at the bottom of the layer above: the profile has no gaps",
              "and no overlaps. Correct the depths of the layers.", ""});
}

// Fields: line, block, layer, top, bottom (and, form 1, the bottom of the layer above).
void WriteLayerDepths(const MessageContext& m, const Diagnostic& d) {
  // Form kLayerBottomAboveTop takes the first wording and returns; any other form takes the
  // second, which also reads field 5 as the bottom of the layer above.
  const long long layer = d.Int(2);
  // Shared by both forms; for example top 10 and bottom 8 give "(top 10 ft, bottom 8 ft)" when the
  // length label is "ft".
  const std::string depths =
      "          (top " + DepthText(m, d.Real(3)) + ", bottom " + DepthText(m, d.Real(4)) + ")";
  if (d.form == kLayerBottomAboveTop) {
    InputErrorBlock(m, kErrLayerDepths,
                    {LineProblem(d) + "gives soil layer " + Text(layer) + " a bottom above its top",
                     depths + ": the layer has a negative thickness.",
                     "Solution: Correct the depths of the layer; depths are measured downwards "
                     "from the pile head."});
    return;
  }
  // For example, layer 3 with a layer-2 bottom of 12 gives "of layer 2 (12 ft), where the layer
  // begins" followed by the depths line.
  InputErrorBlock(
      m, kErrLayerDepths,
      {LineProblem(d) + "gives soil layer " + Text(layer) + " a bottom above the bottom",
       "          of layer " + Text(layer - 1) + " (" + DepthText(m, d.Real(5)) +
           "), where the layer begins",
       depths + ": the layer has a negative thickness.",
       "Solution: Correct the depths of the layers; each layer begins at the bottom of the layer",
       "          above and ends below it."});
}

// Fields: line, block, layer, curve ("top" or "bottom"), point, y, p (and, form 2, the y of the
// point before).
void WriteUserPyPoint(const MessageContext& m, const Diagnostic& d) {
  // For example, point 3 with y 0.5 and p 100 gives "point 3 (y = 0.5, p = 100)".
  const std::string point = "point " + Text(d.Int(4)) + " (y = " + ValueText(d.Real(5)) +
                            ", p = " + ValueText(d.Real(6)) + ")";
  const std::string curve =
      "of the user-specified p-y curve at the " + d.Text(3) + " of soil layer " + Text(d.Int(2));
  // The form picks the fault; the default branch serves kUserPyYNotIncreasing and is the only
  // branch that reads field 7.
  std::string fault;
  switch (d.form) {
    case kUserPyNegativeP:
      fault = "has a negative soil resistance p.";
      break;
    case kUserPyNegativeY:
      fault = "has a negative deflection y.";
      break;
    default:
      fault = "has a deflection y not greater than the y of the point before (" +
              ValueText(d.Real(7)) + ").";
      break;
  }
  // The problem spans two lines: LineProblem with the point, then the curve and the fault joined
  // by "which".
  InputErrorBlock(m, kErrUserPyPoint,
                  {LineProblem(d) + "gives " + point, "          " + curve + ", which " + fault,
                   "Solution: Give the points in order of increasing deflection y, from y = 0 "
                   "upwards, with",
                   "          p zero or positive; p may fall after a peak (softening)."});
}

// ---- LOADING and SOIL MOVEMENTS ---------------------------------------------------------------

void WriteLoadType(const MessageContext& m, const Diagnostic& d) {
  // Fields: place, block, load type given and load case number.
  InputErrorBlock(
      m, kErrLoadType,
      {LineProblem(d) + "gives the load type " + Text(d.Int(2)) + " for load case " +
           Text(d.Int(3)) + ".",
       "Solution: Use a pile-head load type from 1 to 5: 1 shear and moment, 2 shear and",
       "          slope, 3 shear and rotational stiffness, 4 deflection and moment, 5 deflection",
       "          and slope."});
}

void WriteSoilMovementCount(const MessageContext& m, const Diagnostic& d) {
  // text() turns the built line into a string so it can sit in the list with the literal lines.
  const std::string count =
      Line().A("Number of lines specified for soil movement data = ").I0(d.Int(0)).text();
  WriteBlock(
      m.out, ErrorTarget::MessagesThenReport,
      {InputErrorBanner(kErrSoilMovementCount), "", count,
       "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""});
}

// ---- LRFD -------------------------------------------------------------------------------------

// An LRFD input error: the starred banner and its lines, to the report.
void LrfdError(const MessageContext& m, int n, std::initializer_list<std::string_view> lines) {
  // Report only; the banner is built from n with the wording "Input Data Error", not through
  // InputErrorBanner, and no blank line follows the lines.
  m.out.report.Blank();
  m.out.report.Put(Line().A("***** Input Data Error No. ").I0(n).A(" *****"));
  m.out.report.Blank();
  for (std::string_view line : lines) m.out.report.Put(line);
}

void WriteLrfdLoadOrder(const MessageContext& m, const Diagnostic& d) {
  // Field 0 is the load number read and field 1 the number expected.
  LrfdError(m, kErrLrfdLoadOrder,
            {"Input appears to be out-of-order for LRFD loading", Line()
                                                                      .A("Input load number is ")
                                                                      .I0(d.Int(0))
                                                                      .A(" and the expected "
                                                                         "load number is ")
                                                                      .I0(d.Int(1))
                                                                      .text()});
}

void WriteLrfdCategory(const MessageContext& m, const Diagnostic& d) {
  // Fields: place, block, category given and LRFD load number.
  InputErrorBlock(m, kErrLrfdCategory,
                  {LineProblem(d) + "gives the load category " + Text(d.Int(2)) +
                       " for LRFD load " + Text(d.Int(3)) + ".",
                   "Solution: Use a load category from 1 (dead load) to 13 (special load)."});
}

void WriteLrfdDistributedPoints(const MessageContext& m, const Diagnostic& d) {
  // Shares kErrLrfdOrder with the rebar-continuation and strand writers; the dispatch table tells
  // them apart by form. Field 0 is the load number, field 1 the count given.
  LrfdError(m, kErrLrfdOrder,
            {Line()
                 .A("Number of distributed load points for LRFD load number ")
                 .I0(d.Int(0))
                 .A(" is outside of the valid range of 0 or 2 to 100.")
                 .text(),
             Line().A("The input number of distributed load points is ").I0(d.Int(1)).text()});
}

void WriteLrfdPointOrder(const MessageContext& m, const Diagnostic& d) {
  // Fields: distributed load number, point read and point expected, each on its own line.
  LrfdError(
      m, kErrLrfdPointOrder,
      {Line().A("Input appears to be out-of-order for LRFD distributed load ").I0(d.Int(0)).text(),
       Line().A("Input distributed load point is ").I0(d.Int(1)).text(),
       Line().A(" and the expected point number is ").I0(d.Int(2)).text()});
}

void WriteLrfdLoadCount(const MessageContext& m, const Diagnostic& d) {
  // Field 0 is the count given; the range 1 to 100 is fixed text.
  LrfdError(m, kErrLrfdLoadCount,
            {Line().A("Number of LRFD loads specified is ").I0(d.Int(0)).text(),
             "This is outside of the valid range to 1 to 100"});
}

void WriteLrfdCombinationCount(const MessageContext& m, const Diagnostic& d) {
  LrfdError(m, kErrLrfdCombinationCount,
            {"Number of LRFD load combinations outside of the valid range of 1 to 100.",
             Line().A("Number of LRFD load combinations input is ").I0(d.Int(0)).text()});
}

void WriteLrfdFactorsZero(const MessageContext& m, const Diagnostic& d) {
  // Field 0 names the combination whose factors are all zero.
  LrfdError(m, kErrLrfdFactorsZero,
            {"All input load factors for LRFD analysis are zero.",
             Line().A("The number of the LRFD load combination in error is ").I0(d.Int(0)).text()});
}

// ---- SOIL LAYERS ------------------------------------------------------------------------------

void WriteSoilType(const MessageContext& m, const Diagnostic& d) {
  // Fields: place, block, soil type code given and layer number.
  InputErrorBlock(m, kErrSoilType,
                  {LineProblem(d) + "gives the soil type code " + Text(d.Int(2)) + " for layer " +
                       Text(d.Int(3)) + ".",
                   "Solution: Use a soil type code from 1 to 18."});
}

void WriteNegativeUnitWeight(const MessageContext& m, const Diagnostic& d) {
  // Field 2 is the layer number; the negative value itself is not quoted.
  InputErrorBlock(
      m, kErrNegativeUnitWeight,
      {LineProblem(d) + "gives a negative effective unit weight for soil layer " + Text(d.Int(2)) +
           ".",
       "Solution: Enter the effective unit weight (the buoyant unit weight below the water "
       "table); it cannot be negative."});
}

void WriteTopLayerDepths(const MessageContext& m, const Diagnostic&) {
  // No fields are read; the banner number is literal text, framed by blank lines in the list.
  WriteBlock(
      m.out, ErrorTarget::ReportThenMessages,
      {"", "**** INPUT ERROR NO. 61 ****", "",
       "There is an error in the definition of the depth range for the top soil layer.",
       "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
       "          This may cause the algorithm  for layering correction to p-y curves to ",
       "          generate incorrect p-y curves for layers below the top layer.",
       "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
       "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
       "          head is correctly generated with the correct vertical thickness for the top "
       "layer. ",
       "          One way to correct the input data is to combine the upper soil layers into a "
       "single ",
       "          layer with an effective unit weight that results in the correct effective "
       "stress ",
       "          at the pile head and to extend the upper layer to just below the top of the "
       "pile.",
       ""});
}

// ---- SECTIONS and AXIAL THRUST LOADS ----------------------------------------------------------

// The bar and strand circle checks, to the report.
void WriteCircleError(const MessageContext& m, const Diagnostic& d) {
  // Each check has its own error number, so the wording is chosen by d.number rather than by form;
  // every one is registered with form kFormReader.
  std::string_view problem;
  switch (d.number) {
    case kErrBarWiderThanPile:
      problem = "Problem:  Input value for rebar diameter is greater than pile diameter.";
      break;
    case kErrCirclePileDiameter:
      problem = "Problem:  Input pile diameter is less than zero.";
      break;
    case kErrCircleCover:
      problem = "Problem:  Clear cover over rebar is less than zero.";
      break;
    case kErrBundleCount:
      problem = "Problem:  Number of bar bundles is less than zero or greater than 300.";
      break;
    case kErrBarsPerBundle:
      problem = "Problem:  Number of bars per bundle is less than zero or greater than 3.";
      break;
    default:
      problem = "Problem:  Computed diameter of rebar circle is less than or equal to zero.";
      break;
  }
  // The rebar-circle check prints a literal banner while the others build theirs from their number
  // with RuntimeErrorBanner.
  m.out.report.Put(d.number == kErrBarCircleDiameter ? std::string("**** RUNTIME ERROR NO. 44 ****")
                                                     : RuntimeErrorBanner(d.number));
  m.out.report.Put(problem);
  // The solution wording depends on the numeric order of the error constants: numbers not above
  // kErrCirclePileDiameter get "the pile geometry data", the rest "pile geometry data".
  m.out.report.Put(d.number <= kErrCirclePileDiameter ? "Solution: Correct the pile geometry data."
                                                      : "Solution: Correct pile geometry data.");
}

void WriteRebarContinuation(const MessageContext& m, const Diagnostic&) {
  m.out.report.Blank();
  // Report only; no fields are read and no line is quoted.
  m.out.report.Put(
      "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
}

void WriteStrandLineOrder(const MessageContext& m, const Diagnostic& d) {
  // Field 0 is the strand number, appended after the fixed text; report only.
  m.out.report.Put(Line().A("INPUT ERROR - Input lines out-of-order for strand no. ").I0(d.Int(0)));
}

void WriteStrandOption(const MessageContext& m, const Diagnostic& d) {
  m.out.report.Put(Line().A("INPUT ERROR - Unrecognized input for strand no. ").I0(d.Int(0)));
}

// Fields: line, block, what, value, section.
void WriteStrandTable(const MessageContext& m, const Diagnostic& d) {
  // Field 2 names the quantity and field 3 its value; the solution lists the allowed ranges of all
  // three strand quantities together.
  InputErrorBlock(m, kErrStrandTable,
                  {LineProblem(d) + "gives " + d.Text(2) + " " + Text(d.Int(3)) + " for section " +
                       Text(d.Int(4)) + ".",
                   "Solution: Use a strand type from 0 to 5, a size index listed for that type,",
                   "          and a strand pattern of 0, 1 or 2."});
}

void WriteElasticShape(const MessageContext& m, const Diagnostic& d) {
  // Fields: place, block, shape code given and section number.
  InputErrorBlock(
      m, kErrElasticShape,
      {LineProblem(d) + "gives the elastic shape code " + Text(d.Int(2)) + " for section " +
           Text(d.Int(3)) + ".",
       "Solution: Use 1 rectangular, 2 circular, 3 circular pipe, 4 strong-axis H-pile,",
       "          5 weak-axis H-pile or 6 embedded pole."});
}

// Fields: point, thrust, section; form 0 a zero EI, form 1 a zero curvature.
void WriteUserCurvePoint(const MessageContext& m, const Diagnostic& d) {
  // Form 0 names the bending stiffness and any other form the curvature.
  const std::string what = d.form == 0 ? "bending stiffness EI" : "curvature";
  InputErrorBlock(
      m, kErrUserCurvePoint,
      {"Problem:  Point " + Text(d.Int(0)) + " of the curve for axial thrust " + Text(d.Int(1)) +
           " of section " + Text(d.Int(2)) + " has a " + what + " of zero,",
       "          so the other of EI and curvature cannot be computed from the moment.",
       "Solution: Give a non-zero value at every point; a curve may start at zero moment and",
       "          zero curvature only when a second point follows."});
}

void WriteSectionKind(const MessageContext& m, const Diagnostic& d) {
  // Fields: place, block, section kind code given and section number.
  InputErrorBlock(m, kErrSectionKind,
                  {LineProblem(d) + "gives the section kind code " + Text(d.Int(2)) +
                       " for section " + Text(d.Int(3)) + ".",
                   "Solution: Use a section kind code from 0 to 13, -3 or -13."});
}

void WriteMicropile(const MessageContext& m, const Diagnostic& d) {
  // Field 0 is the section number; no place is given, so the message opens "Problem:  Section"
  // instead of using LineProblem.
  InputErrorBlock(m, kErrMicropile,
                  {"Problem:  Section " + Text(d.Int(0)) +
                       " is a micropile (section kind 14), for which this version has no",
                   "          cross-section analysis and no place in the pile length.",
                   "Solution: Describe the section with another kind, such as a steel pipe (4),",
                   "          an elastic section (11) or a user-defined bending curve (13)."});
}

// Fields: section, value, line.
void WriteCasingWall(const MessageContext& m, const Diagnostic& d) {
  const std::string where =
      "(" + ValueText(d.Real(1)) + " " + OnPlace(d, 2) + ").";
  // The runtime banner follows two blank lines with one after it, and the block goes to the report
  // first.
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kErrCasingWall), "",
              "Problem:  The wall thickness of the steel casing or pipe of section " +
                  Text(d.Int(0)) + " is zero or negative",
              "          " + where, "Solution: Correct the pile geometry data."});
}

// Fields: quantity, section, value, line.
std::string BadValueProblem(const Diagnostic& d) {
  return "The " + d.Text(0) + " of section " + Text(d.Int(1)) + " is " + ValueText(d.Real(2)) +
         " (" + PlaceText(d, 3, false) + ")";
}

void WriteZeroPileDiameter(const MessageContext& m, const Diagnostic& d) {
  // Only one blank line precedes the banner and none follows it, and the fixed lines come before
  // the quoted value.
  WriteBlock(
      m.out, ErrorTarget::ReportThenMessages,
      {"", InputErrorBanner(kErrZeroPileDiameter),
       "Problem:  Zero values for one of the following values were entered for ",
       "          one or more values of pile diameter.", "          " + BadValueProblem(d) + ".",
       "Solution: NONE of these values may be zero. Correct the pile property ",
       "          data in your input data."});
}

void WriteNotPositive(const MessageContext& m, const Diagnostic& d) {
  // Form 1 only forbids negatives, so zero passes in that wording; every other form requires a
  // value above zero.
  const std::string must = d.form == 1 ? "cannot be negative" : "must be greater than zero";
  InputErrorBlock(m, kErrNotPositive,
                  {"Problem:  " + BadValueProblem(d) + ";", "          it " + must + ".",
                   "Solution: Correct the pile geometry and material data of the section."});
}

void WriteEntryNumber(const MessageContext& m, const Diagnostic& d) {
  // Field 2 is the thrust number given and field 3 the highest number allowed.
  InputErrorBlock(m, kErrEntryNumber,
                  {LineProblem(d) + "gives thrust number " + Text(d.Int(2)) + ".",
                   "Solution: Number the thrust values from 1 to " + Text(d.Int(3)) + "."});
}

// ---- Progress ---------------------------------------------------------------------------------

struct ProgressText {
  // Matched against the diagnostic's number, not its form.
  int step;
  std::string_view text;
  bool section;  // the line ends in the section number
  bool blank;    // a blank line follows
};

// One entry per progress step; texts that end in "Section " are followed directly by the section
// number, e.g. "Reading rebar property data for Section 2". The search is linear, so entry order
// does not matter.
constexpr ProgressText kProgress[] = {
    {kStepInputBegun, "Input of data begun", false, true},
    {kStepInputCompleted, "Reading of input data completed", false, true},
    {kStepReadingTitle, "Reading title data", false, false},
    {kStepReadingOptions, "Reading analysis options", false, false},
    {kStepReadingTipShear, "Reading tip shear data", false, false},
    {kStepReadingBatterAndSlope, "Reading pile batter and ground slope angles", false, false},
    {kStepReadingPyModifiers, "Reading p-y multiplier data", false, false},
    {kStepReadingPrintedPyDepths, "Reading p-y output depths and optional y-values data", false,
     false},
    {kStepReadingLoading, "Reading pile head loading data", false, false},
    {kStepReadingSoilMovement, "Reading soil movement data", false, false},
    {kStepReadingSoilMovements, "Reading multiple soil movement profile data", false, false},
    {kStepReadingLrfdLoads, "Reading LRFD unfactored load data", false, false},
    {kStepReadingLrfdFactors, "Reading LRFD load and resistance factor data ", false, false},
    {kStepReadingSoil, "Reading soil layering data", false, false},
    {kStepReadingAxialThrusts, "Reading axial thrust force data for EI-only computations", false,
     false},
    {kStepReadingSection, "Reading section properties for Section ", true, false},
    {kStepReadingConcrete, "Reading concrete property data for Section ", true, false},
    {kStepReadingRebar, "Reading rebar property data for Section ", true, false},
    {kStepReadingStrands, "Reading prestressing strand data for Section ", true, false},
    {kStepReadingElastic, "Reading elastic section properties for Section ", true, false},
    {kStepReadingElasticPlastic, "Reading elastic-plastic section properties for Section ", true,
     false},
};

void WriteProgress(const MessageContext& m, const Diagnostic& d) {
  // Progress goes to the runtime message file only; a step missing from the table writes nothing.
  for (const ProgressText& p : kProgress) {
    if (p.step != d.number) continue;
    if (p.section) {
      // Field 0 supplies the section number appended to the text.
      m.out.messages.Put(Line().A(p.text).I0(d.Int(0)));
    } else {
      m.out.messages.Put(p.text);
    }
    // Only the input-begun and input-completed lines have a blank line after them.
    if (p.blank) m.out.messages.Blank();
    return;
  }
}

using K = DiagnosticKind;

// Each entry pairs a diagnostic kind, number and form with its writer; a writer listed under
// several forms reads d.form or d.number itself to choose its wording, and every progress step
// shares WriteProgress.
constexpr DiagnosticWriter kInputWriters[] = {
    {K::InputError, kErrInputEndedEarly, 0, &WriteEndedEarly},
    {K::InputError, kErrLineTooLong, 0, &WriteLineTooLong},
    {K::InputError, kErrValueOutOfRange, 0, &WriteValueOutOfRange},
    {K::InputError, kErrUnreadableNumber, 0, &WriteUnreadableNumber},
    {K::InputError, kErrTableCapacity, kCapacityPlain, &WriteTableCapacity},
    {K::InputError, kErrTableCapacity, kCapacityKMatrixPoints, &WriteSpecialPointCount},
    {K::InputError, kErrTableCapacity, kCapacityPushoverSteps, &WriteSpecialPointCount},
    {K::InputError, kErrTableCapacity, kCapacityBucklingSteps, &WriteSpecialPointCount},
    {K::InputError, kErrUnrecognisedLine, kLineUnrecognised, &WriteUnrecognisedLine},
    {K::InputError, kErrUnrecognisedLine, kLineInteractionCode, &WriteUnrecognisedInteraction},
    {K::InputError, kErrUnrecognisedLine, kLineTensileStrengthOption,
     &WriteUnrecognisedTensileOption},
    {K::InputError, kErrUnrecognisedLine, kLineConcreteCurveOption, &WriteUnrecognisedCurveOption},
    {K::InputError, kErrUnrecognisedLine, kLineConcreteCurveOrder, &WriteCurvePointOrder},
    {K::InputError, kErrUnrecognisedLine, kLineSectionOrder, &WriteSectionOrder},
    {K::InputError, kErrMissingBlock, 0, &WriteNoSectionsBlock},
    {K::InputError, kErrMissingBlock, 1, &WriteNoSoilBlock},
    {K::InputError, kErrNoUnitSystem, 0, &WriteNoUnitSystem},
    {K::InputError, kErrPileIncrementsFew, 0, &WritePileIncrementsFew},
    {K::InputError, kErrPileIncrementsMany, 0, &WritePileIncrementsMany},
    {K::InputError, kErrIterationsLimit, 0, &WriteIterationsLimit},
    {K::InputError, kErrIterationsLimit, 1, &WriteIterationsLimit},
    {K::InputError, kErrDeflectionLimit, 0, &WriteDeflectionLimit},
    {K::InputError, kErrToleranceSmallUs, 0, &WriteToleranceSmallUs},
    {K::InputError, kErrToleranceLargeUs, 0, &WriteToleranceLargeUs},
    {K::InputError, kErrToleranceSmallSi, 0, &WriteToleranceSmallSi},
    {K::InputError, kErrToleranceLargeSi, 0, &WriteToleranceLargeSi},
    {K::Warning, kWarnIgnoredOptionLine, 0, &WriteIgnoredOptionWarning},
    {K::Notice, kNoticeQuotedOptionLine, 0, &WriteQuotedOptionLine},
    {K::Notice, kNoticeQuotedOptionLine, kFormMoreOptionLines, &WriteMoreOptionLines},
    {K::InputError, kErrLoadType, 0, &WriteLoadType},
    {K::InputError, kErrSoilMovementCount, 0, &WriteSoilMovementCount},
    {K::InputError, kErrLrfdLoadOrder, 0, &WriteLrfdLoadOrder},
    {K::InputError, kErrLrfdCategory, 0, &WriteLrfdCategory},
    {K::InputError, kErrLrfdOrder, kOrderLrfdDistributedPoints, &WriteLrfdDistributedPoints},
    {K::InputError, kErrLrfdOrder, kOrderRebarContinuation, &WriteRebarContinuation},
    {K::InputError, kErrLrfdOrder, kOrderStrandLine, &WriteStrandLineOrder},
    {K::InputError, kErrLrfdOrder, kOrderStrandOption, &WriteStrandOption},
    {K::InputError, kErrLrfdPointOrder, 0, &WriteLrfdPointOrder},
    {K::InputError, kErrLrfdLoadCount, 0, &WriteLrfdLoadCount},
    {K::InputError, kErrLrfdCombinationCount, 0, &WriteLrfdCombinationCount},
    {K::InputError, kErrLrfdFactorsZero, 0, &WriteLrfdFactorsZero},
    {K::InputError, kErrSoilType, 0, &WriteSoilType},
    {K::InputError, kErrNegativeUnitWeight, 0, &WriteNegativeUnitWeight},
    {K::InputError, kErrTopLayerDepths, 0, &WriteTopLayerDepths},
    {K::RuntimeError, kErrBarWiderThanPile, kFormReader, &WriteCircleError},
    {K::RuntimeError, kErrCirclePileDiameter, kFormReader, &WriteCircleError},
    {K::RuntimeError, kErrCircleCover, kFormReader, &WriteCircleError},
    {K::RuntimeError, kErrBundleCount, kFormReader, &WriteCircleError},
    {K::RuntimeError, kErrBarsPerBundle, kFormReader, &WriteCircleError},
    {K::RuntimeError, kErrBarCircleDiameter, kFormReader, &WriteCircleError},
    {K::RuntimeError, kErrCasingWall, kFormReader, &WriteCasingWall},
    {K::InputError, kErrStrandTable, 0, &WriteStrandTable},
    {K::InputError, kErrElasticShape, 0, &WriteElasticShape},
    {K::InputError, kErrUserCurvePoint, 0, &WriteUserCurvePoint},
    {K::InputError, kErrUserCurvePoint, 1, &WriteUserCurvePoint},
    {K::InputError, kErrSectionKind, 0, &WriteSectionKind},
    {K::InputError, kErrMicropile, 0, &WriteMicropile},
    {K::InputError, kErrZeroPileDiameter, 0, &WriteZeroPileDiameter},
    {K::InputError, kErrNotPositive, 0, &WriteNotPositive},
    {K::InputError, kErrNotPositive, 1, &WriteNotPositive},
    {K::InputError, kErrEntryNumber, 0, &WriteEntryNumber},
    {K::Warning, kWarnLeftoverValues, 0, &WriteLeftoverValues},
    {K::Warning, kWarnYesNoValue, 0, &WriteYesNoValue},
    {K::Warning, kWarnLayerRetopped, 0, &WriteLayerRetopped},
    {K::InputError, kErrLayerDepths, kLayerBottomAboveTop, &WriteLayerDepths},
    {K::InputError, kErrLayerDepths, kLayerBottomAboveLayerAbove, &WriteLayerDepths},
    {K::InputError, kErrUserPyPoint, kUserPyNegativeP, &WriteUserPyPoint},
    {K::InputError, kErrUserPyPoint, kUserPyNegativeY, &WriteUserPyPoint},
    {K::InputError, kErrUserPyPoint, kUserPyYNotIncreasing, &WriteUserPyPoint},
    {K::Progress, kStepInputBegun, 0, &WriteProgress},
    {K::Progress, kStepInputCompleted, 0, &WriteProgress},
    {K::Progress, kStepReadingTitle, 0, &WriteProgress},
    {K::Progress, kStepReadingOptions, 0, &WriteProgress},
    {K::Progress, kStepReadingTipShear, 0, &WriteProgress},
    {K::Progress, kStepReadingBatterAndSlope, 0, &WriteProgress},
    {K::Progress, kStepReadingPyModifiers, 0, &WriteProgress},
    {K::Progress, kStepReadingPrintedPyDepths, 0, &WriteProgress},
    {K::Progress, kStepReadingLoading, 0, &WriteProgress},
    {K::Progress, kStepReadingSoilMovement, 0, &WriteProgress},
    {K::Progress, kStepReadingSoilMovements, 0, &WriteProgress},
    {K::Progress, kStepReadingLrfdLoads, 0, &WriteProgress},
    {K::Progress, kStepReadingLrfdFactors, 0, &WriteProgress},
    {K::Progress, kStepReadingSoil, 0, &WriteProgress},
    {K::Progress, kStepReadingAxialThrusts, 0, &WriteProgress},
    {K::Progress, kStepReadingSection, 0, &WriteProgress},
    {K::Progress, kStepReadingConcrete, 0, &WriteProgress},
    {K::Progress, kStepReadingRebar, 0, &WriteProgress},
    {K::Progress, kStepReadingStrands, 0, &WriteProgress},
    {K::Progress, kStepReadingElastic, 0, &WriteProgress},
    {K::Progress, kStepReadingElasticPlastic, 0, &WriteProgress},
};

}  // namespace

// The span views the static table, which lasts for the whole run, so callers may keep it.
std::span<const DiagnosticWriter> InputMessageWriters() { return kInputWriters; }

// Writes a place line for a JSON path given directly rather than taken from a diagnostic field, to
// the report and then the runtime message file, e.g. "Place:    the JSON problem's
// sections[0].length".
void WriteJsonPlace(const MessageContext& m, const std::string& path) {
  for (OutputChannel* out : {&m.out.report, &m.out.messages}) {
    out->Put("Place:    the JSON problem's " + path);
  }
}

}  // namespace quorv

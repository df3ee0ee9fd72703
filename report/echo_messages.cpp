// The messages of the checks made while the input is echoed: Input Data Errors No. 17 to 22,
// 28 to 30 and 50, the warnings on effective unit weights and deep liquefied sand layers, and
// the progress lines of the echo.
#include <string>
#include <string_view>

#include "input/input_checks.h"
#include "report/diagnostic_writers.h"
#include "report/run_messages.h"

namespace quorv {
namespace {

// Renders a built Line as its string, so formatted lines can sit among the plain strings of a
// WriteBlock list.
std::string Text(const Line& line) { return line.text(); }

// d.Int(0) is the number of pile property points from the input. A count of 1 adds two lines
// asking for the tip properties, so it writes seven lines: 1 gives seven lines, and 45 gives the
// five lines of the else branch.
void WritePilePropertyPoints(const MessageContext& m, const Diagnostic& d) {
  const long long count = d.Int(0);
  const std::string problem =
      Text(Line()
               .A("The number of points to define the pile properties is 2 to 40, not the input "
                  "value of ")
               .I0(count));
  // Built once and shared by both branches.
  const std::string banner = InputErrorBanner(kErrPilePropertyPoints);
  if (count == 1) {
    WriteBlock(m.out, ErrorTarget::ReportThenMessages,
               {"", "", banner, "", problem, "The number of input values for pile diameter = 1 ",
                "Please add the properties for the tip of the pile."});
  } else {
    WriteBlock(m.out, ErrorTarget::ReportThenMessages, {"", "", banner, "", problem});
  }
}

// d.Real(0) is the bottom of the lowest soil layer and d.Real(1) the pile tip depth. Both print in
// E format, 12 wide with 4 digits.
void WriteSoilAbovePileTip(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrSoilAbovePileTip), "",
              Text(Line()
                       .A("Problem: The depth at the bottom of the lowermost soil layer is ")
                       .E(12, 4, d.Real(0))),
              Text(Line()
                       .A("         This depth is higher than the tip of the pile at ")
                       .E(12, 4, d.Real(1))
                       .A(".")),
              "Solution: Increase the depth of the soil profile or shorten the pile length."});
}

// d.Real(0) is the depth of the first effective unit weight point and d.Real(1) the ground
// surface. Both print in fixed format, 12 wide with 4 decimals.
void WriteUnitWeightBelowGround(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrUnitWeightBelowGround), "",
              "The depth of the first point of the data for effective unit",
              Text(Line().A("is located at ").F(12, 4, d.Real(0)).A(" below the top of the pile.")),
              Text(Line().A("The ground surface is located at ").F(12, 4, d.Real(1)).A(".")),
              "The first point for the effective unit weight should be located",
              "at the same elevation as the ground surface."});
}

// Reads the same two values as the message above, but prints them with F0 rather than the
// fixed-width F.
void WriteUnitWeightNotAtGround(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrUnitWeightNotAtGround), "",
              Text(Line()
                       .A("Problem:  The first depth of the soil profile is located at ")
                       .F0(4, d.Real(0))),
              "          below the top of the pile.",
              Text(Line()
                       .A("          The ground surface is elevation is located at ")
                       .F0(4, d.Real(1))
                       .A(".")),
              "Solution: Correct the input data so that the first depth of the soil profile ",
              "          data is be located at the same elevation as the ground surface."});
}

// d.Real(0) is the first p-multiplier depth and d.Real(1) the ground surface depth, both in E
// format.
void WriteModifiersAboveGround(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(
      m.out, ErrorTarget::ReportThenMessages,
      {"", InputErrorBanner(kErrModifiersAboveGround), "",
       "Problem:  The depth for the first data for p-multipliers is ",
       Text(Line().A("          located at ").E(12, 4, d.Real(0)).A(" below the top of the pile.")),
       Text(Line().A("          The ground surface is located at ").E(12, 4, d.Real(1)).A(".")),
       "Solution: Correct the input data so that the first depth for ",
       "          the p-multiplier data is the same as the elevation as the ",
       "          ground surface."});
}

// d.Int(0) is the input number of cycles, printed in a 12-wide integer field.
void WriteTooFewCycles(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrTooFewCycles), "",
              "Loading was specified as cyclic, but the number of cycles of ",
              Text(Line()
                       .A("loading was specified as ")
                       .I(12, d.Int(0))
                       .A(" (must range from 2 to 5000)."))});
}

// Opens with two blank lines and ends with the input cycle count in I0 form after the solution
// text.
void WriteCyclesOutOfRange(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", InputErrorBanner(kErrCyclesOutOfRange), "",
              "Problem:  Cyclic loading type was specified and the number of cycles of loading",
              "are outside the valid range of 2 to 5,000.",
              "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
              "or specify static loading.",
              Text(Line().A("Number of cycles of loading specified = ").I0(d.Int(0)))});
}

// Reads no diagnostic values, so the text never changes.
void WritePrintedDepthAboveGround(const MessageContext& m, const Diagnostic&) {
  WriteBlock(
      m.out, ErrorTarget::ReportThenMessages,
      {"", InputErrorBanner(kErrPrintedDepthAboveGround), "",
       "Problem:  A depth above the ground surface was specified for the printing",
       "of a p-y curve.", "Solution:  Specify a depth between the ground surface and pile tip."});
}

// d.Int(0) is the input point and d.Real(1) its depth, shown with the run's large length unit.
// d.Real(0) is not read here.
void WritePrintedDepthBelowTip(const MessageContext& m, const Diagnostic& d) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", InputErrorBanner(kErrPrintedDepthBelowTip), "",
              "Problem:  Printing of a p-y curve was specified below the pile tip.",
              "Solution:  Specify printing depths only for depths above the pile tip.",
              Text(Line()
                       .A("Input Point ")
                       .I0(d.Int(0))
                       .A(" at ")
                       .F0(2, d.Real(1))
                       .X(1)
                       .A(TrimRight(m.units.largeLength))
                       .A(" was not printed because it is below the pile tip."))});
}

// d.Int(0) is the failing point. Point 1 gets a fixed line. Any other point gets a formatted line
// and an extra blank line before the solution, so point 3 reads "error at point 3.".
void WriteTipShearCurve(const MessageContext& m, const Diagnostic& d) {
  const long long point = d.Int(0);
  const std::string banner = InputErrorBanner(kErrTipShearCurve);
  const std::string problem =
      "Problem:   The input data for shear resistance at the pile tip appears to be in ";
  const std::string solution1 =
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ";
  const std::string solution2 = "           increase in deflection and magnitude.";
  if (point == 1) {
    WriteBlock(m.out, ErrorTarget::ReportThenMessages,
               {"", banner, "", problem, "           error at point 1.", solution1, solution2});
  } else {
    WriteBlock(
        m.out, ErrorTarget::ReportThenMessages,
        {"", banner, "", problem, Text(Line().A("           error at point ").I0(point).A(".")), "",
         solution1, solution2});
  }
}

// Effective unit weights outside the usual range. The message file names the limits with "or",
// the report with "to" and adds the values found.
void WriteUnitWeightWarning(const MessageContext& m, const Diagnostic& d) {
  // The US and SI warnings both map to this writer, so any number other than kWarnUnitWeightsUs
  // takes the SI wording and units.
  const bool us = d.number == kWarnUnitWeightsUs;
  const std::string_view opening =
      "Values entered for effective unit weights of soil were outside the limits of ";
  const std::string_view erroneous =
      us ? "This data may be erroneous. Please check your data."
         : "The input data may be erroneous. Please check your data.";
  const std::string_view banner = "**** Warning - Possible Input Data Error ****";
  const std::string_view unit = us ? " pcf" : " kN/cu. m";
  // The message channel gets only the limits. The report below repeats them and can add the
  // extreme values found.
  OutputChannel& msg = m.out.messages;
  msg.Blank();
  msg.Put(banner);
  msg.Blank();
  msg.Put(std::string(opening) + (us ? "20 pcf or 140 pcf." : "3.15 kN/m3 to 22 kN/m3."));
  msg.Put(erroneous);
  msg.Blank();
  OutputChannel& r = m.out.report;
  r.Blank();
  r.Put(banner);
  r.Blank();
  r.Put(std::string(opening) + (us ? "20 pcf to 140 pcf." : "3.15 kN/m3 to 22 kN/m3."));
  r.Put(erroneous);
  r.Blank();
  // Each extreme is printed only when its flag is nonzero: d.Int(2) gates the minimum d.Real(0),
  // and d.Int(3) gates the maximum d.Real(1). Each printed value is followed by a blank line.
  if (d.Int(2) != 0) {
    r.Put(
        Line().A("The minimum input value for effective unit weight = ").F0(2, d.Real(0)).A(unit));
    r.Blank();
  }
  if (d.Int(3) != 0) {
    r.Put(
        Line().A("The maximum input value for effective unit weight = ").F0(2, d.Real(1)).A(unit));
    r.Blank();
  }
}

// Goes to the report only, not to the message channel.
void WriteUnitWeightsNotChecked(const MessageContext& m, const Diagnostic&) {
  WriteBlock(
      m.out, ErrorTarget::ReportOnly,
      {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
       "generic units have been selected.", ""});
}

// Among the lines of the layer in the echo.
void WriteLiquefiedLayerTooDeep(const MessageContext& m, const Diagnostic& d) {
  // d.form picks the closing line: form 1 names the hybrid liquefied sand model, and any other
  // form names the liquefied sand criteria.
  WriteBlock(
      m.out, ErrorTarget::ReportOnly,
      {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
       "             for using the p-y criteria for liquefied sand.", "",
       "   Please consult the Quorv Technical Manual for additional background ",
       d.form == 1
           ? "   information regarding limitations on the use of the hybrid liquefied sand model."
           : "   information regarding limitations on the use of the liquefied sand criteria.",
       ""});
}

// Both progress steps share this writer. Any number other than kStepEchoBegun prints the completed
// line, and only to the message channel.
void WriteEchoProgress(const MessageContext& m, const Diagnostic& d) {
  m.out.messages.Put(d.number == kStepEchoBegun ? "Output of input data begun"
                                                : "Output of input data completed");
}

using K = DiagnosticKind;

// Each row binds a kind and a number to its writer. The two kWarnLiquefiedLayerTooDeep rows differ
// only in their third field, 0 and 1, the two forms WriteLiquefiedLayerTooDeep tells apart through
// d.form.
constexpr DiagnosticWriter kEchoWriters[] = {
    {K::InputError, kErrPilePropertyPoints, 0, &WritePilePropertyPoints},
    {K::InputError, kErrSoilAbovePileTip, 0, &WriteSoilAbovePileTip},
    {K::InputError, kErrUnitWeightBelowGround, 0, &WriteUnitWeightBelowGround},
    {K::InputError, kErrUnitWeightNotAtGround, 0, &WriteUnitWeightNotAtGround},
    {K::InputError, kErrModifiersAboveGround, 0, &WriteModifiersAboveGround},
    {K::InputError, kErrTooFewCycles, 0, &WriteTooFewCycles},
    {K::InputError, kErrCyclesOutOfRange, 0, &WriteCyclesOutOfRange},
    {K::InputError, kErrPrintedDepthAboveGround, 0, &WritePrintedDepthAboveGround},
    {K::InputError, kErrPrintedDepthBelowTip, 0, &WritePrintedDepthBelowTip},
    {K::InputError, kErrTipShearCurve, 0, &WriteTipShearCurve},
    {K::Warning, kWarnUnitWeightsUs, 0, &WriteUnitWeightWarning},
    {K::Warning, kWarnUnitWeightsSi, 0, &WriteUnitWeightWarning},
    {K::Warning, kWarnUnitWeightsGeneric, 0, &WriteUnitWeightsNotChecked},
    {K::Warning, kWarnLiquefiedLayerTooDeep, 0, &WriteLiquefiedLayerTooDeep},
    {K::Warning, kWarnLiquefiedLayerTooDeep, 1, &WriteLiquefiedLayerTooDeep},
    {K::Progress, kStepEchoBegun, 0, &WriteEchoProgress},
    {K::Progress, kStepEchoCompleted, 0, &WriteEchoProgress},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const DiagnosticWriter> EchoMessageWriters() { return kEchoWriters; }

}  // namespace quorv

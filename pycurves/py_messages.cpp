// The texts of the numbered errors raised by the p-y framework, the clay and sand criteria and
// the dispatcher, as the integration writes them to the report and the runtime message file.
#include <iterator>

#include "pycurves/pycurves.h"

namespace quorv {

namespace {

using Lines = std::string_view;

// Written for kErrStrengthDepth, with the same lines in the report and the runtime file. ValuesFor
// fills {x} with the node depth to four decimals, {depth} with the bottom of the deepest layer and
// {unit} with the trimmed length unit, so a pile node deeper than that bottom is described by both
// depths in one unit.
constexpr Lines kErr5[] = {
    "**** Input Data Error No. 5 ****",
    "",
    "An error was detected that is related to an incompatibility between ",
    "the input data defining pile embedment depth and values of shear ",
    "strength of soil versus depth.",
    "",
    "Problem:  The value for a pile station depth is {x} {unit}",
    "          This depth is below the deepest extent of the input curve for ",
    "          shear strength of soil versus depth at {depth} {unit}",
    "",
    "Solution: Please revise the input data by either extending the ",
    "          maximum depth for shear strength of soil or shorten the ",
    "          pile to be entirely within the defined soil layers.",
    "",
};

// Written for kErrStrengthIncrement, which has no case of its own in ValuesFor. The default case
// fills {x} with the depth to three decimals and {unit} with the length unit, both without
// conversion.
constexpr Lines kErr60[] = {
    "**** Input Data Error No. 60 ****",
    "",
    "An error was found in the strength of soil input data when interpolating ",
    "to obtain values of cohesion or uniaxial compressive strength.",
    "",
    "Problem:  The depth increment between the upper and lower soil depths in a ",
    "          layer is zero. The depth of computation is {x} {unit}",
    "",
    "Solution: Examine the program output file to find the depth in question",
    "          and correct the soil layer depth values. ",
    "",
};

// {x}: x/12 with " feet." in US customary, x with " meters. " in SI; the report ends the
// Problem line in " ft" or " m ".
constexpr Lines kErr15Runtime[] = {
    "",
    "**** Input Data Error No. 15 ****",
    "",
    "An error was encountered due to an incompatibility between the data ",
    "defining pile penetration depth and effective unit weights versus depth. ",
    "",
    "Problem:  The value for a pile nodal depth is {x}{unit}",
    "          This depth is below the deepest extent of the input data for",
    "          effective unit weight versus depth.",
    "",
    "Solution: Please revise the input data by either extending the maximum",
    "          depth for effective unit weight or shorten the length of pile",
    "          to be within the range of defined soil layers.",
    "",
};
// The report twin of kErr15Runtime; only the second Problem line differs. In US customary units
// ValuesFor divides the depth by twelve, so 600 in prints as 50 with " ft" here and " feet." in
// the runtime file. The Split entry sends the runtime text first.
constexpr Lines kErr15Report[] = {
    "",
    "**** Input Data Error No. 15 ****",
    "",
    "An error was encountered due to an incompatibility between the data ",
    "defining pile penetration depth and effective unit weights versus depth. ",
    "",
    "Problem:  The value for a pile nodal depth is {x}{unit}",
    "          The pile penetration depth is below the deepest extent of the input ",
    "          data for effective unit weight versus depth.",
    "",
    "Solution: Please revise the input data by either extending the maximum",
    "          depth for effective unit weight or shorten the length of pile",
    "          to be within the range of defined soil layers.",
    "",
};

// Raised on the first iteration when a layer between the first and last node depths holds no node
// and is not flagged below rock. {count} is the pile length over the layer thickness, truncated: a
// 600 in pile and a 7 in layer give 85. A thickness of zero or less prints 0.
constexpr Lines kErr29Report[] = {
    "",
    "",
    "**** Runtime Error No. 29 ****",
    "",
    "Problem:  The thickness of layer {layer} was too thin to contain a nodal point.",
    "          This layer lacks a nodal point and this prevents the correct computation of p-y "
    "curves for the layer . ",
    "          The thickness of layer {layer} is {thickness} {unit} and the pile increment length "
    "is {h} {unit}",
    "          The current number of pile increments is {N}.",
    "          The estimated minimum number of increments needed to get at least one nodal point "
    "in the layer is {count}.",
    "",
    "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in "
    "Quorv.",
    "          If this error occurs with the maximum number of pile increments, you will need to "
    "combine the thinnest",
    "          soil layer with an adjacent layer.",
    "",
    "",
};
// The runtime twin of kErr29Report; only the wording of the second Problem line differs. Both take
// the same values, because ValuesFor treats this code alike for the two files.
constexpr Lines kErr29Runtime[] = {
    "",
    "",
    "**** Runtime Error No. 29 ****",
    "",
    "Problem:  The thickness of layer {layer} was too thin to contain a nodal point.",
    "          This layer lacks a nodal point and this prevents the correct computation of the "
    "layer's p-y curves. ",
    "          The thickness of layer {layer} is {thickness} {unit} and the pile increment length "
    "is {h} {unit}",
    "          The current number of pile increments is {N}.",
    "          The estimated minimum number of increments needed to get at least one nodal point "
    "in the layer is {count}.",
    "",
    "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in "
    "Quorv.",
    "          If this error occurs with the maximum number of pile increments, you will need to "
    "combine the thinnest",
    "          soil layer with an adjacent layer.",
    "",
    "",
};

// The runtime wording of error 12, which names one soft clay criterion, while the report wording
// below names soft clay in general. Neither holds a placeholder, so Fill returns the lines
// unchanged.
constexpr Lines kErr12Runtime[] = {
    "**** Input Data Error No. 12 ****",
    "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the Matlock soft clay criteria.",
    "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
    "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.",
    "",
};
// The report wording of error 12. The Split entry pairs it with kErr12Runtime, and with
// MessagesThenReport the runtime file gets its text before the report gets this one.
constexpr Lines kErr12Report[] = {
    "**** Input Data Error No. 12 ****",
    "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the soft clay criteria.",
    "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
    "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.",
    "",
};
// Error 71 fills nothing, goes to the runtime file first and then the report, and is recorded
// under INP00071.
constexpr Lines kErr71[] = {
    "**** Input Data Error No. 71 ****",
    "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the API soft clay criteria.",
    "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
    "Solution: Please compare the depth values for soil layering and soil shear ",
    "          strength values and revise the input data.",
    "",
};

// Errors 33 to 36 are ReportOnly and take {node} alone, the node number from the pass result. The
// failing depth is not printed.
constexpr Lines kErr33[] = {
    "**** Runtime Error No. 33 ****",
    "",
    "The default value of soil modulus computed in soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};
// Error 34 is the counterpart of 33 for the computed modulus rather than the default one, and it
// is filled in the same way.
constexpr Lines kErr34[] = {
    "**** Runtime Error No. 34 ****",
    "",
    "The computed value of soil modulus computed in soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};
// Error 35 is the API soft clay counterpart of 33, and it is filled in the same way.
constexpr Lines kErr35[] = {
    "**** Runtime Error No. 35 ****",
    "",
    "The default value of soil modulus computed in API soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};
// Error 36 is the API soft clay counterpart of 34. Its printed heading differs from the other
// runtime errors in where the full stop falls.
constexpr Lines kErr36[] = {
    "**** Runtime Error No 36. ****",
    "",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};

// Error 14 holds no placeholder and goes to the runtime file before the report.
constexpr Lines kErr14[] = {
    "**** Input Data Error No. 14 ****",
    "",
    "An error was detected in the input data used to compute p-y curves in ",
    "stiff clay with free water.",
    "",
    "Problem:  A zero was input for the cohesion of a stiff clay. ",
    "",
    "Solution:  Check and compare the values of shear strength and revise the ",
    "input so that the strength values are correct for the soil type specified.",
    "",
};
// Error 13 holds no placeholder and goes to the report before the runtime file.
constexpr Lines kErr13[] = {
    "**** Input Data Error No. 13 ****",
    "",
    "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.",
    "",
    "Solution: Please check the values of soil shear strength and revise the input data.",
    "",
};
// {x} and {excess} in E12.4.
constexpr Lines kErr3[] = {
    "**** Input Data Error No. 3 ****",
    "",
    "An error was detected that is related to an incompatibility",
    "between the input data defining the embedment of the pile and",
    "the maximum depth of the soil shear strength data.",
    "",
    "Problem:  The value for a pile station depth is {x}",
    "          This depth is {excess} below the deepest extent of the ",
    "          input data for soil shear strength versus depth.",
    "",
    "Solution: Please revise the input data by either extending the maximum",
    "          depth for soil shear strength or shorten the pile to correct",
    "          this problem.",
    "",
};

// {x}: x/12 with " feet." in US customary, x with " meters." in SI (F0.3).
constexpr Lines kErr4[] = {
    "",
    "**** Input Data Error No. 4 ****",
    "",
    "An error was detected that is related to an incompatibility                 ",
    "between the input data defining the embedment of the pile and",
    "the maximum depth of the soil shear strength data.",
    "",
    "Problem:  The value for a pile station depth is {x}{unit}",
    "This depth is below the deepest extent of the input data for",
    "soil friction angle versus depth.",
    "",
    "Solution:  Please revise the input data by either extending ",
    "the maximum depth for soil friction angle or shorten the ",
    "pile to correct this problem.",
    "",
};
// MessagesOnly, so this text never reaches the report, although it is still recorded under
// INP00008.
constexpr Lines kErr8[] = {
    "**** Input Data Error No. 8 ****",
    "",
    "An error was detected in the input data for friction angle.",
    "Problem:  Zero was input for the friction angle for a sand when computing ",
    "          a p-y curve using the Reese et al. criteria.",
    "",
    "Solution: Check values of soil strength values and revise the input data.",
    "",
};
// Only {layer} is filled. Zero friction is not among the codes that SlopeNoteFor answers, so no
// slope note follows this text.
constexpr Lines kErr1[] = {
    "**** Input Data Error No. 1 ****",
    "",
    "An error was detected in the input data when computing a p-y.",
    "curve using the API sand criteria for layer {layer}.",
    "",
    "Problem:  A zero was input for the friction angle for sand.",
    "",
    "Solution:  Check the friction angle values and revise the ",
    "data to correct this problem.",
    "",
};
// When the ground slope alone, converted to degrees, exceeds the friction angle, the four lines of
// kSandSlopeNoteLines follow. Because the entry is MessagesThenReport, the note appears in both
// files.
constexpr Lines kErr9[] = {
    "**** Input Data Error No. 9 ****",
    "",
    "An error was found in the input data when computing a p-y curve using the ",
    "Reese sand criteria for layer {layer}.",
    "",
    "Problem:  The angle of the ground slope can not be greater than the ",
    "          friction angle of the sand because the slope would be unstable.",
    "",
    "Solution: Set the value for slope angle to be less than the angle of friction.",
    "",
};
// Followed by kApiSandSlopeNoteLines only when the ground slope alone exceeds the friction angle.
// When batter is what makes the combined angle too steep, this text stands without the note.
constexpr Lines kErr2[] = {
    "**** Input Data Error No. 2 ****",
    "",
    "An error was detected in the input data when computing a p-y curve using the ",
    "API criteria for sand for layer {layer}.",
    "",
    "Problem:  The combined angles of pile batter and ground slope can not be ",
    "          greater than the internal friction angle of the sand.",
    "",
    "Solution: Set the combined values for pile batter and ground slope angle to ",
    "          be less than the angle of friction.",
    "",
};
// Error 13 in the runtime range holds no placeholder. It shares its number, but not its code, with
// input error 13 above, and it is recorded as RUN00013.
constexpr Lines kErr13Runtime[] = {
    "",
    "",
    "**** Runtime Error No. 13 ****",
    "",
    "Problem:  Generic units have been selected for use in computations in      ",
    "combination with default values of k for a layer classified as API sand    ",
    "criteria. This combination of data cannot be used because Quorv cannot     ",
    "compute default values of subgrade modulus in generic units.               ",
    "",
    "Solution:  You must select either US customary for SI units for the        ",
    "units of computation to use a default value for subgrade subgrade modulus  ",
    "for the API sand criteria or enter an appropriate proper value by entering ",
    "a non-zero for k.",
};
// {x}: F0.3, feet in US customary, metres in SI.
constexpr Lines kErr31[] = {
    "**** Runtime Error No. 31 ****",
    "",
    "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
    "node number {node}. Depth of node below pile head = {x} {unit}",
    "",
    "This problem is usually due to a required soil property being left equal to zero ",
    "or the combined effect of pile batter and ground slope exceeding the friction ",
    "angle of one of the sand layers.",
    "",
};
// Errors 31 and 32 give {x} in feet for US customary units and {unit} from the large length unit.
// They are ReportOnly, so any slope note they get, which is always the API wording, appears only
// in the report.
constexpr Lines kErr32[] = {
    "**** Runtime Error No. 32 ****",
    "",
    "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
    "node number {node}. Nodal depth below pile head = {x} {unit}",
    "",
    "This problem is usually due to a required soil property being left equal to zero ",
    "or the combined effect of pile batter and ground slope exceeding the friction ",
    "angle of one of the sand layers.",
    "",
};

// {k}: the number of the printed depth; {depth} and {xg} in F0.3.
constexpr Lines kErr23[] = {
    "**** Input Data Error No. 23 (This error is non-fatal) ****",
    "",
    "p-y curves cannot be generated at depth number {k}",
    "The specified depth for the generated p-y curve is {depth} {unit}",
    "This depth is above the ground surface for this soil profile.",
    "",
    "The elevation of the ground surface is {xg} {unit} below the top of the pile.",
    "",
};

using F = PyMessageFiles;

// Same is for a message whose two files print identical lines. It leaves the runtime pointer null,
// and WriteMessage then uses the report lines and their count for the runtime file too.
template <std::size_t R>
constexpr PyMessageText Same(int code, std::string_view name, F files, const Lines (&lines)[R]) {
  // The count comes from the array extent, so it always matches the array. Empty strings count as
  // lines and print as blank ones.
  return {code, name, files, lines, static_cast<int>(R), nullptr, 0};
}
// Split is for a message whose report and runtime texts differ. Each text keeps its own count, so
// the two may have different lengths.
template <std::size_t R, std::size_t T>
constexpr PyMessageText Split(int code, std::string_view name, F files, const Lines (&report)[R],
                              const Lines (&runtime)[T]) {
  // The field order must follow PyMessageText: code, code name, file order, report lines and
  // count, then runtime lines and count.
  return {code, name, files, report, static_cast<int>(R), runtime, static_cast<int>(T)};
}

// One entry per code that has a printed text. A code absent here, such as the default-eps50 soft
// clay failures, makes ReportPyPassError set the run error code without writing anything. For an
// entry with an empty name, ReportPyPassError stores the code in the run status instead of
// recording an error. WritePrintedDepthAboveGround dereferences the entry for
// kErrPyDepthAboveGround without a check, so that entry must stay in this table.
constexpr PyMessageText kMessages[] = {
    Same(kErrApiSandZeroFriction, "INP00001", F::MessagesThenReport, kErr1),
    Same(kErrApiSandSlope, "INP00002", F::ReportThenMessages, kErr2),
    Same(kErrAverageCohesionDepth, "INP00003", F::ReportThenMessages, kErr3),
    Same(kErrFrictionDepth, "INP00004", F::ReportThenMessages, kErr4),
    Same(kErrStrengthDepth, "INP00005", F::ReportThenMessages, kErr5),
    Same(kErrSandZeroFriction, "INP00008", F::MessagesOnly, kErr8),
    Same(kErrSandSlope, "INP00009", F::MessagesThenReport, kErr9),
    Split(kErrSoftClayZeroCohesion, "INP00012", F::MessagesThenReport, kErr12Report, kErr12Runtime),
    Same(kErrStiffClayNoWaterZeroCohesion, "INP00013", F::ReportThenMessages, kErr13),
    Same(kErrStiffClayWaterZeroCohesion, "INP00014", F::MessagesThenReport, kErr14),
    Split(kErrUnitWeightDepth, "INP00015", F::MessagesThenReport, kErr15Report, kErr15Runtime),
    // Non-fatal: written, but recorded under no code name and the run goes on.
    Same(kErrPyDepthAboveGround, "", F::ReportThenMessages, kErr23),
    Same(kErrStrengthIncrement, "INP00060", F::ReportThenMessages, kErr60),
    Same(kErrSoftClayJZeroCohesion, "INP00071", F::MessagesThenReport, kErr71),
    Same(kErrSandDefaultKGeneric, "RUN00013", F::ReportThenMessages, kErr13Runtime),
    Split(kErrLayerWithoutNode, "RUN00029", F::ReportThenMessages, kErr29Report, kErr29Runtime),
    Same(kErrSandModulusNaN, "RUN00031", F::ReportOnly, kErr31),
    Same(kErrSandMaxModulusNaN, "RUN00032", F::ReportOnly, kErr32),
    Same(kErrSoftClayLimitModulusNaN, "RUN00033", F::ReportOnly, kErr33),
    Same(kErrSoftClayModulusNaN, "RUN00034", F::ReportOnly, kErr34),
    Same(kErrSoftClayJLimitModulusNaN, "RUN00035", F::ReportOnly, kErr35),
    Same(kErrSoftClayJModulusNaN, "RUN00036", F::ReportOnly, kErr36),
};

}  // namespace

// It must hold exactly four lines, because WriteText writes four note lines and no more. {slope}
// is the ground slope in degrees to two decimals, and {phid} is the friction angle of the pass to
// two decimals. For example, 0.6 rad prints as 34.38, which exceeds a 30 degree angle, so the note
// is shown.
const std::string_view kSandSlopeNoteLines[4] = {
    "In this case, the ground slope angle for layer {layer} is {slope} degrees ",
    "and is greater than the sand's friction angle of {phid} degrees. ",
    "",
    "The friction angle of this sand must be higher than the ground slope angle.",
};

// The note used for every sand code except kErrSandSlope, that is kErrApiSandSlope and both Reese
// sand modulus failures. It is filled with the same values as the other note.
const std::string_view kApiSandSlopeNoteLines[4] = {
    "In this case, for layer {layer} the ground slope angle is {slope} degrees ",
    "and is greater than the friction angle of {phid} degrees. ",
    "",
    "The friction angle of this soil must be higher than the ground slope angle in order to run.",
};

// RecordPyWarnings writes all nine lines to the runtime file once for each counted sand-friction
// warning, unfilled. Three nodes with that warning therefore print the block three times.
const std::string_view kSandFrictionWarningLines[9] = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable value for friction angle was input for a Reese sand layer. ",
    "The input value is either smaller than 20 degrees or higher than 48 degrees.",
    "The input data should be checked for correctness.",
    "",
    "The input value for friction angle was used in computations.",
    "",
};

// The result points into a static table and stays valid for the whole run. Null means the code has
// no text of its own.
const PyMessageText* FindPyMessage(int runErrorCode) {
  // A linear scan over the table. If a code were listed twice, the first entry would win.
  for (const PyMessageText& m : kMessages) {
    if (m.code == runErrorCode) return &m;
  }
  // Reached for the interface, internal and default-eps50 codes, among others.
  return nullptr;
}

}  // namespace quorv

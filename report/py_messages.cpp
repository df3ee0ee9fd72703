// The numbered errors raised by the p-y framework, the clay and sand criteria and the
// dispatcher: their texts, the values they print, the diagnostic dumps of the strength profile,
// and the order in which they reach the report and the runtime message file.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/massive_rock.h"
#include "pycurves/weak_rock.h"
#include "report/py_curves_other.h"
#include "report/py_report.h"

namespace quorv {

namespace {

using Lines = std::string_view;

// The fields {x} and {depth} are filled with four decimals in the stored length unit. {depth} is
// the bottom of the last layer (see DeepestTableDepth).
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

// Filled by the default case of ValuesFor: {x} with three decimals and the plain length unit.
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
// The report text differs from the runtime text only in the second Problem line. Split registers
// both, and ValuesFor gives each file its own {unit}.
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

// {count} is the pile length over the layer thickness, truncated. The runtime text below differs
// from this one only in the wording of the second Problem line.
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

// The runtime text names the Matlock criterion, while the report text names soft clay in general.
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
// Has no placeholders, so Fill returns every line unchanged.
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

// Errors 33 to 36 name only {node}, the node of the pass result, and go to the report only.
constexpr Lines kErr33[] = {
    "**** Runtime Error No. 33 ****",
    "",
    "The default value of soil modulus computed in soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};
constexpr Lines kErr34[] = {
    "**** Runtime Error No. 34 ****",
    "",
    "The computed value of soil modulus computed in soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};
constexpr Lines kErr35[] = {
    "**** Runtime Error No. 35 ****",
    "",
    "The default value of soil modulus computed in API soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};
constexpr Lines kErr36[] = {
    "**** Runtime Error No 36. ****",
    "",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number "
    "{node}",
    "",
    "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
};

// The two stiff-clay cohesion errors carry no values; they differ in the order in which they reach
// the files (see kMessages).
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
// {layer} is the error layer of the pass result.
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
// When the ground slope itself is steeper than the friction angle, WriteMessage appends the four
// lines of kSandSlopeNoteLines to this text.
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
// Can receive the four-line API slope note, under the same condition as error 9.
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
// Has no placeholders. It is registered under its own runtime code, apart from input error 13.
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
// Shares its wording with error 31 apart from the depth phrase. Both print {x} in feet in US
// customary, with the large-length label.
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

// Cemented c-phi soil and loess.
constexpr Lines kErr10[] = {
    "**** Input Data Error No. 10 ****",
    "",
    "Problem:  A negative or zero value was input for the friction angle for a silt.",
    "Solution:  Please revise and correct the input data.",
    "Both cohesion and friction angle must be non-zero for the cemented silt soil.",
    "",
};
// {layer} is filled like the other layer errors; the rest of the text is fixed.
constexpr Lines kErr11[] = {
    "**** Input Data Error No. 11 ****",
    "",
    "An error was detected in the input data when computing a p-y.",
    "curve using the criteria for silt for layer {layer}",
    "Problem:  The angle of the ground slope can not be greater",
    "than the internal friction angle of cohesionless silt.",
    "Solution:  Set the value for slope angle to be less than",
    "the angle of friction.",
    "",
};
// {value}: the cohesion at the depth, F0.3, in {stress}.
constexpr Lines kErr48[] = {
    "**** Input Data Error No. 48 ****",
    "",
    "Problem:  A negative or zero value of cohesion was input for Layer {layer}",
    "          Layer {layer}, depth = {x} {unit}, c = {value} {stress}",
    "Solution: Please revise and correct the input data. ",
    "Both cohesion and friction angle should be non-zero for cemented silt.",
    "",
};
// {cycles}: the number of cycles of loading in F12.1.
constexpr Lines kErr70[] = {
    "",
    "**** Input Data Error No. 70 ****",
    "",
    "Problem: Soil layer {layer} is a loess and the input value for the number of cycles of "
    "loading = {cycles}",
    "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
    "loading. ",
    "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 "
    "to 10.",
    "",
};
// Registered as a runtime code, apart from input error 23 above it, which has the same number.
constexpr Lines kErr23Runtime[] = {
    "**** Runtime Error No. 23 ****",
    "",
    "A runtime error occurred due to the input ground slope angle being greater",
    "than the angle of friction for cemented silt for layer {layer}",
    "Problem:  The angle of the ground slope can not be greater than the angle of ",
    "friction for cemented silt.",
    "Solution: Set the value for slope angle to be less than the angle of friction",
    "or convert the layer into an equivalent strength clay layer.",
    "",
};
// The report adds the curve's parameter lines after these (see WritePyPassError).
constexpr Lines kErr46Runtime[] = {
    "**** Runtime Error No. 46 ****",
    "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
    "Solution: Check the input data for the cemented c-phi soil layers.",
};
// ---- Rock criteria ----------------------------------------------------------------------------

// Massive rock: the strength profile of the intact rock ends above the depth.
constexpr Lines kErr5Rock[] = {
    "**** Input Data Error No. 5 ****",
    "",
    "An error was detected that is related to an incompatibility between ",
    "the input data defining pile embedment depth and values of uniaxial ",
    "compressive strength versus depth.",
    "",
    "Problem:  The value for a pile station depth is {x} {unit}",
    "          This depth is below the deepest extent of the input curve for ",
    "          uniaxial compressive strength versus depth at {depth} {unit}",
    "",
    "Solution: Please revise the input data by either extending the ",
    "          maximum depth for uniaxial compressive strength or shorten the ",
    "          pile to be entirely within the defined soil layers.",
    "",
};

// Weak rock: RQD asked below the deepest soil depth.
constexpr Lines kErr31Input[] = {
    "**** Input Data Error No. 31 ****",
    "",
    "An error was detected that is related to an incompatibility between ",
    "the input data defining pile embedment depth and values of RQD ",
    "of weak rock versus depth.",
    "",
    "Problem:  The value for a pile station depth is {x} {unit}",
    "          This depth is below the deepest extent of the input curve for ",
    "          RQD of weak rock versus depth at {depth} {unit}",
    "",
    "Solution: Please revise the input data by either extending the ",
    "          maximum depth for RQD of weak rock or shorten the ",
    "          pile to be entirely within the defined soil layers.",
    "",
};

// Goes through the default case of ValuesFor: {x} with three decimals in the length unit.
constexpr Lines kErr16[] = {
    "**** Input Data Error No. 16 ****",
    "",
    "An error was detected when computing the p-y curve for weak rock.",
    "",
    "Problem:   The input value for the compressive strength of a weak rock was ",
    "           zero below the top of the layer at depth = {x} {unit}",
    "",
    "Solution:  Check the input values for layer {layer}",
    "",
};

// The only value named is the layer.
constexpr Lines kErr49[] = {
    "**** Input Data Error No. 49 ****",
    "",
    "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
    "was found to be invalid because it was either less than zero or more than ",
    "100 percent.",
    "",
    "Solution: Check the input values for layer {layer}",
    "",
};

constexpr Lines kErr62[] = {
    "**** Input Data Error No. 62 ****",
    "",
    "Problem:   The input value for compressive strength is less than or equal to zero.",
    "Solution:  Check the input values for layer {layer}",
    "",
};

// Followed by the k_rm profile of the soil layers (WriteKrmProfile).
constexpr Lines kErr63[] = {
    "**** Input Data Error No. 63 ****",
    "",
    "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
    "          or greater than 0.01 at depth = {x} {unit}",
    "Solution: Check the input values for layer {layer}",
    "",
    "The input data are:",
    "",
};

// Has no placeholders.
constexpr Lines kErr20Runtime[] = {
    "**** Runtime Error No. 20 ****",
    "",
    "Problem:  The top and bottom elevations for weak rock layer are equal.",
    "Solution: Correct the input data for elevations defining weak rock layer.",
    "",
};

constexpr Lines kErr22Runtime[] = {
    "**** Runtime Error No. 22 ****",
    "",
    "An error was detected when computing the p-y curve for weak rock. ",
    "Problem:  The input value for k_rm is less than or equal to zero. ",
    "Solution: Check the input values for weak rock properties in soil layer {layer}",
    "",
};

// Named only by layer; the two moduli are not printed.
constexpr Lines kErr82[] = {
    "**** Input Data Error No. 82 ****",
    "",
    "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
    "          are both less than or equal to zero for layer {layer}",
    "",
    "Solution: Enter a positive value for one of the two moduli of the massive rock.",
    "",
};

// Errors 83 to 89 are five-line texts, each led and closed by a blank line, naming only the layer.
constexpr Lines kErr83[] = {
    "", "***** Input Error No. 83 *****", "",
    "The nodal point depth is out-of-range for Poisson's ratio for layer {layer}", ""};
constexpr Lines kErr84[] = {
    "", "***** Input Error No. 84 *****", "",
    "The depth range for Poisson's ratio is less than or equal to zero for layer {layer}", ""};
constexpr Lines kErr85[] = {
    "", "***** Input Error No. 85 *****", "",
    "The interpolated value for Poisson's ratio is less than or equal to zero for layer {layer}",
    ""};
constexpr Lines kErr86[] = {"", "***** Input Error No. 86 *****", "",
                            "The interpolated value for Poisson's ratio is greater than or equal "
                            "to 0.5 for layer {layer}",
                            ""};
constexpr Lines kErr87[] = {
    "", "***** Input Error No. 87 *****", "",
    "The nodal point depth is out-of-range for rock mass modulus for layer {layer}", ""};
constexpr Lines kErr88[] = {
    "", "***** Input Error No. 88 *****", "",
    "The depth range for rock mass modulus is less than or equal to zero for layer {layer}", ""};
constexpr Lines kErr89[] = {
    "", "***** Input Error No. 89 *****", "",
    "The interpolated value for rock mass modulus is less than zero for layer {layer}", ""};

using F = PyMessageFiles;

// Registers one text for both files: the runtime pointer is null with count 0, so WriteMessage
// falls back to the report lines for the message file.
template <std::size_t R>
constexpr PyMessageText Same(int code, std::string_view name, F files, const Lines (&lines)[R]) {
  return {code, name, files, lines, static_cast<int>(R), nullptr, 0};
}
// Registers separate report and runtime texts. The line counts are taken from the array sizes, so
// they cannot drift from the texts.
template <std::size_t R, std::size_t T>
constexpr PyMessageText Split(int code, std::string_view name, F files, const Lines (&report)[R],
                              const Lines (&runtime)[T]) {
  return {code, name, files, report, static_cast<int>(R), runtime, static_cast<int>(T)};
}

// FindPyMessage scans this table in order and returns the first entry with a matching code, so
// each code appears once. The massive-rock variant of error 5 is kept outside the table so that
// lookups by code still find the soil text.
constexpr PyMessageText kMessages[] = {
    Same(kErrApiSandZeroFriction, "INP00001", F::MessagesThenReport, kErr1),
    Same(kErrApiSandSlope, "INP00002", F::ReportThenMessages, kErr2),
    Same(kErrAverageCohesionDepth, "INP00003", F::ReportThenMessages, kErr3),
    Same(kErrFrictionDepth, "INP00004", F::ReportThenMessages, kErr4),
    Same(kErrStrengthDepth, "INP00005", F::ReportThenMessages, kErr5),
    Same(kErrSandZeroFriction, "INP00008", F::MessagesOnly, kErr8),
    Same(kErrSandSlope, "INP00009", F::MessagesThenReport, kErr9),
    Same(kErrCemSiltZeroFriction, "INP00010", F::ReportThenMessages, kErr10),
    Same(kErrCemSiltSlopeNoCohesion, "INP00011", F::ReportThenMessages, kErr11),
    Split(kErrSoftClayZeroCohesion, "INP00012", F::MessagesThenReport, kErr12Report, kErr12Runtime),
    Same(kErrStiffClayNoWaterZeroCohesion, "INP00013", F::ReportThenMessages, kErr13),
    Same(kErrStiffClayWaterZeroCohesion, "INP00014", F::MessagesThenReport, kErr14),
    Split(kErrUnitWeightDepth, "INP00015", F::MessagesThenReport, kErr15Report, kErr15Runtime),
    // Non-fatal: written, but recorded under no code name and the run goes on.
    Same(kErrPyDepthAboveGround, "", F::ReportThenMessages, kErr23),
    Same(kErrCemSiltZeroCohesion, "INP00048", F::ReportThenMessages, kErr48),
    Same(kErrStrengthIncrement, "INP00060", F::ReportThenMessages, kErr60),
    // Recorded under the code name the front end knows for it.
    Same(kErrLoessCycles, "INP00170", F::ReportThenMessages, kErr70),
    Same(kErrSoftClayJZeroCohesion, "INP00071", F::MessagesThenReport, kErr71),
    Same(kErrSandDefaultKGeneric, "RUN00013", F::ReportThenMessages, kErr13Runtime),
    Same(kErrCemSiltSlope, "RUN00023", F::ReportThenMessages, kErr23Runtime),
    Split(kErrLayerWithoutNode, "RUN00029", F::ReportThenMessages, kErr29Report, kErr29Runtime),
    Same(kErrSandModulusNaN, "RUN00031", F::ReportOnly, kErr31),
    Same(kErrSandMaxModulusNaN, "RUN00032", F::ReportOnly, kErr32),
    Same(kErrSoftClayLimitModulusNaN, "RUN00033", F::ReportOnly, kErr33),
    Same(kErrSoftClayModulusNaN, "RUN00034", F::ReportOnly, kErr34),
    Same(kErrSoftClayJLimitModulusNaN, "RUN00035", F::ReportOnly, kErr35),
    Same(kErrSoftClayJModulusNaN, "RUN00036", F::ReportOnly, kErr36),
    Same(kErrCemSiltCurveShape, "RUN00046", F::ReportThenMessages, kErr46Runtime),
    // Rock criteria.
    Same(kErrWeakRockZeroStrengthBelowTop, "INP00016", F::ReportThenMessages, kErr16),
    Same(kErrWeakRockRqdDepth, "INP00031", F::ReportThenMessages, kErr31Input),
    Same(kErrWeakRockRqdRange, "INP00049", F::ReportThenMessages, kErr49),
    Same(kErrWeakRockStrength, "INP00062", F::ReportThenMessages, kErr62),
    // The code name of error 63 is recorded as "INP00163", as the front end knows it.
    Same(kErrWeakRockKrm, "INP00163", F::ReportThenMessages, kErr63),
    Same(kErrWeakRockLayerThickness, "RUN00020", F::ReportThenMessages, kErr20Runtime),
    Same(kErrWeakRockYrm, "RUN00022", F::ReportThenMessages, kErr22Runtime),
    Same(kErrMassRockModuli, "INP00082", F::ReportThenMessages, kErr82),
    Same(kErrMassRockPoissonDepth, "INP00083", F::ReportThenMessages, kErr83),
    Same(kErrMassRockPoissonThickness, "INP00084", F::ReportThenMessages, kErr84),
    Same(kErrMassRockPoissonLow, "INP00085", F::ReportThenMessages, kErr85),
    Same(kErrMassRockPoissonHigh, "INP00086", F::ReportThenMessages, kErr86),
    Same(kErrMassRockModulusDepth, "INP00087", F::ReportThenMessages, kErr87),
    Same(kErrMassRockModulusThickness, "INP00088", F::ReportThenMessages, kErr88),
    Same(kErrMassRockModulusNegative, "INP00089", F::ReportThenMessages, kErr89),
};

// Error 5 raised by the massive-rock criterion reads its own strength column.
constexpr PyMessageText kMessageStrengthDepthRock =
    Same(kErrStrengthDepth, "INP00005", F::ReportThenMessages, kErr5Rock);

// Lines added to errors 9, 2, 31 and 32 when the ground slope angle exceeds the friction angle.
constexpr std::string_view kSandSlopeNoteLines[4] = {
    "In this case, the ground slope angle for layer {layer} is {slope} degrees ",
    "and is greater than the sand's friction angle of {phid} degrees. ",
    "",
    "The friction angle of this sand must be higher than the ground slope angle.",
};

// Used for every slope-note code except Reese sand error 9: API errors 2, 31 and 32.
constexpr std::string_view kApiSandSlopeNoteLines[4] = {
    "In this case, for layer {layer} the ground slope angle is {slope} degrees ",
    "and is greater than the friction angle of {phid} degrees. ",
    "",
    "The friction angle of this soil must be higher than the ground slope angle in order to run.",
};

// Written line by line without Fill, so it holds no placeholders.
constexpr std::string_view kSandFrictionWarningLines[9] = {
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

// Written to the report when a free-water stiff-clay modulus is not a number.
constexpr std::string_view kStiffClayWaterNaNLine =
    "Not-a-Number error in stiff clay with water at line 502";
// Written to the report when another criterion without a numbered message stops the run: a
// modulus that is not a number, or no default soil property in generic units.
constexpr std::string_view kPyModulusNaNLine =
    "The computed value of soil modulus is not-a-number for node number {node} in layer {layer}.";
// Used when an internal error arises at the curve stage in a layer that is not Piedmont.
constexpr std::string_view kPyNoDefaultLine =
    "Default values of soil properties cannot be computed in generic units for layer {layer}.";
// Written to the report when a Piedmont layer names no in-situ test the criterion knows.
constexpr std::string_view kPiedmontTestTypeLine =
    "The type of field test of Piedmont layer {layer} is {value}: it must be 1 (SPT), 2 (CPT), "
    "3 (DMT) or 4 (PMT).";

// Converts the inch depths of the interface dump and the unit-weight, friction and sand errors to
// feet.
constexpr double kInchesPerFoot = 12.0;
// 180 divided by pi. It turns the stored slope angle into degrees for {slope} and for the
// comparison in SlopeNoteFor.
constexpr double kDegreesPerRadian = 57.29577951308232;
// Who receives reports of the strength-interface dump (error 30): the engine has no mail address
// of its own to print.
constexpr std::string_view kSupportEmailAddress = "the developers of Quorv";

// One placeholder and the text that replaces it.
struct MessageValue {
  std::string_view name;  // placeholder without braces
  std::string text;
};
using MessageValues = std::vector<MessageValue>;

// Replaces every {name} of the line by its value; a placeholder without a value stays as it is.
std::string Fill(std::string_view line, const MessageValues& values) {
  // Each value is applied in vector order and replaces every occurrence before the next value is
  // tried. When a name is listed twice, the first entry wins, because its key is gone by the time
  // the second is tried.
  std::string out(line);
  for (const MessageValue& v : values) {
    const std::string key = "{" + std::string(v.name) + "}";
    for (std::size_t at = out.find(key); at != std::string::npos;
         at = out.find(key, at + v.text.size())) {
      out.replace(at, key.size(), v.text);
    }
  }
  return out;
}

// Fixed-point text with d decimals and no padding, using the report's decimal mark.
std::string F0(double value, int d) { return FormatF0(value, d, kDecimalMark); }
std::string I0(long long value) { return FormatI0(value); }
// Single letters, matching the "T = true, F = false" legend of the dump.
std::string TrueFalse(bool value) { return value ? "T" : "F"; }
// A soil label as stored: ten characters, blank-padded.
std::string Label10(std::string_view label) {
  // Longer labels are cut to ten characters and shorter ones padded with blanks, so "Sand" becomes
  // "Sand" followed by six blanks.
  std::string text(label.substr(0, std::min<std::size_t>(label.size(), 10)));
  text.resize(10, ' ');
  return text;
}

bool UsCustomary(const PyMessageView& v) { return v.profile.units == UnitSystem::UsCustomary; }

// The depth of the deepest point of the soil property table [length].
double DeepestTableDepth(const SoilProfile& profile) {
  // The bottom of the last layer, or 0 when there are no layers.
  return profile.layerCount >= 1 ? profile.layers(profile.layerCount).layerBottom : 0.0;
}

// The values the numbered texts name, for one of the two files.
MessageValues ValuesFor(const PyMessageView& view, const PyPassResult& pass, bool forReport) {
  const SoilProfile& profile = view.profile;
  const int code = pass.runErrorCode;
  const double x = pass.errorDepth;
  const bool us = UsCustomary(view);
  // Trailing blanks are trimmed because the texts put their own blank before {unit}.
  const std::string lengthUnit = TrimRight(view.report.labels.length);
  // These values are filled for every code. {k} reuses the error node because
  // WritePrintedDepthAboveGround passes the printed depth's number in that field.
  MessageValues v = {
      {"node", I0(pass.errorNode)},
      {"layer", I0(pass.errorLayer)},
      {"k", I0(pass.errorNode)},
      {"xg", F0(profile.groundSurfaceDepth, 3)},
      {"slope", F0(profile.groundSlopeAngle * kDegreesPerRadian, 2)},
      {"phid", F0(pass.errorFrictionAngle, 2)},
  };
  switch (code) {
    // Both depth-range errors print {x} and {depth} in the stored unit with four decimals, without
    // conversion to feet.
    case kErrStrengthDepth:
    case kErrWeakRockRqdDepth:
      v.push_back({"x", F0(x, 4)});
      v.push_back({"depth", F0(DeepestTableDepth(profile), 4)});
      v.push_back({"unit", lengthUnit});
      break;
    case kErrUnitWeightDepth:
      // The runtime file names feet (or meters) in words, the report in symbols.
      v.push_back({"x", F0(us ? x / kInchesPerFoot : x, 4)});
      if (forReport) {
        v.push_back({"unit", us ? " ft" : " m "});
      } else {
        v.push_back({"unit", us ? " feet." : " meters. "});
      }
      break;
    case kErrFrictionDepth:
      v.push_back({"x", F0(us ? x / kInchesPerFoot : x, 3)});
      v.push_back({"unit", us ? " feet." : " meters."});
      break;
    // E12.4 format. {excess} is how far the depth lies below the table: x = 600 over a deepest
    // depth of 480 gives 120.
    case kErrAverageCohesionDepth:
      v.push_back({"x", FormatE(x, 12, 4, kDecimalMark)});
      v.push_back({"excess", FormatE(x - DeepestTableDepth(profile), 12, 4, kDecimalMark)});
      break;
    case kErrSandModulusNaN:
    case kErrSandMaxModulusNaN:
      // The sand NaN errors give feet or metres with the large-length label, not the inch label
      // used by most errors.
      v.push_back({"x", F0(us ? x / kInchesPerFoot : x, 3)});
      v.push_back({"unit", TrimRight(view.report.labels.largeLength)});
      break;
    case kErrLayerWithoutNode: {
      // errorLayer must be a valid layer number here; it is indexed without a range check.
      const SoilLayerData& layer = profile.layers(pass.errorLayer);
      const double thickness = layer.layerBottom - layer.layerTop;
      v.push_back({"thickness", F0(thickness, 3)});
      v.push_back({"h", F0(profile.incrementLength, 3)});
      v.push_back({"N", I0(view.pileIncrements)});
      v.push_back(
          {"count",
           I0(thickness > 0.0 ? static_cast<long long>(profile.pileLength / thickness) : 0)});
      v.push_back({"unit", lengthUnit});
      break;
    }
    case kErrPyDepthAboveGround:
      // Error 23 names {depth} and {xg}, not {x}, so no {x} is pushed here.
      v.push_back({"depth", F0(x, 3)});
      v.push_back({"unit", lengthUnit});
      break;
    case kErrLoessCycles:
      // The number of cycles is printed as F12.1, so it keeps its leading blanks.
      v.push_back({"cycles", FormatF(pass.errorValue, 12, 1, kDecimalMark)});
      break;
    case kErrCemSiltZeroCohesion:
      v.push_back({"x", F0(x, 3)});
      v.push_back({"unit", lengthUnit});
      v.push_back({"value", F0(pass.errorValue, 3)});
      v.push_back({"stress", TrimRight(view.report.labels.stressFine)});
      break;
    default:
      // Every other code gets {x} with three decimals in the plain length unit.
      v.push_back({"x", F0(x, 3)});
      v.push_back({"unit", lengthUnit});
      break;
  }
  return v;
}

// The slope note of the sand errors: only when the ground slope itself exceeds the friction
// angle (a batter alone can make the effective slope too steep).
const std::string_view* SlopeNoteFor(const PyMessageView& view, const PyPassResult& pass) {
  // The note is only for the two sand slope errors and the two sand NaN errors.
  const int code = pass.runErrorCode;
  if (code != kErrSandSlope && code != kErrApiSandSlope && code != kErrSandModulusNaN &&
      code != kErrSandMaxModulusNaN) {
    return nullptr;
  }
  // The stored slope is in radians and the friction angle in degrees. For example 0.6109 rad is
  // 35.0 degrees, and against a friction angle of 32 the note is added. If either value is NaN the
  // comparison is false and no note is added.
  if (!(view.profile.groundSlopeAngle * kDegreesPerRadian > pass.errorFrictionAngle)) {
    return nullptr;
  }
  // Only Reese sand error 9 gets the sand wording.
  return code == kErrSandSlope ? kSandSlopeNoteLines : kApiSandSlopeNoteLines;
}

void WriteText(OutputChannel& out, const std::string_view* lines, int count,
               const MessageValues& values, const std::string_view* note) {
  // Every line goes through Fill. The note is always four lines, appended after the message.
  for (int i = 0; i < count; ++i) out.Put(Fill(lines[i], values));
  if (note != nullptr) {
    for (int i = 0; i < 4; ++i) out.Put(Fill(note[i], values));
  }
}

// The k_rm of every point of the soil property table (the top and the bottom of each layer), after
// error 63.
void WriteKrmProfile(OutputChannel& out, const PyMessageView& view) {
  // Two rows per layer, its top and its bottom, with depths in the stored length unit; no
  // conversion is made.
  const SoilProfile& profile = view.profile;
  out.Put("   Depth        k_rm   ");
  out.Put(Line().A("   ").A(view.report.labels.length).T(14).A("   -   "));
  out.Put("----------   ----------");
  for (int k = 1; k <= profile.layerCount; ++k) {
    const SoilLayerData& layer = profile.layers(k);
    out.Put(Line().F(12, 3, layer.layerTop).F(12, 6, layer.kRm.top));
    out.Put(Line().F(12, 3, layer.layerBottom).F(12, 6, layer.kRm.bottom));
  }
}

void WriteMessage(const PyMessageView& view, const PyMessageText& m, const PyPassResult& pass) {
  const std::string_view* note = SlopeNoteFor(view, pass);
  // Errors 31 and 32 carry the note in the report only; 2 and 9 in both files.
  const MessageValues reportValues = ValuesFor(view, pass, true);
  const MessageValues runtimeValues = ValuesFor(view, pass, false);
  // A text registered with Same has no runtime lines, so the message file repeats the report text.
  const std::string_view* runtimeLines = m.runtime != nullptr ? m.runtime : m.report;
  const int runtimeCount = m.runtime != nullptr ? m.runtimeLineCount : m.reportLineCount;
  // For error 63 the k_rm profile follows the text in each file that receives it.
  const bool krmProfile = m.code == kErrWeakRockKrm;
  // Both lambdas capture the values filled above, so each file gets the same values in whatever
  // order the table entry asks for.
  auto report = [&] {
    WriteText(view.report.out.report, m.report, m.reportLineCount, reportValues, note);
    if (krmProfile) WriteKrmProfile(view.report.out.report, view);
  };
  auto runtime = [&] {
    WriteText(view.report.out.messages, runtimeLines, runtimeCount, runtimeValues, note);
    if (krmProfile) WriteKrmProfile(view.report.out.messages, view);
  };
  // The table entry sets which files get the message and in what order.
  switch (m.files) {
    case PyMessageFiles::ReportThenMessages:
      report();
      runtime();
      break;
    case PyMessageFiles::MessagesThenReport:
      runtime();
      report();
      break;
    case PyMessageFiles::ReportOnly:
      report();
      break;
    case PyMessageFiles::MessagesOnly:
      runtime();
      break;
  }
}

// Runtime Error No. 30: the classes on the two sides of a layer boundary have no strength rule.
// A diagnostic dump in list form, each line led by one blank.
void WriteInterfaceClassDump(OutputChannel& r, const StrengthInterfaceDiagnosis& d) {
  // SoilTypeLabel turns the numeric soil types into names, which Label10 then pads to ten
  // characters for the dump.
  const std::string_view labelAbove = SoilTypeLabel(d.soilTypeAbove);
  const std::string_view labelBelow = SoilTypeLabel(d.soilTypeBelow);
  r.Blank();
  r.Blank();
  r.Put(" ***** Runtime Error No. 30 *****");
  r.Blank();
  r.Put(Line().A(" Error in fn_c, please report by email to ").A(kSupportEmailAddress));
  r.Blank();
  // The depth is shown in inches and feet whatever unit system the run uses.
  r.Put(Line()
            .A(" X depth value for f(c) = ")
            .F(6, 2, d.x)
            .A(" inches = ")
            .F(6, 2, d.x / kInchesPerFoot)
            .A(" ft"));
  r.Put(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
  r.Put(Line()
            .A(" Soil type above        = ")
            .I0(static_cast<int>(d.classAbove))
            .A(" = ")
            .A(Label10(labelAbove)));
  r.Put(Line()
            .A(" Soil type below        = ")
            .I0(static_cast<int>(d.classBelow))
            .A(" = ")
            .A(Label10(labelBelow)));
  r.Put(" cohesionless           = 2");
  r.Put(" cohesive               = 1");
  r.Put(Line()
            .A(" JBOT index             = ")
            .I0(d.strengthIndexBelow)
            .A(" = index number of strength value below depth in question"));
  r.Put(Line().A(" At tip condition       = ").A(TrueFalse(d.atTip)).A(", T = true, F = false"));
  r.Put(Line().A(" i_SoilLayer_py_Type(JBOT/2)   = ").I0(d.soilTypeAbove));
  r.Put(Line().A(" i_SoilLayer_py_Type(JBOT/2+1) = ").I0(d.soilTypeBelow));
}

// The internal error of the strength profile: a depth on a layer boundary that matches no pair
// of layers.
void WriteInterfaceNotFoundDump(OutputChannel& r, const StrengthInterfaceDiagnosis& d) {
  r.Blank();
  r.Blank();
  r.Put(" Internal error in function C (undrained shear strength)");
  r.Put(" The layer interface cannot be located");
  r.Put(" Please contact Varnex for support");
  r.Blank();
  r.Put(Line().A(" Elevation             = ").E(15, 7, d.x));
  r.Put(Line().A(" b_AtInterface         = ").A(TrueFalse(d.atInterface)));
  r.Put(Line().A(" b_InMiddle            = ").A(TrueFalse(d.inMiddle)));
  r.Put(Line().A(" b_AtTip               = ").A(TrueFalse(d.atTip)));
  r.Put(Line().A(" b_AtNode              = ").A(TrueFalse(d.atNode)));
  r.Put(Line().A(" Layer index above     = ").I0(d.layerAbove));
  r.Put(Line().A(" Layer index below     = ").I0(d.layerBelow));
  r.Put(Line().A(" DABS(X-XLayerBottom(KTOP))    = ").E(15, 7, d.distanceAbove));
  r.Put(Line().A(" DABS(X-XLayerTop(KBOT))    = ").E(15, 7, d.distanceBelow));
}

}  // namespace

// A linear scan of kMessages; codes not in the table give nullptr.
const PyMessageText* FindPyMessage(int runErrorCode) {
  for (const PyMessageText& m : kMessages) {
    if (m.code == runErrorCode) return &m;
  }
  return nullptr;
}

void WritePyPassError(const PyMessageView& v, const PyPassResult& pass) {
  const int code = pass.runErrorCode;
  // Zero or a negative code means the pass raised no error, so nothing is written.
  if (code <= 0) return;
  OutputChannel& report = v.report.out.report;
  // The two interface dumps and the internal errors below write to the report only, without a
  // numbered text.
  if (code == kErrInterfaceClasses) {
    WriteInterfaceClassDump(report, pass.errorInterface);
    return;
  }
  if (code == kErrInternal) {
    // At the property stage an internal error means a layer interface could not be located.
    if (pass.errorStage == PyErrorStage::Properties) {
      WriteInterfaceNotFoundDump(report, pass.errorInterface);
      return;
    }
    const MessageValues values = ValuesFor(v, pass, true);
    // Layer numbers outside 1..layerCount are read as soil type 0, so no branch below indexes a
    // layer that does not exist.
    const int soilType = pass.errorLayer >= 1 && pass.errorLayer <= v.profile.layerCount
                             ? v.profile.layers(pass.errorLayer).soilType
                             : 0;
    if (pass.errorStage == PyErrorStage::Curve && soilType == SoilCode(SoilType::Piedmont)) {
      MessageValues named = values;
      // The values are copied so that {value} can be added; the test type is rounded to the
      // nearest integer, so 2.6 prints as 3.
      named.push_back({"value", I0(std::llround(pass.errorValue))});
      report.Put(Fill(kPiedmontTestTypeLine, named));
    } else if (pass.errorStage == PyErrorStage::Curve) {
      report.Put(Fill(kPyNoDefaultLine, values));
    } else if (soilType == SoilCode(SoilType::StfClyBW)) {
      report.Put(kStiffClayWaterNaNLine);
    } else {
      report.Put(Fill(kPyModulusNaNLine, values));
    }
    return;
  }
  if (code == kErrCemSiltCurveShape) {
    // The report lists the parameters of the curve whose shape was not found.
    const PyMessageText& m = *FindPyMessage(code);
    // Written with no values; this text has no placeholders.
    WriteText(report, m.report, m.reportLineCount, {}, nullptr);
    // The parameter lines are printed only when the failing curve is a cemented-silt curve. The
    // message file gets the bare text.
    if (pass.errorCurve.soilType == SoilCode(SoilType::CemSilt)) {
      WriteCementedSiltParameterLines(v.report, pass.errorLayer, pass.errorCurve);
    }
    WriteText(v.report.out.messages, m.report, m.reportLineCount, {}, nullptr);
    return;
  }
  // Must be checked before the generic lookup, which would otherwise give the soil-strength
  // wording of error 5.
  const bool massiveRockLayer =
      pass.errorLayer >= 1 && pass.errorLayer <= v.profile.layerCount &&
      v.profile.layers(pass.errorLayer).soilType == SoilCode(SoilType::MassRock);
  // The rock wording is used only for an error at the curve stage in a massive-rock layer; any
  // other error 5 keeps the soil text.
  if (code == kErrStrengthDepth && pass.errorStage == PyErrorStage::Curve && massiveRockLayer) {
    WriteMessage(v, kMessageStrengthDepthRock, pass);
    return;
  }
  // The default-eps50 failures of the soft clays stop the run without a message.
  if (const PyMessageText* m = FindPyMessage(code)) WriteMessage(v, *m, pass);
}

void WritePrintedDepthAboveGround(const PyMessageView& v, int k, double depth) {
  // Only the code, the node and the depth are set. {xg} comes from the profile, and {k} is the
  // printed depth's number carried in errorNode.
  PyPassResult pass;
  pass.runErrorCode = kErrPyDepthAboveGround;
  pass.errorNode = k;
  pass.errorDepth = depth;
  // Error 23 is in kMessages, so the pointer is not null.
  const PyMessageText* m = FindPyMessage(kErrPyDepthAboveGround);
  WriteMessage(v, *m, pass);
}

void WriteSandFrictionWarning(OutputChannel& messages) {
  // Goes to the message file only and does not stop the run.
  for (std::string_view line : kSandFrictionWarningLines) messages.Put(line);
}

}  // namespace quorv

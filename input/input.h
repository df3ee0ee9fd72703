// The input reader: the block dispatcher and one reader per block of the input data file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "input/input_file.h"
#include "input/problem_state.h"

namespace quorv {

// Input data errors of the reader itself (numbers the block checks do not use).
constexpr int kErrInputEndedEarly = 90;     // the file ends before END or inside a block
constexpr int kErrUnreadableNumber = 91;    // text where a number belongs
constexpr int kErrTableCapacity = 92;       // more entries than a table holds
constexpr int kErrMissingBlock = 52;        // a block the analysis needs is not in the file
constexpr int kErrNegativeUnitWeight = 54;  // a soil layer with a negative effective unit weight
constexpr int kErrValueOutOfRange = 57;     // a number beyond 1.0E+20 in magnitude
constexpr int kErrNoUnitSystem = 59;        // sections or load cases with no unit system selected
constexpr int kErrNotPositive = 64;         // a section dimension or strength of zero or less
constexpr int kErrLineTooLong = 69;         // text beyond column 256 of a line
constexpr int kErrSectionKind = 32;         // a section kind code the program does not know
constexpr int kErrMicropile = 33;           // a micropile section (no analysis exists for it)
constexpr int kErrElasticShape = 34;        // an elastic shape code outside 1 to 6
constexpr int kErrStrandTable = 35;         // a strand type, size or pattern not in the table
constexpr int kErrSoilType = 36;            // a soil type code outside 1 to 18
constexpr int kErrLrfdCategory = 37;        // an LRFD load category outside 1 to 13
constexpr int kErrLoadType = 38;            // a pile-head load type outside 1 to 5
constexpr int kErrUserCurvePoint = 47;      // a user bending curve point with zero EI/curvature
constexpr int kErrEntryNumber = 51;         // an entry number outside the table being read
constexpr int kErrLayerDepths = 76;         // a soil layer whose bottom lies above its top
constexpr int kErrUserPyPoint = 77;         // a user p-y point with p < 0, y < 0 or y not rising

// The reader's errors that keep numbers of their own, with the fields their messages print.
constexpr int kErrUnrecognisedLine = 99;      // see the forms below
constexpr int kErrLrfdOrder = 95;             // see the forms below
constexpr int kErrSoilMovementCount = 53;     // count of soil movement lines; (count)
constexpr int kErrPileIncrementsFew = 55;     // fewer than 40 pile increments
constexpr int kErrPileIncrementsMany = 56;    // more than 500 pile increments
constexpr int kErrTopLayerDepths = 61;        // a top soil layer that ends at or above the surface
constexpr int kErrToleranceSmallUs = 65;      // convergence tolerance below 1E-10 in
constexpr int kErrToleranceLargeUs = 66;      // above 0.1 in
constexpr int kErrToleranceSmallSi = 67;      // below 2.5E-12 m
constexpr int kErrToleranceLargeSi = 68;      // above 2.54E-3 m
constexpr int kErrLrfdFactorsZero = 72;       // every load factor of a combination zero; (i)
constexpr int kErrDeflectionLimit = 75;       // a limiting deflection of zero or less
constexpr int kErrIterationsLimit = 81;       // forms: 0 below 30, 1 above 1000; (n)
constexpr int kErrLrfdCombinationCount = 94;  // (count)
constexpr int kErrLrfdLoadCount = 98;         // (count)
constexpr int kErrLrfdLoadOrder = 97;         // (found, expected)
constexpr int kErrLrfdPointOrder = 96;        // (load, found, expected)
constexpr int kErrZeroPileDiameter = 27;      // a zero width of the pile diameter profile
constexpr int kErrCasingWall = 45;            // runtime: a casing or pipe wall not positive
// Runtime errors of a bar or strand layout the reader checks (the numbers the section
// analysis gives the same faults).
constexpr int kErrBarWiderThanPile = 39;
constexpr int kErrCirclePileDiameter = 40;
constexpr int kErrCircleCover = 41;
constexpr int kErrBundleCount = 42;
constexpr int kErrBarsPerBundle = 43;
constexpr int kErrBarCircleDiameter = 44;

// The reader's runtime errors are written with its own texts; form kFormReader keeps them apart
// from the section analysis' messages of the same numbers.
constexpr int kFormReader = 1;

// Forms of Input Error No. 99 (the unrecognised or out-of-order line).
enum UnrecognisedLineForm : int {
  kLineUnrecognised = 0,           // a line that is no block keyword, report first; (line)
  kLineInteractionCode = 1,        // the interaction code after ComputeInteraction YES; (line)
  kLineTensileStrengthOption = 2,  // the concrete tensile strength option; (line)
  kLineConcreteCurveOption = 3,    // the concrete stress-strain option; (line)
  kLineConcreteCurveOrder = 4,     // a curve point out of order; (line, expected, read)
  kLineSectionOrder = 5,           // a section number out of order; (expected, found)
};

// Forms of Input Data Error No. 95 (LRFD distributed loads and section lines out of order).
enum LrfdOrderForm : int {
  kOrderLrfdDistributedPoints = 0,  // (load, points)
  kOrderRebarContinuation = 1,      // the rebar continuation option unrecognised
  kOrderStrandLine = 2,             // (strand)
  kOrderStrandOption = 3,           // (section)
};

// Forms of Input Data Error No. 92 (a count beyond a table). Every form prints (block, line,
// count, what, minimum, limit); the special analyses' forms first print their own over-101 line.
enum TableCapacityForm : int {
  kCapacityPlain = 0,
  kCapacityKMatrixPoints = 1,
  kCapacityPushoverSteps = 2,
  kCapacityBucklingSteps = 3,
};

// Forms of Input Data Error No. 90: the file ends inside a block or before END; (block, line).
// Input Data Error No. 57 and 91 print (line, block, token, line text); No. 69 (line, block,
// length).

// Forms of Input Data Error No. 76, each with (line, block, layer, top as given, bottom): the
// bottom above the layer's own top; the bottom above the bottom of the layer above (the top the
// layer takes), which adds that depth.
enum LayerDepthsForm : int {
  kLayerBottomAboveTop = 0,
  kLayerBottomAboveLayerAbove = 1,  // (..., bottom of the layer above)
};

// Forms of Input Data Error No. 77, each with (line, block, layer, curve "top" or "bottom", point,
// y, p): a negative p, a negative y, a y not above the y of the point before (whose y it adds).
enum UserPyPointForm : int {
  kUserPyNegativeP = 0,
  kUserPyNegativeY = 1,
  kUserPyYNotIncreasing = 2,  // (..., y of the point before)
};

// Warning kinds of input the reader takes otherwise than it is written. Reading goes on; each
// occurrence quotes the line, and each counts for the whole run (the per-case clearing of the
// tallies keeps them), so an input read differently from what was written is always summarised.
// Values left over on a value line: (line, block, text, values taken, values left over), the
// value lists with their values separated by blanks.
constexpr int kWarnLeftoverValues = 361;
// A yes/no field holding a value other than 0 or 1: (line, block, text, field, value, meaning
// taken).
constexpr int kWarnYesNoValue = 362;
// A soil layer whose top is not the bottom of the layer above; the layer is taken from there:
// (line, block, text, layer, top as given, top used).
constexpr int kWarnLayerRetopped = 363;

// Warning kind of an OPTIONS line that matches no option (the line is ignored); (line, text).
// Its notice quotes the line again in the report (form 0) or says how many more there were
// (form 1; (count)).
constexpr int kWarnIgnoredOptionLine = 580;
constexpr int kNoticeQuotedOptionLine = 580;
constexpr int kFormMoreOptionLines = 1;

// Progress lines of the runtime message file. Steps that name a section print its number.
enum InputStep : int {
  kStepInputBegun = 100,
  kStepInputCompleted,
  kStepReadingTitle,
  kStepReadingOptions,
  kStepReadingTipShear,
  kStepReadingBatterAndSlope,
  kStepReadingPyModifiers,
  kStepReadingPrintedPyDepths,
  kStepReadingLoading,
  kStepReadingSoilMovement,
  kStepReadingSoilMovements,
  kStepReadingLrfdLoads,
  kStepReadingLrfdFactors,
  kStepReadingSoil,
  kStepReadingAxialThrusts,
  kStepReadingSection,         // (section)
  kStepReadingConcrete,        // (section)
  kStepReadingRebar,           // (section)
  kStepReadingStrands,         // (section)
  kStepReadingElastic,         // (section)
  kStepReadingElasticPlastic,  // (section)
};

// The reading of one input file: the problem it fills, the lines it reads and where the faults
// it finds go.
struct InputReading {
  ProblemState& problem;
  InputSource& in;
  Diagnostics& diag;
};

// Before the analysis: a pile analysis with load cases must have its options, a section and
// soil; a bending-properties run a section. Reports the error and returns false otherwise. The
// OPTIONS lines that matched no option are quoted again first (the report proper begins here).
// Whether each soil layer's type has a p-y criterion is checked by the run, which joins the input
// to the p-y framework's soil-type table.
[[nodiscard]] bool CheckAnalysisInput(const ProblemState& p, Diagnostics& diag);

// The number of load cases the analysis solves: the LRFD combinations or the load cases.
int LoadCaseCount(const ProblemState& p);

// Whether the run is a pile analysis with load cases to solve (not a bending-properties run).
bool AnalysisSolvesLoadCases(const ProblemState& p);

// Reads the input from the line after the signature to END. Returns false when an input error
// was reported.
[[nodiscard]] bool ReadInputFile(InputReading& r);

// ---- Shared by the block readers ----------------------------------------------------------

// One value read; on a short file, an unreadable number, a number out of range or a line too
// long reports Input Data Error No. 90, 91, 57 or 69 naming the block and the line and returns
// false.
[[nodiscard]] bool ReadValueLine(InputReading& r, std::string_view blockName,
                                 std::initializer_list<ValueTarget> targets);
[[nodiscard]] bool ReadValueLine(InputReading& r, std::string_view blockName,
                                 const std::vector<ValueTarget>& targets);
// Warning 362 when a yes/no field of the line just read holds a value other than 0 or 1: names
// the field, the value and the meaning the reader gave it.
void CheckYesNoValue(InputReading& r, std::string_view blockName, std::string_view field, int value,
                     std::string_view meaningTaken);
// Input Data Error No. 69 for the line just read (text beyond column 256): names the line, its
// length and the block (none before the first block). Returns false.
bool ReportLineTooLong(Diagnostics& diag, const InputSource& in, std::string_view blockName);
// One text read; at the end of the file reports Input Data Error No. 90 and returns false.
[[nodiscard]] bool ReadTextLine(InputReading& r, std::string_view blockName, std::string* line);
// Input Data Error No. 92: a count beyond a table's capacity or below its minimum (0 unless
// given). `what` names the table's entries.
[[nodiscard]] bool CheckCount(InputReading& r, std::string_view blockName, std::string_view what,
                              int count, int limit, int minimum = 0,
                              TableCapacityForm form = kCapacityPlain);
// An input data error that names the line just read: (line, block) and then the fields.
DiagnosticBuilder LineError(int n, const InputSource& in, std::string_view blockName);

// ---- Block readers (the keyword line already consumed) --------------------------------------

[[nodiscard]] bool ReadTitleBlock(InputReading& r);
[[nodiscard]] bool ReadOptionsBlock(InputReading& r);
[[nodiscard]] bool ReadSectionsBlock(InputReading& r);
[[nodiscard]] bool ReadAxialThrustLoadsBlock(InputReading& r);
[[nodiscard]] bool ReadSoilLayersBlock(InputReading& r);
[[nodiscard]] bool ReadTipShearBlock(InputReading& r);
[[nodiscard]] bool ReadBatterAndSlopeBlock(InputReading& r);
[[nodiscard]] bool ReadGroupEffectBlock(InputReading& r);
[[nodiscard]] bool ReadLrfdLoadsBlock(InputReading& r);
[[nodiscard]] bool ReadLrfdFactorsBlock(InputReading& r);
[[nodiscard]] bool ReadLoadingBlock(InputReading& r);
[[nodiscard]] bool ReadSoilMovementsBlock(InputReading& r);
[[nodiscard]] bool ReadPrintedPyDepthsBlock(InputReading& r);
[[nodiscard]] bool ReadFoundationStiffnessBlock(InputReading& r);
[[nodiscard]] bool ReadPushoverBlock(InputReading& r);
[[nodiscard]] bool ReadBucklingBlock(InputReading& r);

// After END: the axial thrusts for which bending-stiffness tables are computed.
void BuildAxialThrustSet(ProblemState& problem);

// The LRFD category totals, the factored loads of every combination (turned for the pile
// batter), `lrfdAxialThrustSet` and each combination as a load case of type 1.
void ComputeFactoredLoads(ProblemState& problem);
// The factored distributed load of LRFD combination i at a depth below the pile head: each
// load's profile interpolated linearly (zero outside its depth range), times its category's
// factor, summed over the loads.
double LrfdDistributedLoadAt(const ProblemState& problem, int combination, double depth);

// Converts US customary input (feet, lb/ft^3, lb/ft^2) to the computation units (inches,
// lb/in^3, lb/in^2) once per run; does nothing in other unit systems or when already done.
// `inComputationUnits` says whether the problem's numbers are in computation units already; it
// is set on return.
void ConvertInputUnits(ProblemState& problem, bool* inComputationUnits);

}  // namespace quorv

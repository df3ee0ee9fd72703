// The input reader: the block dispatcher and one reader per block of the input data file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messages.h"
#include "engine/run_context.h"
#include "input/input_file.h"

namespace quorv {

// Input data errors of the reader itself (numbers the block checks do not use).
constexpr int kErrInputEndedEarly = 90;     // the file ends before END or inside a block
constexpr int kErrUnreadableNumber = 91;    // text where a number belongs
constexpr int kErrTableCapacity = 92;       // more entries than a table holds
constexpr int kErrMissingBlock = 52;        // a block the analysis needs is not in the file
constexpr int kErrNegativeUnitWeight = 54;  // a soil layer with a negative effective unit weight
constexpr int kErrValueOutOfRange = 57;     // a number beyond 1.0E+20 in magnitude
constexpr int kErrNoPyCriterion = 58;       // a layer whose soil type has no p-y criterion yet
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

// Before the analysis: a pile analysis with load cases must have its options, a section and
// soil; a bending-properties run a section. Records the error and returns false otherwise.
// Whether each soil layer's type has a p-y criterion is checked by the run, which joins the input
// to the p-y framework's soil-type table.
[[nodiscard]] bool CheckAnalysisInput(RunContext& run);

// The number of load cases the analysis solves: the LRFD combinations or the load cases.
int LoadCaseCount(const ProblemState& p);

// Whether the run is a pile analysis with load cases to solve (not a bending-properties run).
bool AnalysisSolvesLoadCases(const ProblemState& p);

// Reads the input from the line after the signature to END. Returns false when an input error
// was recorded (its block is already written).
[[nodiscard]] bool ReadInputFile(RunContext& run, InputCursor& in);

// ---- Shared by the block readers ----------------------------------------------------------

// One value read; on a short file or an unreadable number writes Input Data Error No. 90 or 91
// naming the block and the line, records it and returns false.
[[nodiscard]] bool ReadValueLine(RunContext& run, InputCursor& in, std::string_view blockName,
                                 std::initializer_list<ValueTarget> targets);
[[nodiscard]] bool ReadValueLine(RunContext& run, InputCursor& in, std::string_view blockName,
                                 const std::vector<ValueTarget>& targets);
// Input Data Error No. 69 for the line just read (text beyond column 256): names the line, its
// length and the block (none before the first block). Returns false.
bool ReportLineTooLong(RunContext& run, const InputCursor& in, std::string_view blockName);
// One text read; at the end of the file writes Input Data Error No. 90 and returns false.
[[nodiscard]] bool ReadTextLine(RunContext& run, InputCursor& in, std::string_view blockName,
                                std::string* line);
// Input Data Error No. 92: a count beyond a table's capacity or below its minimum (0 unless
// given).
[[nodiscard]] bool CheckCount(RunContext& run, InputCursor& in, std::string_view blockName,
                              std::string_view what, int count, int limit, int minimum = 0);
// Writes an input data error block (blank line, banner, blank line, the lines) to the report and
// the runtime message file, records Input Data Error No. n and returns false.
bool ReportInputError(RunContext& run, int n, std::initializer_list<std::string_view> lines);
// "Problem:  Line <n> of the input data file (<block> block) " - the start of a problem line that
// names the line just read.
std::string LineProblem(const InputCursor& in, std::string_view blockName);
// Input Error No. 99 for a line that is unrecognised or out of order. The dispatcher and the
// section sub-blocks write it to the report first; OPTIONS writes it to the messages first.
void ReportUnrecognisedLine(RunContext& run, const std::string& line,
                            ErrorTarget target = ErrorTarget::ReportThenMessages);

// ---- Block readers (the keyword line already consumed) --------------------------------------

[[nodiscard]] bool ReadTitleBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadOptionsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadSectionsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadAxialThrustLoadsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadSoilLayersBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadTipShearBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadBatterAndSlopeBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadGroupEffectBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadLrfdLoadsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadLrfdFactorsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadLoadingBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadSoilMovementsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadPrintedPyDepthsBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadFoundationStiffnessBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadPushoverBlock(RunContext& run, InputCursor& in);
[[nodiscard]] bool ReadBucklingBlock(RunContext& run, InputCursor& in);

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

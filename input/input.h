// The input reader: the block dispatcher and one reader per block of the input data file.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/run_context.h"
#include "input/input_file.h"

namespace quorv {

// Input data errors of the reader itself (numbers the block checks do not use).
constexpr int kErrInputEndedEarly = 90;   // the file ends before END or inside a block
constexpr int kErrUnreadableNumber = 91;  // text where a number belongs
constexpr int kErrTableCapacity = 92;     // more entries than a table holds

// Reads the input from the line after the signature to END. Returns false when an input error
// was recorded (its block is already written).
[[nodiscard]] bool ReadInputFile(RunContext& run, InputCursor& in);

// ---- Shared by the block readers ----------------------------------------------------------

// One value read; on a short file or an unreadable number writes Input Data Error No. 90 or 91
// naming the block and the line, records it and returns false.
[[nodiscard]] bool ReadValueLine(RunContext& run, InputCursor& in, std::string_view blockName,
                                 std::initializer_list<ValueTarget> targets);
// One text read; at the end of the file writes Input Data Error No. 90 and returns false.
[[nodiscard]] bool ReadTextLine(RunContext& run, InputCursor& in, std::string_view blockName,
                                std::string* line);
// Input Data Error No. 92: a count beyond a table's capacity (or below zero).
[[nodiscard]] bool CheckCount(RunContext& run, InputCursor& in, std::string_view blockName,
                              std::string_view what, int count, int limit);
// Input Error No. 99 for a line that is unrecognised or out of order.
void ReportUnrecognisedLine(RunContext& run, const std::string& line);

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
void BuildAxialThrustSet(RunContext& run);

}  // namespace quorv

// The input reader and the input checks as steps of the run: the reader's diagnostics are
// written through report/ and recorded in the run status.
#pragma once

#include "engine/run_context.h"
#include "input/input_file.h"

namespace quorv {

// Reads the input blocks (the lines after the signature) to END into run.problem, with the
// progress lines of the runtime message file. Returns false when an input error was recorded
// (its block is already written).
// An error met while a JSON problem is read names the value: by its message's place, or by a line
// that ends its block.
[[nodiscard]] bool ReadInputBlocks(RunContext& run, InputSource& in);

// Input Data Error No. 69 for the signature line: text beyond column 256.
bool ReportSignatureLineTooLong(RunContext& run, const InputSource& in);

// The checks of the input before the analysis. Returns false when an error was recorded (its block
// is already written).
[[nodiscard]] bool CheckInputForAnalysis(RunContext& run);

}  // namespace quorv

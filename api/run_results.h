// Gathering a run's results as data: from the state of a finished run into the API's Results,
// for the API's in-memory runs and for the command-line program's `run --json`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/run_context.h"
#include "quorv/quorv.h"

namespace quorv::api {

// The results from the run's state at full precision; the error's text is the block the engine
// wrote for it from its message table (never read back from the run's files).
void GatherResults(const RunContext& run, int32_t result, Results* out);

}  // namespace quorv::api

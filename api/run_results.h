// Gathering a run's results as data: from the state of a finished run into the API's Results,
// for the API's in-memory runs and for the command-line program's `run --json`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/run_context.h"
#include "quorv/quorv.h"

namespace quorv::api {

// Everything but the error's text, from the run's state at full precision.
void GatherResults(const RunContext& run, int32_t result, Results* out);

// The error's text: its numbered block as the runtime message file (or, for errors written
// only there, the report) gives it, without the banner.
void FillErrorText(const std::string& messages, const std::string& report, Results* out);

}  // namespace quorv::api

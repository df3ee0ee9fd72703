// quorv sweep: many runs of one problem with fields changed, in worker threads.
#pragma once

#include <string>
#include <vector>

namespace quorv::cli {

// `quorv sweep BASE [PARAMS.csv] [--range F=LO:HI:N ... --product|--lhs SEED] [-j N]
// [-o results.csv] [--json-dir D]`; returns the exit status.
int SweepCommand(const std::vector<std::string>& args);

}  // namespace quorv::cli

// quorv sweep: many runs of one problem with fields changed, in worker threads.
#pragma once

namespace quorv::cli {

struct SweepArguments;

// `quorv sweep BASE [PARAMS.csv] [--range F=LO:HI:N ... --product|--lhs SEED] [-j N]
// [-o results.csv] [--json-dir D] [--shard K/N]`; returns the exit status.
int SweepCommand(const SweepArguments& arguments);

}  // namespace quorv::cli

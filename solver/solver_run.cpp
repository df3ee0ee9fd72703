// The pile solution as steps of the run.
#include "solver/solver_run.h"

namespace quorv {

// TODO(solver): node grid, load-case loop, case reports, summary tables.
bool PreparePileNodes(RunContext& run) { return !run.failed(); }
bool SolveLoadCases(RunContext& run) { return !run.failed(); }
void WriteSummaryTables(RunContext&) {}

}  // namespace quorv

// Section analyses as steps of the run.
#include "section/section_run.h"

namespace quorv {

// TODO(section): the section analyses with their report blocks, files and plot lines.
bool AnalyseSectionsOnly(RunContext& run) { return !run.failed(); }
bool ComputeNonlinearBendingStiffness(RunContext& run) { return !run.failed(); }

}  // namespace quorv

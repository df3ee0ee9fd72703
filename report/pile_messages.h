// Lines of the pile solution: the progress of the load cases and the special analyses in the
// runtime message file, the iteration history, the blocks of a case that fails (no convergence,
// excessive deflection, a value that is not a number, a small pivot), the layer-node faults and
// the warning of sections past their moment-curvature tables. Read-only views of the solution.
#pragma once

#include <string_view>

#include "base/format.h"
#include "solver/solver.h"

namespace quorv {

// ---- Progress in the runtime message file ----

void WriteLoadCaseStart(OutputChannel& messages, int c);
void WriteLoadCaseConverged(OutputChannel& messages, int c);
void WriteLoadCaseCompleted(OutputChannel& messages, int c);
void WriteAllLoadCasesCompleted(OutputChannel& messages);
// A work case of a special analysis: the analysis's progress text and the case's number.
void WriteWorkCaseProgress(OutputChannel& messages, std::string_view progress, int count);
void WriteStiffnessMatrixStart(OutputChannel& messages);
void WriteLengthStudyStart(OutputChannel& messages, int c);
void WriteLengthTrialProgress(OutputChannel& messages, int c, int trial);

// ---- The pile and its load cases ----

// The layers whose last node was not found by the node-to-layer assignment.
void WriteLayerAssignmentFaults(OutputChannel& report, const LayerNodeRanges& ranges, int nodeCount,
                                int layerCount);

// The iteration lines to the runtime message file, each followed by the sand-friction warnings
// of the p-y pass after it (sandWarningsByPass(pass + 1), pass 0 the case's preparation); the
// lines of the last five iterations before the limit to the report.
void WriteIterationLines(const RunOutputs& out, const IterationRecord& record,
                         const Table1<int, kMaxIterationsLimit + 1>& sandWarningsByPass, int c,
                         int iterationsLimit);

// Runtime Error No. 10 with the analysis of the convergence and its advice (report only).
// lengthUnit: the run's length label without trailing blanks.
void WriteNoConvergence(OutputChannel& report, const NonConvergenceDiagnosis& d,
                        int iterationsLimit, int iunits, std::string_view lengthUnit);
// Runtime Error No. 9: the head deflection yTop beyond the limit.
void WriteExcessDeflection(const RunOutputs& out, double yTop, double limit,
                           std::string_view lengthUnit);
// Runtime Error No. 28: the head deflection or the largest change not a number, and the nodes
// whose deflection, soil modulus or bending stiffness is not finite.
void WriteNotANumber(const RunOutputs& out, const IterationRecord& record, const PileNodes& nodes,
                     const PileSolution& solution);
// Runtime Error No. 11: the pivot and the pile-head system, in the report and the messages.
void WriteSmallPivot(const RunOutputs& out, const IterationRecord& record,
                     const HeadSystem& system);

// The warning of a converged case with `count` nodes past the last point of their
// moment-curvature tables, the uppermost at distance x from the head (in or m).
void WriteUltimateMomentWarning(const RunOutputs& out, int count, double x, int iunits);

// Plot Line 2: the number of sections.
void WriteSectionCountPlotLine(OutputChannel& plot, int sectionCount);
// Plot Line 16 of a run without a pushover analysis.
void WriteNoPushoverPlotLine(OutputChannel& plot);
// Plot Line 11 of a case without a length study.
void WriteNoLengthStudyPlotLine(OutputChannel& plot, int c, bool lrfd);

// The internal error of a pile without a section or with a number of increments out of range.
void WritePileNotSolvable(const RunOutputs& out);

}  // namespace quorv

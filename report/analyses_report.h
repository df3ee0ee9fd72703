// Report sections, plot lines and error blocks of the special analyses that repeat the pile
// solution: the pile-head stiffness matrix and the pushover curve.
#pragma once

#include "analyses/analyses.h"
#include "base/format.h"

namespace quorv {

// "Computed Pile-head Stiffness Matrix Values": the two tables of the work cases computed.
void WritePileHeadStiffnessMatrix(OutputChannel& report, const StiffnessMatrixResult& result,
                                  int units);
// Line 14 and one Line 15 per full row: V, M, K22, K23, K32, K33, ytop, theta (V, M and ytop of
// the deflection case, theta of the rotation case).
void WriteStiffnessMatrixPlotLines(OutputChannel& plot, const StiffnessMatrixResult& result);
// Runtime Error 28 of a work case whose head deflection or change of deflection is not a number.
void WriteStiffnessMatrixNotANumber(RunOutputs out, const WorkCaseResult& failure);
// The block of a work case that reached the iteration limit.
void WriteStiffnessMatrixIterationsLimit(OutputChannel& report,
                                         const StiffnessMatrixResult& result);

// "Results of Push-over Analysis" with one row per step computed.
void WritePushoverResults(OutputChannel& report, const PushoverResult& result, int units);
// Line 16 and one Line 17 per step.
void WritePushoverPlotLines(OutputChannel& plot, const PushoverResult& result, int units);
// Runtime Error 28 of a pushover step, and the iteration-limit error 248.
void WritePushoverNotANumber(RunOutputs out, const PushoverResult& result);
void WritePushoverIterationsLimit(RunOutputs out, int iterationsLimit);

}  // namespace quorv

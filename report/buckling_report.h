// Report section, plot lines, warning and error block of the pile buckling analysis.
#pragma once

#include "analyses/buckling.h"
#include "base/format.h"

namespace quorv {

// The warning of a maximum compression reduced to the axial structural capacity of the pile.
void WriteBucklingCompressionReduced(OutputChannel& report);

// "Results of Pile Buckling Analysis": the control, one row per converged trial, the share of
// the moment capacity, the hyperbolic fit with its limit note, the critical thrust of the
// linearised pile, and the closing notes.
void WritePileBucklingResults(OutputChannel& report, const BucklingResult& result, int units);

// Line 17a with the trial count and the fit, then one Line 18 row per trial.
void WriteBucklingPlotLines(OutputChannel& plot, const BucklingResult& result, int units);
// Line 18 with zeros: no buckling analysis was asked for.
void WriteNoBucklingPlotLine(OutputChannel& plot);
// Line 18 with zeros and Line 17b: the analysis ran and no trial converged.
void WriteEmptyBucklingPlotLines(OutputChannel& plot);

// Runtime Error 47: no trial converged.
void WriteNoBucklingTrialSucceeded(RunOutputs out);

}  // namespace quorv

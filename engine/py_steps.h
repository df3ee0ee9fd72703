// The p-y framework as steps of the run: the soil profile in computation units, the layering
// correction with its report, the p-y curves printed at the user's depths, and the errors and
// warnings of a pass over the nodes written through report/ and recorded in the run status.
#pragma once

#include "engine/run_context.h"

namespace quorv {

// The soil profile, pile widths and loading the criteria read, from the problem data (in
// computation units: call after the conversion of US customary input) and the node spacing.
void BuildSoilProfile(const RunContext& run, double incrementLength, SoilProfile* profile);
void BuildPileWidthProfile(const ProblemState& problem, PileWidthProfile* widths);

// The layering correction of the run's soil profile (run.py.profile and run.py.widths must be
// built), stored in run.py.layering and reported. Returns false when an error was recorded.
[[nodiscard]] bool RunLayeringCorrection(RunContext& run);

// The p-y curves at the depths the user asked for, after load case 1 has converged, to the
// report and the plot file (Lines 6 to 8; Line 6 with 0 when no depth is given). `pile` gives
// the converged nodes (nodeCount, depth z(i) and deflection y(i) are read: sloping-ground
// factors take the pile deflection at a printed depth) and `belowRock` the below-rock flags the
// analysis set for each layer. A printed depth above the ground surface gets the non-fatal Input
// Data Error No. 23 and a Line 7 without points. Returns false when a criterion stopped the run.
// Only the first depthCount printed depths of the input are written.
[[nodiscard]] bool PrintPyCurvesAtDepths(RunContext& run, int depthCount, const PyNodeArrays& pile,
                                         const Table1<bool, kMaxLayers>& belowRock);

// ---- Errors and warnings of a pass over the nodes ----

// Records the warnings a pass raised (with the runtime-file lines of warning 302 at every
// occurrence), then, when the pass stopped on an error, writes that error's block and records
// it. Returns false when an error stops the run. Call after every Compute_py_Curves_For_Layers.
[[nodiscard]] bool ReportPyPass(RunContext& run, const PyPassResult& pass);
void RecordPyWarnings(RunContext& run, const PyWarningTally& warnings);
// Writes the block of the error a pass stopped on (the numbered texts with their values, or the
// diagnostic dumps of the strength profile for errors 230 and 999) and records the error.
void ReportPyPassError(RunContext& run, const PyPassResult& pass);

}  // namespace quorv

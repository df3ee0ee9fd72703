// Report section and plot lines of the pile-head deflection against embedment length.
#pragma once

#include "analyses/length_study.h"
#include "base/format.h"

namespace quorv {

// "Pile-head Deflection vs. Pile Length for Load Case n": the case's boundary conditions, one
// row per converged trial, the length that did not converge and ended the study, or the note
// that no trial was computed.
void WritePileHeadDeflectionVsPileLength(OutputChannel& report, const LengthStudyResult& result,
                                         int units);
// Line 11a with one Line 12 per converged trial, or Line 11b when there is none.
void WriteLengthStudyPlotLines(OutputChannel& plot, const LengthStudyResult& result, int units);

}  // namespace quorv

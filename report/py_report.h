// Report writers of the p-y framework: the printed p-y curves (each criterion's report block,
// plot Lines 6 to 8) and the layering-correction table. They read the curves and equivalent
// depths the p-y framework computed and compute nothing.
#pragma once

#include "engine/run_context.h"
#include "base/format.h"

namespace quorv {

// One printed p-y curve as its writer reads it.
struct PyCurveReport {
  int curveNumber = 0;  // 1-based number of the printed depth
  double depth = 0.0;   // the printed depth as input [length]
  const PyInputs* inputs = nullptr;
  const PyCurve* curve = nullptr;
  const PrintedPyCurve* points = nullptr;
};

// Plot Line 6: the number of printed curves ("    0" when there are none).
void WritePlotLine6(RunContext& run, int curveCount);
// The start of the printed curves: the runtime-file line and the report section title.
void WritePyCurvesSectionStart(RunContext& run);
// The report block, plot Line 7 and the table with its Line 8 records of one printed curve, by
// the writer of its soil type. Returns false when the soil type has no writer yet.
bool WritePrintedPyCurve(RunContext& run, const PyCurveReport& report);
// True when the soil type has a writer for its printed curves.
bool HasPrintedPyCurveWriter(int soilType);
// Plot Line 7 of a printed depth that lies above the ground surface: the depth and 0 points.
void WritePlotLine7WithoutCurve(RunContext& run, double depth);
// The three blank lines after the printed curves of one layer.
void WriteEndOfLayerCurves(RunContext& run);

// "Layering Correction Equivalent Depths of Soil & Rock Layers": one row per layer and the
// notes, from run.py.layering.
void WriteLayeringCorrectionTable(RunContext& run);

}  // namespace quorv

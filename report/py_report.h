// Report writers of the p-y framework: the printed p-y curves (each criterion's report block,
// plot Lines 6 to 8), the layering-correction table and the numbered messages of the p-y
// framework and criteria. They read the curves, equivalent depths and error values the p-y
// framework computed and compute nothing.
#pragma once

#include <string_view>

#include "base/format.h"
#include "base/units.h"
#include "pycurves/pycurves.h"

namespace quorv {

// What every p-y writer reads besides its values: the run's channels, its unit labels and the
// unit system of the computation.
struct PyReportView {
  RunOutputs out;
  const UnitLabels& labels;
  UnitSystem units = UnitSystem::UsCustomary;
};

// One printed p-y curve as its writer reads it.
struct PyCurveReport {
  int curveNumber = 0;  // 1-based number of the printed depth
  double depth = 0.0;   // the printed depth as input [length]
  const PyInputs* inputs = nullptr;
  const PyCurve* curve = nullptr;
  const PrintedPyCurve* points = nullptr;
};

// Plot Line 6: the number of printed curves ("    0" when there are none).
void WritePlotLine6(OutputChannel& plot, int curveCount);
// The start of the printed curves: the runtime-file line and the report section title.
void WritePyCurvesSectionStart(const PyReportView& v);
// The report block, plot Line 7 and the table with its Line 8 records of one printed curve, by
// the report block of its criterion. Returns false when the criterion has no report block yet.
bool WritePrintedPyCurve(const PyReportView& v, const PyCurveReport& report);
// True when the criterion has a report block for its printed curves.
bool HasPrintedPyCurveWriter(int soilType);
// Plot Line 7 of a printed depth that lies above the ground surface: the depth and 0 points.
void WritePlotLine7WithoutCurve(OutputChannel& plot, double depth);
// The notes a criterion writes after the last printed curve of a layer, chosen by that curve.
void WriteEndOfLayerNotes(const PyReportView& v, const PyCurve& lastCurve);
// The three blank lines after the printed curves of one layer.
void WriteEndOfLayerCurves(OutputChannel& report);

// "Layering Correction Equivalent Depths of Soil & Rock Layers": one row per layer and the
// notes.
void WriteLayeringCorrectionTable(OutputChannel& report, const SoilProfile& profile,
                                  const LayeringCorrection& correction);
// The runtime-file line of the layering correction's start, and its note of a negative step.
void WriteLayeringCorrectionStart(OutputChannel& messages);
void WriteLayeringNegativeStep(OutputChannel& messages);

// ---- Messages ---------------------------------------------------------------------------------

// The files an error block goes to, in order.
enum class PyMessageFiles : int {
  ReportThenMessages,
  MessagesThenReport,
  ReportOnly,
  MessagesOnly
};

// The numbered error blocks of the p-y framework and criteria, line by line ("" is a blank line).
// A line containing a {name} placeholder takes a value the writer formats and substitutes: {x},
// {depth}, {thickness}, {h}, {xg}, {phid}, {slope} (F0.4 in errors 5 and 15, F0.3 elsewhere,
// F0.2 for angles; E12.4 for {x} and {excess} in error 3), {node}, {layer}, {N}, {count}, {k}
// (I0), {unit} (the length unit label).
struct PyMessageText {
  int code;                   // run error code (100 + n, 200 + n)
  std::string_view codeName;  // e.g. "INP00012"; empty when the error records no code name
  PyMessageFiles files;
  const std::string_view* report;
  int reportLineCount;
  const std::string_view* runtime;  // runtime message file; nullptr: the report lines
  int runtimeLineCount;
};
// The texts of an error code; nullptr when the code has no message (237, 238).
const PyMessageText* FindPyMessage(int runErrorCode);

// What the error blocks print besides the pass's values.
struct PyMessageView {
  PyReportView report;
  const SoilProfile& profile;
  int pileIncrements = 0;  // the number of pile increments of the run (error 29)
};

// Writes the block of the error a pass stopped on: the numbered texts with their values, the
// diagnostic dumps of the strength profile (errors 230 and 999 of the properties), or the line
// of an internal error of a criterion. Writes nothing for an error without a message.
void WritePyPassError(const PyMessageView& v, const PyPassResult& pass);
// Input Data Error No. 23 (non-fatal): printed depth number k lies above the ground surface.
void WritePrintedDepthAboveGround(const PyMessageView& v, int k, double depth);
// Written to the runtime message file with warning 302 at every occurrence.
void WriteSandFrictionWarning(OutputChannel& messages);

}  // namespace quorv

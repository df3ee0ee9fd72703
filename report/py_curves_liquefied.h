// Report blocks of the liquefied-sand p-y curves (report/py_curves_liquefied.cpp), registered in
// the writer table of report/py_curves.cpp.
#pragma once

#include "report/py_report.h"

namespace quorv {

// Rollins' liquefied sand and the hybrid model.
void WriteLiquefiedSandCurve(const PyReportView& v, const PyCurveReport& c);
void WriteHybridLiquefiedSandCurve(const PyReportView& v, const PyCurveReport& c);
// The notes that close a layer of hybrid-model curves, chosen by its last curve.
void WriteHybridLiquefiedSandLayerNote(const PyReportView& v, const PyCurve& lastCurve);

}  // namespace quorv

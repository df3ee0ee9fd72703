// Report blocks of the Piedmont residual-soil, loess and cemented c-phi p-y curves
// (report/py_curves_other.cpp), registered in the writer table of report/py_curves.cpp.
#pragma once

#include "report/py_report.h"

namespace quorv {

void WritePiedmontCurve(const PyReportView& v, const PyCurveReport& c);
void WriteLoessCurve(const PyReportView& v, const PyCurveReport& c);
void WriteCementedSiltCurve(const PyReportView& v, const PyCurveReport& c);
// The cemented c-phi block's lines from "Soil Layer Number" to "Pu = A Pu,phi + Pu,c": the
// block, and the message of a curve whose shape could not be determined, print them.
void WriteCementedSiltParameterLines(const PyReportView& v, int layer, const PyCurve& curve);

}  // namespace quorv

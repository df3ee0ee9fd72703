// The report blocks of the rock criteria among the printed p-y curves; the writer table of
// report/py_curves.cpp holds one row for each.
#pragma once

#include "report/py_report.h"

namespace quorv {

void WriteWeakRockCurve(const PyReportView& v, const PyCurveReport& c);
void WriteVuggyLimestoneCurve(const PyReportView& v, const PyCurveReport& c);
void WriteMassiveRockCurve(const PyReportView& v, const PyCurveReport& c);

}  // namespace quorv

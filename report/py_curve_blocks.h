// The lines the report blocks of printed p-y curves share, for the criteria whose blocks live in
// their own source files, and those blocks themselves (registered in report/py_curves.cpp).
#pragma once

#include <string_view>

#include "report/py_report.h"

namespace quorv {

namespace pyblock {
// label, "= " at column 56, the value (Fw.d), and a blank and the unit when there is one.
void ValueLine(OutputChannel& r, std::string_view label, int w, int d, double value,
               std::string_view unit = {});
// The block's title after two blank lines.
void WriteTitle(OutputChannel& r, std::string_view title);
// Plot Line 7: the printed depth, the number of points and the label with the curve's number.
void WriteLine7(const PyReportView& v, const PyCurveReport& c, std::string_view labelUs,
                std::string_view labelSi);
// The table heading, the points and their Line 8 records ending "for " and the name.
void WritePointTable(const PyReportView& v, const PyCurveReport& c, std::string_view criterionName);
// The same with the whole endings written after "Line 8(" and the point number.
void WritePointTable(const PyReportView& v, const PyCurveReport& c, std::string_view endingUs,
                     std::string_view endingSi);
}  // namespace pyblock

// report/py_curves_liquefied.cpp: Rollins' liquefied sand and the hybrid model.
void WriteLiquefiedSandCurve(const PyReportView& v, const PyCurveReport& c);
void WriteHybridLiquefiedSandCurve(const PyReportView& v, const PyCurveReport& c);
void WriteHybridLiquefiedSandLayerNote(const PyReportView& v, const PyCurve& lastCurve);

}  // namespace quorv

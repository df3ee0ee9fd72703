// The lines the report blocks of printed p-y curves are made of: value lines with "= " at column
// 56, the depth, angle, diameter and multiplier lines, plot Line 7 and the table of points with
// its Line 8 records. Every block source (report/py_curves*.cpp) writes its lines with these.
#pragma once

#include <string>
#include <string_view>

#include "report/py_report.h"

namespace quorv::pyblock {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kCubicInchesPerCubicFoot = 1728.0;
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
// The column of the "= " of every value line.
inline constexpr int kValueColumn = 56;

inline bool UsCustomary(const PyReportView& v) { return v.units == UnitSystem::UsCustomary; }
inline bool Si(const PyReportView& v) { return v.units == UnitSystem::Si; }

// Depths in the report: feet in US customary, metres in SI, as computed in generic units.
inline double ReportDepth(const PyReportView& v, double x) {
  return UsCustomary(v) ? x / kInchesPerFoot : x;
}
// Pile diameter: inches, or millimetres in SI.
inline double ReportDiameter(const PyReportView& v, double b) {
  return Si(v) ? b * kMillimetresPerMetre : b;
}

// label, "= " at column 56, the value (Fw.d), and a blank and the unit when there is one.
void ValueLine(OutputChannel& r, std::string_view label, int w, int d, double value,
               std::string_view unit = {});
// The same with the value as Ew.d and the unit after a blank.
void ExponentLine(OutputChannel& r, std::string_view label, int w, int d, double value,
                  std::string_view unit);
// The same with a whole number (Iw) and no unit.
void IntegerLine(OutputChannel& r, std::string_view label, int w, long long value);
// The same with a text in place of the value.
void TextLine(OutputChannel& r, std::string_view label, std::string_view text);

// The block's title after two blank lines.
void WriteTitle(OutputChannel& r, std::string_view title);

// The labels of the depth lines below the layer's top: of the curve below the pile head, below
// the ground surface, and of its equivalent depth (an empty label leaves that line out).
struct DepthLabels {
  std::string_view curveBelowHead;
  std::string_view curveBelowGround;
  std::string_view equivalent;
};
inline constexpr DepthLabels kDepthLabels = {"Depth of p-y curve below pile head     ",
                                             "Depth of p-y curve below ground surface",
                                             "Equiv. depth of p-y curve below ground surface"};

// The depth lines most blocks start with below their layer-number line: the layer's top and the
// curve's depths, in feet or metres.
void WriteDepthLines(const PyReportView& v, const PyCurveReport& c,
                     const DepthLabels& labels = kDepthLabels);
// "Depth of top of Layer " n " below pile head  ".
std::string LayerTopLabel(int layer);

// Ground slope, pile batter and effective slope angles in degrees.
void WriteAngleLines(const PyReportView& v, const PyCurveReport& c,
                     std::string_view slope = "Ground slope angle         ",
                     std::string_view batter = "Pile batter angle          ",
                     std::string_view effective = "Effective slope angle      ");
// The pile diameter in inches or millimetres.
void WriteDiameterLine(const PyReportView& v, const PyCurve& curve, std::string_view label);
// An average effective unit weight in lb/ft^3 (US customary, dUs decimals) or as computed
// (dSi decimals).
void CoarseUnitWeightLine(const PyReportView& v, std::string_view label, int dUs, int dSi,
                          double gamma);
// The p- and y-multipliers with d decimals.
void MultiplierLines(const PyReportView& v, const PyCurve& curve, std::string_view pLabel,
                     std::string_view yLabel, int d);

// Plot Line 7: the printed depth, the number of points and the label with the curve's number.
void WriteLine7(const PyReportView& v, const PyCurveReport& c, std::string_view labelUs,
                std::string_view labelSi);
// The table heading, the points and their Line 8 records ending "): y(in), p(lb/in), " (or the SI
// units) and the criterion's name.
void WritePointTable(const PyReportView& v, const PyCurveReport& c, std::string_view criterionName);
// The same with the whole endings written after "Line 8(" and the point number.
void WritePointTable(const PyReportView& v, const PyCurveReport& c, std::string_view endingUs,
                     std::string_view endingSi);

}  // namespace quorv::pyblock

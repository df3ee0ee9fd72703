// The lines the report blocks of printed p-y curves are made of.
#include "report/py_curve_blocks.h"

#include <string>

#include "report/writers.h"

namespace quorv::pyblock {

void ValueLine(OutputChannel& r, std::string_view label, int w, int d, double value,
               std::string_view unit) {
  Line line;
  // The value lines of a block align because each label is followed by a tab to kValueColumn, then
  // "= " and the number in F format.
  line.A(label).T(kValueColumn).A("= ").F(w, d, value);
  // The unit is added after one blank only when it is non-empty. MultiplierLines passes no unit,
  // so its lines end at the number.
  if (!unit.empty()) line.X(1).A(unit);
  r.Put(line);
}

void ExponentLine(OutputChannel& r, std::string_view label, int w, int d, double value,
                  std::string_view unit) {
  // Unlike ValueLine, the blank and the unit are always appended, even when the unit is empty.
  r.Put(Line().A(label).T(kValueColumn).A("= ").E(w, d, value).X(1).A(unit));
}

void IntegerLine(OutputChannel& r, std::string_view label, int w, long long value) {
  r.Put(Line().A(label).T(kValueColumn).A("= ").I(w, value));
}

void TextLine(OutputChannel& r, std::string_view label, std::string_view text) {
  r.Put(Line().A(label).T(kValueColumn).A("= ").A(text));
}

void WriteTitle(OutputChannel& r, std::string_view title) {
  r.Blank();
  r.Blank();
  r.Put(title);
}

std::string LayerTopLabel(int layer) {
  // The label ends in two blanks; layer 3 gives "Depth of top of Layer 3 below pile head  ".
  return "Depth of top of Layer " + FormatI0(layer) + " below pile head  ";
}

void WriteDepthLines(const PyReportView& v, const PyCurveReport& c, const DepthLabels& labels) {
  OutputChannel& r = v.out.report;
  const std::string_view unit = v.labels.largeLength;
  // Every depth passes through ReportDepth and is labelled with the large length unit. The
  // equivalent depth is written only when the caller supplies a label for it.
  ValueLine(r, LayerTopLabel(c.inputs->layer), 12, 3, ReportDepth(v, c.inputs->layerTop), unit);
  ValueLine(r, labels.curveBelowHead, 12, 3, ReportDepth(v, c.curve->x), unit);
  ValueLine(r, labels.curveBelowGround, 12, 3, ReportDepth(v, c.curve->z), unit);
  if (!labels.equivalent.empty()) {
    ValueLine(r, labels.equivalent, 12, 3, ReportDepth(v, c.curve->zEq), unit);
  }
}

void WriteAngleLines(const PyReportView& v, const PyCurveReport& c, std::string_view slope,
                     std::string_view batter, std::string_view effective) {
  OutputChannel& r = v.out.report;
  // The three angles are stored in radians and printed in degrees with three decimals.
  ValueLine(r, slope, 12, 3, c.inputs->groundSlope * kDegreesPerRadian, "degrees");
  ValueLine(r, batter, 12, 3, c.inputs->pileBatter * kDegreesPerRadian, "degrees");
  ValueLine(r, effective, 12, 3, c.inputs->theta * kDegreesPerRadian, "degrees");
}

void WriteDiameterLine(const PyReportView& v, const PyCurve& curve, std::string_view label) {
  ValueLine(v.out.report, label, 12, 3, ReportDiameter(v, curve.b), v.labels.smallLength);
}

void CoarseUnitWeightLine(const PyReportView& v, std::string_view label, int dUs, int dSi,
                          double gamma) {
  // In US customary units, gamma is multiplied by kCubicInchesPerCubicFoot and given the coarse
  // unit-weight label. In SI it is printed unchanged with the fine label. The decimals come from
  // dUs or dSi.
  if (UsCustomary(v)) {
    ValueLine(v.out.report, label, 12, dUs, gamma * kCubicInchesPerCubicFoot,
              v.labels.unitWeightCoarse);
  } else {
    ValueLine(v.out.report, label, 12, dSi, gamma, v.labels.unitWeightFine);
  }
}

void MultiplierLines(const PyReportView& v, const PyCurve& curve, std::string_view pLabel,
                     std::string_view yLabel, int d) {
  ValueLine(v.out.report, pLabel, 12, d, curve.pMult);
  ValueLine(v.out.report, yLabel, 12, d, curve.yMult);
}

void WriteLine7(const PyReportView& v, const PyCurveReport& c, std::string_view labelUs,
                std::string_view labelSi) {
  const std::string label = std::string(Si(v) ? labelSi : labelUs) + FormatI0(c.curveNumber);
  WritePlotLine(v.out.plot, Line().E(15, 7, c.depth).I(5, c.points->count), label);
}

void WritePointTable(const PyReportView& v, const PyCurveReport& c, std::string_view endingUs,
                     std::string_view endingSi) {
  OutputChannel& r = v.out.report;
  r.Blank();
  r.Put(Si(v) ? "   y, meters          p, kN/m    " : "   y, inches         p, lbs/in   ");
  r.Put("---------------   ---------------");
  const std::string_view ending = Si(v) ? endingSi : endingUs;
  for (int j = 1; j <= c.points->count; ++j) {
    const PyPoint& point = c.points->points[static_cast<std::size_t>(j - 1)];
    WriteNumberPair(r, point.y, point.p);
    const std::string label = "Line 8(" + FormatI0(j) + std::string(ending);
    WritePlotLine(v.out.plot, Line().E(15, 7, point.y).E(15, 7, point.p), label);
  }
}

void WritePointTable(const PyReportView& v, const PyCurveReport& c,
                     std::string_view criterionName) {
  const std::string name(criterionName);
  WritePointTable(v, c, "): y(in), p(lb/in), " + name, "): y(m),  p(kN/m),  " + name);
}

}  // namespace quorv::pyblock

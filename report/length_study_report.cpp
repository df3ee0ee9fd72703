// Report section and plot lines of the pile-head deflection against embedment length.
#include "report/length_study_report.h"

#include <string>

#include "report/writers.h"

namespace quorv {
namespace {

// Unit suffixes for the boundary-condition lines; each starts with a blank so it can be appended
// straight after a number field.
struct ConditionUnits {
  const char* force;
  const char* moment;
  const char* length;
  const char* rotationalStiffness;
};

// WritePileHeadDeflectionVsPileLength uses this set for any units value other than kUnitsSi.
constexpr ConditionUnits kUsUnits{" lbs", " in-lbs", " inches", " in-lbs/Radian"};
constexpr ConditionUnits kSiUnits{" kN", " kN-m", " meters", " kN-m/Radian"};

// The head conditions of the load case: the title of its type and its three values.
void WriteBoundaryConditions(OutputChannel& r, const LengthStudyCase& studied,
                             const ConditionUnits& u) {
  // All five candidate lines are built before the switch, yet each load type prints only two of
  // them. Depending on loadType, condition1 is read as shear or deflection, and condition2 as
  // moment, slope or rotational restraint.
  const PileHeadCondition& head = studied.head;
  const Line shear = Line().A("Shear      = ").F(15, 3, head.condition1).A(u.force);
  const Line deflection = Line().A("Deflection = ").F(15, 5, head.condition1).A(u.length);
  const Line moment = Line().A("Moment     = ").F(15, 3, head.condition2).A(u.moment);
  const Line slope = Line().A("Slope      = ").F(15, 5, head.condition2).A(" radians");
  // The rotational restraint is printed in exponent form with seven decimals, unlike the
  // fixed-point shear, moment, deflection and slope.
  const Line restraint =
      Line().A("Rot. Rest. = ").E(15, 7, head.condition2).A(u.rotationalStiffness);
  switch (head.loadType) {
    case kLoadTypeShearMoment:
      r.Put("Boundary Condition Type 1, Shear and Moment");
      r.Blank();
      r.Put(shear);
      r.Put(moment);
      break;
    case kLoadTypeShearSlope:
      r.Put("Boundary Condition Type 2, Shear and Slope");
      r.Blank();
      r.Put(shear);
      r.Put(slope);
      break;
    case kLoadTypeShearRotationalStiff:
      r.Put("Boundary Condition Type 3, Shear and Rotational Restraint");
      r.Blank();
      r.Put(shear);
      r.Put(restraint);
      break;
    case kLoadTypeDeflectionMoment:
      r.Put("Boundary Condition Type 4, Deflection and Moment");
      r.Blank();
      r.Put(deflection);
      r.Put(moment);
      break;
    case kLoadTypeDeflectionSlope:
      r.Put("Boundary Condition Type 5, Deflection and Slope");
      r.Blank();
      r.Put(deflection);
      r.Put(slope);
      break;
    // Returning here also skips the axial-load line, so an unrecognised type prints nothing at
    // all.
    default:
      return;  // the reader admits no other type
  }
  // Reached only by the five known types, each of which ends with the axial thrust in force units.
  r.Put(Line().A("Axial Load = ").F(15, 3, studied.axialThrust).A(u.force));
}

}  // namespace

void WritePileHeadDeflectionVsPileLength(OutputChannel& r, const LengthStudyResult& result,
                                         int units) {
  const bool si = units == kUnitsSi;
  const LengthStudyCase& studied = result.studied;
  const std::string dashes80(80, '-');
  r.Blank();
  r.Blank();
  r.Put(dashes80);
  r.Put(Line().T(13).A("Pile-head Deflection vs. Pile Length for Load Case ").I0(studied.loadCase));
  r.Put(dashes80);
  r.Blank();
  WriteBoundaryConditions(r, studied, si ? kSiUnits : kUsUnits);
  r.Blank();
  r.Put("    Pile       Pile Head       Maximum       Maximum");
  r.Put("   Length      Deflection      Moment         Shear ");
  r.Put(si ? "   meters        meters         kN-m           kN  "
           : "    feet         inches        ln-lbs          lbs ");
  r.Put(std::string(52, '-'));
  // Lengths in feet in US customary runs (the computation holds inches), metres in SI.
  const double lengthScale = si ? 1.0 : 1.0 / 12.0;
  // Points are indexed from 1; with a pointCount of zero the heading is printed with no rows
  // beneath it. Only the length is scaled: a trial at 480 inches prints as 40.000 feet, while
  // deflection, moment and shear are printed as stored.
  for (int k = 1; k <= result.pointCount; ++k) {
    const LengthTrialPoint& p = result.points(k);
    r.Put(Line()
              .F(9, 3, p.pileLength * lengthScale)
              .E(15, 4, p.topDeflection)
              .E(14, 4, p.maxMoment)
              .E(14, 4, p.maxShear));
  }
  // A nonzero failedTrial adds the non-converged length, scaled to feet or metres like the table
  // rows.
  if (result.failedTrial != 0) {
    r.Blank();
    r.Put(Line()
              .A("No converged solution for a pile length of ")
              .F0(3, result.failedLength * lengthScale)
              .A(si ? " meters" : " feet")
              .A("; shorter piles were not computed."));
  }
  // This check is independent of the failure note, so when no trial converged both messages can
  // appear.
  if (result.pointCount == 0) {
    r.Blank();
    r.Blank();
    r.Put("No computations for top deflection vs. pile length were successful for this load case.");
  }
  r.Blank();
}

void WriteLengthStudyPlotLines(OutputChannel& plot, const LengthStudyResult& result, int units) {
  const std::string c = FormatI0(result.studied.loadCase);
  if (result.pointCount == 0) {
    WritePlotLine(plot, Line().I(5, 0),
                  "Line 11b: Num. points on Ytop vs. pile length curve for load case " + c);
    return;
  }
  WritePlotLine(plot, Line().I(5, result.pointCount),
                "Line 11a: Num. points on Ytop vs. pile length curve for load case " + c);
  // The label is chosen once for all rows; any units value other than kUnitsSi gets the US label.
  const std::string_view label =
      units == kUnitsSi ? "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"
                        : "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)";
  for (int k = 1; k <= result.pointCount; ++k) {
    const LengthTrialPoint& p = result.points(k);
    // Plot rows are not scaled, so in US runs the length stays in inches to match the label,
    // whereas the report table shows feet.
    WritePlotLine(plot,
                  Line()
                      .E(15, 7, p.pileLength)
                      .E(15, 7, p.topDeflection)
                      .E(15, 7, p.maxMoment)
                      .E(15, 7, p.maxShear),
                  label);
  }
}

}  // namespace quorv

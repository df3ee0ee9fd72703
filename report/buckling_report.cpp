// Report section, plot lines, warning and error block of the pile buckling analysis.
#include "report/buckling_report.h"

#include <string>

#include "report/run_messages.h"
#include "report/writers.h"

namespace quorv {
namespace {

// Unit labels of one unit system, chosen once per report and passed to every helper. The fit
// Thrust = Δy/(b + aΔy) tends to 1/a as Δy grows, so a is per force. At small Δy, b is Δy per
// thrust, so it is length per force.
struct BucklingUnits {
  const char* force;
  const char* moment;
  const char* length;
  const char* perForce;        // unit of a
  const char* lengthPerForce;  // unit of b
};

// US labels: pounds, inch-pounds and inches. The SI set below uses kN, kN-m and metres.
constexpr BucklingUnits kUsUnits{"lbs", "in-lbs", "inches", "1/lbs", "in/lbs"};
constexpr BucklingUnits kSiUnits{"kN", "kN-m", "meters", "1/kN", "m/kN"};

// A value line: the label, "= " from column 56, the value in E12.4 and its unit.
Line ValueLine(std::string_view label, double value, std::string_view unit) {
  Line line;
  line.A(label).T(56).A("= ").E(12, 4, value);
  // An empty unit adds nothing, so the line ends right after the value with no trailing blank.
  if (!unit.empty()) line.X(1).A(unit);
  return line;
}

void WriteHeadCondition(OutputChannel& r, const BucklingControl& c, const BucklingUnits& u) {
  // Codes 1 and 2 print slope or rotational restraint beside the shear. Any other fixity value
  // falls to Condition 0 and prints the shear and the moment. Forces and moments are written with
  // no decimals (F15.0).
  switch (c.bucklingHeadFixity) {
    case kBucklingShearSlope:
      r.Put("Pile-head Condition 1, Shear Force and Pile-head Slope");
      r.Put(Line().A("Shear      = ").F(15, 0, c.bucklingShear).X(1).A(u.force));
      r.Put(Line().A("Slope      = ").F(15, 5, c.bucklingSlope));
      break;
    case kBucklingShearRotationalStiffness:
      r.Put("Pile-head Condition 2, Shear Force and Rotational Restraint");
      r.Put(Line().A("Shear      = ").F(15, 0, c.bucklingShear).X(1).A(u.force));
      r.Put(Line()
                .A("Rot. Rest. = ")
                .E(15, 7, c.bucklingRotationalStiffness)
                .X(1)
                .A(u.moment)
                .A("/Radian"));
      break;
    default:
      r.Put("Pile-head Condition 0, Shear Force and Moment");
      r.Put(Line().A("Shear      = ").F(15, 0, c.bucklingShear).X(1).A(u.force));
      r.Put(Line().A("Moment     = ").F(15, 0, c.bucklingMoment).X(1).A(u.moment));
      break;
  }
}

void WriteTrialTable(OutputChannel& r, const BucklingResult& result, bool si) {
  r.Put("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  r.Put("   Thrust         Thrust       Deflection       Moment          Shear   ");
  r.Put(si ? "                     kN           meters           kN-m             kN"
           : "                    lbs           inches         in-lbs            lbs");
  r.Put(std::string(72, '-'));
  // One row per computed trial, numbered from 1. The fields take 8 + 15 + 17 + 15 + 15 = 70
  // columns under the 72-dash rule.
  for (int k = 1; k <= result.computed; ++k) {
    const BucklingTrial& t = result.trials(k);
    r.Put(Line()
              .I(8, k)
              .E(15, 4, t.thrust)
              .E(17, 4, t.topDeflection)
              .E(15, 4, t.maxMoment)
              .E(15, 4, t.maxShear));
  }
}

// Why the trial that ended the series found no solution.
const char* FailureReason(WorkCaseEnd end) {
  // Only the iteration limit and not-a-number have their own texts. Every other end of a work case
  // gets the combined deflection-limit or singular-system text.
  switch (end) {
    case WorkCaseEnd::IterationsLimit:
      return "the iteration limit was reached";
    case WorkCaseEnd::NotANumber:
      return "the deflection became not-a-number";
    default:
      return "the deflection exceeded its limit or the pile system became singular";
  }
}

// The verdict text always comes first. The fitting parameters a and b and R-squared print only
// when a curve was fitted (Capacity or NoFiniteCapacity). The peak thrust and y(1), the first
// trial's head deflection, print in every case.
void WriteFit(OutputChannel& r, const BucklingResult& result, const BucklingUnits& u) {
  const HyperbolicFit& fit = result.fit;
  r.Put("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  r.Blank();
  switch (fit.verdict) {
    case FitVerdict::Capacity:
      r.Put(Line()
                .A("Pile buckling capacity estimated from hyperbolic curve = ")
                .E(12, 4, fit.capacity)
                .X(1)
                .A(u.force));
      break;
    case FitVerdict::NoFiniteCapacity:
      r.Put("The fitted slope a is zero or negative: the hyperbolic curve approaches no");
      r.Put("limiting thrust, and no buckling capacity is estimated from it.");
      break;
    case FitVerdict::NoDeflectionChange:
      r.Put("The hyperbolic curve is not fitted: the pile-head deflection does not change");
      r.Put("with the axial thrust, so the curve has no slope and no capacity follows from it.");
      break;
    case FitVerdict::TooFewPoints:
      r.Put("The hyperbolic curve is not fitted: it needs at least two trials with axial");
      r.Put(Line()
                .A("thrust whose pile-head deflection has the sign of y(1), and there are ")
                .I0(fit.pointCount)
                .A("."));
      break;
  }
  r.Put(ValueLine("Maximum axial thrust from analysis", result.peakThrust, u.force));
  // Only the two named limits add a sentence. Any other limit value writes nothing here.
  if (result.limit == BucklingLimit::StructuralCapacity) {
    r.Put("Axial Buckling capacity is limited by the axial structural capacity of the ");
    r.Put("pile.");
  } else if (result.limit == BucklingLimit::PeakThrust) {
    r.Put("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
    r.Put("buckling analysis.");
  }
  const bool fitted =
      fit.verdict == FitVerdict::Capacity || fit.verdict == FitVerdict::NoFiniteCapacity;
  if (fitted) {
    r.Put(ValueLine("Fitting parameter a (slope)", fit.a, u.perForce));
    r.Put(ValueLine("Fitting parameter b (intercept)", fit.b, u.lengthPerForce));
  }
  r.Put(ValueLine("Lateral pile deflection at zero axial thrust, y(1)",
                  result.trials(1).topDeflection, u.length));
  if (fitted) r.Put(Line().A("R-squared for fitted curve").T(56).A("= ").F(12, 6, fit.rSquared));
}

// States the critical thrust of the linearized pile, or why there is none. When the fitted
// capacity lies more than 5 percent above that thrust, it adds a note preferring the linearized
// value.
void WriteLinearisedCriticalThrust(OutputChannel& r, const BucklingResult& result,
                                   const BucklingUnits& u) {
  switch (result.linear.verdict) {
    case CriticalVerdict::Found:
      r.Put(
          ValueLine("Critical axial thrust of the linearized pile", result.linear.thrust, u.force));
      r.Put("(soil moduli and bending stiffness of the last converged trial held fixed)");
      break;
    case CriticalVerdict::UnstableWithoutThrust:
      r.Put("The linearized pile (soil moduli and bending stiffness of the last converged");
      r.Put("trial held fixed) is not stable at zero axial thrust: it has no critical thrust.");
      break;
    case CriticalVerdict::NotFound:
      r.Put("No critical axial thrust of the linearized pile (soil moduli and bending");
      r.Put("stiffness of the last converged trial held fixed) was found.");
      break;
  }
  if (result.fitAboveCritical) {
    r.Blank();
    r.Put("Note: The capacity from the hyperbolic curve exceeds the critical axial thrust of");
    r.Put("the linearized pile by more than 5 percent: the trials passed a buckling mode that");
    r.Put("hardly moves the pile head. The critical axial thrust of the linearized pile is");
    r.Put("the better estimate of the buckling capacity.");
  }
}

// The same closing notes end every buckling results section, whatever the fit or the trials gave.
void WriteClosingNotes(OutputChannel& r) {
  r.Put("Note: The axial buckling capacity is a function of pile-head loading, pile-head ");
  r.Put("fixity conditions, pile embedment, pile dimensions and stiffness, and local soil");
  r.Put("conditions. It is recommended that all analyses of pile buckling be performed ");
  r.Put("using the maximum pile-head loads expected for the structure in order to compute");
  r.Put("the most conservative estimate of pile buckling capacity.");
  r.Blank();
  r.Put("The pile buckling capacity estimated from the hyperbolic curve fitting method ");
  r.Put("usually over-estimates the pile buckling capacity for nonlinear piles because ");
  r.Put("buckling capacity may be controlled by the development of a plastic hinge in ");
  r.Put("the pile. Please check the magnitude of maximum moment developed in the pile ");
  r.Put("and compare the value to the plastic moment capacity for the pile. If the ");
  r.Put("values are close, report the buckling capacity as the last computed value of ");
  r.Put("axial thrust for which a solution was reported. ");
}

}  // namespace

// The warning starts after three blank lines and is written to the given channel only.
void WriteBucklingCompressionReduced(OutputChannel& r) {
  r.Blank();
  r.Blank();
  r.Blank();
  r.Put("WARNING:  The maximum compression loading specified for the pile buckling ");
  r.Put("          analysis exceeds the structural capacity of the pile. The maximum ");
  r.Put("          compression loading has been reduced to the axial compression ");
  r.Put("          capacity of the pile.");
  r.Blank();
}

// Order of the section: the maximum compression, the head condition, the trial table, and any
// failure, table-ceiling and moment-capacity notes. After those come the fit, the linearized
// critical thrust and the closing notes. A failedTrial of 0 means no trial failed.
void WritePileBucklingResults(OutputChannel& r, const BucklingResult& result, int units) {
  const bool si = units == kUnitsSi;
  const BucklingUnits& u = si ? kSiUnits : kUsUnits;
  WriteSectionBanner(r, "Results of Pile Buckling Analysis");
  r.Put(Line()
            .A("Maximum Compression Loading for Pile Buckling Analysis = ")
            .E(12, 4, result.control.bucklingMaxCompression)
            .X(1)
            .A(u.force));
  r.Blank();
  WriteHeadCondition(r, result.control, u);
  r.Blank();
  WriteTrialTable(r, result, si);
  r.Blank();
  if (result.failedTrial != 0) {
    r.Put(Line()
              .A("Trial ")
              .I0(result.failedTrial)
              .A(" found no solution (")
              .A(FailureReason(result.failure.end))
              .A(");"));
    r.Put("the trials before it are reported.");
    r.Blank();
  }
  // This note is written only when some trials ran above tableThrustCeiling, the largest thrust at
  // which the bending stiffness was tabulated.
  if (result.trialsAboveTables) {
    r.Put(Line()
              .A("Note: Trials above ")
              .E(12, 4, result.tableThrustCeiling)
              .X(1)
              .A(u.force)
              .A(", the largest axial thrust at which"));
    r.Put("the nonlinear bending stiffness of the pile sections was computed, use the bending");
    r.Put("stiffness of that thrust. The tables are computed at the axial thrusts of the load");
    r.Put("cases: a load case with the maximum compression as its axial thrust extends them.");
    r.Blank();
  }
  // The moment share is written only when the plastic moment capacity of section 1 is known. It is
  // printed in F6.2, for example 87.35.
  if (result.momentCapacityKnown) {
    r.Put(Line()
              .A("Maximum moment is ")
              .F(6, 2, result.percentOfMomentCapacity)
              .A("% of the plastic moment capacity of pile section 1"));
    r.Blank();
  }
  WriteFit(r, result, u);
  r.Blank();
  WriteLinearisedCriticalThrust(r, result, u);
  r.Blank();
  WriteClosingNotes(r);
  r.Blank();
}

void WriteBucklingPlotLines(OutputChannel& plot, const BucklingResult& result, int units) {
  // The reader of the plot file takes the count of trials from Line 17a and reads that many
  // Line 18 rows after it; the Line 18 with a count, shear and moment stands only where no
  // buckling curve follows (not asked for, or no trial converged).
  const bool si = units == kUnitsSi;
  const HyperbolicFit& fit = result.fit;
  WritePlotLine(plot,
                Line().I(5, result.computed).E(15, 7, fit.capacity).E(15, 7, fit.a).E(15, 7, fit.b),
                si ? "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"
                   : "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b "
                     "intercept");
  const std::string_view label =
      si ? "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"
         : "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)";
  for (int k = 1; k <= result.computed; ++k) {
    const BucklingTrial& t = result.trials(k);
    WritePlotLine(plot,
                  Line()
                      .E(15, 7, t.thrust)
                      .E(15, 7, t.topDeflection)
                      .E(15, 7, t.maxMoment)
                      .E(15, 7, t.maxShear),
                  label);
  }
}

void WriteNoBucklingPlotLine(OutputChannel& plot) {
  WritePlotLine(plot, Line().I(5, 0).E(15, 7, 0.0).E(15, 7, 0.0),
                "Line 18: Number of buckling points computed, Vtop, Mtop");
}

void WriteEmptyBucklingPlotLines(OutputChannel& plot) {
  WriteNoBucklingPlotLine(plot);
  WritePlotLine(plot, Line().I(5, 0),
                "Line 17b: Num. points on pile buckling curve for load case 0");
}

// Runtime Error 47 tells the user that no buckling trial succeeded. It suggests the head loading
// is missing or too high and asks for the buckling input to be revised.
void WriteNoBucklingTrialSucceeded(RunOutputs out) {
  WriteBlock(out, ErrorTarget::ReportThenMessages,
             {"", "", "**** Runtime Error No. 47 ****",
              "Problem: No computations for pile buckling were successful.",
              "         This may be due to either no pile-head loading being specified or ",
              "         by specification of pile-head loading that is too high to obtain ",
              "         a solution.",
              "Solution: Please revise the input data for control of pile buckling analyses.", ""});
}

}  // namespace quorv

// Report sections, plot lines and error blocks of the pile-head stiffness matrix and pushover.
#include "report/analyses_report.h"

#include <algorithm>
#include <string>

#include "report/run_messages.h"
#include "report/writers.h"

namespace quorv {
namespace {

// Rule line above and below the section titles of both the stiffness-matrix and pushover sections.
// The tables use their own wider rules of 84 and 92 dashes, sized to their rows.
const std::string kDashes80(80, '-');

// Six reals of a table row, each in 1X,E13.5.
Line SixValues(double a, double b, double c, double d, double e, double f) {
  Line line;
  // Each value takes one blank plus thirteen columns, so a row is 6 × 14 = 84 columns wide. That
  // matches the 84-dash rule under the table headings.
  for (double v : {a, b, c, d, e, f}) line.X(1).E(13, 5, v);
  return line;
}

// Writes three heading lines, a rule and the first count rows of rows, which is indexed from 1.
// The same six StiffnessRow fields print in both tables. Only the headings change: lateral labels
// the stiffness columns per deflection (K[2,2], K[3,2]), otherwise per rotation (K[2,3], K[3,3]).
void WriteStiffnessTable(OutputChannel& r, const Table1<StiffnessRow, kMaxSpecialPoints>& rows,
                         int count, bool lateral, bool si) {
  r.Put(
      lateral
          ? "     Pile-Top      Pile-Top      Pile-Top      Pile-Top        K[2,2]        K[3,2]"
          : "     Pile-Top      Pile-Top      Pile-Top      Pile-Top        K[2,3]        K[3,3]");
  r.Put(
      lateral
          ? "   Deflection      Rotation   Shear Reac.    Mom. Reac.           V/y           M/y"
          : "   Deflection      Rotation   Shear Reac.    Mom. Reac.        V/rot.        M/rot.");
  // The unit line follows the unit system: metres and kN when si, otherwise inches and pounds.
  if (si) {
    r.Put(
        lateral
            ? "       meters       radians            kN          kN-m          kN/m        kN-m/m"
            : "       meters       radians            kN          kN-m        kN/rad      "
              "kN-m/rad");
  } else {
    r.Put(
        lateral
            ? "       inches       radians           lbs        in-lbs        lb/in.     in-lb/in."
            : "       inches       radians           lbs        in-lbs        lb/rad     "
              "in-lb/rad");
  }
  r.Put(std::string(84, '-'));
  // Rows run from 1 through count inclusive, so a count of 0 leaves only the headings and the
  // rule.
  for (int k = 1; k <= count; ++k) {
    const StiffnessRow& row = rows(k);
    r.Put(SixValues(row.topDeflection, row.topRotation, row.topShear, row.topMoment,
                    row.shearStiffness, row.momentStiffness));
  }
}

}  // namespace

// Writes the banner, the text naming how the work cases were set up, then the lateral table and
// the rotational table. Each table has its own row count, and units chooses the unit lines.
void WritePileHeadStiffnessMatrix(OutputChannel& r, const StiffnessMatrixResult& result,
                                  int units) {
  const bool si = units == kUnitsSi;
  const int n = result.pointCount;
  // With no failed case (failedCase 0) all n rows print. Otherwise only the rows before the
  // failing case print, capped at n. For example, n = 5 and failedCase = 3 gives 2 lateral rows.
  const int lateralRows = result.failedCase == 0 ? n : std::min(n, result.failedCase - 1);
  // The rotational table's length comes from rowsComputed, not from failedCase. The two tables can
  // therefore hold different numbers of rows.
  const int rotationalRows = result.rowsComputed;
  r.Blank();
  r.Put(kDashes80);
  r.Put(Line().T(20).A("Computed Pile-head Stiffness Matrix Values"));
  r.Put(Line().T(19).A("K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head"));
  r.Put(kDashes80);
  r.Blank();
  // The method decides which pile-head conditions are named. With loads of case 1, the lateral
  // table uses Type 2 and the rotational table Type 4. Both other methods use Type 5 for both
  // tables.
  if (result.method == kKMatrixLoadsOfCaseOne) {
    r.Put("Computations are based on the pile-head loads defined in Load Case 1");
    r.Blank();
    r.Put("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
    r.Put("shear force and rotation (Type 2) pile-head condition. ");
  } else {
    // Two methods share this branch, and only the first sentence tells them apart: the
    // displacements of Load Case 1, or input deflection and rotation values.
    r.Put(result.method == kKMatrixDisplacementsOfCaseOne
              ? "Computations are based on the maximum displacements computed in Load Case 1"
              : "Computations are based on input pile-head deflection and rotation values.");
    r.Blank();
    r.Put("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
    r.Put("and rotation (Type 5) pile-head condition. ");
  }
  r.Blank();
  r.Put("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  r.Blank();
  WriteStiffnessTable(r, result.lateral, lateralRows, true, si);
  r.Blank();
  r.Put("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
  // The same method test as above picks Type 4 for the rotational table when loads of case 1 are
  // used, otherwise Type 5.
  r.Put(result.method == kKMatrixLoadsOfCaseOne ? "and moment (Type 4) pile-head condition. "
                                                : "and rotation (Type 5) pile-head condition. ");
  r.Blank();
  r.Put("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  r.Blank();
  WriteStiffnessTable(r, result.rotational, rotationalRows, false, si);
  r.Blank();
}

void WriteStiffnessMatrixPlotLines(OutputChannel& plot, const StiffnessMatrixResult& result) {
  WritePlotLine(plot, Line().I(5, result.rowsComputed),
                "Line 14: Number of stiffness matrix K-values computed");
  for (int k = 1; k <= result.rowsComputed; ++k) {
    // The lateral row supplies V, M, K22, K32 and ytop, and the rotational row supplies K23, K33
    // and theta. Their stiffnesses are interleaved so the line reads K22, K23, K32, K33.
    const StiffnessRow& a = result.lateral(k);
    const StiffnessRow& b = result.rotational(k);
    // Eight fields fill 120 columns; the label follows them directly.
    plot.Put(Line()
                 .E(15, 7, a.topShear)
                 .E(15, 7, a.topMoment)
                 .E(15, 7, a.shearStiffness)
                 .E(15, 7, b.shearStiffness)
                 .E(15, 7, a.momentStiffness)
                 .E(15, 7, b.momentStiffness)
                 .E(15, 7, a.topDeflection)
                 .E(15, 7, b.topRotation)
                 .A("  Line 15: V, M, K22, K23, K32, K33, ytop, theta"));
  }
}

// Runtime Error 28 of the stiffness computation. The failing work case's iteration count is
// formatted into the sentence that follows the error text.
void WriteStiffnessMatrixNotANumber(RunOutputs out, const WorkCaseResult& failure) {
  const std::string iteration = "after iteration " + FormatI0(failure.iterations) +
                                " in the pile-head stiffness computations.";
  WriteBlock(out, ErrorTarget::ReportThenMessages,
             {"", "", "**** Runtime Error No. 28 ****", "",
              "An error has occured in computing pile-head stiffness matrix.",
              "Either top deflection or the maximum change in deflection is not-a-number ",
              iteration, ""});
}

// Writes the iteration-limit block: the failed case as the loading step, its iteration count and
// its head shear and moment. It then lists all four head quantities, with the ones that were not
// imposed shown as zero.
void WriteStiffnessMatrixIterationsLimit(OutputChannel& r, const StiffnessMatrixResult& result) {
  const PileHeadCondition& head = result.failedConditions.head;
  // The head values as the work case held them: one of deflection or shear, and one of moment
  // or rotation, was imposed.
  const bool deflectionGiven = head.loadType >= kLoadTypeDeflectionMoment;
  // deflectionGiven relies on the load-type codes at or above kLoadTypeDeflectionMoment being
  // those whose first condition is a deflection. momentGiven holds only for the two shear-moment
  // and deflection-moment codes.
  const bool momentGiven =
      head.loadType == kLoadTypeShearMoment || head.loadType == kLoadTypeDeflectionMoment;
  r.Blank();
  r.Blank();
  r.Blank();
  r.Put("A computational error occurred when computing the pile-head stiffness matrix");
  r.Put(Line().A("Loading step = ").I0(result.failedCase));
  r.Put(Line().A("Iteration Count = ").I0(result.failure.iterations));
  r.Put(
      "The analysis has reached the iterations limit. Please increase the maximum iterations "
      "allowed and repeat the analysis.");
  r.Put(Line().A("Shear Force = ").F(15, 2, result.failure.topShear));
  r.Put(Line().A("Moment      = ").F(15, 2, result.failure.topMoment));
  r.Put(Line().A("   i_Type_BC             = ").I(12, head.loadType));
  // condition1 holds the deflection or the shear, and condition2 the moment or the rotation. For a
  // shear-moment head, this gives deflection 0, moment = condition2, shear = condition1 and
  // rotation 0.
  r.Put(Line().A("   Pile-head deflection  = ").E(12, 3, deflectionGiven ? head.condition1 : 0.0));
  r.Put(Line().A("   Pile-head moment      = ").E(12, 3, momentGiven ? head.condition2 : 0.0));
  r.Put(Line().A("   Pile-head shear force = ").E(12, 3, deflectionGiven ? 0.0 : head.condition1));
  r.Put(Line().A("   Pile-head rotation    = ").E(12, 3, momentGiven ? 0.0 : head.condition2));
  r.Blank();
}

// Writes the banner, the fixity and deflection-distribution texts, the summary values and then a
// row for each step from 1 to stepCount. The count printed as the number of push-over steps is
// pointCount, while the table length comes from stepCount.
void WritePushoverResults(OutputChannel& r, const PushoverResult& result, int units) {
  const bool si = units == kUnitsSi;
  const char* length = si ? " m" : " in.";
  r.Blank();
  r.Put(kDashes80);
  r.Put(Line().T(28).A("Results of Push-over Analysis"));
  r.Put(kDashes80);
  r.Blank();
  r.Put("Computation Methods Used for Push-over Analyses:");
  // Any fixity other than the free-head and fixed-head codes is reported as using both conditions.
  r.Put(result.headFixity == kPushoverFreeHead    ? " - Computations use free-head conditions"
        : result.headFixity == kPushoverFixedHead ? " - Computations use fixed-head conditions"
                                                  : " - Computations use both free-head and "
                                                    "fixed-head conditions");
  // Any option other than logarithmic or arithmetic is reported as user-defined deflections.
  r.Put(result.option == kPushoverLogarithmic
            ? " - Computations use a logarithmic distribution of pile-head deflections"
        : result.option == kPushoverArithmetic
            ? " - Computations use an arithmetic distribution of pile-head deflections"
            : " - Computations use user-defined pile-head deflections");
  r.Blank();
  r.Put(Line().A("Number of push-over steps").T(56).I(12, result.pointCount));
  r.Put(Line().A("Minimum pushover deflection").T(56).E(12, 4, result.minDeflection).A(length));
  r.Put(Line().A("Maximum pushover deflection").T(56).E(12, 4, result.maxDeflection).A(length));
  r.Put(Line()
            .A("Axial thrust force for pushover analysis")
            .T(56)
            .E(12, 4, result.axialThrust)
            .A(si ? " kN" : " lbs"));
  r.Blank();
  r.Put(
      " Step  Head        Pile-head     Pile-head       Maximum     Pushover   Depth of    Depth "
      "of");
  r.Put(
      "       Condition  Deflection        Moment        Moment        Shear     Max. M   Max. V");
  r.Put(si ? "                        m          kN-m          kN-m           kN          m        "
             "   m"
           : "                      in.        in-lbs        in-lbs          lbs        ft.        "
             " ft.");
  r.Put(std::string(92, '-'));
  // The US headings give the depths in ft. while deflections stay in inches, so US depths are
  // divided by 12: 120 becomes 10.000. SI depths print unchanged in metres.
  const double depthScale = si ? 1.0 : 1.0 / 12.0;
  for (int k = 1; k <= result.stepCount; ++k) {
    const PushoverStep& s = result.steps(k);
    r.Put(Line()
              .I(5, k)
              .X(2)
              .A(s.bc == kPushoverBcFixed ? "Fixed-head" : " Free-head")
              .X(1)
              .E(12, 4, s.topDeflection)
              .X(1)
              .E(13, 5, s.topMoment)
              .X(1)
              .E(13, 5, s.maxMoment)
              .X(1)
              .E(12, 4, s.shear)
              .X(1)
              .F(10, 3, s.depthOfMaxMoment * depthScale)
              .X(1)
              .F(11, 3, s.depthOfMaxShear * depthScale));
  }
  r.Blank();
}

void WritePushoverPlotLines(OutputChannel& plot, const PushoverResult& result, int units) {
  WritePlotLine(plot, Line().I(5, result.freeSteps).I(5, result.fixedSteps).I(5, result.headFixity),
                "Line 16: # free-head pushover steps computed, # fixed-head pushover steps "
                "computed, pushover BC type");
  const bool si = units == kUnitsSi;
  // Depths are scaled exactly as in the report table, so the plot file and the report agree: feet
  // in US units, metres in SI.
  const double depthScale = si ? 1.0 : 1.0 / 12.0;
  const std::string_view label =
      si ? "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), "
           "X MaxV(m)"
         : "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), "
           "X MaxV(ft";
  for (int k = 1; k <= result.stepCount; ++k) {
    const PushoverStep& s = result.steps(k);
    WritePlotLine(plot,
                  Line()
                      .I(5, k)
                      .I(5, s.bc)
                      .E(15, 7, s.topDeflection)
                      .E(15, 7, s.topMoment)
                      .E(15, 7, s.maxMoment)
                      .E(15, 7, s.shear)
                      .E(15, 7, s.depthOfMaxMoment * depthScale)
                      .E(15, 7, s.depthOfMaxShear * depthScale),
                  label);
  }
}

// Runtime Error 28 of a pushover step. It names the failing step and its iteration count, both
// formatted without padding.
void WritePushoverNotANumber(RunOutputs out, const PushoverResult& result) {
  const std::string iteration =
      "after iteration " + FormatI0(result.failure.iterations) + " for pushover analysis.";
  const std::string step = "The pushover analysis step is " + FormatI0(result.failedStep);
  WriteBlock(
      out, ErrorTarget::ReportThenMessages,
      {"", "", "**** Runtime Error No. 28 ****", "An error has occured during pushover analysis.",
       "Either top deflection or maximum change in deflection is not-a-number ", iteration, step,
       ""});
}

void WritePushoverIterationsLimit(RunOutputs out, int iterationsLimit) {
  constexpr int kLargestLimit = 1000;
  // Below 1000 iterations, the advice is to raise the limit to 1000. For example, a limit of 500
  // gives the first text. A limit of 1000 or more gives the advice to loosen the convergence
  // tolerance instead.
  if (iterationsLimit < kLargestLimit) {
    WriteBlock(out, ErrorTarget::ReportThenMessages,
               {"", "", "", "**** Runtime Error No. 248 ****",
                "The limit on iterations has been reached in computing pile pushover analysis. ",
                "Please increase the maximum number of iterations to 1000 in the Program Options ",
                "and Settings and repeat the analysis.", ""});
  } else {
    WriteBlock(out, ErrorTarget::ReportThenMessages,
               {"", "", "", "**** Runtime Error No. 248 ****",
                "The limit on iterations has been reached in computing pile pushover analysis. ",
                "The limit of 1000 iterations has been reached. Please increase the convergence",
                "tolerance in the Program Options and Settings and repeat the analysis.", ""});
  }
}

}  // namespace quorv

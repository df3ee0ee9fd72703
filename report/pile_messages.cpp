// Lines of the pile solution: progress, iteration history, the blocks of a failed case, the
// layer-node faults and the ultimate-moment warning (see report/pile_messages.h).
#include "report/pile_messages.h"

#include <array>
#include <cmath>
#include <string>

#include "report/py_report.h"
#include "report/run_messages.h"
#include "report/solver_messages.h"
#include "report/writers.h"

namespace quorv {

// ---- Progress in the runtime message file ------------------------------------------------------

void WriteLoadCaseStart(OutputChannel& messages, int c) {
  messages.Put(Line().A("Computing lateral response of pile for load number ").I0(c));
}

void WriteLoadCaseConverged(OutputChannel& messages, int c) {
  messages.Blank();
  messages.Put(Line().A("The convergence criteria have been met for load case ").I0(c));
}

void WriteLoadCaseCompleted(OutputChannel& messages, int c) {
  messages.Blank();
  messages.Put(Line().A("Completed Analysis for Load Case ").I0(c));
  messages.Blank();
}

void WriteAllLoadCasesCompleted(OutputChannel& messages) {
  messages.Put("Completed Analysis of All Pile Loading Cases");
}

void WriteWorkCaseProgress(OutputChannel& messages, std::string_view progress, int count) {
  messages.Put(Line().A(progress).I0(count));
}

void WriteStiffnessMatrixStart(OutputChannel& messages) {
  messages.Blank();
  messages.Put("Computing pile-head stiffness matrix components");
  messages.Blank();
}

void WriteLengthStudyStart(OutputChannel& messages, int c) {
  messages.Blank();
  messages.Put(
      Line().A("Computing top deflection vs. pile embedment length for load case ").I0(c).A("."));
}

void WriteLengthTrialProgress(OutputChannel& messages, int c, int trial) {
  messages.Put(Line()
                   .A("Computing lateral response of pile for load case number ")
                   .I0(c)
                   .A(", trial length ")
                   .I0(trial));
}

// ---- The pile and its load cases ---------------------------------------------------------------

void WriteLayerAssignmentFaults(OutputChannel& report, const LayerNodeRanges& ranges, int nodeCount,
                                int layerCount) {
  // Faults are numbered from 1, so a count of zero writes nothing. Each fault gets its own
  // six-line block. The node count, the last layer with a node and the layer count are the same in
  // every block; only the fault's layer and the layer searched change from block to block.
  for (int f = 1; f <= ranges.faultCount; ++f) {
    const LayerAssignmentFault& fault = ranges.faults(f);
    report.Put(kTextLayerNodesError2);
    report.Put(Line().A(kTextLayerNodesError2Count).I0(nodeCount));
    report.Put(Line().A(kTextLayerNodesError2Layer).I0(fault.layer));
    report.Put(Line().A(kTextLayerNodesError2Searched).I0(fault.searchedLayer));
    report.Put(Line().A(kTextLayerNodesError2Last).I0(ranges.lastLayerWithNode));
    report.Put(Line().A(kTextLayerNodesError2Layers).I0(layerCount));
  }
}

namespace {

// Builds one iteration line: the iteration number, a tab to column 17, then the head deflection,
// the largest deflection change with its node, and the change of that largest change, each in
// E12.4. The caller passes the head-deflection label, so the messages file and the report can
// label the same values differently.
Line IterationText(const IterationLine& l, std::string_view yTopText) {
  return Line()
      .A(kTextIterationLine)
      .I0(l.iteration)
      .A(",")
      .T(17)
      .A(yTopText)
      .E(12, 4, l.yTop)
      .A(kTextIterationDYmax)
      .E(12, 4, l.dYmax)
      .A(kTextIterationAtNode)
      .I0(l.dYmaxNode)
      .A(kTextIterationDeltaDYmax)
      .E(12, 4, l.deltaDYmax);
}

// Repeats the same warning `count` times, so a count of zero or less writes nothing.
void WriteSandFrictionWarnings(OutputChannel& messages, int count) {
  for (int n = 0; n < count; ++n) WriteSandFrictionWarning(messages);
}

}  // namespace

void WriteIterationLines(const RunOutputs& out, const IterationRecord& record,
                         const Table1<int, kMaxIterationsLimit + 1>& sandWarningsByPass, int c,
                         int iterationsLimit) {
  // Pass 0 holds the warnings of the case's preparation, which come before the first iteration
  // line. Each later pass is looked up as iteration + 1; for example, the line of iteration 3 is
  // followed by the warnings of sandWarningsByPass(4).
  WriteSandFrictionWarnings(out.messages, sandWarningsByPass(1));
  for (int k = 1; k <= record.lineCount; ++k) {
    const IterationLine& l = record.lines(k);
    out.messages.Put(IterationText(l, kTextIterationYTop));
    WriteSandFrictionWarnings(out.messages, sandWarningsByPass(l.iteration + 1));
  }
  // The second loop writes to the report only the lines of the last kReportedLastIterations
  // iterations up to the limit. If that constant is 5 and the limit is 100, iterations 96 to 100
  // are written and every earlier line is skipped.
  const int limit = iterationsLimit;
  for (int k = 1; k <= record.lineCount; ++k) {
    const IterationLine& l = record.lines(k);
    if (l.iteration <= limit - kReportedLastIterations) continue;
    // The failure header is triggered only by the first reported iteration number itself, so it is
    // written once, directly above that iteration's line. The lines after it fall under the
    // header.
    if (l.iteration == limit - kReportedLastIterations + 1) {
      out.report.Blank();
      out.report.Blank();
      out.report.Put(Line()
                         .A(kTextFailedCase)
                         .I0(c)
                         .A(kTextFailedToConverge)
                         .I0(limit)
                         .A(kTextFailedIterations));
      out.report.Blank();
      out.report.Put(kTextLastFiveIterations);
      out.report.Blank();
    }
    out.report.Put(IterationText(l, kTextIterationYTopReport));
  }
}

namespace {

// Writes one block of advice. `si` chooses the metric wording. Under ToleranceAdvice, the US text
// is fixed, while the SI text depends on whether an iteration estimate could be computed.
void WriteAdvice(OutputChannel& r, const NonConvergenceDiagnosis& d, ConvergenceAdvice advice,
                 bool si, std::string_view lengthUnit) {
  switch (advice) {
    case ConvergenceAdvice::MoreIterations:
      r.Put(kTextMoreIterations);
      break;
    case ConvergenceAdvice::RaiseTolerance:
      r.Put(si ? kTextRaiseTolerance1Si : kTextRaiseTolerance1);
      r.Put(kTextRaiseTolerance2);
      r.Blank();
      break;
    case ConvergenceAdvice::ToleranceAdvice:
      r.Put(kTextToleranceAdvice1);
      r.Put(si ? kTextToleranceAdvice2Meters : kTextToleranceAdvice2Inches);
      // The largest change is printed in E12.4, followed by the run's length label and a full
      // stop.
      r.Put(Line().A(kTextToleranceAdvice3).E(12, 4, d.dYmax).A(" ").A(lengthUnit).A("."));
      r.Blank();
      if (!si) {
        r.Put(kTextToleranceAdvice4Inches);
      } else {
        r.Put(d.estimateComputable ? kTextToleranceAdvice4Meters
                                   : kTextToleranceAdvice4MetersNoEstimate);
      }
      r.Blank();
      break;
    case ConvergenceAdvice::NotLikely:
      r.Put(kTextNotLikely1);
      r.Put(kTextNotLikely2);
      r.Put(kTextNotLikely3);
      r.Put(kTextNotLikely4);
      r.Blank();
      break;
    case ConvergenceAdvice::NotPossible:
      r.Put(kTextNotPossible1);
      r.Put(kTextNotPossible2);
      r.Put(kTextNotPossible3);
      break;
  }
}

}  // namespace

void WriteNoConvergence(OutputChannel& r, const NonConvergenceDiagnosis& d, int iterationsLimit,
                        int iunits, std::string_view lengthUnit) {
  // The 36-dash rules frame the error banner. The 77-dash rules frame the convergence-analysis
  // title.
  const std::string dashes36(36, '-');
  const std::string dashes77(77, '-');
  r.Blank();
  r.Blank();
  r.Put(dashes36);
  r.Put(kTextError10Banner);
  r.Put(dashes36);
  r.Blank();
  r.Put(Line().A(kTextError10Limit).I0(iterationsLimit).A(kTextError10LimitEnd));
  r.Blank();
  // The four diagnosed quantities share one layout: label, E12.4 value, a blank, the length unit,
  // then an empty line after each.
  const struct {
    std::string_view text;
    double value;
  } values[] = {{kTextError10DYmax, d.dYmax},
                {kTextError10DeltaDYmax, d.deltaDYmax},
                {kTextError10MinDYmax, d.minDYmax},
                {kTextError10Tolerance, d.tolerance}};
  for (const auto& v : values) {
    r.Put(Line().A(v.text).E(12, 4, v.value).A(" ").A(lengthUnit));
    r.Blank();
  }
  r.Blank();
  r.Put(dashes77);
  r.Put(kTextConvergenceTitle1);
  r.Put(kTextConvergenceTitle2);
  r.Put(dashes77);
  r.Blank();
  r.Put(kTextConvergenceIntro1);
  r.Put(kTextConvergenceIntro2);
  r.Blank();
  // The estimate block is written only for the two known unit systems; any other iunits value
  // skips it entirely. The later advice still uses metric texts only when iunits equals kUnitsSi.
  if (iunits == kUnitsUsCustomary || iunits == kUnitsSi) {
    if (!d.estimateComputable) {
      r.Put(kTextEstimateNotComputable1);
      r.Put(kTextEstimateNotComputable2);
      r.Blank();
    } else {
      r.Put(kTextEstimate1);
      r.Put(Line().A(kTextEstimate2).I0(d.estimatedIterations).A(kTextEstimate2End));
      r.Blank();
    }
  }
  const bool si = iunits == kUnitsSi;
  // Advice entries are numbered from 1 and written in the stored order. An adviceCount of zero
  // leaves the error without advice.
  for (int k = 1; k <= d.adviceCount; ++k) WriteAdvice(r, d, d.advice(k), si, lengthUnit);
}

void WriteExcessDeflection(const RunOutputs& out, double yTop, double limit,
                           std::string_view lengthUnit) {
  // The two value lines are built once and put into both channels, so the report and the messages
  // carry identical numbers.
  const Line computed = Line().A(kTextError9Computed).E(12, 4, yTop).A(" ").A(lengthUnit);
  const Line limitLine = Line().A(kTextError9Limit).E(12, 4, limit).A(" ").A(lengthUnit);
  const std::string banner(kTextError9Banner);
  OutputChannel& r = out.report;
  // Empty views write empty lines. The report's sequence ends with an empty line before the
  // computed deflection. The message file's sequence stops at the problem text and instead adds
  // empty lines between the later lines.
  for (std::string_view line :
       {std::string_view(), std::string_view(), std::string_view(banner), std::string_view(),
        kTextError9Detected, std::string_view(), kTextError9Problem, std::string_view()}) {
    r.Put(line);
  }
  r.Put(computed);
  r.Put(limitLine);
  r.Put(kTextError9Overloading);
  r.Blank();
  r.Put(kTextError9Solution1);
  r.Put(kTextError9Solution2);
  r.Blank();
  OutputChannel& m = out.messages;
  for (std::string_view line :
       {std::string_view(), std::string_view(), std::string_view(banner), std::string_view(),
        kTextError9Detected, std::string_view(), kTextError9Problem}) {
    m.Put(line);
  }
  m.Put(computed);
  m.Put(limitLine);
  m.Blank();
  m.Put(kTextError9Overloading);
  m.Blank();
  m.Put(kTextError9Solution1);
  m.Blank();
  m.Put(kTextError9Solution2);
  m.Blank();
}

void WriteNotANumber(const RunOutputs& out, const IterationRecord& record, const PileNodes& nodes,
                     const PileSolution& solution) {
  // j is the count of iterations recorded when the case stopped. It labels the heading and every
  // node line.
  const int j = record.iterations;
  OutputChannel& r = out.report;
  r.Put(kTextError28Banner);
  r.Blank();
  // The flag chooses between the head deflection and the largest change as the value that stopped
  // the case.
  if (record.topDeflectionNotANumber) {
    r.Put(kTextError28Top);
    r.Put(Line().A(kTextError28TopIteration).I0(j));
  } else {
    r.Put(kTextError28Change);
    r.Put(Line().A(kTextError28ChangeIteration).I0(j));
  }
  // Nodes are numbered from 1 to nodeCount. One node can produce up to three lines, one per
  // non-finite quantity. These node lines go only to the messages file, while the banner and
  // heading go only to the report.
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    // Infinite values are reported with the values that are not numbers: both end the case.
    if (!std::isfinite(solution.y(i))) {
      out.messages.Put(Line().A(kTextIterationLine).I0(j).A(kTextError28NodeY).I0(i));
    }
    if (!std::isfinite(nodes.Es(i))) {
      out.messages.Put(Line().A(kTextIterationLine).I0(j).A(kTextError28NodeEs).I0(i));
    }
    if (!std::isfinite(nodes.EI(i))) {
      out.messages.Put(Line().A(kTextIterationLine).I0(j).A(kTextError28NodeEI).I0(i));
    }
  }
}

namespace {

void WriteSmallPivotTo(OutputChannel& out, const IterationRecord& record, const HeadSystem& system,
                       std::string_view problem) {
  out.Blank();
  out.Blank();
  out.Put(kTextError11Banner);
  out.Blank();
  out.Put(problem);
  // The elimination step at which the pivot was found is printed as the node.
  out.Put(Line().A(kTextError11Node).I0(record.pivotFailure.pivotStep));
  out.Put(Line().A(kTextError11Pivot).E(12, 5, record.pivotFailure.pivot));
  out.Blank();
  out.Put(kTextError11Solution1);
  out.Put(kTextError11Solution2);
  out.Put(kTextError11Solution3);
  out.Blank();
  out.Blank();
  out.Put(kTextError11MatrixTitle);
  out.Blank();
  // The head system is 5 by 5. Each matrix row becomes one line of five labelled entries, each
  // followed by five blanks.
  for (int row = 1; row <= 5; ++row) {
    Line line;
    for (int col = 1; col <= 5; ++col) {
      line.A("A[").I0(row).A(",").I0(col).A("] = ").E(12, 4, system.A(row, col)).X(5);
    }
    out.Put(line);
  }
  const struct {
    std::string_view title;
    std::string_view name;
    const std::array<double, 5>* values;
  } vectors[] = {{kTextError11VectorBTitle, "b{", &system.b},
                 {kTextError11VectorXTitle, "x{", &system.x}};
  for (const auto& v : vectors) {
    out.Blank();
    out.Blank();
    out.Put(v.title);
    out.Blank();
    for (int i = 1; i <= 5; ++i) {
      // b and x are zero-based std::array values while their labels count 1 to 5, hence the index
      // i - 1.
      out.Put(
          Line().A(v.name).I0(i).A("} = ").E(12, 4, (*v.values)[static_cast<std::size_t>(i - 1)]));
    }
  }
}

}  // namespace

// The same block goes to the report and the messages file; only the problem sentence differs
// between them.
void WriteSmallPivot(const RunOutputs& out, const IterationRecord& record,
                     const HeadSystem& system) {
  WriteSmallPivotTo(out.report, record, system, kTextError11ProblemReport);
  WriteSmallPivotTo(out.messages, record, system, kTextError11ProblemMessages);
}

void WriteUltimateMomentWarning(const RunOutputs& out, int count, double x, int iunits) {
  const bool us = iunits == kUnitsUsCustomary;
  // Only US customary input is converted: x in inches is divided by 12 to give feet, so 300 in
  // prints as 25.000 feet. Any other iunits value is printed unchanged and labelled in meters.
  const double depth = us ? x / 12.0 : x;
  const Line countLine = Line().A(kTextUltimateNodeCount).I0(count);
  const Line depthLine = Line()
                             .A(kTextUltimateDepth)
                             .F(12, 3, depth)
                             .A(us ? " feet below pile head" : " meters below pile head");
  // The lines are built once and the whole warning is repeated, identically, in the report and the
  // messages file.
  for (OutputChannel* channel : {&out.report, &out.messages}) {
    channel->Blank();
    channel->Put(kTextUltimateBanner);
    channel->Blank();
    for (std::string_view line : kTextUltimateExplanation) channel->Put(line);
    channel->Blank();
    channel->Put(countLine);
    channel->Put(depthLine);
    channel->Blank();
  }
}

void WriteSectionCountPlotLine(OutputChannel& plot, int sectionCount) {
  // The section count goes into one five-wide integer field.
  WritePlotLine(plot, Line().I(5, sectionCount), "Line 2 : Total number of sections");
}

void WriteNoPushoverPlotLine(OutputChannel& plot) {
  // Three zero fields of width five record that no pushover steps were computed.
  WritePlotLine(plot, Line().I(5, 0).I(5, 0).I(5, 0),
                "Line 16: Number pushover steps computed, pushover BC type");
}

void WriteNoLengthStudyPlotLine(OutputChannel& plot, int c, bool lrfd) {
  // The LRFD wording differs only in its last words. The case number is appended to the label with
  // FormatI0.
  const std::string label =
      lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
           : "Line 11: Num. points on Ytop vs. Length curve for load case ";
  // The five-character text "    0" fills the same five-wide field as the point count of a real
  // length curve.
  WritePlotLine(plot, Line().A("    0"), label + FormatI0(c));
}

void WritePileNotSolvable(const RunOutputs& out) {
  // The target names the report first, then the messages file. The range 40 to 500 appears only in
  // the message text.
  WriteBlock(out, ErrorTarget::ReportThenMessages,
             {"", "**** Internal Error ****", "",
              "Problem:  The pile has no section or a number of pile increments outside 40 to "
              "500,",
              "          so its load cases cannot be solved.",
              "Solution: Please send the input data file to the developers of Quorv."});
}

}  // namespace quorv
